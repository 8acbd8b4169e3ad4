#include "shared/markup_scan.h"

#include <cstring>

#include "shared/ascii_case.h"
#include "shared/tag_recognition.h"

namespace dravik {

std::size_t last_before(std::string_view text, std::size_t end, char c) {
    if (end == 0 || text.empty()) return no_index;
    return text.rfind(c, end - 1);
}

bool starts_tag_named(std::string_view text, std::size_t at, std::string_view name) {
    std::size_t after = at + 1 + name.size();
    return at < text.size() && text[at] == '<' && after < text.size() && ends_tag_name(text[after]) &&
           ascii_istarts_at(text, at + 1, name);
}

int start_tag_number_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                        std::ptrdiff_t offset) {
    completion_values untouched;
    return find_tag_number_at(mirror, dictionary, untouched, offset, name_at_text_end::no_tag);
}

}  // namespace dravik
