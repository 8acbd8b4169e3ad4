// The line wizard's markup and names: a dotted line as a one-cell table whose background repeats a
// dot image, a solid line as one stretched image, both named after the line colour's text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

enum class line_style { dotted, solid };
enum class line_alignment { horizontal, vertical };

struct line_fields {
    line_style style = line_style::dotted;
    line_alignment alignment = line_alignment::horizontal;
    std::string width = "100";   // any text
    std::string height = "100";  // any text
    std::string colour = "#404040";
};

// The image file a line is drawn with: "dot_" or "sngdot_", the colour text unchanged, ".bmp".
std::string line_image_name(line_style style, std::string_view colour);
// The spacer a dotted line's cell holds.
inline constexpr const char* dotted_line_spacer = "hvnodot.gif";

// The image names go into the markup in URL form, so a "#" in a colour stays part of the name.
std::string calculate_dotted_line_html(const line_fields& fields);
std::string calculate_solid_line_html(const line_fields& fields);
std::string calculate_line_html(const line_fields& fields);

// Why a colour text cannot name an image file ("/" or NUL in it); nothing when it can.
std::optional<std::string> refuse_line_colour(std::string_view colour);

// The address display for the images folder by the base named in the combo box: "Site root",
// "Document" or "As is"; nothing (the display stays) for any other text.
std::optional<std::string> line_image_folder_url(std::string_view relative_to, const std::string& site_root,
                                                 const std::string& document_filename, const std::string& folder);

}  // namespace dravik
