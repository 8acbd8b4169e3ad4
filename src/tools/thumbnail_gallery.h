// The thumbnail gallery: the wizard's settings as plain values, their validation, the names and
// addresses derived from each image, the page texts, and the run that writes one JPEG thumbnail
// per image and the gallery page or pages. Pictures come through a loader, so nothing here needs
// widgets.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/dib_section.h"

namespace dravik {

class prompts;

// Where a page finds a full-size image or a thumbnail.
enum class gallery_location { same_as_page, web_address, relative };

// The wizard's fields, taken as typed when the run starts.
struct gallery_settings {
    std::vector<std::string> images;  // full paths, in list order, duplicates allowed
    std::string quality = "90";
    bool percent_size = true;
    std::string size = "20";
    std::string width;
    std::string height;
    std::string thumbnails_folder;
    bool suffix_naming = false;
    std::string prefix = "thumb_";
    std::string suffix = "_thumb";
    bool pages = true;
    bool multiple_pages = false;
    std::string file_name = "thumbnails.html";
    std::string page_folder;
    std::string images_per_row = "4";
    std::string rows_per_page = "4";
    std::string title;
    std::string border = "1";
    std::string table_colour;
    gallery_location image_location = gallery_location::same_as_page;
    std::string image_web_address = "http://";
    std::string image_relative;
    gallery_location thumbnail_location = gallery_location::same_as_page;
    std::string thumbnail_web_address = "http://";
    std::string thumbnail_relative;
};

// The field a failed check puts the focus in.
enum class gallery_field { file_name, thumbnails_folder, page_folder, images_per_row, rows_per_page, size, width, height };

struct gallery_problem {
    std::string message;
    gallery_field field;
};

// The first failing check, in the order the user is asked to correct them; nothing when the run
// may start. Counts that are no positive number are refused here, before anything is written.
std::optional<gallery_problem> validate_gallery(const gallery_settings& settings);

// The quality field read as a whole number; a field that holds no number is set to "90".
std::int32_t get_thumbnail_quality(std::string& quality_text);

// The thumbnail's file name for the image at `path`: prefix or suffix around the base name, then
// "." and the extension.
std::string thumbnail_file_name(const gallery_settings& settings, const std::string& path);

struct thumbnail_size {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const thumbnail_size&) const = default;
};

// The size of the thumbnail of a picture of that size: the percent of each side, halves to the
// even neighbour, or the custom width and height as they stand.
thumbnail_size target_thumbnail_size(const gallery_settings& settings, std::int32_t width, std::int32_t height);

// The cell of image i as the page holds it, CR LF included.
std::string gallery_cell(const gallery_settings& settings, const std::string& path);

struct gallery_page {
    std::string file_name;  // inside the result folder
    std::string text;       // without the CR LF the file ends with
};

// The one page, or the numbered series, for the validated settings.
std::vector<gallery_page> gallery_pages(const gallery_settings& settings);

// A picture loaded into a buffer, or nothing when the file holds no picture the loader reads.
using picture_loader = std::function<std::optional<cDIBSection>(const std::string& path)>;

struct gallery_run_services {
    picture_loader load;
    prompts& asker;
    // Called with (0, N) before the first image and (i, N) after image i.
    std::function<void(int value, int count)> progress;
};

// Writes the thumbnails and, when asked, the pages of validated settings. Each image or page that
// fails is told by name and the run goes on with the next. `settings.quality` may come back as
// "90" (see get_thumbnail_quality).
void make_gallery(gallery_settings& settings, const gallery_run_services& services);

}  // namespace dravik
