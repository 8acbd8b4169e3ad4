// The markup of the table wizard's main table, which every style but the picture frame wraps.
#pragma once

#include "tables/table_wizard_settings.h"

namespace dravik {

// The main table from the "Basic" and "Colors" settings; ends with "</table>" and no line end.
// An empty rows or columns field builds none of them and is left empty for the user to type in.
// A table of more cells than the program builds, by the counts as typed, is refused.
table_markup calculate_main_table_html(table_wizard_settings& settings);

}  // namespace dravik
