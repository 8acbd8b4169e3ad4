// The dictionary the completion tests work with: the one the shipped configuration files fill.
#pragma once

#include <memory>
#include <string>

#include "shared/tag_dictionary.h"
#include "shell/tag_dictionary_loader.h"

namespace dravik::testing {

// The program folder of the shipped data, ending with "/".
inline std::string shipped_program_folder() { return std::string(DRAVIK_PROGRAM_DATA) + "/"; }

inline std::unique_ptr<tag_dictionary> load_shipped_dictionary() {
    auto dictionary = make_builtin_tag_dictionary();
    load_tag_attributes_list(*dictionary, shipped_program_folder());
    load_tag_explanations(*dictionary, shipped_program_folder());
    return dictionary;
}

}  // namespace dravik::testing
