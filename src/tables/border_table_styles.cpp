/*
 * Wraps the main table, or a picture, in fixed decorative markup filled with colours from the
 * wizard settings. The functions that hold the main table have calculate_main_table_html make it
 * first and stop when it is refused, still returning the list of changed fields. The two artistic
 * variants share one grid and one filling routine and differ only in which text of each line they
 * take. The picture frame needs only its own settings.
 */
#include "tables/border_table_styles.h"

#include <string_view>

#include "shared/attribute_escape.h"
#include "shared/text_replace.h"
#include "tables/main_table_markup.h"
#include "tables/markup_lines.h"

namespace dravik {
namespace {

// The grid's rows, one cell or tag each. {F}, {M} and {S} stand for the first, main and second
// colours, {T} for the main table; a right text of null is the same as the left.
struct artistic_line {
    std::string_view left;
    const char* right = nullptr;
};

// The grid is seven columns by eight rows. The main table's cell covers three columns and four
// rows, so the three rows after its own write just four cells each: 4 + 3 = 7. A cell added or
// dropped in one row must be balanced there, or the columns shift. The right text moves the
// coloured corner cells to the opposite side: in the first row the left form colours the first
// three cells, the right form the last three.
constexpr artistic_line artistic_lines[] = {
    {R"(<table cellpadding="0" cellspacing="0" border="0">)"},
    {"<tr>"},
    {R"(<td width="10%" height="10%" bgcolor="{F}" align="left">replace_me</td>)", R"(<td width="10%" height="10%" align="left">replace_me</td>)"},
    {R"(<td width="20" bgcolor="{F}">replace_me</td>)", R"(<td width="20" >replace_me</td>)"},
    {R"(<td width="15%" bgcolor="{F}">replace_me</td>)", R"(<td width="15%" >replace_me</td>)"},
    {"<td>replace_me</td>"},
    {R"(<td width="15%">replace_me</td>)", R"(<td width="15%" bgcolor="{F}">replace_me</td>)"},
    {R"(<td width="20">replace_me</td>)", R"(<td width="20" bgcolor="{F}">replace_me</td>)"},
    {R"(<td width="10%">replace_me</td>)", R"(<td width="10%" bgcolor="{F}">replace_me</td>)"},
    {"</tr>"},
    {"<tr>"},
    {R"(<td width="10%" height="20" bgcolor="{F}">replace_me</td>)", R"(<td width="10%" height="20">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {"<td>replace_me</td>", R"(<td bgcolor="{F}">replace_me</td>)"},
    {"</tr>"},
    {"<tr>"},
    {R"(<td bgcolor="{F}" height="15%">replace_me</td>)", R"(<td height="15%">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td colspan="3" bgcolor="{M}" rowspan="4"><!-- main table !-->)"},
    {"{T}   </td>"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {"<td>replace_me</td>", R"(<td bgcolor="{F}">replace_me</td>)"},
    {"</tr>"},
    {"<tr>"},
    {"<td>replace_me</td>"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {"<td>replace_me</td>"},
    {"</tr>"},
    {"<tr>"},
    {" <td>replace_me</td>"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {"<td>replace_me</td>"},
    {"</tr>"},
    {"<tr>"},
    {"<td>replace_me</td>", R"(<td bgcolor="{S}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{M}">replace_me</td>)"},
    {R"(<td bgcolor="{S}" height="15%">replace_me</td>)", R"(<td height="15%">replace_me</td>)"},
    {"</tr>"},
    {"<tr>"},
    {"<td>replace_me</td>", R"(<td bgcolor="{S}">replace_me</td>)"},
    {R"(<td colspan="5" bgcolor="{M}">replace_me</td>)"},
    {R"(<td height="20" bgcolor="{S}">replace_me</td>)", R"(<td height="20" >replace_me</td>)"},
    {"</tr>"},
    {"<tr>"},
    {"<td>replace_me</td>", R"(<td bgcolor="{S}">replace_me</td>)"},
    {"<td>replace_me</td>", R"(<td bgcolor="{S}">replace_me</td>)"},
    {"<td>replace_me</td>", R"(<td bgcolor="{S}">replace_me</td>)"},
    {"<td>replace_me</td>"},
    {R"(<td bgcolor="{S}">replace_me</td>)", R"(<td >replace_me</td>)"},
    {R"(<td bgcolor="{S}">replace_me</td>)", R"(<td >replace_me</td>)"},
    {R"(<td height="10%" bgcolor="{S}">replace_me</td>)", R"(<td height="10%" >replace_me</td>)"},
    {"</tr>"},
    {"</table>"},
};

// Fills the placeholders of one grid line; the colours go in escaped, the table as it is.
void append_filled(std::string& markup, std::string_view line, const table_wizard_settings& s, const std::string& table) {
    // Copies the text up to the next brace, appends the value and goes on behind the placeholder:
    // <td bgcolor="{M}"> gives <td bgcolor=" and the main colour, then continues at the closing
    // quote. Only the template line is scanned, so braces inside the table or a colour are never
    // taken for placeholders.
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t open = line.find('{', at);
        markup.append(line, at, open == std::string_view::npos ? std::string_view::npos : open - at);
        if (open == std::string_view::npos) return;
        // Relies on each brace in the grid opening a one-letter placeholder. Letters other than T,
        // F and M fall through to the second colour, so a new placeholder needs its own case.
        const char name = line[open + 1];
        if (name == 'T')
            markup += table;
        else
            markup += escape_attribute_value(name == 'F' ? s.txtart_fc : name == 'M' ? s.txtart_mc : s.txtart_sc);
        // A placeholder is three characters long: brace, letter, brace.
        at = open + 3;
    }
}

// Builds the main table once, then writes the grid around it line by line. The settings are not
// const because calculate_main_table_html may change them.
table_markup artistic_table(table_wizard_settings& s, bool left) {
    table_markup out = calculate_main_table_html(s);
    if (out.refused) return out;
    // Only the markup is taken out; the changed fields stay in the result for the caller. The
    // clear() is needed because a moved-from string has no guaranteed content.
    const std::string table = std::move(out.html);
    out.html.clear();
    for (const artistic_line& line : artistic_lines) {
        // Cells alike in both variants have no right text, so the right variant falls back to the
        // left one there.
        append_filled(out.html, left || !line.right ? line.left : std::string_view(line.right), s, table);
        out.html += "\r\n";
    }
    return out;
}

}  // namespace

// The table tag carries the outer pair of border colours and its single cell the inner pair; the
// main table goes into that cell.
table_markup calculate_two_tone_border_html(table_wizard_settings& s) {
    table_markup out = calculate_main_table_html(s);
    if (out.refused) return out;
    std::string head = "<table cellspacing=\"4\"";
    append_attribute(head, "bgcolor", s.txtiectb_tbackc);
    head += " cellpadding=\"8\" border=\"3\" frame=\"box\"";
    append_attribute(head, "bordercolordark", s.txtiectbo_rbo);
    append_attribute(head, "bordercolorlight", s.txtiectbo_lto);
    head += ">";
    std::string cell = "       <td";
    append_attribute(cell, "bordercolordark", s.txtiectbo_rbi);
    append_attribute(cell, "bordercolorlight", s.txtiectbo_lti);
    cell += " align=\"center\" valign=\"middle\">";
    // The joined text is complete before it is assigned, so out.html can be both an ingredient and
    // the target.
    out.html = join_lines({head, "  <tr>", cell, out.html + "       </td>", "  </tr>", "</table>"});
    return out;
}

table_markup calculate_thin_border_with_line_html(table_wizard_settings& s) {
    table_markup out;
    // The outer table is filled with the line colour, which would show through a main table
    // without a background. The default must be set before the main table is made from the same
    // settings.
    if (s.txttablebc.empty()) set_field(out, s.txttablebc, "#FFFFFF");
    table_markup table = calculate_main_table_html(s);
    // Adds the main table's changes behind the default set above, so the caller learns of both,
    // also when the table is refused.
    out.changed.insert(out.changed.end(), table.changed.begin(), table.changed.end());
    if (table.refused) {
        out.refused = true;
        return out;
    }
    std::string head = "<table border=\"0\" cellpadding=\"1\" cellspacing=\"0\"";
    append_attribute(head, "bgcolor", s.txtthinbl_lc);
    head += ">";
    // Starts by closing a row and ends by closing the ruled one, so it can stand in for any
    // "</tr>" and the row tags still balance.
    std::string separator = "</tr><tr><td";
    // The ruled cell spans the number of columns in the settings, so the line runs across the
    // whole table.
    append_attribute(separator, "colspan", s.Text1[columns_field]);
    separator += "><hr size=\"1\" align=\"center\" width=\"100%\"";
    append_attribute(separator, "color", s.txtthinbl_lc);
    separator += "></td></tr>";

    // Built in place: the table may be megabytes long, and each copy of it costs as much as the rest.
    std::string& ruled = out.html;
    // Starts at one, so the reservation has a separator to spare: three rows reserve room for
    // four. The extra 64 bytes cover the wrapper's own tags.
    std::size_t row_ends = 1;
    for (std::size_t at = table.html.find("</tr>"); at != std::string::npos; at = table.html.find("</tr>", at + 5)) ++row_ends;
    ruled.reserve(head.size() + table.html.size() + row_ends * separator.size() + 64);
    // The wrapper's fixed tags only open a row, so no rule gets in before the main table.
    append_replaced(ruled, join_lines({head, "  <tr>", "     <td>"}), "</tr>", separator);
    append_replaced(ruled, table.html, "</tr>", separator);
    // No rule after the last row; a table without rows has no separator to take back.
    if (const std::size_t last = ruled.rfind(separator); last != std::string::npos) ruled.replace(last, separator.size(), "</tr>");
    // Added after the replacing, so the wrapper's own "</tr>" gets no rule. A main table of three
    // rows has had three separators put in and the last taken back, which leaves two lines.
    ruled += "\r\n      </td>\r\n   </tr>\r\n</table>";
    return out;
}

// Works from the settings alone and changes none of them: an outer table with a coloured border, a
// black inner table, and the picture in its cell.
table_markup calculate_picture_frame_html(const table_wizard_settings& s) {
    std::string outer = "<table";
    append_attribute(outer, "bgcolor", s.txtpicfr_oc);
    outer += " border=\"7\" cellpadding=\"7\" cellspacing=\"5\"";
    append_attribute(outer, "bordercolor", s.txtpicfr_ic);
    outer += ">";
    std::string image = "                     <img";
    append_attribute(image, "src", s.txttpicfr_image);
    image += " border=\"0\">";
    table_markup out;
    out.html = join_lines({outer,
                           "  <tr>",
                           R"(      <td align="center" valign="middle">)",
                           R"(          <table bgcolor="#000000" border="0" cellpadding="10" cellspacing="10">)",
                           "              <tr>",
                           R"(                   <td align="center" valign="middle">)",
                           image,
                           "                  </td>",
                           "             </tr>",
                           "         </table>",
                           "      </td>",
                           "  </tr>",
                           "</table>"});
    return out;
}

// True takes the left text of each grid line.
table_markup calculate_artistic_left_html(table_wizard_settings& s) { return artistic_table(s, true); }

// False takes the right text wherever a line has one.
table_markup calculate_artistic_right_html(table_wizard_settings& s) { return artistic_table(s, false); }

}  // namespace dravik
