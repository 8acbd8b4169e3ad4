/*
 * Draws a one-pixel-thick colour gradient, saves it as a JPEG and builds a heading row that uses
 * it as background above the main table. write_gradient_image checks the heading size, draws the
 * strip and returns the path of the file; calculate_gradient_heading_html takes such a path and
 * turns it into an address in the markup. The colours and the direction are read from the same
 * wizard settings in both steps, so the settings should not change between them.
 */
#include "tables/gradient_heading.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "shared/attribute_escape.h"
#include "shared/html_colours.h"
#include "tables/main_table_markup.h"
#include "tables/table_images.h"

namespace dravik {

namespace {

struct components {
    int red, green, blue;
};

// Red sits in the lowest byte and blue in the third: 255 is pure red, 16711680 (255 × 65536) pure
// blue.
components split(colour_value colour) {
    return {static_cast<int>(colour & 255), static_cast<int>((colour / 256) & 255), static_cast<int>((colour / 65536) & 255)};
}

// std::nearbyint in the default rounding mode takes a value exactly halfway to the even neighbour.
int rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

std::optional<int> gradient_heading_size(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    // from_chars stops at the first character that is no digit, so "12px" is caught by the end
    // check. Empty text and a number too big for int come back as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (size < 1 || size > 32767) return std::nullopt;
    return size;
}

colour_value gradient_colour(std::string_view typed, colour_value face) { return parse_html_colour(typed).value_or(face); }

std::string gradient_image_name(const table_wizard_settings& s) {
    const std::string along = s.optgrad_vertical ? "_v" + s.txtgrad_headh : "_h" + s.Text1[width_field];
    return "grd_" + s.txtgrad_fc + s.txtgrad_tc + along + ".jpg";
}

QImage draw_gradient_strip(colour_value from, colour_value to, bool vertical, int length) {
    QImage strip(vertical ? 1 : length, vertical ? length : 1, QImage::Format_RGB32);
    const components start = split(from), end = split(to);
    // The last pixel is the end colour itself; a strip of one pixel is the start colour alone.
    const int steps = std::max(length - 1, 1);
    // The steps stay fractional and each pixel is worked out from the start colour, so rounding
    // errors do not add up. From 0 to 255 over 5 pixels the step is 63.75, which gives 0, 64, 128,
    // 191, 255.
    const double red_step = double(end.red - start.red) / steps;
    const double green_step = double(end.green - start.green) / steps;
    const double blue_step = double(end.blue - start.blue) / steps;
    for (int i = 0; i < length; ++i) {
        const QRgb colour = qRgb(rounded(start.red + i * red_step), rounded(start.green + i * green_step),
                                 rounded(start.blue + i * blue_step));
        strip.setPixel(vertical ? 0 : i, vertical ? i : 0, colour);
    }
    return strip;
}

std::string write_gradient_image(const table_wizard_settings& s, const std::string& folder,
                                 std::vector<std::string>& created_files) {
    // The size is checked before the path is built or a canvas made, so a bad one leaves the
    // folder untouched.
    const std::optional<int> length = gradient_heading_size(s.txtgrad_headh);
    if (!length) throw table_image_error(gradient_heading_size_message);
    const std::string path = typed_image_path(folder, gradient_image_name(s));
    image_canvas canvas;
    canvas.picture() = draw_gradient_strip(gradient_colour(s.txtgrad_fc, s.cmdgrad_fc), gradient_colour(s.txtgrad_tc, s.cmdgrad_tc),
                                           s.optgrad_vertical, *length);
    canvas.write_jpeg(path);
    // Noted after the write, so a write that throws adds no name to the list.
    created_files.push_back(path);
    return path;
}

table_markup calculate_gradient_heading_html(table_wizard_settings& s, const std::string& gradient_image_path,
                                             const std::string& document_filename) {
    const std::string address = table_image_url(document_filename, gradient_image_path);
    const std::string size = escape_attribute_value(s.txtgrad_headh);
    table_markup made = calculate_main_table_html(s);
    if (made.refused) return made;
    // Both forms leave the table open after the heading row; the text appended below adds the main
    // table's row and closes it. The typed size becomes the cell height when vertical and the
    // table width when horizontal, where the height is fixed at 12.
    const std::string heading =
        s.optgrad_vertical
            ? "<table cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr width=\"100%\"><td height=\"" + size +
                  "\"  background=\"" + address + "\"></td></tr>"
            : "<table width=\"" + size + "\"  cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr width=\"100%\"><td height=\"12\" background=\"" +
                  address + "\"></td></tr>";
    made.html = heading + "<tr width=\"100%\"><td width=\"100%\"><!-- START OF MAIN TABLE !--><div align=\"center\">" +
                made.html + "</div><!-- END OF MAIN TABLE !--></td></tr>\r\n</table>";
    return made;
}

}  // namespace dravik
