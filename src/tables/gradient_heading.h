// The "Gradient Heading Table" style of the table wizard: an empty heading row above the main
// table whose background is a one-pixel strip drawn from one colour towards another.
#pragma once

#include <QImage>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_value.h"
#include "tables/table_styles.h"

namespace dravik {

// The answer to a heading size the strip cannot be drawn at.
inline constexpr const char* gradient_heading_size_message = "Please insert a heading size of at least 1 pixel.";

// The heading size typed as a whole number from 1 to 32767; nothing for any other text.
std::optional<int> gradient_heading_size(std::string_view text);

// "grd_" + the two colour texts as typed + "_h" + the main table's width text (horizontal) or
// "_v" + the heading size text (vertical) + ".jpg".
std::string gradient_image_name(const table_wizard_settings& settings);

// The colour a gradient end is drawn in: the colour typed in its box (parse_html_colour), else,
// when the box is empty, the face of its button.
colour_value gradient_colour(std::string_view typed, colour_value face);

// The strip, `length` × 1 pixels (1 × `length` when vertical): pixel i has each component of
// `from` plus i steps of (to − from) / (length − 1), rounded half to even, so the first pixel is
// `from` and the last `to`. `length` is at least 1.
QImage draw_gradient_strip(colour_value from, colour_value to, bool vertical, int length);

// Draws the strip with the typed colours (gradient_colour) and writes it as a JPEG file into `folder` (the folder
// box's text), replacing a file of that name; notes the file in `created_files` and answers its
// full name. Throws table_image_error, with gradient_heading_size_message for a heading size the
// strip cannot be drawn at, before anything is written.
std::string write_gradient_image(const table_wizard_settings& settings, const std::string& folder,
                                 std::vector<std::string>& created_files);

// The heading (its strip at `gradient_image_path`, addressed from `document_filename`) above the
// main table.
table_markup calculate_gradient_heading_html(table_wizard_settings& settings, const std::string& gradient_image_path,
                                             const std::string& document_filename);

}  // namespace dravik
