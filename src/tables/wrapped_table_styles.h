// Table styles that put the main table inside plain wrapping tables: thin border, artistic II,
// stripes and inner thin border.
#pragma once

#include "tables/table_wizard_settings.h"

namespace dravik {

// A one-pixel border of the border colour around the main table, which is built at 100 percent
// with spacing, padding and border "0"; those three fields stay "0" afterwards and an empty table
// background stays "#FFFFFF". The wrapper takes the width the user gave.
table_markup calculate_thin_border_html(table_wizard_settings& settings);

// Thin border lines, a captioned top row and a main-colour frame around the main table.
table_markup calculate_artistic2_html(table_wizard_settings& settings);

// Outer and inner stripes above and below the main table, built at 100 percent inside a wrapper
// of the user's width.
table_markup calculate_stripes_html(table_wizard_settings& settings);

// A one-pixel inner border inside an outer table of its own background.
table_markup calculate_inner_thin_border_html(table_wizard_settings& settings);

}  // namespace dravik
