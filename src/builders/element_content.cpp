/*
 * Escapes in a single pass that touches nothing but "<", so "a<b&amp;" becomes "a&lt;b&amp;".
 */
#include "builders/element_content.h"

namespace dravik {

std::string escape_element_content(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace dravik
