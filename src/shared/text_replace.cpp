#include "shared/text_replace.h"

namespace dravik {

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string replaced;
    replaced.reserve(text.size());
    std::size_t done = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, done)) {
        replaced.append(text, done, found - done);
        replaced += to;
        done = found + from.size();
    }
    replaced.append(text, done);
    return replaced;
}

}  // namespace dravik
