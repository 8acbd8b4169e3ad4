#include "tools/thumbnail_gallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "platform/prompts.h"
#include "shared/attribute_escape.h"
#include "shared/element_content.h"
#include "shared/file_replace.h"
#include "shared/jpeg_writer.h"
#include "shared/line_ends.h"
#include "shared/paths_and_urls.h"
#include "shared/url_components.h"
#include "shell/whole_number.h"

namespace dravik {

namespace {

// A series page holds every one of its rows, so their number is kept to what the field's arrows
// reach; a larger one would only write empty rows by the million.
constexpr std::int32_t most_rows_per_page = 32767;

bool is_count(const std::string& text, std::int32_t most = std::numeric_limits<std::int32_t>::max()) {
    const std::optional<std::int32_t> value = rounded_whole_number(text);
    return value && *value >= 1 && *value <= most;
}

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

std::string link_to(const std::string& address, const std::string& content) {
    return "<a" + attribute("href", address) + ">" + content + "</a>";
}

std::string head(const gallery_settings& settings, const std::string& opener) {
    return std::string("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">") + crlf + "<html>" + crlf +
           "<head>" + crlf + "<title>" + escape_element_content(settings.title) + "</title>" + crlf + "</head>" + opener;
}

std::string table(const gallery_settings& settings) {
    return "<table" + attribute("border", settings.border) + attribute("bgcolor", settings.table_colour) + ">";
}

// One table row with the cells of images first .. first + per_row - 1 that exist.
std::string row(const gallery_settings& settings, std::int64_t first, std::int64_t per_row) {
    std::string text = std::string(crlf) + "<tr>";
    const auto count = static_cast<std::int64_t>(settings.images.size());
    for (std::int64_t i = first; i < first + per_row && i < count; ++i)
        text += gallery_cell(settings, settings.images[static_cast<std::size_t>(i)]);
    return text + "</tr>";
}

gallery_page single_page(const gallery_settings& settings) {
    const std::int64_t per_row = count_of(settings.images_per_row);
    const auto count = static_cast<std::int64_t>(settings.images.size());
    std::string text = head(settings, "<body>") + table(settings) + crlf + "<tr>" + crlf;
    for (std::int64_t r = 0; r <= count / per_row; ++r) text += row(settings, r * per_row, per_row);
    text += "</table> </body> </html>";
    return {settings.file_name, std::move(text)};
}

std::vector<gallery_page> page_series(const gallery_settings& settings) {
    const std::int64_t per_row = count_of(settings.images_per_row);
    const std::int64_t rows = count_of(settings.rows_per_page);
    const std::int64_t per_page = rows * per_row;
    const auto count = static_cast<std::int64_t>(settings.images.size());
    const std::int64_t page_count = count / per_page + (count % per_page != 0 ? 1 : 0);
    const std::string base = remove_file_extension(settings.file_name).value_or("");
    const std::string extension = get_file_extension(settings.file_name).value_or("");
    const auto page_name = [&](std::int64_t number) { return base + std::to_string(number) + "." + extension; };
    const auto page_link = [&](std::int64_t number, const std::string& content) {
        return link_to(encode_relative_address(page_name(number)), content);
    };

    std::vector<gallery_page> pages;
    for (std::int64_t p = 0; p < page_count; ++p) {
        std::string text = head(settings, "<body><div align=\"center\">") + table(settings);
        for (std::int64_t r = 0; r < rows; ++r) text += row(settings, p * per_page + r * per_row, per_row);
        text += "</table><BR><BR>";
        if (p > 0) text += page_link(p, " Back ");
        for (std::int64_t t = 1; t <= page_count; ++t) text += page_link(t, "&nbsp;" + std::to_string(t) + "&nbsp;");
        if (p + 2 <= page_count) text += page_link(p + 2, "&nbsp;Next&nbsp;");
        text += "</div></body> </html>";
        pages.push_back({page_name(p + 1), std::move(text)});
    }
    return pages;
}

// True when writing `thumbnail` would replace the picture at `source` itself.
bool replaces_source(const std::string& source, const std::string& thumbnail) {
    std::error_code error;
    return std::filesystem::equivalent(source, thumbnail, error) && !error;
}

void make_thumbnail(gallery_settings& settings, const gallery_run_services& services, const std::string& source) {
    const std::string thumbnail = add_trailing_backslash(settings.thumbnails_folder) + thumbnail_file_name(settings, source);
    const std::int32_t quality = get_thumbnail_quality(settings.quality);
    if (replaces_source(source, thumbnail)) {
        services.asker.show("The thumbnail '" + thumbnail +
                            "' would replace its own picture, so it is not written. Choose another thumbnails "
                            "folder, prefix or suffix.");
        return;
    }
    const std::optional<cDIBSection> picture = services.load(source);
    if (!picture || !picture->has_pixels()) {
        services.asker.show("The picture '" + source + "' could not be read; it is left out of the gallery.");
        return;
    }
    const thumbnail_size size = target_thumbnail_size(settings, picture->Width(), picture->Height());
    const std::optional<cDIBSection> resampled = picture->Resample(size.height, size.width);
    try {
        if (resampled && save_dib_to_jpeg(*resampled, thumbnail, std::clamp(quality, 1, 100))) return;
    } catch (const jpeg_save_error&) {
    }
    services.asker.show("Failed to save the picture to the file: '" + thumbnail + "'");
}

}  // namespace

std::optional<gallery_problem> validate_gallery(const gallery_settings& settings) {
    if (settings.pages && settings.file_name.empty())
        return gallery_problem{"Please choose a valid filename for the result html file", gallery_field::file_name};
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
    if (settings.percent_size && !rounded_whole_number(settings.size))
        return gallery_problem{"The size in percent must be a whole number", gallery_field::size};
    if (!settings.percent_size && !rounded_whole_number(settings.width))
        return gallery_problem{"The custom width must be a whole number", gallery_field::width};
    if (!settings.percent_size && !rounded_whole_number(settings.height))
        return gallery_problem{"The custom height must be a whole number", gallery_field::height};
    return std::nullopt;
}

std::int32_t get_thumbnail_quality(std::string& quality_text) {
    if (const std::optional<std::int32_t> quality = rounded_whole_number(quality_text)) return *quality;
    quality_text = "90";
    return 90;
}

std::string thumbnail_file_name(const gallery_settings& settings, const std::string& path) {
    const std::string name = get_filename_from_path(path);
    const std::string base = remove_file_extension(name).value_or("");
    const std::string extension = get_file_extension(name).value_or("");
    if (settings.suffix_naming) return base + settings.suffix + "." + extension;
    return settings.prefix + base + "." + extension;
}

thumbnail_size target_thumbnail_size(const gallery_settings& settings, std::int32_t width, std::int32_t height) {
    if (!settings.percent_size)
        return {rounded_whole_number(settings.width).value_or(0), rounded_whole_number(settings.height).value_or(0)};
    const double percent = rounded_whole_number(settings.size).value_or(0);
    // A side past the 32-bit range can be no picture; 0 makes it fail as a side too small would.
    const auto side = [percent](std::int32_t length) {
        const double scaled = std::nearbyint(percent / 100 * length);
        if (scaled > std::numeric_limits<std::int32_t>::max() || scaled < std::numeric_limits<std::int32_t>::min())
            return std::int32_t{0};
        return static_cast<std::int32_t>(scaled);
    };
    return {side(width), side(height)};
}

std::string gallery_cell(const gallery_settings& settings, const std::string& path) {
    const std::string name = get_filename_from_path(path);
    const std::string thumbnail = thumbnail_file_name(settings, path);
    const std::string image = address(settings.image_location, settings.image_web_address, settings.image_relative, name);
    const std::string small =
        address(settings.thumbnail_location, settings.thumbnail_web_address, settings.thumbnail_relative, thumbnail);
    return "<td>" + link_to(image, "<img" + attribute("src", small) + ">") + "</td>" + crlf;
}

std::vector<gallery_page> gallery_pages(const gallery_settings& settings) {
    if (!settings.pages) return {};
    if (settings.multiple_pages) return page_series(settings);
    return {single_page(settings)};
}

void make_gallery(gallery_settings& settings, const gallery_run_services& services) {
    const auto count = static_cast<int>(std::min<std::size_t>(settings.images.size(), std::numeric_limits<int>::max()));
    if (services.progress) services.progress(0, count);
    for (int i = 0; i < count; ++i) {
        make_thumbnail(settings, services, settings.images[static_cast<std::size_t>(i)]);
        if (services.progress) services.progress(i, count);
    }
    const std::string folder = add_trailing_backslash(settings.page_folder);
    for (const gallery_page& page : gallery_pages(settings)) {
        const file_write_result written = write_file_replacing(folder + page.file_name, page.text + crlf);
        if (!written.ok)
            services.asker.show("The page '" + folder + page.file_name + "' could not be written: " + written.error);
    }
}

}  // namespace dravik
