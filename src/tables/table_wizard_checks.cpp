/*
 * Tests the wizard's settings and answers with the message for the first problem found, or an
 * empty text. Row and column counts are tested for every style, then the table's size and the swap
 * count, and last the colours and corner size that the chosen style draws with. The order is
 * needed: the size test uses the counts without asking again whether they could be read.
 */
#include "tables/table_wizard_checks.h"

#include "shared/html_colours.h"
#include "shared/table_rows.h"
#include "shell/whole_number.h"
#include "tables/rounded_corners.h"
#include "tables/tab_table.h"

namespace dravik {

namespace {

// Both limits are included, and a text that gives no number counts as out of range.
bool count_in_range(std::string_view text, int lowest, int highest) {
    const std::optional<std::int32_t> value = rounded_whole_number(text);
    return value && *value >= lowest && *value <= highest;
}

// Holds a pointer to the settings member, so one loop can test the fields of every style; the
// caption is quoted in the message.
struct drawn_colour {
    std::string_view style;
    std::string table_wizard_settings::*field;
    std::string_view caption;
};

// The colour fields the image styles draw pictures in.
const drawn_colour drawn_colours[] = {
    {"Rounded Corners", &table_wizard_settings::txttbackcolor, "Table Background Color:"},
    {"Rounded Corners", &table_wizard_settings::txtwpbackcolor, "Webpage Background Color:"},
    {"Tab Table", &table_wizard_settings::txtttabtoprowc, "Top Row Color:"},
    {"Tab Table", &table_wizard_settings::txttablebc, "Background Color:"},
    {"Gradient Heading Table", &table_wizard_settings::txtgrad_fc, "From Color:"},
    {"Gradient Heading Table", &table_wizard_settings::txtgrad_tc, "To Color:"},
    {"Dotted Table with Heading", &table_wizard_settings::txtdoth_dc, "Dot Color:"},
};

const std::string highest_count = std::to_string(most_table_rows_or_columns);

// Corners are drawn from templates of a fixed size; the size only scales them in the page.
constexpr int largest_corner = 1000;

}  // namespace

std::string table_wizard_problem(const table_wizard_settings& s, std::string_view style) {
    // Returning here and below guarantees that both counts hold a value when table_too_large reads
    // them.
    if (!count_in_range(s.Text1[rows_field], 1, most_table_rows_or_columns))
        return "Please type a number of rows from 1 to " + highest_count + ".";
    if (!count_in_range(s.Text1[columns_field], 1, most_table_rows_or_columns))
        return "Please type a number of columns from 1 to " + highest_count + ".";
    // Checked here, before an image style writes a single file for a table it then refuses.
    if (table_too_large(*rounded_whole_number(s.Text1[rows_field]), *rounded_whole_number(s.Text1[columns_field])))
        return table_too_large_message;
    // The swap text matters only while swapping is on; otherwise it may hold anything.
    if (s.chkswapcol && !rounded_whole_number(s.cmbswapcolors))
        return "Please type after how many rows, columns or cells the colours swap.";
    for (const drawn_colour& colour : drawn_colours) {
        const std::string& typed = s.*colour.field;
        // An empty field passes, and only rows of the chosen style are looked at, so a bad colour
        // left under another style does not block this one.
        if (colour.style == style && !typed.empty() && !parse_html_colour(typed))
            return "\"" + typed + "\" in \"" + std::string(colour.caption) +
                   "\" is no colour: please type a colour name such as red, or #RGB or #RRGGBB.";
    }
    const auto corner_problem = [](const std::string& size) -> std::string {
        if (count_in_range(size, 1, largest_corner)) return {};
        return "Please type a corner size in pixels from 1 to " + std::to_string(largest_corner) + ".";
    };
    // The list entry is reduced to its size before the test: "Big - 35" is tested as "35".
    if (style == "Rounded Corners") return corner_problem(rounded_corner_size(s.cmbtrocosize));
    if (style == "Tab Table") return corner_problem(tab_table_corner_size(s.cmbttabcornsize));
    return {};
}

}  // namespace dravik
