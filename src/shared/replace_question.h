// The question asked before a file the user chose in a save dialog is replaced.
#pragma once

#include <string>

namespace dravik {

class prompts;

// True when nothing is in the way at `chosen` (no file, a folder or a link the save refuses, each
// of which the save itself reports) or the user agrees to replace what is. The question names the
// file that would be replaced, which for a link is the file it leads to, and Enter answers No.
bool may_replace_chosen_file(prompts& asker, const std::string& chosen);

}  // namespace dravik
