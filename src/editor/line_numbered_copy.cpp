#include "editor/line_numbered_copy.h"

#include <string>

namespace dravik {

rich_text line_numbered_copy(const rich_text& source) {
    const std::string& text = source.text;
    rich_text copy;
    copy.text.reserve(text.size() + text.size() / 8 + 8);
    copy.styles.reserve(copy.text.capacity());
    int line = 0;
    auto number_next_line = [&] {
        const std::string prefix = std::to_string(++line) + " : ";
        copy.text += prefix;
        copy.styles.insert(copy.styles.end(), prefix.size(), text_styles::plain);
    };
    number_next_line();
    for (std::size_t i = 0; i < text.size(); ++i) {
        copy.text += text[i];
        copy.styles.push_back(i < source.styles.size() ? source.styles[i] : text_styles::plain);
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        if (crlf) continue;  // the LF ends the line
        if (text[i] == '\r' || text[i] == '\n') number_next_line();
    }
    return copy;
}

}  // namespace dravik
