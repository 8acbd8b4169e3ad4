// The images of the tab table, the dotted table and the gradient heading on real files: the
// shipped templates read through Qt's GIF reader, the tabs written through libjpeg-turbo, the dots
// through the bitmap writer, and the files read back.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <functional>

#include "support/temp_folder.h"
#include "tables/dotted_heading.h"
#include "tables/gradient_heading.h"
#include "tables/tab_table.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::temp_folder;

// Ends in a slash because file names are appended to it directly. The macro has to be a string
// literal supplied by the build.
const std::string designer_folder = std::string(DRAVIK_PROGRAM_DATA) + "/tabledesigner/";

// Returns the message of a table_image_error, or a fixed text when nothing was thrown, so a
// missing error shows up as a failed comparison. Exceptions of other types pass through and fail
// the test.
std::string styled_error_of(const std::function<void()>& run) {
    try {
        run();
    } catch (const table_image_error& error) {
        return error.what();
    }
    return "(no error)";
}

// Naming the format makes Qt read the file as a JPEG whatever its ending. A file it cannot read
// gives a null image of size 0 by 0, which the size checks then report.
QImage jpeg(const std::string& path) { return QImage(QString::fromStdString(path), "JPEG"); }

// The largest difference of one channel between the two pictures, which must be of one size.
int worst_difference(const QImage& want, const QImage& got) {
    // A size mismatch is recorded but does not end the function, so the loops below stay within
    // the area both pictures share and never read outside either one.
    EXPECT_EQ(want.size(), got.size());
    int worst = 0;
    for (int y = 0; y < std::min(want.height(), got.height()); ++y)
        for (int x = 0; x < std::min(want.width(), got.width()); ++x) {
            const QRgb a = want.pixel(x, y), b = got.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    return worst;
}

// The corner's template with its first list in `tab` and its second in `table`.
QImage expected_corner(table_corner corner, QRgb tab, QRgb table) {
    const std::string name(corner_name(corner));
    // QImage leaves the pixels of a new picture unset, so the two lists together must cover all 35
    // by 35 of them for the comparison to mean anything.
    QImage picture(35, 35, QImage::Format_RGB32);
    for (const template_pixel& p : read_pixel_list(designer_folder + name + "_pixels.txt")) picture.setPixel(p.x, p.y, tab);
    // Painted second, so a pixel found in both lists ends up in the table's colour.
    for (const template_pixel& p : read_pixel_list(designer_folder + "wp_" + name + ".txt")) picture.setPixel(p.x, p.y, table);
    return picture;
}

TEST(tab_images, each_alignment_writes_its_corners_under_its_names_in_order) {
    constexpr QRgb tab = 0xFF336699, table = 0xFFFFFFFF;
    // The images stand in the order they must be added to the list. An alignment with one corner
    // has no letter in its file name; one with two corners adds _l and then _r.
    struct {
        tab_alignment alignment;
        std::vector<std::pair<const char*, table_corner>> images;
    } const cases[] = {
        {tab_alignment::top_left, {{".jpg", table_corner::topleft}}},
        {tab_alignment::top_right, {{".jpg", table_corner::topright}}},
        {tab_alignment::bottom_left, {{".jpg", table_corner::botleft}}},
        {tab_alignment::bottom_right, {{".jpg", table_corner::botright}}},
        {tab_alignment::top_left_and_right, {{"_l.jpg", table_corner::topleft}, {"_r.jpg", table_corner::topright}}},
        {tab_alignment::bottom_left_and_right, {{"_l.jpg", table_corner::botleft}, {"_r.jpg", table_corner::botright}}},
    };
    for (const auto& c : cases) {
        temp_folder folder;
        // Starts with an entry already present, to show that new paths are appended and earlier
        // ones kept.
        std::vector<std::string> created{"earlier.jpg"};
        tabtable_save_gifs(designer_folder, "#336699", "#FFFFFF", c.alignment, folder.path(), created);
        std::vector<std::string> expected{"earlier.jpg"};
        for (const auto& [suffix, corner] : c.images) {
            // The colours enter the name without their "#": "#336699" and "#FFFFFF" give
            // tabtable_336699_FFFFFF.
            const std::string path = folder.file(std::string("tabtable_336699_FFFFFF") + suffix);
            expected.push_back(path);
            // JPEG is lossy, so a channel may be off by up to 4 instead of having to match
            // exactly.
            EXPECT_LE(worst_difference(expected_corner(corner, tab, table), jpeg(path)), 4) << path;
        }
        EXPECT_EQ(created, expected) << static_cast<int>(c.alignment);
        // Counts the files on disk, which would reveal an image that was written but not listed.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), static_cast<long>(c.images.size()));
    }
}

TEST(tab_images, colours_are_read_table_first_so_an_empty_top_row_takes_the_tables) {
    // The name keeps what was typed while the pixels take the resolved colour: an empty top row
    // with "#00FF00" leaves a gap between the underscores, yet the whole corner is green. With
    // both boxes empty, the picture is black.
    struct {
        const char* name;
        const char* top_row;
        const char* table;
        const char* file;
        QRgb expected;
    } const cases[] = {
        {"defaults", "", "", "tabtable__.jpg", 0xFF000000},
        {"top row empty", "", "#00FF00", "tabtable__00FF00.jpg", 0xFF00FF00},
        {"colour names", "lime", "lime", "tabtable_lime_lime.jpg", 0xFF00FF00},
    };
    for (const auto& c : cases) {
        temp_folder folder;
        std::vector<std::string> created;
        tabtable_save_gifs(designer_folder, c.top_row, c.table, tab_alignment::bottom_right, folder.path(), created);
        // Must stop the test on failure, since created[0] is read on the next line.
        ASSERT_EQ(created, std::vector<std::string>{folder.file(c.file)}) << c.name;
        EXPECT_LE(worst_difference(expected_corner(table_corner::botright, c.expected, c.expected), jpeg(created[0])), 4)
            << c.name;
    }
}

TEST(tab_images, a_one_image_alignment_replaces_the_image_of_another_with_the_same_colours) {
    temp_folder folder;
    std::vector<std::string> created;
    tabtable_save_gifs(designer_folder, "#FF0000", "#FFFFFF", tab_alignment::bottom_right, folder.path(), created);
    tabtable_save_gifs(designer_folder, "#FF0000", "#FFFFFF", tab_alignment::top_left, folder.path(), created);
    // The name holds the colours but not the alignment, so the second call overwrites the first
    // image and its path is listed twice. The picture compared below is the top left corner, the
    // later of the two.
    EXPECT_EQ(created, std::vector<std::string>(2, folder.file("tabtable_FF0000_FFFFFF.jpg")));
    EXPECT_LE(worst_difference(expected_corner(table_corner::topleft, 0xFFFF0000, 0xFFFFFFFF),
                               jpeg(folder.file("tabtable_FF0000_FFFFFF.jpg"))),
              4);
}

TEST(tab_images, failures_name_the_image_and_write_nothing) {
    temp_folder folder;
    std::vector<std::string> created;
    const std::string missing = styled_error_of([&] {
        // The empty table colour accounts for the double underscore in tabtable_FF0000__l.jpg. Of
        // the two images of this alignment, the left one is tried first, so it is the one the
        // error names.
        tabtable_save_gifs(designer_folder, "#FF0000", "", tab_alignment::top_left_and_right, folder.file("none"), created);
    });
    EXPECT_EQ(missing.rfind("Cannot write " + folder.file("none/tabtable_FF0000__l.jpg") + ": ", 0), 0u)
        << missing;
    EXPECT_EQ(styled_error_of([&] {
                  // A colour text becomes part of a file name, so a "/" in it could lead out of
                  // the folder. The name is refused before any file is written, which the empty
                  // folder below confirms.
                  tabtable_save_gifs(designer_folder, "#FF0000", "../../x", tab_alignment::top_left, folder.path(), created);
              }),
              "Cannot write \"tabtable_FF0000_../../x.jpg\": a name made from typed texts may not hold \"/\".");
    EXPECT_TRUE(created.empty());
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

// A 2 × 2 bitmap, bottom row first, rows padded to 8 bytes, with pixel (0, 1) given and the
// other three white.
std::string expected_dot_file(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const char header[] = "BM\x46\0\0\0\0\0\0\0\x36\0\0\0"
                          "\x28\0\0\0\x02\0\0\0\x02\0\0\0\x01\0\x18\0\0\0\0\0\x10\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0";
    // The length is given because the header contains NULs; the 1 taken off is the terminator the
    // compiler adds to the literal.
    std::string bytes(header, sizeof header - 1);
    // A bitmap stores a pixel as blue, green, red. With the bottom row first, pixel (0, 1) opens
    // the data; three bytes for it, three for its white neighbour and two of padding make the
    // row's 8.
    bytes += std::string{static_cast<char>(blue), static_cast<char>(green), static_cast<char>(red)};
    bytes += std::string("\xFF\xFF\xFF\0\0", 5);
    bytes += std::string("\xFF\xFF\xFF\xFF\xFF\xFF\0\0", 8);
    return bytes;
}

TEST(dot_images, the_dot_is_the_template_with_pixel_0_1_in_the_dot_colour_and_the_spacer_a_listed_copy) {
    // The short "#F00", the long "#FF0000" and "red" give the same pixel but three file names, as
    // the name follows the typed text. An empty colour is drawn black.
    struct {
        const char* colour;
        const char* file;
        std::uint8_t red, green, blue;
    } const cases[] = {{"", "dot_.bmp", 0, 0, 0}, {"#FF0000", "dot_FF0000.bmp", 255, 0, 0}, {"red", "dot_red.bmp", 255, 0, 0}, {"#F00", "dot_F00.bmp", 255, 0, 0}};
    for (const auto& c : cases) {
        temp_folder folder;
        // A spacer with other content is already there, so the byte comparison below proves that
        // it is replaced.
        folder.write("hvnodot.gif", "old spacer");
        std::vector<std::string> created{"earlier.jpg"};
        dotted_save_gifs(designer_folder, c.colour, folder.path(), created);
        EXPECT_EQ(read_file_bytes(folder.file(c.file)), expected_dot_file(c.red, c.green, c.blue)) << c.colour;
        const QImage dot(QString::fromStdString(folder.file(c.file)), "BMP");
        ASSERT_EQ(dot.size(), QSize(2, 2)) << c.colour;
        EXPECT_EQ(dot.pixel(0, 1), qRgb(c.red, c.green, c.blue)) << c.colour;
        EXPECT_EQ(read_file_bytes(folder.file("hvnodot.gif")), read_file_bytes(designer_folder + "hvnodot.gif")) << c.colour;
        // Only the spacer's path joins the list; that of the dot does not.
        EXPECT_EQ(created, (std::vector<std::string>{"earlier.jpg", folder.file("hvnodot.gif")})) << c.colour;
    }
}

TEST(dot_images, the_shipped_dot_template_is_white_and_the_spacer_transparent) {
    const QImage dot(QString::fromStdString(designer_folder + "ndot.gif"));
    ASSERT_EQ(dot.size(), QSize(2, 2));
    const QImage spacer(QString::fromStdString(designer_folder + "hvnodot.gif"));
    ASSERT_EQ(spacer.size(), QSize(2, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // The bitmap expected elsewhere has three white pixels taken from this template, so a
            // change to the shipped file would break those tests too.
            EXPECT_EQ(dot.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
            EXPECT_EQ(qAlpha(spacer.pixel(x, y)), 0) << x << "," << y;
        }
}

TEST(dot_images, a_failed_copy_leaves_the_dot_written_and_nothing_listed) {
    temp_folder folder;
    const std::string spacer = folder.write("hvnodot.gif", "keep me");
    // Taking away the write permission is what makes the copy fail, so the test needs a user who
    // is bound by file permissions.
    fs::permissions(spacer, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::vector<std::string> created;
    const std::string error = styled_error_of([&] { dotted_save_gifs(designer_folder, "#00FF00", folder.path(), created); });
    EXPECT_EQ(error.rfind("Cannot write " + spacer + ": ", 0), 0u) << error;
    // The dot is written before the spacer is copied, and it is not removed when the copy fails.
    EXPECT_TRUE(fs::exists(folder.file("dot_00FF00.bmp")));
    EXPECT_EQ(read_file_bytes(spacer), "keep me");
    EXPECT_TRUE(created.empty());

    // With the folder missing, the very first write fails, so the error names the dot and not the
    // spacer.
    EXPECT_EQ(styled_error_of([&] { dotted_save_gifs(designer_folder, "", folder.file("none"), created); })
                  .rfind("Cannot write " + folder.file("none/dot_.bmp") + ": ", 0),
              0u);
    EXPECT_TRUE(created.empty());
}

// Packs red into the lowest byte and blue into the highest: rgb(255, 0, 0) is 255 and rgb(0, 0,
// 255) is 16,711,680. qRgb puts red at the other end, so the two kinds of value must not be mixed.
colour_value rgb(int red, int green, int blue) { return red + 256u * green + 65536u * blue; }

TEST(gradient_strip, runs_from_the_first_colour_to_the_last_rounding_half_to_even) {
    // Pixel i lies i / (length - 1) of the way along. From 0 to (3, 5, 1) over 3 pixels, the
    // middle is 1.5, 2.5 and 0.5, which round to 2, 2 and 0. From 10 down to 0 over 4, the steps
    // are 6.67 and 3.33, giving 7 and 3. A strip of one pixel has no such step and takes the first
    // colour.
    struct {
        const char* name;
        colour_value from, to;
        bool vertical;
        int length;
        std::vector<QRgb> pixels;  // along the strip
    } const cases[] = {
        {"black to red over 2", rgb(0, 0, 0), rgb(255, 0, 0), false, 2, {qRgb(0, 0, 0), qRgb(255, 0, 0)}},
        {"halves go to the even neighbour", rgb(0, 0, 0), rgb(3, 5, 1), false, 3, {qRgb(0, 0, 0), qRgb(2, 2, 0), qRgb(3, 5, 1)}},
        {"vertical, all three falling", rgb(10, 20, 30), rgb(0, 0, 0), true, 4,
         {qRgb(10, 20, 30), qRgb(7, 13, 20), qRgb(3, 7, 10), qRgb(0, 0, 0)}},
        {"equal colours give one colour", rgb(7, 8, 9), rgb(7, 8, 9), false, 3, {qRgb(7, 8, 9), qRgb(7, 8, 9), qRgb(7, 8, 9)}},
        {"one pixel is the first colour", rgb(7, 8, 9), rgb(200, 0, 0), false, 1, {qRgb(7, 8, 9)}},
    };
    for (const auto& c : cases) {
        const QImage strip = draw_gradient_strip(c.from, c.to, c.vertical, c.length);
        ASSERT_EQ(strip.size(), c.vertical ? QSize(1, c.length) : QSize(c.length, 1)) << c.name;
        for (int i = 0; i < c.length; ++i)
            EXPECT_EQ(strip.pixel(c.vertical ? 0 : i, c.vertical ? i : 0), c.pixels[i]) << c.name << " " << i;
    }

    // From 200 to 101 over 100 pixels there are 99 steps of exactly 1, so a drift or a skipped
    // value shows at the row where it happens.
    const QImage falling = draw_gradient_strip(rgb(200, 0, 0), rgb(101, 0, 0), true, 100);
    ASSERT_EQ(falling.size(), QSize(1, 100));
    for (int y = 0; y < 100; ++y) EXPECT_EQ(falling.pixel(0, y), qRgb(200 - y, 0, 0)) << y;
}

TEST(gradient_images, the_strip_is_written_under_its_name_and_listed) {
    // The heading size sets the strip's length in both directions, but only a vertical strip
    // carries it in its name. Horizontal strips take the number after the h from the width field,
    // so lengths 2 and 300 share one name. Unlike the tab images, the colours keep their "#" here.
    struct {
        const char* name;
        bool vertical;
        const char* heading;
        const char* file;
        QSize size;
    } const cases[] = {
        {"horizontal 2", false, "2", "grd_#000000#FF0000_h75.jpg", {2, 1}},
        {"horizontal 300", false, "300", "grd_#000000#FF0000_h75.jpg", {300, 1}},
        {"vertical 30", true, "30", "grd_#000000#FF0000_v30.jpg", {1, 30}},
    };
    for (const auto& c : cases) {
        temp_folder folder;
        table_wizard_settings s;
        s.txtgrad_fc = "#000000";
        s.txtgrad_tc = "#FF0000";
        s.cmdgrad_fc = rgb(0, 0, 0);
        s.cmdgrad_tc = rgb(255, 0, 0);
        s.optgrad_vertical = c.vertical;
        s.txtgrad_headh = c.heading;
        std::vector<std::string> created{"earlier.jpg"};
        // The path comes back as the result and is also appended to the list, and the two must
        // agree.
        const std::string path = write_gradient_image(s, folder.path(), created);
        EXPECT_EQ(path, folder.file(c.file)) << c.name;
        EXPECT_EQ(created, (std::vector<std::string>{"earlier.jpg", path})) << c.name;
        const QImage decoded = jpeg(path);
        ASSERT_EQ(decoded.size(), c.size) << c.name;
        const int length = c.vertical ? c.size.height() : c.size.width();
        EXPECT_LE(worst_difference(draw_gradient_strip(s.cmdgrad_fc, s.cmdgrad_tc, c.vertical, length), decoded), 4)
            << c.name;
    }
}

TEST(gradient_images, typed_colours_are_drawn_and_the_button_faces_stand_in_for_an_empty_box) {
    const QRgb grey = qRgb(239, 239, 239);
    // A box is used when its text reads as a colour: with or without "#", in short form, or as a
    // name. An empty box, five digits or letters that are no hex digits fall back to the button
    // face, here the grey 239.
    struct {
        const char* from;
        const char* to;
        QRgb first, last;
    } const cases[] = {
        {"#FF0000", "#0000FF", qRgb(255, 0, 0), qRgb(0, 0, 255)},
        {"00ff00", "#FFFF00", qRgb(0, 255, 0), qRgb(255, 255, 0)},
        {"", "#0000FF", grey, qRgb(0, 0, 255)},
        {"red", "#00F", qRgb(255, 0, 0), qRgb(0, 0, 255)},
        {"#12345", "#GGGGGG", grey, grey},
    };
    for (const auto& c : cases) {
        for (const bool vertical : {false, true}) {
            temp_folder folder;
            table_wizard_settings s;
            s.txtgrad_fc = c.from;
            s.txtgrad_tc = c.to;
            s.cmdgrad_fc = s.cmdgrad_tc = rgb(239, 239, 239);  // the faces as the wizard opens
            s.optgrad_vertical = vertical;
            std::vector<std::string> created;
            const QImage decoded = jpeg(write_gradient_image(s, folder.path(), created));
            // No heading size is set in this test, so the 20 is the setting's default.
            ASSERT_EQ(decoded.size(), vertical ? QSize(1, 20) : QSize(20, 1)) << c.from;
            const QRgb got_first = decoded.pixel(0, 0);
            // The last pixel sits at the far end of whichever side is the long one.
            const QRgb got_last = vertical ? decoded.pixel(0, 19) : decoded.pixel(19, 0);
            // Checks just the two ends, with a tolerance of 8 per channel for JPEG loss.
            for (const auto& [want, got] : {std::pair{c.first, got_first}, {c.last, got_last}}) {
                EXPECT_LE(std::max({std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                                    std::abs(qBlue(want) - qBlue(got))}),
                          8)
                    << c.from << " " << c.to << (vertical ? " vertical" : " horizontal") << " " << std::hex << got;
            }
        }
    }
}

TEST(gradient_images, a_heading_size_that_cannot_be_drawn_writes_nothing) {
    // Zero, an empty box, a negative number, plain letters and a length that is too large are
    // answered with the same message, before a file is created or a path listed.
    for (const char* heading : {"0", "", "-5", "abc", "40000"}) {
        temp_folder folder;
        table_wizard_settings s;
        s.txtgrad_headh = heading;
        std::vector<std::string> created;
        EXPECT_EQ(styled_error_of([&] { write_gradient_image(s, folder.path(), created); }), gradient_heading_size_message)
            << heading;
        EXPECT_TRUE(created.empty()) << heading;
        EXPECT_TRUE(fs::is_empty(folder.path())) << heading;
    }
}

TEST(gradient_images, a_name_leaving_the_folder_or_a_missing_folder_is_an_error) {
    temp_folder folder;
    table_wizard_settings s;
    std::vector<std::string> created;
    // The width field goes into the name of a horizontal strip, so a "/" typed there is refused in
    // the same way as one in a tab colour. Both colour boxes are empty, hence the two underscores
    // before the h.
    s.Text1[width_field] = "1/../../x";
    EXPECT_EQ(styled_error_of([&] { write_gradient_image(s, folder.path(), created); }),
              "Cannot write \"grd__h1/../../x.jpg\": a name made from typed texts may not hold \"/\".");
    // A plain width is put back so that the name passes and the missing folder is what fails.
    s.Text1[width_field] = "75";
    EXPECT_EQ(styled_error_of([&] { write_gradient_image(s, folder.file("none"), created); })
                  .rfind("Cannot write " + folder.file("none/grd__h75.jpg") + ": ", 0),
              0u);
    EXPECT_TRUE(created.empty());
}

}  // namespace
}  // namespace dravik
