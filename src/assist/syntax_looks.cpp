/*
 * Turns the configured syntax styles into looks and compares each with what the editor holds
 * before writing it.
 */
#include "assist/syntax_looks.h"

#include <charconv>

namespace dravik {

namespace {

void set_if_changed(editor& editbox, style_number style, const text_look& wanted) {
    if (editbox.look(style) != wanted) editbox.set_look(style, wanted);
}

}  // namespace

text_look tag_look(const syntax_style_tables& styles, int tag_number) {
    // The number indexes four tables without a check, so it must be in range.
    const auto slot = static_cast<std::size_t>(tag_number);
    const std::string& colour_text = styles.tag_text_colors[slot];
    colour_value colour = 0;
    const char* end = colour_text.data() + colour_text.size();
    auto [stop, error] = std::from_chars(colour_text.data(), end, colour);
    // The whole text must parse as a decimal number: "255" passes, while "12x" stops at the x. A
    // failure drops bold, italic and underline too, not just the colour.
    if (colour_text.empty() || error != std::errc() || stop != end) return {};
    return {colour, styles.tag_bold[slot], styles.tag_italic[slot], styles.tag_underline[slot]};
}

text_look attribute_value_look(const syntax_style_tables& styles) {
    return {styles.attr_value_text_color, styles.attr_value_bold, styles.attr_value_italic,
            styles.attr_value_underline};
}

void apply_syntax_looks(editor& editbox, const syntax_style_tables& styles) {
    set_if_changed(editbox, text_styles::plain, text_look{});
    set_if_changed(editbox, text_styles::attribute_value, attribute_value_look(styles));
    for (int tag = 0; tag <= text_styles::last_tag; ++tag)
        set_if_changed(editbox, text_styles::tag(tag), tag_look(styles, tag));
}

}  // namespace dravik
