// The user's page templates: one file per template, named by the template and ".html", in
// basic/templates/ of the program folder. A template's name never leads out of that folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// "basic/templates/" under the program folder (which ends with "/").
std::string page_templates_folder(const std::string& program_folder);
// The file of the template `name`.
std::string page_template_path(const std::string& program_folder, const std::string& name);

// The templates by name (a ".html" file's whole name before that ending, dots, blanks and any
// letters kept), sorted; a missing folder has none.
std::vector<std::string> list_page_templates(const std::string& program_folder);

// A name that names a file in the folder itself: not empty, no "/" or NUL, not starting with ".".
bool is_valid_template_name(std::string_view name);

// Makes the template `name` a copy of the file at `source`, byte for byte, replacing one of that
// name. Answers "" when it is written, else the message to show; nothing is half written.
std::string write_page_template(const std::string& program_folder, const std::string& name,
                                const std::string& source);
// Deletes the template's file; one already gone is no failure. Answers "" or the message.
std::string remove_page_template(const std::string& program_folder, const std::string& name);

}  // namespace dravik
