#include "frames/frameset_html.h"

#include "frames/wizard_layouts.h"
#include "shared/attribute_escape.h"

namespace dravik {

namespace {

// "*" when the size takes the rest (unless the layout ignores that), else the typed text, with "%"
// for exactly "Percent".
std::string size_value(const frame_size& size, bool ignore_tick) {
    if (!ignore_tick && size.takes_rest != tick::clear) return "*";
    return escape_attribute_value(size.text) + (size.unit == "Percent" ? "%" : "");
}

std::string attribute_run(const frameset_fields& fields) {
    std::string run;
    for (std::size_t a = 0; a < frameset_attribute_names.size(); ++a) {
        if (fields.attributes[a].empty()) continue;
        run += std::string(" ") + frameset_attribute_names[a] + "=\"" + escape_attribute_value(fields.attributes[a]) +
               "\"";
    }
    return run;
}

std::string frame_element(const frame_fields& frame) {
    return "<frame src=\"" + escape_attribute_value(frame.source) + "\" name=\"" + escape_attribute_value(frame.name) +
           "\" scrolling=\"" + escape_attribute_value(frame.scrolling) + "\" noresize frameborder=\"" +
           (frame.border == tick::ticked ? "1" : "0") + "\">";
}

// The line with its tokens filled in; the values are not read again for tokens.
std::string expand(std::string_view line, const wizard_layout& layout, const frameset_fields& fields,
                   const std::string& attributes) {
    std::string out;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::string_view rest = line.substr(at);
        if (rest.starts_with("{A}")) {
            out += attributes;
            at += 3;
            continue;
        }
        const bool frame_token = rest.size() >= 4 && rest[0] == '{' && rest[3] == '}' && rest[2] >= '0' && rest[2] <= '3';
        if (!frame_token) {
            out += line[at++];
            continue;
        }
        const frame_fields& frame = fields.frames[static_cast<std::size_t>(rest[2] - '0')];
        if (rest[1] == 'W') out += size_value(frame.width, layout.sizes_ignore_ticks);
        if (rest[1] == 'H') out += size_value(frame.height, layout.sizes_ignore_ticks);
        if (rest[1] == 'F') out += frame_element(frame);
        at += 4;
    }
    return out;
}

}  // namespace

std::string build_frameset_html(int layout_number, const frameset_fields& fields) {
    const wizard_layout* layout = find_wizard_layout(layout_number);
    if (!layout) return "";
    const std::string attributes = attribute_run(fields);
    // Frame 2 is the bottom frame of the layouts with a first line of their own.
    const frame_size& bottom_height = fields.frames[2].height;
    std::string markup;
    for (std::size_t i = 0; i < layout->lines.size(); ++i) {
        const char* line = layout->lines[i];
        if (i == 0 && layout->first_line_when_bottom_takes_rest && bottom_height.takes_rest != tick::clear)
            line = layout->first_line_when_bottom_takes_rest;
        if (i > 0) markup += "\r\n";
        markup += expand(line, *layout, fields, attributes);
    }
    return markup;
}

}  // namespace dravik
