/*
 * Builds the HTML for a dotted or a solid line and the name of the image it refers to. The field
 * values go in at calculate_line_html, which hands them to one of two builders by style; both get
 * their image reference from image_address, which escapes what line_image_name returns. The check
 * of a colour and the address of the images folder stand apart from that path, and no state is
 * kept between calls.
 */
#include "builders/line_markup.h"

#include "shared/attribute_escape.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

// The quotes are part of the result, so a caller writes the attribute's name and "=" and no quotes
// of its own.
std::string attribute_quoted(std::string_view value) {
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string text(1, '"');
    text += escape_attribute_value(value);
    text += '"';
    return text;
}

// The name in URL form, each byte outside the unreserved ones escaped: a "#" in the colour would
// otherwise start a fragment and the page would ask for "dot_" alone.
std::string image_address(line_style style, std::string_view colour) {
    return get_relative_url(line_image_name(style, colour));
}

}  // namespace

std::string line_image_name(line_style style, std::string_view colour) {
    return std::string(style == line_style::dotted ? "dot_" : "sngdot_") + std::string(colour) + ".bmp";
}

std::string calculate_dotted_line_html(const line_fields& fields) {
    const bool horizontal = fields.alignment == line_alignment::horizontal;
    // Just one dimension reaches the cell: a horizontal line takes the width and ignores the
    // height, a vertical one the reverse. The thickness rests on the spacer, fixed at 2 by 2.
    return "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">\r\n"
           "  <tr><td background=" + attribute_quoted(image_address(line_style::dotted, fields.colour)) +
           (horizontal ? " width=" + attribute_quoted(fields.width) : " height=" + attribute_quoted(fields.height)) +
           "><img src=\"" + dotted_line_spacer + "\" height=\"2\" width=\"2\"></td>\r\n"
           "  </tr>\r\n"
           "</table>";
}

std::string calculate_solid_line_html(const line_fields& fields) {
    return "<img src=" + attribute_quoted(image_address(line_style::solid, fields.colour)) + " width=" + attribute_quoted(fields.width) +
           " height=" + attribute_quoted(fields.height) + " border=\"0\">";
}

std::string calculate_line_html(const line_fields& fields) {
    return fields.style == line_style::dotted ? calculate_dotted_line_html(fields) : calculate_solid_line_html(fields);
}

std::optional<std::string> refuse_line_colour(std::string_view colour) {
    // Both characters must be absent for the colour to pass; an empty colour passes too.
    if (colour.find('/') == std::string_view::npos && colour.find('\0') == std::string_view::npos) return std::nullopt;
    // The colour is quoted up to its first NUL, so a colour of "ab", NUL, "c" is shown as "ab";
    // without a NUL the whole text is shown.
    return "The line colour \"" + std::string(colour.substr(0, colour.find('\0'))) +
           "\" cannot be part of an image's file name: it may hold no \"/\".";
}

std::optional<std::string> line_image_folder_url(std::string_view relative_to, const std::string& site_root,
                                                 const std::string& document_filename, const std::string& folder) {
    std::string address;
    if (relative_to == "Site root")
        address = get_relative_url(get_relative_path(site_root, folder));
    else if (relative_to == "Document")
        address = get_relative_url(get_relative_path(document_filename, folder, true));
    else if (relative_to != "As is")
        return std::nullopt;
    // "As is" arrives here with an empty address, and so does a base for which no relative address
    // came out; both then take the folder's own address.
    if (address.empty()) address = get_relative_url(folder);
    return address;
}

}  // namespace dravik
