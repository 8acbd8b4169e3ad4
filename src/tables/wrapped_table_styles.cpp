/*
 * Builds the markup of one main table and nests it as a finished string inside fixed wrapper
 * tables whose borders and stripes are coloured cells or background showing through gaps. Two
 * styles build the main table from the caller's settings at the user's width; the other two go
 * through a copy set to 100 percent and give the user's width to the wrapper. In each style the
 * main table comes first, and a refused one is returned before any wrapper is written. User text
 * is escaped as it goes into the wrapper, while the main table's markup is inserted as it is.
 */
#include "tables/wrapped_table_styles.h"

#include "shared/attribute_escape.h"
#include "shared/element_content.h"
#include "tables/main_table_markup.h"
#include "tables/markup_lines.h"

namespace dravik {
namespace {

// The main table at 100 percent, built on a copy so the user's width stays.
table_markup full_width_main_table(const table_wizard_settings& s, table_markup& out) {
    table_wizard_settings full = s;
    // Percent widths multiply when tables nest: 80 percent on both wrapper and main table would
    // leave the main table 64 percent wide.
    full.Text1[width_field] = "100";
    full.Combo1 = "Percent";
    table_markup table = calculate_main_table_html(full);
    // Callers test and return their own result, so the refusal has to be carried over to it.
    out.refused = table.refused;
    return table;
}

// The wrapper's width: the user's text, with "%" when the unit is exactly "Percent".
std::string wrapper_width(const table_wizard_settings& s) {
    // "80" with "Percent" gives "80%"; with another unit it gives "80", which HTML reads as
    // pixels.
    return escape_attribute_value(s.Text1[width_field]) + (s.Combo1 == "Percent" ? "%" : "");
}

}  // namespace

table_markup calculate_thin_border_html(table_wizard_settings& s) {
    table_markup out;
    // These go into the caller's settings before the copy is taken, so the main table is built
    // with them.
    for (const std::size_t field : {spacing_field, padding_field, border_field}) set_field(out, s.Text1[field], "0");
    // The wrapper's background is the border colour, so a main table with no background would let
    // it show through everywhere.
    if (s.txttablebc.empty()) set_field(out, s.txttablebc, "#FFFFFF");
    const table_markup table = full_width_main_table(s, out);
    if (out.refused) return out;
    // With spacing 1 around the single cell, one pixel of the background stays visible on each
    // side; that is the border.
    out.html = join_lines({"<table width=\"" + wrapper_width(s) + "\" border=\"0\" cellspacing=\"1\" cellpadding=\"0\" bgcolor=\"" +
                               escape_attribute_value(s.txtthinb_bc) + "\">",
                           "  <tr>", "        <td><div align=\"center\">", table.html, "        </div></td>", "    </tr>",
                           "</table>"});
    return out;
}

table_markup calculate_artistic2_html(table_wizard_settings& s) {
    table_markup out = calculate_main_table_html(s);
    if (out.refused) return out;
    const std::string border = escape_attribute_value(s.txtart2_boc);
    const std::string top = escape_attribute_value(s.txtart2_trc);
    const std::string main = escape_attribute_value(s.txtart2_mc);
    const std::string main_cell = "<td bgcolor=\"" + main + "\"></td>";
    const std::string border_line = "<td height=\"1\"  bgcolor=\"" + border + "\"></td>";
    // The grid has five columns. The two one-pixel border cells span four rows, so rows two to
    // four leave out columns two and five, and the last row writes all five cells. A row added
    // above the last needs a larger rowspan.
    out.html = join_lines({
        "<table border=\"0\" cellspacing=\"0\" cellpadding=\"0\">",
        "  <tr>",
        "       <td width=\"10\"></td>",
        "     <td width=\"1\" rowspan=\"4\" bgcolor=\"" + border + "\"></td>",
        "      <td height=\"1\" bgcolor=\"" + border + "\"></td>",
        "       <td width=\"10\" bgcolor=\"" + border + "\"></td>",
        "      <td width=\"1\" rowspan=\"4\" bgcolor=\"" + border + "\"></td>",
        "  </tr>",
        "    <tr>",
        "        <td></td>",
        "        <td bgcolor=\"" + top + "\" colspan=\"2\"><div align=\"center\"><!-- START OF TOP ROW !-->" + escape_element_content(s.txtart2_trcapt) +
            "<!-- END OF TOP ROW !--></div></td>",
        "  </tr>",
        "    <tr>",
        "     " + main_cell,
        "      <td bgcolor=\"" + main + "\"><div align=\"center\">" + out.html + "</div></td>",
        "      <td bgcolor=\"" + top + "\"></td>",
        "   </tr>",
        "<tr>",
        "     " + main_cell,
        "        " + border_line,
        "      " + border_line,
        "  </tr>",
        "   <tr height=\"10\">",
        "   " + main_cell,
        "       " + main_cell,
        "       " + main_cell,
        "<td></td>",
        "      <td></td>",
        "   </tr></tr>",
        "</table>",
    });
    return out;
}

table_markup calculate_stripes_html(table_wizard_settings& s) {
    table_markup out;
    const table_markup table = full_width_main_table(s, out);
    if (out.refused) return out;
    const std::string outer = escape_attribute_value(s.txtstripes_oc);
    const std::string inner = escape_attribute_value(s.txtstripes_ic);
    // The stripes mirror each other: outer then inner above the table, inner then outer below.
    const auto stripe = [](const std::string& colour) { return "<td height=\"5\" bgcolor=\"" + colour + "\"></td>"; };
    out.html = join_lines({"<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"" + wrapper_width(s) + "\">",
                           "    <tr>", "      " + stripe(outer), " </tr>", "  <tr>", "        " + stripe(inner), " </tr>",
                           " <tr>", "     <td>", "            <div align=\"center\">" + table.html, "      </div></td>",
                           "    </tr>", "  <tr>", "     " + stripe(inner), "    </tr>", "  <tr>", "     " + stripe(outer),
                           "   </tr>", "</table>"});
    return out;
}

table_markup calculate_inner_thin_border_html(table_wizard_settings& s) {
    table_markup out = calculate_main_table_html(s);
    if (out.refused) return out;
    // Here the one-pixel line comes from the inner table's padding of 1, not from spacing.
    out.html = join_lines({"<table border=\"0\"  bgcolor=\"" + escape_attribute_value(s.txtinthinb_tbc) + "\">", "  <tr>",
                           "        <td>",
                           "            <table border=\"0\" cellpadding=\"1\" cellspacing=\"0\" bgcolor=\"" +
                               escape_attribute_value(s.txtinthinb_ibc) + "\">",
                           "             <tr>", "                   <td>", "                       " + out.html,
                           "                 </td>", "              </tr>", "          </table>", "       </td>", "  </tr>",
                           "</table>"});
    return out;
}

}  // namespace dravik
