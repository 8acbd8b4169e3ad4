// The user's custom starting documents: files in basic/custom/ of the program folder, listed by
// name in custom_newdoc.xml beside it.
#pragma once

#include <string>
#include <vector>

#include "platform/prompts.h"

namespace dravik {

struct custom_document {
    std::string name;       // what the New dialog lists
    std::string file_name;  // its file in basic/custom/
};

struct custom_documents_read {
    bool ok = false;
    std::vector<custom_document> documents;  // in the list file's order
    std::string error;                       // the message to show when not ok
};

// "basic/custom/" under the program folder (which ends with "/").
std::string custom_documents_folder(const std::string& program_folder);

// Every Document child of the list file's root element; a missing `name` or `filename` reads "".
custom_documents_read load_custom_documents(const std::string& program_folder);

// The first path in `folder` (ending with "/") for `file_name` that no file takes: the name
// itself, then the name with "1", "2" … put in front.
std::string free_custom_path(const std::string& folder, const std::string& file_name);

// Copies `chosen` into the folder under a free name and lists it as `name`. Answers the file name
// it was given, or "" after showing what failed; a copy that could not be listed is deleted again.
std::string add_custom_document(prompts& ui, const std::string& program_folder, const std::string& name,
                                const std::string& chosen);

}  // namespace dravik
