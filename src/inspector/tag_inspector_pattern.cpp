#include "inspector/tag_inspector_pattern.h"

namespace dravik {

namespace {

// The names up to the first empty slot whose closing slot is filled (`closing`) or empty,
// joined with "|".
std::string joined_names(const tag_dictionary& dictionary, bool closing) {
    std::string names;
    for (std::size_t slot = 0; slot < dictionary.tag_names.size() && !dictionary.tag_names[slot].empty(); ++slot) {
        if (dictionary.closing_tags[slot].empty() == closing) continue;
        if (!names.empty()) names += '|';
        names += dictionary.tag_names[slot];
    }
    return names;
}

}  // namespace

std::string calculate_tag_inspector_pattern(const tag_dictionary& dictionary) {
    const std::string with_end = joined_names(dictionary, true);
    const std::string without_end = joined_names(dictionary, false);
    return "(?:<(" + with_end + "){1}(?:>|(?:\\s+[^>]*)))|(?:<(" + without_end +
           "){1}(?:>|(?:\\s+[^>]*>)))|(?:<\\/(" + with_end + "){1}\\s*>)";
}

}  // namespace dravik
