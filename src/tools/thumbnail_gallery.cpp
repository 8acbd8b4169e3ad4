/*
 * Makes thumbnails of a list of pictures and writes HTML tables that link each thumbnail to its
 * picture, on one page or a numbered series. gallery_entries settles the thumbnail names once, and
 * both the files and the page links use them. make_gallery tests the folders, puts name clashes
 * and files in the way to the user, writes the thumbnails, and then lays out pages from the
 * pictures that succeeded. It does not call validate_gallery itself, and the page arithmetic
 * divides by the typed counts, so validation has to come first.
 */
#include "tools/thumbnail_gallery.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "shared/attribute_escape.h"
#include "shared/element_content.h"
#include "shared/file_replace.h"
#include "shared/generated_file_seal.h"
#include "shared/jpeg_writer.h"
#include "shared/line_ends.h"
#include "shared/paths_and_urls.h"
#include "shared/url_components.h"
#include "shell/whole_number.h"
#include "tools/gallery_targets.h"

namespace dravik {

namespace {

// A series page holds every one of its rows, so their number is kept to what the field's arrows
// reach; a larger one would only write empty rows by the million.
constexpr std::int32_t most_rows_per_page = 32767;

// Text that gives no number fails just as a number outside 1 to most does.
bool is_count(const std::string& text, std::int32_t most = std::numeric_limits<std::int32_t>::max()) {
    const std::optional<std::int32_t> value = rounded_whole_number(text);
    return value && *value >= 1 && *value <= most;
}

// Text that is no number counts as 1, but a typed 0 comes back as 0, so callers that divide by the
// result rely on validate_gallery. The 64-bit result leaves room for products: 32767 rows of
// 2147483647 pictures still fit.
std::int64_t count_of(const std::string& text) { return rounded_whole_number(text).value_or(1); }

// Where a page finds a picture. File names and the typed relative folder are encoded as
// address paths (a name like "Re:trip.jpg" must not read as a scheme); the typed web address
// is the user's own address and keeps its bytes.
std::string address(gallery_location location, const std::string& web, const std::string& relative,
                    const std::string& name) {
    switch (location) {
        case gallery_location::web_address: return web + "/" + encode_url_path(name);
        case gallery_location::relative: return encode_relative_address(relative + "/" + name);
        case gallery_location::same_as_page: break;
    }
    return encode_relative_address(name);
}

// ` name="value"`, the value escaped for its quotes.
std::string attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + escape_attribute_value(value) + "\"";
}

// The content is put in as it stands, because callers pass finished markup such as an img tag or
// "&nbsp;"; only the address is escaped here.
std::string link_to(const std::string& address, const std::string& content) {
    return "<a" + attribute("href", address) + ">" + content + "</a>";
}

// The generator mark goes in unsealed because the page is still being put together; make_gallery
// seals the complete bytes under the same generator name. The opener is the caller's body tag and
// follows the head directly.
std::string head(const gallery_settings& settings, const std::string& opener) {
    // The page is written in UTF-8, as the title and the names are: a reader must not take it for
    // the system's eight-bit code page.
    return std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") + crlf + "<html>" + crlf +
           "<head>" + crlf + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">" + crlf +
           "<meta name=\"generator\" content=\"" + unsealed_mark(gallery_page_generator) + "\">" + crlf + "<title>" +
           escape_element_content(settings.title) + "</title>" + crlf + "</head>" + opener;
}

std::string table(const gallery_settings& settings) {
    return "<table" + attribute("border", settings.border) + attribute("bgcolor", settings.table_colour) + ">";
}

// One table row with the cells of entries first .. first + per_row - 1 that exist.
std::string row(const gallery_settings& settings, const std::vector<gallery_entry>& entries, std::int64_t first,
                std::int64_t per_row) {
    // A first index at or past the end of the entries gives a row without cells, which is how the
    // unfilled rows of a last series page come about.
    std::string text = std::string(crlf) + "<tr>";
    const auto count = static_cast<std::int64_t>(entries.size());
    for (std::int64_t i = first; i < first + per_row && i < count; ++i)
        text += gallery_cell(settings, entries[static_cast<std::size_t>(i)]);
    return text + "</tr>";
}

gallery_page single_page(const gallery_settings& settings, const std::vector<gallery_entry>& entries) {
    const std::int64_t per_row = count_of(settings.images_per_row);
    const auto count = static_cast<std::int64_t>(entries.size());
    std::string text = head(settings, "<body>") + table(settings) + crlf + "<tr>" + crlf;
    // The bound is inclusive so that a short last row is written: 7 pictures at 3 per row give 7 /
    // 3 = 2, and rows 0, 1 and 2 hold 3, 3 and 1 pictures.
    for (std::int64_t r = 0; r <= count / per_row; ++r) text += row(settings, entries, r * per_row, per_row);
    text += "</table> </body> </html>";
    return {settings.file_name, std::move(text)};
}

std::int64_t pictures_per_page(const gallery_settings& settings) {
    return count_of(settings.rows_per_page) * count_of(settings.images_per_row);
}

// The name of page `number` of a series: the result name's base, the number and its extension; a
// name without an extension is the base whole ("thumbnails" gives "thumbnails1").
std::string series_page_name(const gallery_settings& settings, std::int64_t number) {
    const std::optional<std::string> extension = get_file_extension(settings.file_name);
    if (!extension) return settings.file_name + std::to_string(number);
    return remove_file_extension(settings.file_name).value_or("") + std::to_string(number) + "." + *extension;
}

std::string series_page_link(const gallery_settings& settings, std::int64_t number, const std::string& content) {
    return link_to(encode_relative_address(series_page_name(settings, number)), content);
}

// True when writing `thumbnail` would replace the picture at `source` itself.
bool replaces_source(const std::string& source, const std::string& thumbnail) {
    // The files themselves are compared, not their paths, so a link that leads to the picture is
    // noticed. A thumbnail that does not exist yet cannot be equivalent and gives false.
    std::error_code error;
    return std::filesystem::equivalent(source, thumbnail, error) && !error;
}

// "x.jpg" with the number 2 before its extension: "x-2.jpg"; "x" gives "x-2".
std::string numbered_name(const std::string& name, std::size_t number) {
    const std::optional<std::string> extension = get_file_extension(name);
    if (!extension) return name + "-" + std::to_string(number);
    return remove_file_extension(name).value_or("") + "-" + std::to_string(number) + "." + *extension;
}

}  // namespace

// Answers the first problem found, with the field it belongs to, or nothing when the settings can
// be used. Settings that the chosen mode does not use are not checked: counts matter only when
// pages are made, and percent or custom sides only in their own mode. Both folders are required
// even when no pages are wanted.
std::optional<gallery_problem> validate_gallery(const gallery_settings& settings) {
    if (settings.pages && settings.file_name.empty())
        return gallery_problem{"Please choose a valid filename for the result html file", gallery_field::file_name};
    // The name is appended to the page folder as it is, so a slash would lead the page to another
    // directory.
    if (settings.pages && settings.file_name.find('/') != std::string::npos)
        return gallery_problem{"The result html filename may not hold \"/\": the pages go into the result directory",
                               gallery_field::file_name};
    if (settings.thumbnails_folder.empty())
        return gallery_problem{"Please choose a directory where the result thumbnails will be placed",
                               gallery_field::thumbnails_folder};
    if (settings.page_folder.empty())
        return gallery_problem{"Please choose a directory where the result html document(s) will be placed",
                               gallery_field::page_folder};
    if (settings.pages && !is_count(settings.images_per_row))
        return gallery_problem{"Images per Row must be a whole number of at least 1", gallery_field::images_per_row};
    if (settings.pages && settings.multiple_pages && !is_count(settings.rows_per_page, most_rows_per_page))
        return gallery_problem{"Rows per Page must be a whole number from 1 to " + std::to_string(most_rows_per_page),
                               gallery_field::rows_per_page};
    if (settings.percent_size && !is_count(settings.size, 100))
        return gallery_problem{"The size in percent must be a whole number from 1 to 100", gallery_field::size};
    const std::string side_range = " must be a whole number of pixels from 1 to " + std::to_string(most_thumbnail_side);
    if (!settings.percent_size && !is_count(settings.width, most_thumbnail_side))
        return gallery_problem{"The custom width" + side_range, gallery_field::width};
    if (!settings.percent_size && !is_count(settings.height, most_thumbnail_side))
        return gallery_problem{"The custom height" + side_range, gallery_field::height};
    if (!settings.suffix_naming && settings.prefix.find('/') != std::string::npos)
        return gallery_problem{"The prefix may not hold \"/\": the thumbnails go into their directory", gallery_field::prefix};
    if (settings.suffix_naming && settings.suffix.find('/') != std::string::npos)
        return gallery_problem{"The suffix may not hold \"/\": the thumbnails go into their directory", gallery_field::suffix};
    return std::nullopt;
}

// Text that is no number is replaced by "90" in the caller's settings as well as in the answer. A
// number is passed on whatever its size; write_thumbnail brings it into the range 1 to 100.
std::int32_t get_thumbnail_quality(std::string& quality_text) {
    if (const std::optional<std::int32_t> quality = rounded_whole_number(quality_text)) return *quality;
    quality_text = "90";
    return 90;
}

std::string thumbnail_file_name(const gallery_settings& settings, const std::string& path) {
    const std::string name = get_filename_from_path(path);
    const std::optional<std::string> extension = get_file_extension(name);
    const std::string base = extension ? remove_file_extension(name).value_or("") : name;
    const std::string dot_extension = extension ? "." + *extension : "";
    // For "x.jpg", the suffix "_s" gives "x_s.jpg" and the prefix "t_" gives "t_x.jpg". The
    // extension is kept even though the thumbnail is written as a JPEG.
    if (settings.suffix_naming) return base + settings.suffix + dot_extension;
    return settings.prefix + base + dot_extension;
}

// Gives one entry for each listed picture, in list order, with thumbnail names that differ between
// different paths. A path listed twice gets the same name both times, so its thumbnail has to be
// made only once.
std::vector<gallery_entry> gallery_entries(const gallery_settings& settings) {
    std::vector<gallery_entry> entries;
    entries.reserve(settings.images.size());
    std::unordered_map<std::string, std::string> named;  // picture → its thumbnail's name
    std::unordered_set<std::string> taken;
    for (const std::string& path : settings.images) {
        if (const auto same = named.find(path); same != named.end()) {
            entries.push_back({path, same->second});
            continue;
        }
        const std::string wanted = thumbnail_file_name(settings, path);
        std::string name = wanted;
        // Each try numbers the wanted name, not the previous try, so a third picture named "x.jpg"
        // gets "x-3.jpg" and not "x-2-3.jpg". Numbered names are checked against those taken as
        // well, since a picture may already have claimed "x-2.jpg".
        for (std::size_t number = 2; taken.contains(name); ++number) name = numbered_name(wanted, number);
        taken.insert(name);
        named.emplace(path, name);
        entries.push_back({path, name});
    }
    return entries;
}

// Compares the pictures' own names, not the thumbnails', because the gallery links to a picture by
// its file name alone. Each answered line has the form "x.jpg: /a/x.jpg, /b/x.jpg".
std::vector<std::string> pictures_sharing_a_name(const std::vector<gallery_entry>& entries) {
    // The map has no dependable order, so this list keeps the order in which names were first
    // seen.
    std::vector<std::string> names;  // in list order
    std::unordered_map<std::string, std::vector<std::string>> paths;
    for (const gallery_entry& entry : entries) {
        const std::string name = get_filename_from_path(entry.path);
        auto [named, first] = paths.try_emplace(name);
        if (first) names.push_back(name);
        // The same path listed twice is one picture and no clash, so it is noted once.
        if (std::find(named->second.begin(), named->second.end(), entry.path) == named->second.end())
            named->second.push_back(entry.path);
    }
    std::vector<std::string> lines;
    for (const std::string& name : names) {
        const std::vector<std::string>& shared = paths[name];
        if (shared.size() < 2) continue;
        std::string line = name + ":";
        for (std::size_t i = 0; i < shared.size(); ++i) line += (i ? ", " : " ") + shared[i];
        lines.push_back(std::move(line));
    }
    return lines;
}

thumbnail_size target_thumbnail_size(const gallery_settings& settings, std::int32_t width, std::int32_t height) {
    // A custom size is used as typed, without regard to the picture's proportions.
    if (!settings.percent_size)
        return {rounded_whole_number(settings.width).value_or(0), rounded_whole_number(settings.height).value_or(0)};
    const double percent = rounded_whole_number(settings.size).value_or(0);
    // A side past the 32-bit range can be no picture; 0 makes it fail as a side too small would.
    const auto side = [percent](std::int32_t length) {
        // Both sides are scaled and rounded separately. At 25 percent, 1023 pixels give 255.75 and
        // become 256; at 1 percent, 40 pixels give 0.4 and become 0, which write_thumbnail turns
        // down. Exact halves go to the even number in the default rounding mode.
        const double scaled = std::nearbyint(percent / 100 * length);
        // The range is tested before the cast because converting a double that does not fit the
        // integer type is undefined.
        if (scaled > std::numeric_limits<std::int32_t>::max() || scaled < std::numeric_limits<std::int32_t>::min())
            return std::int32_t{0};
        return static_cast<std::int32_t>(scaled);
    };
    return {side(width), side(height)};
}

// The link leads to the picture under its own file name, while the img tag shows the entry's
// thumbnail, and each has its own location setting. The thumbnail name comes from the entry so
// that a numbered name such as "x-2.jpg" is kept.
std::string gallery_cell(const gallery_settings& settings, const gallery_entry& entry) {
    const std::string name = get_filename_from_path(entry.path);
    const std::string image = address(settings.image_location, settings.image_web_address, settings.image_relative, name);
    const std::string small =
        address(settings.thumbnail_location, settings.thumbnail_web_address, settings.thumbnail_relative, entry.thumbnail);
    return "<td>" + link_to(image, "<img" + attribute("src", small) + ">") + "</td>" + crlf;
}

// Works out the thumbnail name from this path alone, so it cannot know of a number that
// gallery_entries gave to settle a clash.
std::string gallery_cell(const gallery_settings& settings, const std::string& path) {
    return gallery_cell(settings, gallery_entry{path, thumbnail_file_name(settings, path)});
}

// A series rounds up: 10 pictures at 4 per page make 2 full pages and one more for the last 2.
// With no pictures a series has no pages, while the single-page mode still has one.
std::size_t gallery_page_count(const gallery_settings& settings, std::size_t pictures) {
    if (!settings.pages) return 0;
    if (!settings.multiple_pages) return 1;
    const auto per_page = static_cast<std::size_t>(pictures_per_page(settings));
    return pictures / per_page + (pictures % per_page != 0 ? 1 : 0);
}

// The row of number links is the same on every page of a series, so it is built once here and
// reused by page. It names all pages, including the one it stands on.
gallery_page_series::gallery_page_series(const gallery_settings& settings, const std::vector<gallery_entry>& entries)
    : settings_(settings), entries_(entries), count_(gallery_page_count(settings, entries.size())) {
    if (!settings.multiple_pages) return;
    for (std::size_t t = 1; t <= count_; ++t) {
        const auto number = static_cast<std::int64_t>(t);
        number_links_ += series_page_link(settings, number, "&nbsp;" + std::to_string(number) + "&nbsp;");
    }
}

// The index counts from 0 but page names count from 1. For index 1 of 3, the page is number 2,
// Back leads to number p = 1 and Next to number p + 2 = 3; the first page has no Back and the last
// no Next.
gallery_page gallery_page_series::page(std::size_t index) const {
    if (!settings_.multiple_pages) return single_page(settings_, entries_);
    const std::int64_t per_row = count_of(settings_.images_per_row);
    const std::int64_t rows = count_of(settings_.rows_per_page);
    const std::int64_t per_page = rows * per_row;
    const auto p = static_cast<std::int64_t>(index);
    std::string text = head(settings_, "<body><div align=\"center\">") + table(settings_);
    // With 2 rows of 3 pictures, the page at index 1 starts its rows at entries 6 and 9.
    for (std::int64_t r = 0; r < rows; ++r) text += row(settings_, entries_, p * per_page + r * per_row, per_row);
    text += "</table><BR><BR>";
    if (p > 0) text += series_page_link(settings_, p, " Back ");
    text += number_links_;
    if (index + 2 <= count_) text += series_page_link(settings_, p + 2, "&nbsp;Next&nbsp;");
    text += "</div></body> </html>";
    return {series_page_name(settings_, p + 1), std::move(text)};
}

// Lays out pages for all the listed pictures without writing anything, whereas make_gallery lays
// out only those whose thumbnails were written.
std::vector<gallery_page> gallery_pages(const gallery_settings& settings) {
    const std::vector<gallery_entry> entries = gallery_entries(settings);
    std::vector<gallery_page> pages;
    const gallery_page_series series(settings, entries);
    for (std::size_t p = 0; p < series.count(); ++p) pages.push_back(series.page(p));
    return pages;
}

// An empty answer means that a file could be created in the folder; otherwise the answer is the
// system's own words for the error.
std::string folder_write_problem(const std::string& folder) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) return std::strerror(errno);
    if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
    // Tried, not judged from the mode: a folder on a read-only mount, or one an access list
    // closes, refuses even those its mode lets in.
    std::string probe = add_trailing_backslash(folder) + ".dravik-probe-XXXXXX";
    // mkstemp replaces the six X characters in the buffer with the name it chose, so probe names
    // the created file when it is unlinked below.
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

namespace {

bool stop_asked(const gallery_run_services& services) {
    // Relaxed order is enough because the flag is read only for its own value, not as a signal
    // that other data is ready.
    return services.stop && services.stop->load(std::memory_order_relaxed);
}

bool exists_as_entry(const std::string& path) {
    struct stat status {};
    // lstat does not follow links, so a link whose target is gone still counts as something that
    // stood there.
    return ::lstat(path.c_str(), &status) == 0;
}

// A list of `lines` for a message, cut after `shown` of them.
std::string listed(const std::vector<std::string>& lines, std::size_t shown = 20) {
    // Every item starts with a line break, so the result can follow straight after a question's
    // colon.
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i) text += "\n" + lines[i];
    if (lines.size() > shown) text += "\n… and " + std::to_string(lines.size() - shown) + " more";
    return text;
}

// Notes each file the run writes: on a stop the new ones are taken away again.
struct written_files {
    // Paths that held nothing before are remembered by name so that a stop can unlink them.
    // Replaced files are only counted: their old contents are gone, and removing them would not
    // bring those back.
    std::vector<std::string> made;
    std::size_t replaced = 0;

    void wrote(const std::string& path, bool existed) {
        if (existed) ++replaced;
        else made.push_back(path);
    }
};

// Writes the thumbnail of `entry`; answers why not when it is not written.
std::string write_thumbnail(gallery_settings& settings, const gallery_run_services& services, const gallery_entry& entry,
                            const std::string& thumbnail, const gallery_targets& targets, written_files& written) {
    // Tested before anything is loaded: leave to replace files in the way does not extend to
    // overwriting the picture being read.
    if (replaces_source(entry.path, thumbnail))
        return "its thumbnail " + thumbnail + " would replace the picture itself (choose another folder, prefix or suffix)";
    // A failed save or a lack of memory becomes a reason for this picture alone, so the run goes
    // on with the next one. Other exceptions pass through to the caller.
    try {
        const loaded_picture loaded = services.load(entry.path, services.stop);
        const std::optional<cDIBSection>& picture = loaded.picture;
        if (!picture || !picture->has_pixels())
            return loaded.refusal.empty() ? unread_picture : loaded.refusal;
        const thumbnail_size size = target_thumbnail_size(settings, picture->Width(), picture->Height());
        if (size.width < 1 || size.height < 1)
            return "its thumbnail would be " + std::to_string(size.width) + " × " + std::to_string(size.height) + " pixels";
        // Resample takes the height before the width, the other way round from thumbnail_size.
        const std::optional<cDIBSection> resampled = picture->Resample(size.height, size.width);
        if (!resampled) return "it could not be scaled to " + std::to_string(size.width) + " × " + std::to_string(size.height);
        // Loading and scaling can take a while, so the target is compared again just before it is
        // written; a file that changed after the judging is left alone.
        if (const std::string changed = targets.changed_since_judged(thumbnail); !changed.empty())
            return "its thumbnail " + thumbnail + " is not written: " + changed;
        // This has to be asked before the save, which creates the file; afterwards a new thumbnail
        // would look like a replaced one and would survive a stop.
        const bool existed = exists_as_entry(thumbnail);
        save_dib_to_jpeg(*resampled, thumbnail, std::clamp(get_thumbnail_quality(settings.quality), 1, 100),
                         {gallery_thumbnail_comment, true, link_handling::replace});
        written.wrote(thumbnail, existed);
        return {};
    } catch (const jpeg_save_error& error) {
        return thumbnail + " could not be written: " + error.reason();
    } catch (const std::bad_alloc&) {
        return "there is not enough memory for it";
    }
}

}  // namespace

// Runs in stages: everything that can refuse the whole run comes before the first write, and after
// that a failure costs only the picture or page concerned. The settings are not const because an
// unreadable quality text is rewritten on the way.
gallery_run_report make_gallery(gallery_settings& settings, const gallery_run_services& services) {
    gallery_run_report report;
    const std::string thumbnails_folder = add_trailing_backslash(settings.thumbnails_folder);
    const std::string page_folder = add_trailing_backslash(settings.page_folder);

    // Problems of both folders are collected so that the user reads them in one message.
    std::vector<std::string> problems;
    if (const std::string problem = folder_write_problem(settings.thumbnails_folder); !problem.empty())
        problems.push_back("The thumbnails directory " + settings.thumbnails_folder + " cannot be written: " + problem + ".");
    // When pages go into the thumbnails folder, the first test already covers it and a second
    // would repeat the same problem.
    if (settings.pages && page_folder != thumbnails_folder)
        if (const std::string problem = folder_write_problem(settings.page_folder); !problem.empty())
            problems.push_back("The result html directory " + settings.page_folder + " cannot be written: " + problem + ".");
    if (!problems.empty()) {
        for (const std::string& problem : problems) report.refusal += problem + "\n";
        report.refusal += "Nothing is written.";
        return report;
    }

    const std::vector<gallery_entry> entries = gallery_entries(settings);
    if (const std::vector<std::string> shared = pictures_sharing_a_name(entries); !shared.empty()) {
        const std::string question =
            "These pictures share a file name, and the gallery links each of them to that name alone, so only one "
            "of each name can be reached from the gallery:" +
            listed(shared) + "\nMake the gallery all the same?";
        // Without an ask service the answer counts as no, so a run that cannot ask writes nothing
        // here. The same holds for files in the way further down.
        if (!(services.ask && services.ask(question))) {
            report.refusal = "Nothing is written: give the pictures that share a name names of their own first.";
            return report;
        }
    }

    std::vector<gallery_target> names;
    std::unordered_set<std::string> listed_thumbnails;
    for (const gallery_entry& entry : entries)
        if (listed_thumbnails.insert(entry.thumbnail).second)
            names.push_back({thumbnails_folder + entry.thumbnail, gallery_thumbnail_comment});
    // Every page the run may write: as many as all the pictures fill.
    const std::size_t most_pages = gallery_page_count(settings, entries.size());
    for (std::size_t p = 0; p < most_pages; ++p) {
        const std::string name = settings.multiple_pages ? series_page_name(settings, static_cast<std::int64_t>(p) + 1)
                                                         : settings.file_name;
        names.push_back({page_folder + name, gallery_page_generator});
    }
    gallery_targets targets;
    // A false answer is taken as a stop. Nothing has been written yet, so there is nothing to
    // remove.
    if (!targets.judge(names, services.stop)) {
        report.stopped = true;
        return report;
    }
    if (const std::vector<std::string>& users = targets.users_files(); !users.empty()) {
        const bool one = users.size() == 1;
        const std::string question =
            (one ? "This file is in the way, and it is not" : "These " + std::to_string(users.size()) + " files are in the way, and they are not") +
            std::string(" as the thumbnail maker wrote ") + (one ? "it:" : "them:") + listed(users) + "\nReplace " + (one ? "it?" : "them?");
        if (!(services.ask && services.ask(question))) {
            report.refusal = "Nothing is written: the files in the way are kept.";
            return report;
        }
    }

    written_files written;
    // This is more than a test: on a stop it also removes the new files and fills in the report,
    // so callers have to return the report at once when it answers true.
    const auto stopped = [&] {
        if (!stop_asked(services)) return false;
        report.stopped = true;
        for (const std::string& path : written.made)
            if (::unlink(path.c_str()) == 0) ++report.removed;
        report.replaced = written.replaced;
        return true;
    };

    // Progress is reported in int, so the number of pictures handled is held to what an int can
    // count.
    const auto count = static_cast<int>(std::min<std::size_t>(entries.size(), std::numeric_limits<int>::max()));
    if (services.progress) services.progress(0, count);
    std::unordered_map<std::string, bool> made;  // thumbnail name → written
    std::vector<gallery_entry> shown;
    for (int i = 0; i < count; ++i) {
        if (stopped()) return report;
        const gallery_entry& entry = entries[static_cast<std::size_t>(i)];
        // The first entry with a thumbnail name does the work and records the outcome; a repeated
        // picture finds it here and is neither loaded again nor reported as left out a second
        // time.
        auto [done, first] = made.try_emplace(entry.thumbnail, false);
        if (first) {
            const std::string why =
                write_thumbnail(settings, services, entry, thumbnails_folder + entry.thumbnail, targets, written);
            // A picture whose reading the stop cut short is no picture left out.
            if (!why.empty() && stopped()) return report;
            done->second = why.empty();
            if (!why.empty()) report.left_out.push_back(entry.path + ": " + why);
        }
        // Only pictures with a written thumbnail go on to the pages, so no cell points to one that
        // failed.
        if (done->second) shown.push_back(entry);
        if (services.progress) services.progress(i + 1, count);
    }

    // The series is built after the last thumbnail because its page count and number links depend
    // on how many pictures are left.
    const gallery_page_series series(settings, shown);
    for (std::size_t p = 0; p < series.count(); ++p) {
        if (stopped()) return report;
        const gallery_page page = series.page(p);
        const std::string path = page_folder + page.file_name;
        // A page whose target changed since the judging is skipped and reported, while the other
        // pages are still written.
        if (const std::string changed = targets.changed_since_judged(path); !changed.empty()) {
            report.left_out.push_back(path + ": the page is not written: " + changed);
            continue;
        }
        std::string bytes = page.text + crlf;
        // Sealing comes after the closing line end is added, so the bytes handed to it are the
        // full content of the file.
        seal_generated_bytes(bytes, gallery_page_generator);
        const bool existed = exists_as_entry(path);
        const file_write_result result = write_file_replacing(path, bytes, false, link_handling::replace);
        if (result.ok) written.wrote(path, existed);
        else report.left_out.push_back(path + ": the page could not be written: " + result.error);
    }
    return report;
}

// A refusal is the whole message, since nothing was written then. Otherwise a stop and the list of
// what was left out are joined with an empty line between them; an empty answer means the run has
// nothing to report.
std::string gallery_run_message(const gallery_run_report& report) {
    if (!report.refusal.empty()) return report.refusal;
    std::string message;
    if (report.stopped) {
        message = "Cancelled: the " + std::to_string(report.removed) + " files this run had made are removed.";
        // Replaced files are mentioned separately because a stop removes only the files that were
        // new.
        if (report.replaced)
            message += " The " + std::to_string(report.replaced) + " files it had replaced keep their new contents.";
    }
    if (!report.left_out.empty()) {
        if (!message.empty()) message += "\n\n";
        message += (report.left_out.size() == 1 ? std::string("One picture or page is") :
                                                  std::to_string(report.left_out.size()) + " pictures or pages are") +
                   " left out of the gallery:" + listed(report.left_out, 25);
    }
    return message;
}

}  // namespace dravik
