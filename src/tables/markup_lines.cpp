#include "tables/markup_lines.h"

#include "shared/attribute_escape.h"

namespace dravik {

void append_attribute(std::string& markup, std::string_view name, std::string_view value) {
    markup += ' ';
    markup += name;
    markup += "=\"";
    markup += escape_attribute_value(value);
    markup += '"';
}

std::string join_lines(std::initializer_list<std::string_view> lines) {
    std::string joined;
    bool first = true;
    for (const std::string_view line : lines) {
        if (!first) joined += "\r\n";
        joined += line;
        first = false;
    }
    return joined;
}

}  // namespace dravik
