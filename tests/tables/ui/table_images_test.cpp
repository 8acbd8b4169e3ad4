// The generated table images on real files: the shipped corner templates and pixel lists read
// through Qt's GIF reader, recoloured on the canvas, written through libjpeg-turbo and decoded
// again with Qt's JPEG reader.
#include "tables/table_images.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPointF>

#include <cmath>
#include <filesystem>
#include <functional>
#include <set>

#include "support/temp_folder.h"
#include "tables/rounded_corners.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::temp_folder;

const std::string designer = std::string(DRAVIK_PROGRAM_DATA) + "/tabledesigner/";
// These are Qt pixels, 0xAARRGGBB, with full opacity. The colour values passed to the canvas run
// the other way round, with red in the lowest byte, so red is 0xFFFF0000 here and 0x0000FF there.
constexpr QRgb red = 0xFFFF0000, white = 0xFFFFFFFF, black = 0xFF000000;

// Turns the expected failure into a text that can be compared. Only table_image_error is caught,
// so an exception of another type still fails the test, and a run without a failure gives a text
// that matches no expected message.
std::string error_of(const std::function<void()>& run) {
    try {
        run();
    } catch (const table_image_error& error) {
        return error.what();
    }
    return "(no error)";
}

// Line ends may be CR LF or LF alone, and a final one adds no pixel. Blank lines are skipped only
// after the first line; the next test shows a blank first line being refused.
TEST(pixel_lists, lines_are_column_comma_row_and_blank_lines_mean_nothing) {
    struct {
        const char* text;
        std::vector<template_pixel> pixels;
    } const cases[] = {
        {"3,4", {{3, 4}}},
        {"3,4\r\n", {{3, 4}}},
        {"3,4\r\n5,6\r\n", {{3, 4}, {5, 6}}},
        {"3,4\r\n\r\n5,6\r\n\r\n", {{3, 4}, {5, 6}}},
        {"3,4\n5,6", {{3, 4}, {5, 6}}},
        {"40000,1\r\n-2,32767", {{40000, 1}, {-2, 32767}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_pixel_list(c.text, "l.txt"), c.pixels) << c.text;
}

TEST(pixel_lists, a_fault_names_the_file_and_the_line) {
    struct {
        const char* text;
        const char* error;
    } const cases[] = {
        {"3;4", "Error in pixel list /d/l.txt, line 1: \"3;4\" is not a pixel \"x,y\""},
        {"1,2\r\n3;4\r\n", "Error in pixel list /d/l.txt, line 2: \"3;4\" is not a pixel \"x,y\""},
        {"1,2\r\n\r\nx,4", "Error in pixel list /d/l.txt, line 3: \"x,4\" is not a pixel \"x,y\""},
        {"1,2\r\n3,4 ", "Error in pixel list /d/l.txt, line 2: \"3,4 \" is not a pixel \"x,y\""},
        {"1,2\r\n3,", "Error in pixel list /d/l.txt, line 2: \"3,\" is not a pixel \"x,y\""},
        {"1,2\r\n32768,0", "Error in pixel list /d/l.txt, line 2: \"32768,0\" has a coordinate outside -32768 to 32767"},
        {"", "Error in pixel list /d/l.txt, line 1: \"\" is not a pixel \"x,y\""},
        {"\r\n1,2", "Error in pixel list /d/l.txt, line 1: \"\" is not a pixel \"x,y\""},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of([&] { parse_pixel_list(c.text, "/d/l.txt"); }), c.error) << c.text;
    // A list that cannot be opened gives a different message, with the path followed by the
    // system's reason.
    EXPECT_EQ(error_of([] { read_pixel_list("/no/such/list.txt"); }),
              "Error while opening file : /no/such/list.txt No such file or directory");
}

// The second text overwrites the bytes left by the first only if it can be read as a colour.
// "#FF0000" followed by an empty or unreadable text therefore gives red twice. The red byte is
// lowest, so Navy, #000080, becomes 0x800000. The hash sign may be missing, as in "0000ff".
TEST(image_colours, both_texts_share_three_bytes_the_first_read_first) {
    struct {
        const char* first;
        const char* second;
        colour_value first_value;
        colour_value second_value;
    } const cases[] = {
        {"#00FF00", "#00FF00", 65280, 65280},
        {"#FF0000", "#FFFFFF", 0x0000FF, 0xFFFFFF},
        {"#FF0000", "", 0x0000FF, 0x0000FF},
        {"", "", 0, 0},
        {"", "0000ff", 0, 0xFF0000},
        {"#FF0000", "not a colour", 0x0000FF, 0x0000FF},
        // Colour names and short codes, as a page's markup reads them.
        {"red", "white", 0x0000FF, 0xFFFFFF},
        {"#F00", "Navy", 0x0000FF, 0x800000},
    };
    for (const auto& c : cases) {
        const image_colours colours = convert_image_colours(c.first, c.second);
        EXPECT_EQ(colours.first, c.first_value) << c.first << " / " << c.second;
        EXPECT_EQ(colours.second, c.second_value) << c.first << " / " << c.second;
    }
}

TEST(image_canvas, a_pixel_is_set_by_column_and_row_and_one_outside_changes_nothing) {
    image_canvas canvas;
    canvas.load_template(designer + "ntopleft.gif");
    ASSERT_EQ(canvas.picture().size(), QSize(35, 35));
    // QImage shares its data until one copy is written to, so this copy keeps the template's
    // pixels while the canvas goes on to change.
    const QImage before = canvas.picture();
    // Only 3,4 lies inside the valid range of 0 to 34. In a flat buffer without a range check,
    // 35,0 would land on the first pixel of row 1, which is why the loop below compares the whole
    // picture and not just one pixel.
    canvas.set_pixels({{3, 4}, {35, 0}, {0, 35}, {-1, 2}, {40000, 1}}, 0x0000FF);
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 35; ++x)
            EXPECT_EQ(canvas.picture().pixel(x, y), x == 3 && y == 4 ? red : before.pixel(x, y)) << x << "," << y;
}

TEST(image_canvas, a_template_that_cannot_be_read_is_an_error_naming_it) {
    temp_folder folder;
    image_canvas canvas;
    EXPECT_NE(error_of([&] { canvas.load_template(folder.file("none.gif")); }).find(folder.file("none.gif")),
              std::string::npos);
    // The file starts with a valid GIF signature but has no picture behind it, so it opens and
    // then fails to decode. Together with the missing file this covers both ways of failing.
    folder.write("broken.gif", "GIF89a and nothing else");
    EXPECT_NE(error_of([&] { canvas.load_template(folder.file("broken.gif")); }).find(folder.file("broken.gif")),
              std::string::npos);
}

// The shipped data: for every corner the two lists share no pixel and together cover the template.
TEST(corner_data, every_template_pixel_is_in_exactly_one_list_of_its_corner) {
    for (const table_corner corner : rounded_corner_order) {
        const std::string name(corner_name(corner));
        // A multiset keeps duplicates, so a pixel named by both lists, or twice in one, counts as
        // 2 instead of disappearing.
        std::multiset<std::pair<int, int>> seen;
        for (const std::string& list : {name + "_pixels.txt", "wp_" + name + ".txt"})
            for (const template_pixel& p : read_pixel_list(designer + list)) seen.insert({p.x, p.y});
        // 35 by 35 makes 1225 entries. With the total fixed and each pixel inside the square
        // counted once below, there is no room for an entry outside the square.
        EXPECT_EQ(seen.size(), 35u * 35u) << name;
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 35; ++x) EXPECT_EQ(seen.count({x, y}), 1u) << name << " " << x << "," << y;
    }
}

// The point of the square the quarter disc is centred on: the corner that points into the table.
QPointF inner_corner(table_corner corner) {
    // The points are edges of the 35 by 35 square, not pixel positions: 35,35 is the outer edge of
    // the last pixel, and the pixel 34,34 has its centre at 34.5,34.5.
    switch (corner) {
        case table_corner::topleft: return {35, 35};
        case table_corner::topright: return {0, 35};
        case table_corner::botleft: return {35, 0};
        case table_corner::botright: return {0, 0};
    }
    // Reached by none of the four corners above; it gives the function a result on the path after
    // the switch.
    return {};
}

// Checks the drawing in two ways, against the pixel lists and against the geometry of a quarter
// circle with radius 35, and then checks that saving as JPEG keeps the colours close.
TEST(corner_images, red_table_on_white_page_is_a_red_quarter_disc_on_the_table_side_and_survives_the_jpeg) {
    temp_folder folder;
    const image_colours colours = convert_image_colours("#FF0000", "#FFFFFF");
    for (const table_corner corner : rounded_corner_order) {
        const std::string name(corner_name(corner));
        image_canvas canvas;
        recolour_corner(canvas, designer, corner, colours);
        const QImage& drawn = canvas.picture();
        ASSERT_EQ(drawn.size(), QSize(35, 35)) << name;
        // Read from the canvas before any JPEG is involved, so the colours must match exactly.
        for (const template_pixel& p : read_pixel_list(designer + name + "_pixels.txt"))
            EXPECT_EQ(drawn.pixel(p.x, p.y), red) << name << " " << p.x << "," << p.y;
        for (const template_pixel& p : read_pixel_list(designer + "wp_" + name + ".txt"))
            EXPECT_EQ(drawn.pixel(p.x, p.y), white) << name << " " << p.x << "," << p.y;
        const QPointF centre = inner_corner(corner);
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 35; ++x) {
                // Adding 0.5 measures from the middle of the pixel. For the top left corner,
                // centred on 35,35, pixel 34,34 is about 0.7 away and must be red, while pixel 0,0
                // is about 48.8 away and must not be.
                const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
                // Pixels within 1 of the radius are left out, because the edge of a drawn curve
                // may fall on either side there.
                if (std::abs(distance - 35) > 1) {
                    EXPECT_EQ(drawn.pixel(x, y) == red, distance < 35) << name << " " << x << "," << y;
                }
            }

        std::vector<std::string> created;
        const std::string path = table_image_path(folder.path(), name + ".jpg");
        write_canvas(canvas, path, &created);
        // The written path is added to the list, which lets a caller know which files it has made.
        EXPECT_EQ(created, std::vector<std::string>{path});
        // Naming the format makes the file prove itself a JPEG; a failed read would give a null
        // image, and the size check would catch it.
        const QImage decoded(QString::fromStdString(path), "JPEG");
        ASSERT_EQ(decoded.size(), QSize(35, 35)) << name;
        int worst = 0;
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 35; ++x) {
                const QRgb want = drawn.pixel(x, y), got = decoded.pixel(x, y);
                // Keeps the largest difference found in a single channel over the whole picture,
                // so one bad pixel cannot be averaged away.
                worst = std::max({worst, std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                                  std::abs(qBlue(want) - qBlue(got))});
            }
        EXPECT_LE(worst, 4) << name;
    }
}

// With both lists painted in the same colour no curve is left, so the whole square must be
// uniform. The first colour fills in for the missing second one, and with neither given the value
// stays 0, which is black.
TEST(corner_images, an_empty_page_colour_takes_the_table_colour_and_two_empty_colours_give_black) {
    struct {
        const char* table;
        const char* page;
        QRgb expected;
    } const cases[] = {{"#FF0000", "", red}, {"", "", black}};
    for (const auto& c : cases) {
        image_canvas canvas;
        recolour_corner(canvas, designer, table_corner::botright, convert_image_colours(c.table, c.page));
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 35; ++x) EXPECT_EQ(canvas.picture().pixel(x, y), c.expected) << c.table << " " << x << "," << y;
    }
}

// Typed colour names once drew black or grey corners while the markup said bgcolor="red".
TEST(corner_images, colour_names_and_short_codes_draw_the_pixels_they_name) {
    struct {
        const char* table;
        const char* page;
        QRgb table_pixel;
        QRgb page_pixel;
    } const cases[] = {{"red", "white", red, white}, {"#F00", "#FFF", red, white}, {"Red", "", red, red}};
    // Both lists are checked, so the table side and the page side are each tied to their own text.
    // "Red" with an empty page colour must give red on both sides, whatever the letter case.
    for (const auto& c : cases) {
        image_canvas canvas;
        recolour_corner(canvas, designer, table_corner::topleft, convert_image_colours(c.table, c.page));
        for (const template_pixel& p : read_pixel_list(designer + "topleft_pixels.txt"))
            ASSERT_EQ(canvas.picture().pixel(p.x, p.y), c.table_pixel) << c.table << " " << p.x << "," << p.y;
        for (const template_pixel& p : read_pixel_list(designer + "wp_topleft.txt"))
            ASSERT_EQ(canvas.picture().pixel(p.x, p.y), c.page_pixel) << c.page << " " << p.x << "," << p.y;
    }
}

TEST(image_paths, the_folder_box_gets_one_slash_before_the_name) {
    EXPECT_EQ(table_image_path("/site", "topleft.jpg"), "/site/topleft.jpg");
    EXPECT_EQ(table_image_path("/site/", "topleft.jpg"), "/site/topleft.jpg");
    // An empty folder yields a path at the root. The function does not refuse it; the dialogs
    // check for an empty box before they write.
    EXPECT_EQ(table_image_path("", "topleft.jpg"), "/topleft.jpg");
}

TEST(rounded_images, four_jpegs_in_the_order_botleft_botright_topleft_topright_replacing_old_files) {
    temp_folder folder;
    // The old content is no JPEG, so reading the file as one below shows that it was replaced.
    folder.write("topleft.jpg", "old");
    // The list starts with an entry to show that new paths are appended and earlier ones are kept.
    std::vector<std::string> created{"earlier.jpg"};
    rounded_save_gifs(designer, "#FF0000", "#FFFFFF", folder.path(), &created);
    const std::vector<std::string> expected{"earlier.jpg", folder.file("botleft.jpg"), folder.file("botright.jpg"),
                                            folder.file("topleft.jpg"), folder.file("topright.jpg")};
    // The list is kept in the order of writing. File times would not show it: the file system may stamp
    // files written close together out of order.
    EXPECT_EQ(created, expected);
    // Starts at 1 because entry 0 is the marker, which names no real file.
    for (std::size_t i = 1; i < created.size(); ++i)
        EXPECT_EQ(QImage(QString::fromStdString(created[i]), "JPEG").size(), QSize(35, 35)) << created[i];
}

TEST(rounded_images, a_blank_line_in_a_list_writes_every_image_and_a_broken_line_stops_with_its_file_and_line) {
    temp_folder data;
    temp_folder images;
    // The test edits the lists, so it works on its own copy of the data folder and leaves the
    // shipped one as it is.
    fs::copy(designer, data.path() + "tabledesigner", fs::copy_options::recursive);
    const std::string copied = data.path() + "tabledesigner/";
    const std::string list = testing::read_file_bytes(copied + "botright_pixels.txt");
    // Puts "0,0" and a blank line in front of the full list. That pixel is nearest the table in
    // the bottom right corner, so it is already in the list, and naming it twice must do no harm.
    data.write("tabledesigner/botright_pixels.txt", "0,0\r\n\r\n" + list + "\r\n");
    std::vector<std::string> created;
    rounded_save_gifs(copied, "#FF0000", "#FFFFFF", images.path(), &created);
    EXPECT_EQ(created.size(), 4u);
    for (const char* name : {"botleft.jpg", "botright.jpg", "topleft.jpg", "topright.jpg"})
        EXPECT_TRUE(fs::exists(images.file(name))) << name;

    // The top left corner comes third in the writing order, so its broken list stops the run after
    // botleft.jpg and botright.jpg, which explains the two created files.
    data.write("tabledesigner/wp_topleft.txt", "0,0\r\n1,0\r\n3;4\r\n");
    created.clear();
    EXPECT_EQ(error_of([&] { rounded_save_gifs(copied, "#FF0000", "#FFFFFF", images.path(), &created); }),
              "Error in pixel list " + copied + "wp_topleft.txt, line 3: \"3;4\" is not a pixel \"x,y\"");
    EXPECT_EQ(created.size(), 2u) << "the two images before it stay written";
}

TEST(rounded_images, a_missing_folder_is_an_error_naming_the_image_and_the_reason) {
    temp_folder folder;
    std::vector<std::string> created;
    const std::string message =
        error_of([&] { rounded_save_gifs(designer, "#FF0000", "#FFFFFF", folder.file("missing"), &created); });
    // The first image in the order is named, since the run stops at the first failure.
    EXPECT_EQ(message, "Cannot write " + folder.file("missing/botleft.jpg") + ": No such file or directory");
    // A file that could not be written must not be listed as created.
    EXPECT_TRUE(created.empty());
}

// Saving the set treats an empty page colour as white, while convert_image_colours by itself would
// repeat the table colour and hide the curve.
TEST(rounded_images, no_page_colour_is_white_outside_the_curve) {
    temp_folder folder;
    // The list of created files is optional; null means that the caller does not want it.
    rounded_save_gifs(designer, "#FF0000", "", folder.path(), nullptr);
    for (const table_corner corner : rounded_corner_order) {
        const std::string name(corner_name(corner));
        const QImage decoded(QString::fromStdString(folder.file(name + ".jpg")), "JPEG");
        ASSERT_EQ(decoded.size(), QSize(35, 35)) << name;
        // Compares the channel that differs most. The limit of 8 is looser than the 4 used for
        // white given explicitly.
        const auto near = [](QRgb want, QRgb got) {
            return std::max({std::abs(qRed(want) - qRed(got)), std::abs(qGreen(want) - qGreen(got)),
                             std::abs(qBlue(want) - qBlue(got))}) <= 8;
        };
        // Pixels away from the edge of the curve, where the JPEG keeps colours close.
        const QPointF centre = inner_corner(corner);
        for (int y = 0; y < 35; ++y)
            for (int x = 0; x < 35; ++x) {
                const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
                // The radius is 35, so 38 and 32 leave a band of 3 pixels on each side of the
                // curve unchecked, where JPEG mixes the two colours.
                if (distance > 38) {
                    EXPECT_TRUE(near(white, decoded.pixel(x, y))) << name << " " << x << "," << y;
                }
                if (distance < 32) {
                    EXPECT_TRUE(near(red, decoded.pixel(x, y))) << name << " " << x << "," << y;
                }
            }
    }
}

}  // namespace
}  // namespace dravik
