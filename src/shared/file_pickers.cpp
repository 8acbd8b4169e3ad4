#include "shared/file_pickers.h"

#include "platform/prompts.h"
#include "shared/common_file_dialog.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

std::string browse_file(common_file_dialog& editdialog, const char* filter) {
    editdialog.file_name.clear();
    editdialog.filter = filter;
    editdialog.filter_index = 0;
    editdialog.show_open();
    return editdialog.file_name;
}

}  // namespace

std::string browse_html_file(common_file_dialog& editdialog) {
    return browse_file(editdialog, "HTML Files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*");
}

std::string browse_image_file(common_file_dialog& editdialog) {
    return browse_file(editdialog,
                       "All Images (*.jpg,*.gif,*.jpeg,*.png)|*.jpg;*.gif;*.jpeg;*.png|Jpeg Images|*.jpg;*.jpeg|"
                       "Gif Images|*.gif|Png Images|*.png|All Files (*.*)|*.*");
}

std::string browse_any_file(common_file_dialog& editdialog) {
    return browse_file(editdialog, " All Files (*.*)|*.*");
}

std::string browse_icon_file(common_file_dialog& editdialog) {
    return browse_file(editdialog, "Icon Files (*.ico)|*.ico");
}

std::string browse_class_file(common_file_dialog& editdialog) {
    return browse_file(editdialog, "Java Class Files (*.class)|*.class|All Files (*.*)|*.*");
}

std::string browse_for_folder(prompts& asker) {
    std::optional<std::string> folder = asker.pick_folder("Select the directory", "");
    if (!folder || folder->empty()) return "";
    return add_trailing_backslash(*folder);
}

}  // namespace dravik
