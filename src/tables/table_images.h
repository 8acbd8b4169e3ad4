// The small images the table styles draw on the spot: a template picture from the table
// designer's folder loaded into a canvas, the pixels named by pixel lists set to the user's
// colours, and the canvas written as a JPEG file into the user's folder.
#pragma once

#include <QImage>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/colour_value.h"
#include "shared/dib_section.h"

namespace dravik {

// A template, pixel list or image that could not be read or written; the text names the file
// (and the line of a list).
class table_image_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A pixel of a template: its column and row, counted from 0 at the top left.
struct template_pixel {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const template_pixel&) const = default;
};

// The pixels of a list: one "x,y" per line, lines ending in CR LF (or LF), the last line end
// optional. A blank line is passed over. The first line must be a pixel; after it a coordinate
// must lie between -32768 and 32767. Anything else throws, naming `file_name` and the line.
std::vector<template_pixel> parse_pixel_list(std::string_view text, const std::string& file_name);
std::vector<template_pixel> read_pixel_list(const std::string& file_name);

// The two colours of one generation, each text read by parse_html_colour: an empty first text is
// black, an empty second one the first colour (the wizard refuses a text that is no colour before
// anything is drawn).
struct image_colours {
    colour_value first = 0;
    colour_value second = 0;
};
image_colours convert_image_colours(std::string_view first_text, std::string_view second_text);

// The drawing surface: the size and pixels of the last template loaded, drawn over since.
class image_canvas {
public:
    // Replaces picture and size by the template's; throws when it cannot be read.
    void load_template(const std::string& file_name);
    // Pixels outside the picture are passed over.
    void set_pixels(const std::vector<template_pixel>& pixels, colour_value colour);
    // For a style that draws a picture of its own.
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    // Writes the picture as a JPEG file of quality 100, replacing a file of that name.
    void write_jpeg(const std::string& file_name) const;
    // Writes the picture as a 24-bit Windows bitmap file, replacing a file of that name.
    void write_bmp(const std::string& file_name) const;

private:
    cDIBSection bitmap() const;

    QImage picture_;  // always 32-bit RGB once a template is loaded
};

// The program folder's "tabledesigner/", where the templates and lists lie.
std::string table_designer_folder(const std::string& program_folder);

// The full name of an image: the folder box's text, "/" when it does not end in one, the name.
std::string table_image_path(std::string_view folder, std::string_view file_name);

// The same for a name made from what the user typed (a colour or width text): a name holding "/"
// (or a NUL, which would cut it short) could leave the folder, and throws instead.
std::string typed_image_path(std::string_view folder, std::string_view file_name);

enum class table_corner { topleft, topright, botleft, botright };

// The corner's name as its files use it: "topleft" … "botright".
std::string_view corner_name(table_corner corner);

// Leaves the canvas holding the corner's template with its first list ("<corner>_pixels.txt", the
// table side) in the first colour and its second ("wp_<corner>.txt", the page side) in the second.
void recolour_corner(image_canvas& canvas, const std::string& designer_folder, table_corner corner,
                     const image_colours& colours);

// Writes the canvas as `image_path` and notes the path in `created_files` when it is given.
void write_canvas(const image_canvas& canvas, const std::string& image_path, std::vector<std::string>* created_files);

}  // namespace dravik
