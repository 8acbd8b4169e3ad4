/*
 * Makes the image files for a line: a template picture is blended over a base colour, one pixel
 * gets the line's colour, and the result is saved as a bitmap. The pixels pass from the QImage
 * through over_base into a cDIBSection and from there to disk. save_line_images runs
 * check_line_images itself before it writes, so a refused folder or colour or a missing template
 * stops it with nothing written. The dotted style also needs a spacer file, copied after the line
 * image. These failures come back as text in `error`.
 */
#include "builders/line_images.h"

#include <QImage>
#include <QImageReader>

#include <filesystem>
#include <system_error>

#include "builders/images_folder.h"
#include "shared/bmp_writer.h"
#include "shared/colour_codes.h"
#include "shared/dib_section.h"
#include "shared/generated_copy.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace fs = std::filesystem;

namespace {

std::string designer_folder(const std::string& program_folder) {
    return add_trailing_backslash(program_folder) + "tabledesigner/";
}

// The template over the base colour, as opaque 32-bit pixels.
QImage over_base(const QImage& picture, colour_value base) {
    // This format keeps colours unmultiplied by alpha; a premultiplied one would have the alpha
    // applied twice in the blend.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage result(source.size(), QImage::Format_RGB32);
    // Red sits in the lowest byte, the reverse of QRgb: a base of 0xFF8000 is red 0, green 128,
    // blue 255.
    const int base_red = base & 0xFF, base_green = (base >> 8) & 0xFF, base_blue = (base >> 16) & 0xFF;
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(from[x]);
            // Adding 127 rounds to the nearest value. For 200 over 100 at alpha 128 the sum is
            // 38300, and 38427 / 255 gives 150; alpha 0 gives exactly the base and 255 exactly the
            // picture.
            const auto blend = [alpha](int over, int under) { return (over * alpha + under * (255 - alpha) + 127) / 255; };
            to[x] = qRgb(blend(qRed(from[x]), base_red), blend(qGreen(from[x]), base_green),
                         blend(qBlue(from[x]), base_blue));
        }
    }
    return result;
}

}  // namespace

std::string line_template_path(const std::string& program_folder, line_style style) {
    return designer_folder(program_folder) + (style == line_style::dotted ? "ndot.gif" : "single_dot.gif");
}

std::string line_spacer_path(const std::string& program_folder) {
    return designer_folder(program_folder) + dotted_line_spacer;
}

// Writes nothing and answers the first problem found, or "" when there is none: first the folder,
// then the colour, then the files the style needs.
std::string check_line_images(const std::string& program_folder, const std::string& folder, const line_fields& fields) {
    if (std::string refused = refuse_images_folder(folder); !refused.empty()) return refused;
    if (std::optional<std::string> refused = refuse_line_colour(fields.colour)) return *refused;
    std::vector<std::string> needed{line_template_path(program_folder, fields.style)};
    if (fields.style == line_style::dotted) needed.push_back(line_spacer_path(program_folder));
    for (const std::string& path : needed) {
        std::error_code error;
        if (!fs::is_regular_file(path, error)) return "The line image template " + path + " is missing.";
    }
    return {};
}

line_images_written save_line_images(const std::string& program_folder, const std::string& folder,
                                     const line_fields& fields, colour_value base) {
    line_images_written written;
    // Checked again whether or not the caller has done so; on refusal `files` is still empty.
    if (written.error = check_line_images(program_folder, folder, fields); !written.error.empty()) return written;
    const std::string template_path = line_template_path(program_folder, fields.style);
    // The reader is kept as a variable because it holds the reason when read() gives a null image.
    QImageReader reader(QString::fromStdString(template_path));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        written.error = "The line image template " + template_path + " cannot be read: " + reader.errorString().toStdString();
        return written;
    }
    const QImage canvas = over_base(picture, base);
    cDIBSection dib;
    // The last value is the row stride in pixels: bytesPerLine counts bytes, and each pixel takes
    // four.
    dib.CreateFromPicture({canvas.width(), canvas.height(), reinterpret_cast<const std::uint32_t*>(canvas.constBits()),
                           static_cast<std::size_t>(canvas.bytesPerLine() / 4)});
    if (!dib.has_pixels()) {
        written.error = "The line image could not be drawn.";
        return written;
    }
    const int column = 0;
    // Counted from the top, so it is turned round for the buffer: in a picture 4 rows high, row 1
    // is buffer row 4 - 1 - 1 = 2.
    const int row = fields.style == line_style::dotted ? 1 : 0;
    // A dotted template only one row high has no row 1; it is then saved without the line's colour
    // instead of being written past its end.
    if (column < dib.Width() && row < dib.Height()) {
        std::uint8_t red = 0, green = 0, blue = 0;
        html_code_to_rgb(fields.colour, red, green, blue);
        // The buffer's rows run bottom up, each pixel blue, green, red.
        std::uint8_t* pixel = dib.DIBSectionBitsPtr() + (dib.Height() - 1 - row) * dib.BytesPerScanLine() + 3 * column;
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
    }
    const std::string image = add_trailing_backslash(folder) + line_image_name(fields.style, fields.colour);
    try {
        save_dib_to_bmp(dib, image, link_handling::replace);
    } catch (const bmp_save_error& error) {
        written.error = "The line image could not be written: " + error.description();
        return written;
    }
    // Listed only once saved. If the spacer then fails, the result carries both an error and this
    // file, so success is told by an empty `error` and not by what `files` holds.
    written.files.push_back(image);
    if (fields.style == line_style::dotted) {
        const std::string spacer = add_trailing_backslash(folder) + dotted_line_spacer;
        if (std::string error = copy_generated_file(line_spacer_path(program_folder), spacer); !error.empty()) {
            written.error = "The spacer image " + spacer + " could not be written: " + error;
            return written;
        }
        written.files.push_back(spacer);
    }
    return written;
}

}  // namespace dravik
