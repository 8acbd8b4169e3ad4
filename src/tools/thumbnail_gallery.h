// The thumbnail gallery: the wizard's settings as plain values, their validation, the names and
// addresses derived from each image, the page texts, and the run that writes one JPEG thumbnail
// per image and the gallery page or pages. Pictures come through a loader, so nothing here needs
// widgets.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shared/dib_section.h"

namespace dravik {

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
enum class gallery_field {
    file_name, thumbnails_folder, page_folder, images_per_row, rows_per_page, size, width, height, prefix, suffix
};

// The longest side a custom thumbnail may have, in pixels.
inline constexpr std::int32_t most_thumbnail_side = 4000;

struct gallery_problem {
    std::string message;
    gallery_field field;
};

// The first failing check, in the order the user is asked to correct them; nothing when the run
// may start. Counts that are no positive number, a size in percent outside 1 to 100, custom sides
// outside 1 to most_thumbnail_side, and names that would leave their folder ("/" in the result
// file name, the prefix or the suffix) are refused here, before anything is written.
std::optional<gallery_problem> validate_gallery(const gallery_settings& settings);

// The quality field read as a whole number; a field that holds no number is set to "90".
std::int32_t get_thumbnail_quality(std::string& quality_text);

// The thumbnail's file name for the image at `path`: prefix or suffix around the base name, then
// "." and the extension; a name without an extension is the base name whole.
std::string thumbnail_file_name(const gallery_settings& settings, const std::string& path);

// A picture of a run and the name of its thumbnail in the thumbnails folder.
struct gallery_entry {
    std::string path;
    std::string thumbnail;
};

// The pictures of the settings with their thumbnails' names: a name another picture of the run
// already has gets the first free "-2", "-3" … before its extension (thumb_x-2.jpg); the same
// picture listed twice keeps one thumbnail.
std::vector<gallery_entry> gallery_entries(const gallery_settings& settings);

// One line for each file name that pictures of different paths share, in list order: the name and
// their paths ("x.jpg: /p/x.jpg, /q/x.jpg"). A page addresses a full-size picture by its name alone,
// so all but one of them cannot be reached from the gallery.
std::vector<std::string> pictures_sharing_a_name(const std::vector<gallery_entry>& entries);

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
std::string gallery_cell(const gallery_settings& settings, const gallery_entry& entry);

struct gallery_page {
    std::string file_name;  // inside the result folder
    std::string text;       // without the CR LF the file ends with
};

// How many pages the validated settings write for `pictures` pictures (0 without pages).
std::size_t gallery_page_count(const gallery_settings& settings, std::size_t pictures);
// The pages showing `entries`, made one at a time; the links to every page of a series, the same
// on each, are made once. Holds references to both arguments.
class gallery_page_series {
public:
    gallery_page_series(const gallery_settings& settings, const std::vector<gallery_entry>& entries);
    std::size_t count() const { return count_; }
    // Page `index`, from 0.
    gallery_page page(std::size_t index) const;

private:
    const gallery_settings& settings_;
    const std::vector<gallery_entry>& entries_;
    std::size_t count_;
    std::string number_links_;
};
// The one page, or the numbered series, for the validated settings and all their pictures.
std::vector<gallery_page> gallery_pages(const gallery_settings& settings);

// What the run writes into each file it makes, sealed with a digest of the whole file: the comment
// of a thumbnail, a meta element of a page. A later run replaces without asking only a file whose
// seal still holds, one nothing changed since it was written.
inline constexpr const char* gallery_thumbnail_comment = "Dravik Webpage thumbnail";
inline constexpr const char* gallery_page_generator = "Dravik Webpage thumbnail gallery";

// Why a picture is left out when its loader says no more than that it read none.
inline constexpr const char* unread_picture = "it could not be read as a JPEG, GIF or BMP picture";

// A picture loaded into a buffer, or nothing when the file holds no picture the loader reads.
struct loaded_picture {
    std::optional<cDIBSection> picture;
    std::string refusal;  // when there is none: why, if there is more to say than that it is no picture read here

    loaded_picture() = default;
    // A loader with nothing more to say answers the buffer alone.
    loaded_picture(std::optional<cDIBSection> loaded) : picture(std::move(loaded)) {}
};

// Loads the picture at `path`; a loader that takes long ends soon after `stop` (which may be
// null) turns true, and then gives nothing.
using picture_loader = std::function<loaded_picture(const std::string& path, const std::atomic<bool>* stop)>;

struct gallery_run_services {
    picture_loader load;
    // Asks the user a yes/no question from the run's thread and waits; none answers no.
    std::function<bool(const std::string& question)> ask;
    // Called with (0, N) before the first image and (i + 1, N) after image i.
    std::function<void(int done, int count)> progress;
    // Set from another thread, it ends the run before the next picture or page.
    const std::atomic<bool>* stop = nullptr;
};

struct gallery_run_report {
    std::string refusal;                // set: nothing was written, and this says why
    std::vector<std::string> left_out;  // "<path>: <reason>" for each picture and page not written
    bool stopped = false;
    std::size_t removed = 0;   // when stopped: the files the run had made, taken away again
    std::size_t replaced = 0;  // when stopped: the files it had replaced, which keep their new content
};

// Writes the thumbnails and, when asked, the pages of validated settings. Both folders are tried
// for writing first. Pictures that share a file name are named in one question, and so are the
// files in the way that are not as an earlier run wrote them; "no" to either writes nothing. A
// file is replaced by its name alone: a link in the way is replaced as a link, never written
// through, and other hard links of a file keep its old bytes; a file another program changed
// while the run went on is kept and noted. A picture
// or page that fails is noted with the reason and the run goes on; the pages show exactly the
// pictures that have a thumbnail, and are written one at a time. A stop takes away the files the
// run made. `settings.quality` may come back as "90" (see get_thumbnail_quality).
gallery_run_report make_gallery(gallery_settings& settings, const gallery_run_services& services);

// What the user is told at the end of a run, in one message; "" when all went well.
std::string gallery_run_message(const gallery_run_report& report);

// "" when a file can be made in `folder`; else the system's reason.
std::string folder_write_problem(const std::string& folder);

}  // namespace dravik
