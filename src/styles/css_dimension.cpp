/*
 * Builds the lists, declarations and preview for height, width and line height. The declarations
 * come from two helpers, one for the size and one for the line height, because the preview puts
 * them on different elements: the size on the picture, the line height on a block of text. The
 * rule builder joins the same two results, so rule and preview share their text.
 */
#include "styles/css_dimension.h"

#include "styles/css_preview_markup.h"
#include "styles/css_sample_image.h"

namespace dravik {

namespace {

// A height of "100" with "pixels" chosen and a width of "auto" give "height:100px;" with two CR
// LFs, then "width:auto;" with one.
std::string size_declarations(const dimension_fields& fields) {
    std::string text;
    // "auto" ends its line; a length is followed by an empty line.
    add_css_length(text, "height", fields.height, {"auto"}, {.after_keyword = 1, .after_length = 2});
    add_css_length(text, "width", fields.width, {"auto"}, {.after_keyword = 1, .after_length = 2});
    return text;
}

// The empty bare-number unit keeps a multiple free of "px": "1.5" with its unit untouched stays
// "1.5", while "20" with "points" chosen becomes "20pt".
std::string line_height_declaration(const dimension_fields& fields) {
    std::string text;
    // "number" is a prompt to type over; left in the field it is written like a keyword.
    add_css_length(text, "line-height", fields.line_height, {"normal", "number", "auto"},
                   {.after_keyword = 2, .after_length = 2}, "");
    return text;
}

}  // namespace

std::vector<css_value_list> dimension_lists() {
    const std::vector<std::string_view> units(css_unit_captions.begin(), css_unit_captions.end());
    return {
        {"cmbdim_height", {"", "auto"}},
        {"cmbdim_width", {"", "auto"}},
        {"cmbdim_lheight", {"normal", "number"}},
        {"cmbdim_heightm", units},
        {"cmbdim_widthm", units},
        {"cmbdim_lheightm", units},
    };
}

std::string add_dimension_css(std::string rule, const dimension_fields& fields) {
    // Each helper starts from an empty text, so the incoming rule has to be put in front here.
    return rule + size_declarations(fields) + line_height_declaration(fields);
}

std::string dimension_preview_page(const dimension_fields& fields, std::string_view program_folder) {
    return std::string(css_preview_doctype) +
           "<html><body>This image has the height and width that you have chosen.<img" +
           css_style_attribute(size_declarations(fields)) + " src=\"" + css_sample_image_address(program_folder) +
           "\"><div" + css_style_attribute(line_height_declaration(fields)) +
           "> These lines do have the line height that you have defined.<br>This is the first line<br>This is the "
           "second line<br>This is the third line<br></div></body></html>";
}

}  // namespace dravik
