/*
 * Makes a lookup that joins folder, key and ".svg" directly, so the folder must end in a
 * separator.
 */
#include "shell/ui/picture_lookup.h"

#include <QFileInfo>

namespace dravik {

picture_lookup pictures_in_folder(std::string folder) {
    return [folder = std::move(folder)](const std::string& key) {
        const QString path = QString::fromUtf8(folder + key + ".svg");
        return QFileInfo::exists(path) ? QIcon(path) : QIcon();
    };
}

}  // namespace dravik
