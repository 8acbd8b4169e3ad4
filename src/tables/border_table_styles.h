// Table styles written as markup alone around the main table or a picture: two-tone borders,
// a thin border with a line between rows, a picture frame and the artistic grid.
#pragma once

#include "tables/table_wizard_settings.h"

namespace dravik {

// The main table in one cell of a table whose outer and inner borders take two colours each.
table_markup calculate_two_tone_border_html(table_wizard_settings& settings);

// The main table in a one-pixel frame of the line colour, a ruled row after each of its rows but
// the last. An empty table background becomes "#FFFFFF" first.
table_markup calculate_thin_border_with_line_html(table_wizard_settings& settings);

// The picture of the image field in two framing tables; no main table.
table_markup calculate_picture_frame_html(const table_wizard_settings& settings);

// The main table amid a grid of coloured cells, corners at the top left and bottom right (left)
// or mirrored (right). Every decorative cell holds "replace_me"; the text ends with CR LF.
table_markup calculate_artistic_left_html(table_wizard_settings& settings);
table_markup calculate_artistic_right_html(table_wizard_settings& settings);

}  // namespace dravik
