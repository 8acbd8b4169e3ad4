// The table wizard's fourteen styles: their names in list order, which of them draw images, the
// markup each gives for inserting and for the preview, and where the preview writes its files.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/table_wizard_settings.h"

namespace dravik {

inline constexpr std::array<const char*, 14> table_style_names{
    "None",
    "Rounded Corners",
    "Tab Table",
    "Gradient Heading Table",
    "Borderless - Colored Top Row",
    "Dotted Table with Heading",
    "Thin Border Table",
    "Inner Thin Border Table",
    "Thin border with line between rows",
    "Artistic Table",
    "Artistic Table II",
    "Table Picture Frame",
    "Two-Tone Colored Table Borders",
    "Table with Stripes",
};

// A style drawn with images of its own: its writer puts the images into a folder, and its markup
// addresses them from the document's file.
class image_table_style {
public:
    virtual ~image_table_style() = default;
    // Writes the images into `folder` (the folder box's text, with or without its last "/"),
    // appending each file it writes to `created_files`; throws std::runtime_error naming the file
    // that could not be written.
    virtual void save_images(const table_wizard_settings& settings, const std::string& folder,
                             std::vector<std::string>& created_files) = 0;
    virtual table_markup markup(table_wizard_settings& settings, const std::string& document_filename) = 0;
};

// The image styles whose images need nothing of the wizard but their settings, by style name (the
// gradient heading, which previews "None" while it draws, is the wizard's own).
using image_table_styles = std::map<std::string, std::shared_ptr<image_table_style>, std::less<>>;

// The image styles, their templates read from the program folder.
image_table_styles table_image_styles(const std::string& program_folder);

// The answer to an image style's empty folder box, which would put its images at the root.
inline constexpr const char* image_folder_message = "Please choose the folder for the image files.";

// The folder box of an image style, null for every other style.
std::string* image_folder_field(table_wizard_settings& settings, std::string_view style);

// The markup of a style written without images; nothing for an image style or a text that is no style.
std::optional<table_markup> style_markup(std::string_view style, table_wizard_settings& settings);

// What goes into the page: the artistic grid's placeholders become empty cells.
std::string markup_to_insert(std::string_view style, const std::string& markup);
// What the preview shows: the main table's empty cells read "test", the grid's stay empty.
std::string markup_to_preview(const std::string& markup);

// Where the preview writes its pages and images, in the program folder (ending with "/").
std::string table_scratch_folder(const std::string& program_folder);
// The document name the image styles address their images from during a preview.
inline constexpr const char* scratch_document_name = "koko.html";
// The preview page with the given number, in the scratch folder.
std::string preview_page_name(const std::string& scratch_folder, unsigned number);

// The address an image style writes for its image at `image_path`: relative to the document's
// file, else the image's canonical file address.
std::string table_image_url(const std::string& document_filename, const std::string& image_path);

}  // namespace dravik
