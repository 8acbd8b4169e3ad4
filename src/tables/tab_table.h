// The "Tab Table" style of the table wizard: an outer table in the table's colour whose first row
// is a tab in the top row colour, ending on one or both sides in a corner image drawn on the spot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/table_images.h"
#include "tables/table_styles.h"

namespace dravik {

// The six shapes of the tab, in the order of the "Top Row Alignment:" options.
enum class tab_alignment { top_left, top_right, bottom_left, bottom_right, top_left_and_right, bottom_left_and_right };

// The corner size S: "35" for "Big - 35", "20" for "Minimum - 20", any other text as it stands.
std::string tab_table_corner_size(std::string_view combo_text);

// "tabtable_" + T without "#" + "_" + B without "#": the stem of the image names.
std::string tab_table_name_stem(std::string_view top_row_colour, std::string_view table_colour);

// Writes the alignment's image or images into `folder` (the folder box's text) on a canvas of its
// own, the table colour read first; notes each file in `created_files` right after writing it.
// Throws table_image_error.
void tabtable_save_gifs(const std::string& designer_folder, std::string_view top_row_colour,
                        std::string_view table_colour, tab_alignment alignment, std::string_view folder,
                        std::vector<std::string>& created_files);

// The main table under the tab, the images addressed from `document_filename`.
table_markup calculate_tab_table_html(table_wizard_settings& settings, const std::string& document_filename);

// The wizard's "Tab Table" entry, reading its templates from the program folder.
class tab_table_style : public image_table_style {
public:
    explicit tab_table_style(std::string program_folder) : program_folder_(std::move(program_folder)) {}
    void save_images(const table_wizard_settings& settings, const std::string& folder,
                     std::vector<std::string>& created_files) override;
    table_markup markup(table_wizard_settings& settings, const std::string& document_filename) override;

private:
    std::string program_folder_;
};

}  // namespace dravik
