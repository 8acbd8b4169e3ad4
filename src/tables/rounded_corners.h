// The "Rounded Corners" style of the table wizard and the fixed frame of the table auto-format
// dialog: four corner images in the table's colour against the page's, and the three-by-three
// table that shows them around the main table or a placeholder text.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_images.h"
#include "tables/table_styles.h"

namespace dravik {

// The order the four images are written in; each is "<corner>.jpg".
inline constexpr std::array<table_corner, 4> rounded_corner_order{table_corner::botleft, table_corner::botright,
                                                                  table_corner::topleft, table_corner::topright};

// Writes the four corners into `folder` (the folder box's text) on a canvas of its own, the table
// colour read first, an empty page colour drawn white; notes each file in `created_files` when it is given. Throws table_image_error.
void rounded_save_gifs(const std::string& designer_folder, std::string_view table_colour, std::string_view page_colour,
                       std::string_view folder, std::vector<std::string>* created_files);

// The corner size S: "35" for "Big - 35", "15" for "Small - 15", any other text as it stands.
std::string rounded_corner_size(std::string_view combo_text);

// The main table framed by the corners, the images addressed from `document_filename`.
table_markup calculate_rounded_corners_html(table_wizard_settings& settings, const std::string& document_filename);

// The auto-format dialog's frame: 35-pixel corners named by their bare file names, spacer images
// in the edge cells and a placeholder text in the centre.
std::string rounded_gethtml(std::string_view table_colour);

// The wizard's "Rounded Corners" entry, reading its templates from the program folder.
class rounded_corners_style : public image_table_style {
public:
    explicit rounded_corners_style(std::string program_folder) : program_folder_(std::move(program_folder)) {}
    void save_images(const table_wizard_settings& settings, const std::string& folder,
                     std::vector<std::string>& created_files) override;
    table_markup markup(table_wizard_settings& settings, const std::string& document_filename) override;

private:
    std::string program_folder_;
};

}  // namespace dravik
