/*
 * Maps the wizard's style names to what serves them: an image style object, a folder field or a
 * markup function. A name without a match gives null or nothing instead of an error, which is how
 * callers tell the kinds of style apart. The remaining functions adapt finished markup for the
 * page or the preview and build the preview's paths and image addresses.
 */
#include "tables/table_styles.h"

#include "shared/document_paths.h"
#include "shared/text_replace.h"
#include "tables/border_table_styles.h"
#include "tables/dotted_heading.h"
#include "tables/main_table_markup.h"
#include "tables/rounded_corners.h"
#include "tables/tab_table.h"
#include "tables/wrapped_table_styles.h"

namespace dravik {

image_table_styles table_image_styles(const std::string& program_folder) {
    return {{"Rounded Corners", std::make_shared<rounded_corners_style>(program_folder)},
            {"Tab Table", std::make_shared<tab_table_style>(program_folder)},
            {"Dotted Table with Heading", std::make_shared<dotted_heading_style>(program_folder)}};
}

// The pointer leads into the caller's settings, so writing through it changes them, and it lasts
// only as long as they do.
std::string* image_folder_field(table_wizard_settings& s, std::string_view style) {
    if (style == "Rounded Corners") return &s.txtroundbodir;
    if (style == "Tab Table") return &s.txtttabimgdir;
    if (style == "Gradient Heading Table") return &s.txtgrad_imgdir;
    if (style == "Dotted Table with Heading") return &s.txtdoth_imgdir;
    return nullptr;
}

std::optional<table_markup> style_markup(std::string_view style, table_wizard_settings& s) {
    if (style == "None" || style == "Borderless - Colored Top Row") return calculate_main_table_html(s);
    if (style == "Two-Tone Colored Table Borders") return calculate_two_tone_border_html(s);
    if (style == "Thin border with line between rows") return calculate_thin_border_with_line_html(s);
    if (style == "Table Picture Frame") return calculate_picture_frame_html(s);
    if (style == "Artistic Table") return s.optartleft ? calculate_artistic_left_html(s) : calculate_artistic_right_html(s);
    if (style == "Thin Border Table") return calculate_thin_border_html(s);
    if (style == "Artistic Table II") return calculate_artistic2_html(s);
    if (style == "Table with Stripes") return calculate_stripes_html(s);
    if (style == "Inner Thin Border Table") return calculate_inner_thin_border_html(s);
    // The image styles end here too, as their markup also needs the document's file name.
    return std::nullopt;
}

std::string markup_to_insert(std::string_view style, const std::string& markup) {
    // Limited to the one style, so "replace_me" typed into a table of another style stays as it
    // is.
    return style == "Artistic Table" ? replace_all(markup, "replace_me", "&nbsp;") : markup;
}

std::string markup_to_preview(const std::string& markup) {
    // The order matters: the inner call turns the existing "&nbsp;" into "test" before the
    // placeholders become "&nbsp;". The other way round, the grid's cells would read "test" as
    // well.
    return replace_all(replace_all(markup, "&nbsp;", "test"), "replace_me", "&nbsp;");
}

std::string table_scratch_folder(const std::string& program_folder) {
    std::string folder = program_folder;
    // An empty program folder also gets the "/", giving "/tabledesigner/temp/".
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + "tabledesigner/temp/";
}

std::string preview_page_name(const std::string& scratch_folder, unsigned number) {
    // The folder must already end in "/"; number 3 gives "tempo3.html" inside it.
    return scratch_folder + "tempo" + std::to_string(number) + ".html";
}

std::string table_image_url(const std::string& document_filename, const std::string& image_path) {
    return calculate_link_path(document_filename, image_path, true);
}

}  // namespace dravik
