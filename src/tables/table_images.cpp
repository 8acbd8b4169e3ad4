/*
 * Draws the small table images by recolouring template pictures. recolour_corner loads a template
 * into an image_canvas, then sets the pixels named by two lists to the two colours; write_canvas
 * saves the result as a JPEG file and notes its path. The template must be loaded first, since
 * loading replaces picture and size together. Failures to read a template or list, or to write an
 * image, are thrown as table_image_error with the file's name in the text.
 */
#include "tables/table_images.h"

#include <QImageReader>

#include <charconv>
#include <limits>

#include "shared/bmp_writer.h"
#include "shared/html_colours.h"
#include "shared/dib_section.h"
#include "shared/jpeg_writer.h"
#include "shared/paths_and_urls.h"
#include "shared/text_files.h"

namespace dravik {

namespace {

// A whole decimal integer with an optional "-", nothing around it. A value beyond 64 bits is
// answered as the largest of its sign, which lies outside every template all the same.
bool read_coordinate(std::string_view text, std::int64_t& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text, so "12 " and "1,2" fail here.
    if (end != text.data() + text.size()) return false;
    // On overflow from_chars still steps past the digits but leaves value unset, so the limit is
    // filled in by sign.
    if (error == std::errc::result_out_of_range)
        value = text.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    else if (error != std::errc()) return false;
    return true;
}

[[noreturn]] void list_fault(const std::string& file_name, std::size_t line_number, std::string_view line,
                             const char* reason) {
    // At most 40 bytes of the line are quoted, so a file that is no list at all cannot flood the
    // message.
    const std::string shown(line.substr(0, 40));
    throw table_image_error("Error in pixel list " + file_name + ", line " + std::to_string(line_number) + ": \"" +
                            shown + (line.size() > 40 ? "…" : "") + "\" " + reason);
}

// Needed for the first line only, which is exempt from the 16-bit check: 99999999999 becomes
// 2147483647, a column set_pixels then passes over.
std::int32_t clamp_to_int32(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::vector<template_pixel> parse_pixel_list(std::string_view text, const std::string& file_name) {
    std::vector<template_pixel> pixels;
    std::size_t line_number = 0;
    std::size_t start = 0;
    while (start < text.size() || line_number == 0) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // After a last line without a line end this is one past the size, which ends the loop.
        start = end + 1;
        ++line_number;
        const bool first = line_number == 1;
        // A blank line inside a list once cut every later image short; it means nothing.
        if (line.empty() && !first) continue;
        const std::size_t comma = line.find(',');
        std::int64_t x = 0, y = 0;
        // Only the first comma splits: "12,7" gives x 12 and y 7, while "1,2,3" leaves "2,3" for y
        // and is refused.
        if (comma == std::string_view::npos || !read_coordinate(line.substr(0, comma), x) ||
            !read_coordinate(line.substr(comma + 1), y))
            list_fault(file_name, line_number, line, "is not a pixel \"x,y\"");
        const auto in_16_bits = [](std::int64_t v) { return v >= -32768 && v <= 32767; };
        if (!first && (!in_16_bits(x) || !in_16_bits(y)))
            list_fault(file_name, line_number, line, "has a coordinate outside -32768 to 32767");
        pixels.push_back({clamp_to_int32(x), clamp_to_int32(y)});
    }
    return pixels;
}

std::vector<template_pixel> read_pixel_list(const std::string& file_name) {
    const file_read_result read = read_whole_file(file_name);
    if (!read.ok) throw table_image_error("Error while opening file : " + file_name + " " + read.error);
    return parse_pixel_list(read.bytes, file_name);
}

image_colours convert_image_colours(std::string_view first_text, std::string_view second_text) {
    image_colours colours;
    colours.first = parse_html_colour(first_text).value_or(0);
    // Falls back on the colour already resolved above, so the first text has to be read before the
    // second.
    colours.second = parse_html_colour(second_text).value_or(colours.first);
    return colours;
}

void image_canvas::load_template(const std::string& file_name) {
    QImageReader reader(QString::fromStdString(file_name));
    const QImage loaded = reader.read();
    if (loaded.isNull())
        throw table_image_error("Error while opening file : " + file_name + " " + reader.errorString().toStdString());
    // setPixel takes a palette index in an indexed picture, which a GIF may load as; in RGB32 it
    // takes the colour itself. The member is assigned only now, so a failed load keeps the former
    // picture.
    picture_ = loaded.convertToFormat(QImage::Format_RGB32);
}

void image_canvas::set_pixels(const std::vector<template_pixel>& pixels, colour_value colour) {
    // A colour_value holds red in its lowest byte, the reverse of QRgb: 0x0000FF becomes qRgb(255,
    // 0, 0).
    const QRgb rgb = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    for (const template_pixel& pixel : pixels)
        if (picture_.valid(pixel.x, pixel.y)) picture_.setPixel(pixel.x, pixel.y, rgb);
}

cDIBSection image_canvas::bitmap() const {
    // picture() hands out the image for changing, so a style may have left it in another format;
    // the bitmap is built from 32-bit pixels.
    const QImage rgb = picture_.format() == QImage::Format_RGB32 ? picture_ : picture_.convertToFormat(QImage::Format_RGB32);
    cDIBSection bitmap;
    // The row length is passed in pixels: bytesPerLine divided by the 4 bytes of each.
    bitmap.CreateFromPicture({rgb.width(), rgb.height(), reinterpret_cast<const std::uint32_t*>(rgb.constBits()),
                              static_cast<std::size_t>(rgb.bytesPerLine()) / 4});
    return bitmap;
}

void image_canvas::write_jpeg(const std::string& file_name) const {
    try {
        // Quality 100 keeps the compression loss small.
        save_dib_to_jpeg(bitmap(), file_name, 100);
    } catch (const jpeg_save_error& error) {
        throw table_image_error("Cannot write " + file_name + ": " + error.reason());
    }
}

void image_canvas::write_bmp(const std::string& file_name) const {
    try {
        save_dib_to_bmp(bitmap(), file_name);
    } catch (const bmp_save_error& error) {
        throw table_image_error("Cannot write " + file_name + ": " + error.reason());
    }
}

std::string table_designer_folder(const std::string& program_folder) {
    return add_trailing_backslash(program_folder) + "tabledesigner/";
}

std::string table_image_path(std::string_view folder, std::string_view file_name) {
    return add_trailing_backslash(folder) + std::string(file_name);
}

std::string typed_image_path(std::string_view folder, std::string_view file_name) {
    // The length 2 is given explicitly because the view would otherwise end at the NUL and search
    // for "/" alone.
    if (file_name.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
        throw table_image_error("Cannot write \"" + std::string(file_name) +
                                "\": a name made from typed texts may not hold \"/\".");
    return table_image_path(folder, file_name);
}

std::string_view corner_name(table_corner corner) {
    switch (corner) {
        case table_corner::topleft: return "topleft";
        case table_corner::topright: return "topright";
        case table_corner::botleft: return "botleft";
        case table_corner::botright: return "botright";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

void recolour_corner(image_canvas& canvas, const std::string& designer_folder, table_corner corner,
                     const image_colours& colours) {
    // For topleft the files are "ntopleft.gif", "topleft_pixels.txt" and "wp_topleft.txt". The
    // folder is joined as it stands, so it must end in "/".
    const std::string name(corner_name(corner));
    canvas.load_template(designer_folder + "n" + name + ".gif");
    canvas.set_pixels(read_pixel_list(designer_folder + name + "_pixels.txt"), colours.first);
    // Drawn last, so a pixel named in both lists ends in the second colour.
    canvas.set_pixels(read_pixel_list(designer_folder + "wp_" + name + ".txt"), colours.second);
}

void write_canvas(const image_canvas& canvas, const std::string& image_path, std::vector<std::string>* created_files) {
    canvas.write_jpeg(image_path);
    // Reached only when the write did not throw, so the list never names an image that failed
    // here.
    if (created_files) created_files->push_back(image_path);
}

}  // namespace dravik
