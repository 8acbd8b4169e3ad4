// The "Dotted Table with Heading" style of the table wizard: the main table under a heading row,
// both inside border cells that repeat a tiny dot image drawn on the spot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/table_images.h"
#include "tables/table_styles.h"

namespace dravik {

// "dot_" + the dot colour text without "#" + ".bmp".
std::string dot_image_name(std::string_view dot_colour);

// Writes the dot image (the template "ndot.gif" with its pixel (0, 1) in the dot colour, as a
// bitmap file) and a copy of the spacer "hvnodot.gif" into `folder` (the folder box's text). Only
// the copy is noted in `created_files`: the dot image outlives previews and Cancel. Throws
// table_image_error.
void dotted_save_gifs(const std::string& designer_folder, std::string_view dot_colour, std::string_view folder,
                      std::vector<std::string>& created_files);

// The main table inside the dotted border, the images addressed from `document_filename`.
table_markup calculate_dotted_heading_html(table_wizard_settings& settings, const std::string& document_filename);

// The wizard's "Dotted Table with Heading" entry, reading its images from the program folder.
class dotted_heading_style : public image_table_style {
public:
    explicit dotted_heading_style(std::string program_folder) : program_folder_(std::move(program_folder)) {}
    void save_images(const table_wizard_settings& settings, const std::string& folder,
                     std::vector<std::string>& created_files) override;
    table_markup markup(table_wizard_settings& settings, const std::string& document_filename) override;

private:
    std::string program_folder_;
};

}  // namespace dravik
