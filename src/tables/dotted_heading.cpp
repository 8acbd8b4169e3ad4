/*
 * Makes the images and the markup for a main table set inside a border of repeated dots.
 * save_images writes the dot bitmap and a copy of the spacer into a folder; markup has the main
 * table built first and then wraps it in an outer table whose border cells use the dot as
 * background. The two steps pass nothing to each other: both work out the dot's file name from the
 * dot colour with dot_image_name, so that function decides whether the page finds its image.
 */
#include "tables/dotted_heading.h"

#include <algorithm>

#include "shared/attribute_escape.h"
#include "shared/html_colours.h"
#include "shared/file_replace.h"
#include "shared/text_files.h"
#include "tables/main_table_markup.h"
#include "tables/markup_lines.h"

namespace dravik {

namespace {

constexpr const char* spacer_name = "hvnodot.gif";
constexpr template_pixel dot_pixel{0, 1};

}  // namespace

// "#FF0000" gives "dot_FF0000.bmp", and an empty colour gives "dot_.bmp".
std::string dot_image_name(std::string_view dot_colour) {
    std::string name = "dot_";
    std::copy_if(dot_colour.begin(), dot_colour.end(), std::back_inserter(name), [](char c) { return c != '#'; });
    return name + ".bmp";
}

void dotted_save_gifs(const std::string& designer_folder, std::string_view dot_colour, std::string_view folder,
                      std::vector<std::string>& created_files) {
    const std::string dot_path = typed_image_path(folder, dot_image_name(dot_colour));
    const colour_value colour = parse_html_colour(dot_colour).value_or(0);  // empty: black
    image_canvas canvas;
    canvas.load_template(designer_folder + "ndot.gif");
    canvas.set_pixels({dot_pixel}, colour);
    canvas.write_bmp(dot_path);

    const std::string spacer = designer_folder + spacer_name;
    const file_read_result read = read_whole_file(spacer);
    if (!read.ok) throw table_image_error("Error while opening file : " + spacer + " " + read.error);
    const std::string copy = table_image_path(folder, spacer_name);
    const file_write_result written = write_file_replacing(copy, read.bytes);
    if (!written.ok) throw table_image_error("Cannot write " + copy + ": " + written.error);
    // Reached only after the copy is written, so a failed read or write throws without noting a
    // file. The dot image is already on disk by then.
    created_files.push_back(copy);
}

table_markup calculate_dotted_heading_html(table_wizard_settings& s, const std::string& document_filename) {
    const std::string dot =
        table_image_url(document_filename, table_image_path(s.txtdoth_imgdir, dot_image_name(s.txtdoth_dc)));
    const std::string spacer = table_image_url(document_filename, table_image_path(s.txtdoth_imgdir, spacer_name));
    table_markup made = calculate_main_table_html(s);
    // A refused table goes back unwrapped, so the caller still sees the refusal.
    if (made.refused) return made;
    const std::string spacer_image = "<img src=\"" + spacer + "\" height=\"2\" width=\"2\"></td>";
    // The side cells span four rows: top border, heading, main table and bottom border. A row
    // added or removed here needs both rowspan values changed. The old made.html is read into the
    // pieces before the joined text replaces it, and those temporary strings live until the whole
    // statement ends.
    made.html = join_lines({
        "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">",
        "  <tr><td rowspan=\"4\" background=\"" + dot + "\" width=\"2\"><td background=\"" + dot + "\" width=\"100\">" +
            spacer_image,
        "      <td rowspan=\"4\" background=\"" + dot + "\" width=\"2\"></td>",
        "    </tr>",
        "  <tr>",
        "      <td align=\"center\" bgcolor=\"" + escape_attribute_value(s.txtdoth_hbc) + "\"><font color=\"" +
            escape_attribute_value(s.txtdoth_htc) + "\"> MY HEADING</font></td>",
        "  </tr>",
        "  <tr>",
        "        <td>",
        "         <div align=\"center\">" + made.html + "</div>",
        "       </td>",
        "  </tr>",
        "  <tr>",
        "     <td background=\"" + dot + "\" width=\"2\">" + spacer_image,
        "  </tr>",
        "</table>",
    });
    return made;
}

void dotted_heading_style::save_images(const table_wizard_settings& s, const std::string& folder,
                                       std::vector<std::string>& created_files) {
    dotted_save_gifs(table_designer_folder(program_folder_), s.txtdoth_dc, folder, created_files);
}

table_markup dotted_heading_style::markup(table_wizard_settings& settings, const std::string& document_filename) {
    return calculate_dotted_heading_html(settings, document_filename);
}

}  // namespace dravik
