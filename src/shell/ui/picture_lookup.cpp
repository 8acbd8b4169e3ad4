#include "shell/ui/picture_lookup.h"

#include <QFileInfo>

namespace dravik {

picture_lookup pictures_in_folder(std::string folder) {
    return [folder = std::move(folder)](std::string_view key) {
        const QString path = QString::fromUtf8(folder + std::string(key) + ".svg");
        return QFileInfo::exists(path) ? QIcon(path) : QIcon();
    };
}

}  // namespace dravik
