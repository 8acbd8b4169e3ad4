/*
 * Frames the main table in a three-by-three table with an image in each corner cell, and writes
 * those four images. Saving and markup are separate steps that meet in the image names and the
 * folder, so both must be given the same folder for the page to find its corners. The auto-format
 * frame is built apart from them, with fixed sizes and a placeholder in place of the main table.
 */
#include "tables/rounded_corners.h"

#include "shared/attribute_escape.h"
#include "tables/main_table_markup.h"
#include "tables/markup_lines.h"

namespace dravik {

namespace {

// Used for both the written files and the addresses in the wizard's markup, which keeps the two in
// step.
std::string image_file_name(table_corner corner) { return std::string(corner_name(corner)) + ".jpg"; }

}  // namespace

// The names carry no colour, so two tables with different colours saved to one folder use the same
// four paths. `created_files` may be null and is passed on as it is.
void rounded_save_gifs(const std::string& designer_folder, std::string_view table_colour, std::string_view page_colour,
                       std::string_view folder, std::vector<std::string>* created_files) {
    // No page colour: the page's own default, white, outside the curve.
    const image_colours colours = convert_image_colours(table_colour, page_colour.empty() ? "#FFFFFF" : page_colour);
    image_canvas canvas;
    // One canvas serves all four corners, so each is written out before the next is drawn on it.
    for (const table_corner corner : rounded_corner_order) {
        recolour_corner(canvas, designer_folder, corner, colours);
        write_canvas(canvas, table_image_path(folder, image_file_name(corner)), created_files);
    }
}

std::string rounded_corner_size(std::string_view combo_text) {
    if (combo_text == "Big - 35") return "35";
    if (combo_text == "Small - 15") return "15";
    return std::string(combo_text);
}

table_markup calculate_rounded_corners_html(table_wizard_settings& s, const std::string& document_filename) {
    table_markup framed = calculate_main_table_html(s);
    if (framed.refused) return framed;
    // The size may be free text, since rounded_corner_size passes an unknown choice through, so it
    // is escaped like the colour before it enters an attribute.
    const std::string size = escape_attribute_value(rounded_corner_size(s.cmbtrocosize));
    const std::string colour = escape_attribute_value(s.txttbackcolor);
    const std::string square = "width=\"" + size + "\" height=\"" + size + "\"";
    // Ends with the closing tag of a cell it does not open: it has to follow a line that ends in
    // corner_cell.
    const auto image = [&](table_corner corner) {
        const std::string url = table_image_url(document_filename, table_image_path(s.txtroundbodir, image_file_name(corner)));
        return "<img src=\"" + url + "\" " + square + " border=\"0\"></td>";
    };
    const std::string corner_cell = "<td " + square + ">";
    const std::string edge_cell = "<td bgcolor=\"" + colour + "\" " + square + ">";
    const std::string middle_cell = "<td bgcolor=\"" + colour + "\" width=\"200\" height=\"" + size + "\">";
    // join_lines builds a new string before the assignment, so the main table's markup can be read
    // here and then replaced by its framed form.
    framed.html = join_lines({
        "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">",
        "<tr>" + corner_cell,
        image(table_corner::topleft),
        middle_cell,
        "</td>",
        corner_cell,
        image(table_corner::topright),
        "</tr>",
        "<tr>" + edge_cell,
        "</td>",
        "<td bgcolor=\"" + colour + "\" width=\"200\" align=\"center\" valign=\"middle\">"
            "<!-- START OF MAIN TABLE !--><div align=\"center\">",
        framed.html,
        "</div><!-- END OF MAIN TABLE !-->" + edge_cell,
        "</td>",
        "</tr>",
        "<tr>" + corner_cell,
        image(table_corner::botleft),
        middle_cell,
        "</td>",
        corner_cell,
        image(table_corner::botright),
        "</tr></table>",
    });
    return framed;
}

// The image names are literals and have no folder, so a browser looks for them beside the page.
// They have to match what image_file_name yields if files from rounded_save_gifs are to be shown.
std::string rounded_gethtml(std::string_view table_colour) {
    const std::string colour = escape_attribute_value(table_colour);
    const std::string corner_cell = "<td width=\"35\" height=\"35\">";
    const std::string middle_cell = "<td bgcolor=\"" + colour + "\" width=\"200\" height=\"35\">";
    const std::string edge_cell = "<td bgcolor=\"" + colour + "\" width=\"35\" height=\"35\">";
    // The spacers have the size of their cells and hold them open, where
    // calculate_rounded_corners_html relies on the cell attributes alone.
    const std::string wide_spacer = "<img src=\"clear.gif\" width=\"200\" height=\"35\" border=\"0\"></td>";
    const std::string square_spacer = "<img src=\"clear.gif\" width=\"35\" height=\"35\" border=\"0\"></td>";
    const auto image = [](const char* name) {
        return std::string("<img src=\"") + name + "\" width=\"35\" height=\"35\" border=\"0\"></td>";
    };
    return join_lines({
        "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">",
        "<tr>" + corner_cell,
        image("topleft.jpg"),
        middle_cell,
        wide_spacer,
        corner_cell,
        image("topright.jpg"),
        "</tr>",
        "<tr>" + edge_cell,
        square_spacer,
        "<td bgcolor=\"" + colour + "\" width=\"200\" align=\"center\" valign=\"middle\">"
            "MAIN TEXT IS HERE PUT WHATEVER YOU WANT!!!!" + edge_cell,
        square_spacer,
        "</tr>",
        "<tr>" + corner_cell,
        image("botleft.jpg"),
        middle_cell,
        wide_spacer,
        corner_cell,
        image("botright.jpg"),
        "</tr></table>",
    });
}

void rounded_corners_style::save_images(const table_wizard_settings& settings, const std::string& folder,
                                        std::vector<std::string>& created_files) {
    // The table's colour fills the corner's first place and the page's the second, outside the
    // curve.
    rounded_save_gifs(table_designer_folder(program_folder_), settings.txttbackcolor, settings.txtwpbackcolor, folder,
                      &created_files);
}

table_markup rounded_corners_style::markup(table_wizard_settings& settings, const std::string& document_filename) {
    // The image folder comes from the settings' txtroundbodir here, not from the folder given to
    // save_images.
    return calculate_rounded_corners_html(settings, document_filename);
}

}  // namespace dravik
