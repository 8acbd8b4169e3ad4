// The two writers that append an entry to a list file of the program folder: the custom new
// documents (custom_newdoc.xml) and the list wizard's bullet images (configuration/listwiz.xml).
// A missing file is created with its root element; a file that cannot be read or parsed is left
// exactly as it was, never saved over, and the failure is reported.
#pragma once

#include <string>

#include "platform/prompts.h"

namespace dravik {

// Appends a Document element with `name` and the file-name part of `chosen_file` (CR LF lines,
// children indented by four blanks). True when the file was saved.
bool add_custom_newdoc_entry(prompts& ui, const std::string& program_folder, const std::string& name,
                             const std::string& chosen_file);

// Appends a Bullet element with the attributes Caption and Filename. True when the file was saved.
bool add_list_bullet_entry(prompts& ui, const std::string& program_folder, const std::string& caption,
                           const std::string& file_name);

}  // namespace dravik
