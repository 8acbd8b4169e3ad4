/*
 * Builds the lists, declarations and preview for the text properties. The ticked decoration boxes
 * are first joined into one value; after that, plain values and lengths are appended in a fixed
 * order, and empty ones are skipped. The preview applies the same builder's output to a block of
 * three lines.
 */
#include "styles/css_text.h"

#include "styles/css_preview_markup.h"

namespace dravik {

std::vector<css_value_list> text_lists() {
    // The spacing units keep an order of their own: centimetres after picas.
    const std::vector<std::string_view> spacing_units{"%",     "pixels",      "inches",       "millimeters",     "points",
                                                      "picas", "centimeters", "em-font size", "ex-font x-height"};
    return {
        {"cmbtextindm", css_units()},
        {"cmbtextalign", {"", "left", "right", "center", "justify", "<string>"}},
        {"cmbtextlettersp", {"", "normal", "Exact Value"}},
        {"cmbtextletterspm", spacing_units},
        {"cmbtextwordsp", {"", "normal", "Exact Value"}},
        {"cmbtextwordspm", spacing_units},
        {"cmbtexttransform", {"", "capitalize", "uppercase", "lowercase", "none"}},
        {"cmbtextwhitesp", {"", "normal", "pre", "nowrap"}},
    };
}

std::string add_text_css(std::string rule, const text_fields& fields) {
    std::string decoration;
    // The box index also picks the caption, so the boxes and text_decoration_captions must keep
    // the same order. Ticking the first and third boxes gives those two captions with one space
    // between; with none ticked the value stays empty and no declaration is written.
    for (std::size_t box = 0; box < fields.decoration.size(); ++box)
        if (fields.decoration[box]) decoration.append(decoration.empty() ? "" : " ").append(text_decoration_captions[box]);
    add_css_declaration(rule, "text-decoration", decoration);
    add_css_declaration(rule, "color", fields.color);
    add_css_declaration(rule, "text-align", fields.align);
    // "normal" spacing runs on into the next declaration, on the same line.
    add_css_length(rule, "letter-spacing", fields.letter_spacing, {"normal"}, {.after_keyword = 0});
    // Only after_keyword is set, so a length keeps the default single CR LF. Both spacings at
    // "normal" give "letter-spacing:normal;word-spacing:normal;" on one line.
    add_css_length(rule, "word-spacing", fields.word_spacing, {"normal"}, {.after_keyword = 0});
    // With no keywords, each indent that isn't empty is treated as a length: "20" with its unit
    // untouched becomes "20px".
    add_css_length(rule, "text-indent", fields.indent, {});
    add_css_declaration(rule, "text-transform", fields.transform);
    add_css_declaration(rule, "white-space", fields.white_space);
    return rule;
}

std::string text_preview_page(const text_fields& fields) {
    return std::string(css_preview_doctype) + "<html><div" + css_style_attribute(add_text_css("", fields)) +
           ">This is the preview text.<br>This is the second row of the preview. <br>Finally this is the last row "
           "of the preview</div></html>";
}

}  // namespace dravik
