// The pickers through which dialogs let the user choose an HTML page, an image, any file, an icon
// or a folder. Each answers the chosen path, or "" when the user cancels, so a caller keeps its
// field as it was on "".
#pragma once

#include <string>

namespace dravik {

class common_file_dialog;
class prompts;

// The file pickers run the shared file dialog with their own filter, starting on its first entry
// and with an empty file name, so that a Cancel never hands back an earlier choice.
std::string browse_html_file(common_file_dialog& editdialog);
std::string browse_image_file(common_file_dialog& editdialog);
std::string browse_any_file(common_file_dialog& editdialog);
std::string browse_icon_file(common_file_dialog& editdialog);
std::string browse_class_file(common_file_dialog& editdialog);

// The chosen folder, ending with "/".
std::string browse_for_folder(prompts& asker);

}  // namespace dravik
