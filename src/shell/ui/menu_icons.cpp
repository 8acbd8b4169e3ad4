#include "shell/ui/menu_icons.h"

#include "shell/menu_icon_names.h"

namespace dravik {

QIcon menu_icon(const std::string& program_folder, const std::string& image) {
    const QIcon drawing(QString::fromStdString(program_folder + menu_icon_file(image)));
    const std::string_view theme_name = menu_theme_icon(image);
    if (theme_name.empty()) return drawing;
    return QIcon::fromTheme(QString::fromUtf8(theme_name.data(), static_cast<qsizetype>(theme_name.size())), drawing);
}

}  // namespace dravik
