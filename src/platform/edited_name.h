// A name in any bytes, shown in a box as text and edited there: what the answer means in bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// The name as a box shows it: its valid UTF-8 as it stands, each byte of no valid sequence and a
// U+FEFF the name starts with (which would show as nothing, and which Qt drops from the start of a
// text) as a replacement mark (U+FFFD), which no typing can give back as those bytes.
std::string name_as_text(std::string_view bytes);

// The bytes the user means by `answer`, typed into a box that showed name_as_text(`bytes`): the
// name itself when the answer is what was shown; else the answer with the parts the user left as
// they were (its start and its end, as far as they match what was shown) in their own bytes.
// Nothing when a replacement mark stands in the part the user changed: that part cannot be told
// from the mark it was shown as.
std::optional<std::string> name_from_edited_text(std::string_view bytes, std::string_view answer);

}  // namespace dravik
