/*
 * Copies the text piece by piece into an output string, putting the replacement where each match
 * stood.
 */
#include "shared/text_replace.h"

namespace dravik {

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    replaced.reserve(text.size());
    append_replaced(replaced, text, from, to);
    return replaced;
}

void append_replaced(std::string& out, std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` matches everywhere without moving `done` on, so the loop would never end.
    if (from.empty()) {
        out += text;
        return;
    }
    std::size_t done = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, done)) {
        out.append(text, done, found - done);
        out += to;
        done = found + from.size();
    }
    out.append(text, done);
}

}  // namespace dravik
