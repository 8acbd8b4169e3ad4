/*
 * Builds the wizard's main table as one string, from the opening tag through an optional top row
 * to the body rows with their optional left column. The size is judged first, and a table that is
 * too large comes back refused with no markup. Colour swapping hangs on a single flag, second,
 * which the row and cell code read and which is flipped or reset at points that depend on the swap
 * unit. Text colours fall back from the specific setting to the table's own, and an empty result
 * writes no font tag.
 */
#include "tables/main_table_markup.h"

#include <cstdlib>
#include <string_view>

#include "shared/attribute_escape.h"
#include "shared/table_rows.h"
#include "shell/whole_number.h"
#include "tables/markup_lines.h"

namespace dravik {
namespace {

// The views point at string literals, so they stay valid for the whole run. A default-made value
// has two empty views and adds no tags.
struct text_style_tags {
    std::string_view open;
    std::string_view close;
};

// Only the exact words count; "Italics" is taken too, though the list does not offer it.
text_style_tags text_style(std::string_view name) {
    if (name == "Bold") return {"<b>", "</b>"};
    if (name == "Italic" || name == "Italics") return {"<i>", "</i>"};
    if (name == "Bold Italic") return {"<b><i>", "</b></i>"};
    if (name == "Underline") return {"<u>", "</u>"};
    return {};
}

// A cell's content: the font in `colour` when there is one, the style's tags, the empty cell.
// The font closes before the style's tags, in the order they opened.
void append_content(std::string& markup, std::string_view colour, text_style_tags style = {}) {
    if (!colour.empty()) {
        markup += "<font color=\"";
        markup += escape_attribute_value(colour);
        markup += "\">";
    }
    markup += style.open;
    markup += "&nbsp;";
    if (!colour.empty()) markup += "</font>";
    markup += style.close;
}

// Returns a reference to one of its arguments, so both must outlive the use of the result; the
// callers pass settings fields.
const std::string& either(const std::string& first, const std::string& otherwise) {
    return first.empty() ? otherwise : first;
}

enum class swap_unit { rows, columns, cells, none };

swap_unit unit_of(std::string_view text) {
    if (text == "Row(s)") return swap_unit::rows;
    if (text == "Column(s)") return swap_unit::columns;
    if (text == "Cell(s)") return swap_unit::cells;
    return swap_unit::none;
}

// A swap count of 0 swaps at every step, a negative one as its size does.
bool at_swap(int position, int every) { return every == 0 || position % std::abs(every) == 0; }

}  // namespace

table_markup calculate_main_table_html(table_wizard_settings& s) {
    table_markup out;
    int rows = count_field_value(s.Text1[rows_field]);
    int columns = count_field_value(s.Text1[columns_field]);
    const int every = count_field_value(s.cmbswapcolors);
    // The size is judged by the numbers as typed: 40,000 rows are too many even where a count
    // past 32,767 reads as none.
    const auto typed = [](const std::string& text) { return rounded_whole_number(text).value_or(0); };
    // Judged before the reserve below, so an oversized count never leads to a huge allocation.
    if (table_too_large(typed(s.Text1[rows_field]), typed(s.Text1[columns_field]))) {
        out.refused = true;
        return out;
    }

    std::string& h = out.html;
    // Room for the longest cells at once: growing a text of megabytes copies it all again.
    const std::size_t cell_room = 48 + 2 * (s.txtfirstbc.size() + s.txtsecbc.size() + s.txtfirst_tc.size() + s.txtsectc.size() +
                                            s.txttabletxtc.size() + s.txtleftcol_bc.size() + s.txtleftcol_tc.size());
    // std::max keeps a negative count from turning into an enormous unsigned number. With 10 rows,
    // 5 columns and no colours typed, this asks for 256 + 11 × 6 × 48 = 3424 bytes.
    h.reserve(256 + (static_cast<std::size_t>(std::max(rows, 0)) + 1) * (static_cast<std::size_t>(std::max(columns, 0)) + 1) * cell_room);
    h = "<table";
    const std::string& width = s.Text1[width_field];
    if (s.chk_width && !width.empty()) {
        const bool percent = s.Combo1 == "Percent";
        // A unit that is neither "Percent" nor "Pixels" writes no width at all. "80" gives "80%"
        // for the first and "80" for the second.
        if (percent || s.Combo1 == "Pixels") {
            h += " width = \"";
            h += escape_attribute_value(width);
            h += percent ? "%\"" : "\"";
        }
    }
    if (s.chk_border && !s.Text1[border_field].empty()) append_attribute(h, "border", s.Text1[border_field]);
    if (!s.Text1[spacing_field].empty()) append_attribute(h, "cellspacing", s.Text1[spacing_field]);
    if (!s.Text1[padding_field].empty()) append_attribute(h, "cellpadding", s.Text1[padding_field]);
    if (!s.txttablebc.empty()) append_attribute(h, "bgcolor", s.txttablebc);
    h += " >";

    const std::string& text_colour = s.txttabletxtc;
    if (s.chktoprow) {
        // The top row is one of the rows asked for: 5 rows give this one and 4 body rows. It is
        // written before the left column is taken off the column count, so it covers the full
        // width.
        --rows;
        h += "\r\n <tr";
        if (s.cmbaltalignfirst != "None") append_attribute(h, "align", s.cmbaltalignfirst);
        if (!s.txttoprowbgc.empty()) append_attribute(h, "bgcolor", s.txttoprowbgc);
        h += ">";
        const text_style_tags style = text_style(s.cmbtoprowtextstyle);
        for (int column = 1; column <= columns; ++column) {
            h += "\r\n       <td>";
            append_content(h, either(s.txttoprowtc, text_colour), style);
            h += "</td>";
        }
        h += "</tr>";
    }
    // The left column is likewise one of the columns asked for, and the loop over the others must
    // not count it. Swapping therefore starts counting at the column after it.
    if (s.chkleftcolumn) --columns;

    const swap_unit unit = s.chkswapcol ? unit_of(s.cmbswapcol_rc) : swap_unit::none;
    bool second = false;
    // Reads second at the moment of the call, so the same lambda follows each flip.
    const auto background = [&]() -> const std::string& { return second ? s.txtsecbc : s.txtfirstbc; };
    const auto coloured_cell = [&] {
        h += "       <td";
        if (!background().empty()) append_attribute(h, "bgcolor", background());
        h += ">";
        append_content(h, either(second ? s.txtsectc : s.txtfirst_tc, text_colour));
        h += "</td>\r\n";
    };
    const text_style_tags left_style = text_style(s.cmbleftcol_tstyle);
    for (int row = 1; row <= rows; ++row) {
        if (s.chkswapcol && unit == swap_unit::rows) {
            h += "\r\n <tr";
            if (!background().empty()) append_attribute(h, "bgcolor", background());
            h += ">";
        } else {
            h += plain_row_start;
        }
        if (s.chkleftcolumn) {
            h += "       <td";
            if (s.cmbleftcol_align != "None") append_attribute(h, "align", s.cmbleftcol_align);
            if (!s.txtleftcol_bc.empty()) append_attribute(h, "bgcolor", s.txtleftcol_bc);
            h += ">";
            append_content(h, either(s.txtleftcol_tc, text_colour), left_style);
            h += "</td>";
        }
        for (int column = 1; column <= columns; ++column) {
            // Without swapping the cells carry no background of their own, and the first and
            // second colours go unused.
            if (!s.chkswapcol) {
                if (text_colour.empty()) {
                    h += plain_cell;
                } else {
                    h += "   <td>";
                    append_content(h, text_colour);
                    h += "</td>\r\n";
                }
            } else if (unit != swap_unit::none) {
                coloured_cell();
                // Flipped after the cell is written, so a count of 2 gives two cells in the first
                // colour, then two in the second. For rows the flag must hold still here, or cells
                // of one row would differ.
                if (unit != swap_unit::rows && at_swap(column, every)) second = !second;
            }
        }
        h += plain_row_end;
        // Flipped once the row is closed: a count of 2 colours rows 1 and 2 with the first colour,
        // 3 and 4 with the second.
        if (unit == swap_unit::rows && at_swap(row, every)) second = !second;
        // Sets the colour the next row starts with: even rows start with the second, odd ones with
        // the first. With a count of 1 and three columns, row 1 runs first, second, first and row
        // 2 second, first, second, like a chessboard.
        if (unit == swap_unit::cells) second = (row + 1) % 2 == 0;
        // Each row starts again with the first colour, so the stripes line up down the table.
        if (unit == swap_unit::columns) second = false;
    }
    h += "\r\n</table>";
    return out;
}

}  // namespace dravik
