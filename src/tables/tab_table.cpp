/*
 * Puts a tab-like top row, with a corner image at one or both ends, above the main table, and
 * writes those images. shape_of turns the alignment into the corners and their placing for both
 * the saving and the markup, and tab_table_name_stem gives both the same file names. The page
 * therefore finds its images when the two steps get the same colours, alignment and folder.
 */
#include "tables/tab_table.h"

#include <algorithm>

#include "shared/attribute_escape.h"
#include "tables/main_table_markup.h"
#include "tables/markup_lines.h"

namespace dravik {

namespace {

// What one alignment writes and shows.
struct tab_shape {
    table_corner left_corner;   // the only corner of a one-image shape
    table_corner right_corner;  // used by the two-image shapes alone
    bool two_images;
    bool image_first;  // one-image shapes: the image before the coloured cell
    // Picks between two placeholder texts that differ in spacing: two blanks before TOP ROW when
    // true, two after it when false.
    bool first_text_form;
};

tab_shape shape_of(tab_alignment alignment) {
    switch (alignment) {
        case tab_alignment::top_left: return {table_corner::topleft, table_corner::topleft, false, true, false};
        case tab_alignment::top_right: return {table_corner::topright, table_corner::topright, false, false, false};
        case tab_alignment::bottom_left: return {table_corner::botleft, table_corner::botleft, false, true, true};
        case tab_alignment::bottom_right: return {table_corner::botright, table_corner::botright, false, false, false};
        case tab_alignment::top_left_and_right: return {table_corner::topleft, table_corner::topright, true, true, true};
        case tab_alignment::bottom_left_and_right:
            return {table_corner::botleft, table_corner::botright, true, true, false};
    }
    // Reached when a number cast from the settings matches no case; it is then treated as bottom
    // right, and the second call returns from its case at once.
    return shape_of(tab_alignment::bottom_right);
}

// A hash in a web address starts the fragment and would cut the file name short there. Each one is
// removed wherever it stands: "#FF0000" becomes "FF0000".
std::string without_hashes(std::string_view text) {
    std::string kept(text);
    kept.erase(std::remove(kept.begin(), kept.end(), '#'), kept.end());
    return kept;
}

}  // namespace

// The labels must match exactly and are not those of the rounded corners: "Small - 15" would come
// back whole, not as "15".
std::string tab_table_corner_size(std::string_view combo_text) {
    if (combo_text == "Big - 35") return "35";
    if (combo_text == "Minimum - 20") return "20";
    return std::string(combo_text);
}

// "#FF0000" over "#FFFFFF" gives "tabtable_FF0000_FFFFFF", so tables in different colours can
// share a folder. The colours are used as typed: two spellings of one colour name two files.
std::string tab_table_name_stem(std::string_view top_row_colour, std::string_view table_colour) {
    return "tabtable_" + without_hashes(top_row_colour) + "_" + without_hashes(table_colour);
}

void tabtable_save_gifs(const std::string& designer_folder, std::string_view top_row_colour,
                        std::string_view table_colour, tab_alignment alignment, std::string_view folder,
                        std::vector<std::string>& created_files) {
    // The table's colour is first in this result and has to be second for the drawing, unlike in
    // rounded_save_gifs, where it stays first.
    const image_colours read = convert_image_colours(table_colour, top_row_colour);
    // The corner's first list is the tab, its second the table around it.
    const image_colours colours{read.second, read.first};
    const tab_shape shape = shape_of(alignment);
    const std::string stem = tab_table_name_stem(top_row_colour, table_colour);
    image_canvas canvas;
    if (!shape.two_images) {
        const std::string path = typed_image_path(folder, stem + ".jpg");
        recolour_corner(canvas, designer_folder, shape.left_corner, colours);
        write_canvas(canvas, path, &created_files);
        return;
    }
    const std::string left = typed_image_path(folder, stem + "_l.jpg");
    const std::string right = typed_image_path(folder, stem + "_r.jpg");
    // Both images use the one canvas, so the left is written before the right is drawn over it.
    recolour_corner(canvas, designer_folder, shape.left_corner, colours);
    write_canvas(canvas, left, &created_files);
    recolour_corner(canvas, designer_folder, shape.right_corner, colours);
    write_canvas(canvas, right, &created_files);
}

table_markup calculate_tab_table_html(table_wizard_settings& s, const std::string& document_filename) {
    const std::string size = escape_attribute_value(tab_table_corner_size(s.cmbttabcornsize));
    const std::string top_row = escape_attribute_value(s.txtttabtoprowc);
    const std::string table = escape_attribute_value(s.txttablebc);
    // Built from the raw texts, as in tabtable_save_gifs; the escaped ones could name a file that
    // was never written.
    const std::string stem = tab_table_name_stem(s.txtttabtoprowc, s.txttablebc);
    const auto url = [&](const char* suffix) {
        return table_image_url(document_filename, table_image_path(s.txtttabimgdir, stem + suffix));
    };
    const std::string one = url(".jpg"), left = url("_l.jpg"), right = url("_r.jpg");
    table_markup made = calculate_main_table_html(s);
    // A refused main table is handed back as it came, with no frame around it.
    if (made.refused) return made;

    // The same cast and fallback as in save_images, so an unknown number still leads page and
    // files to one shape.
    const tab_shape shape = shape_of(static_cast<tab_alignment>(s.optttabalign));
    const auto image_cell = [&](const std::string& address) {
        return "<td width=\"" + size + "\" height=\"" + size + "\"><img width=\"" + size + "\" height=\"" + size +
               "\" src=\"" + address + "\"></td>";
    };
    const std::string coloured_cell = "<td bgcolor=\"" + top_row + "\"><div align=\"center\">";
    // The two halves stand around the top row's text. tab_end begins by closing the coloured cell,
    // so an image added to it lands to the right of the tab, while one added to tab_start lands to
    // the left. Each branch below closes the row once.
    std::string tab_start = "<tr>", tab_end = "</div></td>";
    if (shape.two_images) {
        tab_start += image_cell(left) + coloured_cell;
        tab_end += image_cell(right) + "</tr>";
    } else if (shape.image_first) {
        tab_start += image_cell(one) + coloured_cell;
        tab_end += "</tr>";
    } else {
        tab_start += coloured_cell;
        tab_end += image_cell(one) + "</tr>";
    }
    const char* top_row_text =
        shape.first_text_form
            ? "<!-- START OF TOP ROW CONTENTS !-->  TOP ROW <!-- END OF TOP ROW CONTENTS !-->"
            : "<!-- START OF TOP ROW CONTENTS !--> TOP ROW  <!-- END OF TOP ROW CONTENTS !-->";
    // The outer table has two rows, one for the tab's own full-width table and one for the main
    // table; its cell padding of 1 lets the table colour show as a thin edge. The old made.html is
    // read before the result replaces it.
    made.html = join_lines({
        "<table cellspacing=\"0\" bgcolor=\"" + table + "\" cellpadding=\"1\" border=\"0\">",
        "  <tr>",
        "      <td>",
        "         <table cellspacing=\"0\" cellpadding=\"0\" border=\"0\" width=\"100%\">",
        "             " + tab_start,
        top_row_text,
        tab_end,
        "          </table>",
        "     </td>",
        " </tr>",
        " <tr>",
        "      <td>",
        "<!-- START OF MAIN TABLE !--><div align=\"center\">",
        made.html,
        "</div><!-- END OF MAIN TABLE !-->",
        "     </td>",
        " </tr>",
        "</table>",
    });
    return made;
}

void tab_table_style::save_images(const table_wizard_settings& s, const std::string& folder,
                                  std::vector<std::string>& created_files) {
    // The files go to the folder given here, while the markup takes its addresses from
    // txtttabimgdir.
    tabtable_save_gifs(table_designer_folder(program_folder_), s.txtttabtoprowc, s.txttablebc,
                       static_cast<tab_alignment>(s.optttabalign), folder, created_files);
}

table_markup tab_table_style::markup(table_wizard_settings& settings, const std::string& document_filename) {
    return calculate_tab_table_html(settings, document_filename);
}

}  // namespace dravik
