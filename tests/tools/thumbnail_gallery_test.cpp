/*
 * Checks the web gallery maker from its settings to the bytes it leaves on disk. The fixture fills
 * a temporary folder with small files, validates the settings and then makes the gallery with
 * callbacks that load a picture, answer questions and record progress; the report and the written
 * files are compared with exact expected text. Table-driven cases call the validation, naming and
 * sizing functions directly, each with one small function that changes the default settings. The
 * last test reads page text back through the program's own tag parser, so that escaping is judged
 * by the addresses a reader of the page would find.
 */
#include "tools/thumbnail_gallery.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/editor.h"
#include "shared/attribute_parsing.h"
#include "shared/generated_file_seal.h"
#include "shared/tag_nodes.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;

// Ends each part with CR LF, the last one included, so an expected page built here also ends in a
// line break. An empty part gives a blank line, which the single-page test needs.
std::string lines(std::initializer_list<std::string> parts) {
    std::string text;
    for (const std::string& part : parts) text += part + "\r\n";
    return text;
}

const std::string doctype = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">)";

// Three bytes are enough to tell a JPEG, which starts with FF D8 FF. A shorter file gives a
// shorter string, so the comparison fails instead of throwing.
std::string jpeg_start(const std::string& path) { return read_file_bytes(path).substr(0, 3); }

// A page as a run wrote it, checked to carry its seal over exactly its bytes, with the seal's
// digest shown as the page's text holds it before it is sealed.
std::string written_page(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value. A
    // bad seal fails the test, but the text is still returned for comparison.
    EXPECT_EQ(read_seal(fd, gallery_page_generator), seal_state::sealed) << path;
    ::close(fd);
    std::string bytes = read_file_bytes(path);
    // The digest depends on the page's own bytes, so expected texts hold the unsealed mark
    // instead. The generator name with its blank finds the place where the mark starts.
    const std::string sealed = std::string(gallery_page_generator) + " ";
    const std::string unsealed = unsealed_mark(gallery_page_generator);
    // Overwrites as many bytes as the unsealed mark holds, which covers the digest exactly only
    // while both forms of the mark have the same length. With no mark in the page the bytes come
    // back unchanged, and the caller's comparison shows the difference.
    if (const std::size_t at = bytes.find(sealed); at != std::string::npos) bytes.replace(at, unsealed.size(), unsealed);
    return bytes;
}

// A loader that reads any existing file but a ".pic" one as a 10 × 8 picture.
std::optional<cDIBSection> sized_loader(const std::string& path, const std::atomic<bool>*) {
    // Only the path is looked at, not the content, so the files may hold plain text. An empty
    // result tells the gallery maker that there is no picture to be had.
    if (!std::filesystem::is_regular_file(path) || path.ends_with(".pic")) return std::nullopt;
    // At the default 20 percent, 10 × 8 scales to 2 × 1.6, so the thumbnail becomes 2 × 2.
    cDIBSection picture;
    if (!picture.Create(10, 8)) return std::nullopt;
    return picture;
}

// Holds what one run needs and what it leaves behind. The callbacks write into the fixture's own
// fields, so a test sets `answer` first, calls run() and then reads `asked`, `report` and
// `progress`.
class gallery_run_test : public ::testing::Test {
protected:
    // Images named `names` in the folder "p", the thumbnails folder "t" and the result folder "w".
    gallery_settings settings_for(std::initializer_list<std::string> names) {
        gallery_settings settings;
        // Each file holds its own name as text, so a test can tell afterwards whether a thumbnail
        // was written over it. The order of `names` becomes the order of the cells in the page.
        for (const std::string& name : names) settings.images.push_back(folder.write("p/" + name, "picture " + name));
        settings.thumbnails_folder = folder.file("t");
        settings.page_folder = folder.file("w");
        settings.title = "Trip";
        std::filesystem::create_directories(folder.file("t"));
        std::filesystem::create_directories(folder.file("w"));
        return settings;
    }
    // The settings are not const because make_gallery writes the quality it used back into them.
    // ASSERT leaves only this function when validation finds a problem; the calling test goes on
    // and meets a report that no run has filled.
    void run(gallery_settings& settings) {
        ASSERT_EQ(validate_gallery(settings), std::nullopt);
        report = make_gallery(settings, {sized_loader, ask, [this](int value, int count) { progress.emplace_back(value, count); }});
    }

    testing::temp_folder folder;
    std::vector<std::string> asked;
    bool answer = false;
    // Captures the fixture and not the answer, so a change to `answer` after construction still
    // counts. Each question is kept, which lets a test prove that nothing was asked.
    const std::function<bool(const std::string&)> ask = [this](const std::string& question) {
        asked.push_back(question);
        return answer;
    };
    gallery_run_report report;
    // The pairs handed to the progress callback, in the order they came: the pictures done so far
    // and their total.
    std::vector<std::pair<int, int>> progress;
};

// The second line has no line break of its own, since lines() adds it. The generator mark stands
// in its unsealed form, the one written_page() puts back into the text it returns.
const std::string page_meta = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                              "<meta name=\"generator\" content=\"Dravik Webpage thumbnail gallery 00000000000000000000000000000000\">";

// Three pictures at two per row give a full row and a row with one cell. The table opens with an
// extra row tag and a blank line, which the series layout doesn't have, so the two layouts need
// separate expected texts.
TEST_F(gallery_run_test, single_page_with_jpeg_thumbnails_under_the_source_names) {
    gallery_settings settings = settings_for({"a.jpg", "b.gif", "c.bmp"});
    settings.images_per_row = "2";
    run(settings);
    // The thumbnails keep the extension of their source, .gif and .bmp included, while their
    // content is JPEG in each case.
    for (const char* name : {"t/thumb_a.jpg", "t/thumb_b.gif", "t/thumb_c.bmp"})
        EXPECT_EQ(jpeg_start(folder.file(name)), "\xFF\xD8\xFF") << name;
    EXPECT_EQ(written_page(folder.file("w/thumbnails.html")),
              lines({doctype, "<html>", "<head>", page_meta, "<title>Trip</title>", "</head><body><table border=\"1\" bgcolor=\"\">", "<tr>",
                     "", "<tr><td><a href=\"a.jpg\"><img src=\"thumb_a.jpg\"></a></td>",
                     "<td><a href=\"b.gif\"><img src=\"thumb_b.gif\"></a></td>", "</tr>",
                     "<tr><td><a href=\"c.bmp\"><img src=\"thumb_c.bmp\"></a></td>", "</tr></table> </body> </html>"}));
    // The thumbnails folder was empty before the run, so there was nothing to ask about replacing.
    // The empty message below goes with a run that left no picture out.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(gallery_run_message(report), "");
    // One call comes before the first picture and one after each, so three pictures give four
    // calls and the last one reaches the total.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 3}, {3, 3}}));
}

// Two rows of two make four pictures a page, so five pictures need two pages. The first page has
// no Back link and the last no Next link, while the numbered links name both pages, the current
// one included.
TEST_F(gallery_run_test, series_of_pages_links_back_by_number_and_next) {
    gallery_settings settings = settings_for({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    settings.images_per_row = "2";
    settings.rows_per_page = "2";
    settings.multiple_pages = true;
    run(settings);
    // Both pages share this start, down to the table tag. Unlike the single page, a series wraps
    // its table in a centred block, which is closed only after the links.
    const std::string page_head = lines({doctype, "<html>", "<head>", page_meta, "<title>Trip</title>"}) +
                                  "</head><body><div align=\"center\"><table border=\"1\" bgcolor=\"\">\r\n";
    EXPECT_EQ(written_page(folder.file("w/thumbnails1.html")),
              page_head + lines({"<tr><td><a href=\"a.jpg\"><img src=\"thumb_a.jpg\"></a></td>",
                                 "<td><a href=\"b.jpg\"><img src=\"thumb_b.jpg\"></a></td>", "</tr>",
                                 "<tr><td><a href=\"c.jpg\"><img src=\"thumb_c.jpg\"></a></td>",
                                 "<td><a href=\"d.jpg\"><img src=\"thumb_d.jpg\"></a></td>",
                                 "</tr></table><BR><BR><a href=\"thumbnails1.html\">&nbsp;1&nbsp;</a><a "
                                 "href=\"thumbnails2.html\">&nbsp;2&nbsp;</a><a href=\"thumbnails2.html\">&nbsp;Next&nbsp;</"
                                 "a></div></body> </html>"}));
    // The fifth picture stands alone in its row. That row is closed, and an empty one follows
    // before the table ends.
    EXPECT_EQ(written_page(folder.file("w/thumbnails2.html")),
              page_head + lines({"<tr><td><a href=\"e.jpg\"><img src=\"thumb_e.jpg\"></a></td>", "</tr>",
                                 "<tr></tr></table><BR><BR><a href=\"thumbnails1.html\"> Back </a><a "
                                 "href=\"thumbnails1.html\">&nbsp;1&nbsp;</a><a href=\"thumbnails2.html\">&nbsp;2&nbsp;</a></"
                                 "div></body> </html>"}));
    EXPECT_FALSE(std::filesystem::exists(folder.file("w/thumbnails3.html")));
}

// Guards the boundary where the pictures fill a page exactly: no second, empty page may follow.
// Only the page text is built here, so the paths needn't name real files.
TEST_F(gallery_run_test, a_full_series_page_is_the_only_one) {
    gallery_settings settings = settings_for({});
    for (int i = 0; i < 16; ++i) settings.images.push_back("/p/" + std::to_string(i) + ".jpg");
    settings.multiple_pages = true;
    const std::vector<gallery_page> pages = gallery_pages(settings);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].file_name, "thumbnails1.html");
    // A series of one page still gets the number in its file name and a link to itself, but
    // neither Back nor Next.
    EXPECT_TRUE(pages[0].text.ends_with("</tr></table><BR><BR><a href=\"thumbnails1.html\">&nbsp;1&nbsp;</a></div></body> </html>"));
}

// With an empty prefix and the thumbnails going into the pictures' own folder, the thumbnail of
// p/a.jpg would be p/a.jpg itself. Such a picture is left out and reported, and its source keeps
// its bytes.
TEST_F(gallery_run_test, thumbnails_replacing_their_own_pictures_are_skipped) {
    gallery_settings settings = settings_for({"a.jpg", "b.gif"});
    settings.prefix = "";
    settings.thumbnails_folder = folder.file("p/");
    settings.pages = false;
    // Agreeing to each question shows that the pictures are kept by the run itself and not by a
    // user who said no.
    answer = true;
    run(settings);
    EXPECT_EQ(read_file_bytes(folder.file("p/a.jpg")), "picture a.jpg");
    EXPECT_EQ(read_file_bytes(folder.file("p/b.gif")), "picture b.gif");
    // ASSERT stops the test here when the count is wrong, since the next check indexes the list.
    ASSERT_EQ(report.left_out.size(), 2u);
    EXPECT_NE(report.left_out[0].find(folder.file("p/a.jpg") + " would replace the picture itself"), std::string::npos)
        << report.left_out[0];
}

// Compares the size of the same thumbnail at two qualities. The empty quality is used as 90 and
// also written back into the settings, so the field shows what the run used.
TEST_F(gallery_run_test, lower_quality_writes_a_smaller_file_and_empty_quality_becomes_90) {
    gallery_settings settings = settings_for({"a.jpg"});
    settings.pages = false;
    settings.quality = "";
    settings.percent_size = false;
    // The same size as the picture the loader makes, so scaling doesn't smooth its pattern away
    // before the JPEG is written.
    settings.width = settings.height = "64";
    // A flat picture would compress to nearly the same size at either quality. This one changes
    // from byte to byte, which leaves the encoder detail to drop at 40.
    const picture_loader noisy = [](const std::string&, const std::atomic<bool>*) {
        cDIBSection picture;
        picture.Create(64, 64);
        std::uint8_t* bits = picture.DIBSectionBitsPtr();
        // Consecutive bytes run 0, 37, 74 and so on, wrapping at 251: byte 7 is 259 % 251 = 8. The
        // values stay below 251 and so fit a byte, and counting by scan line covers the whole
        // buffer whatever the pixel depth.
        for (int i = 0; i < picture.BytesPerScanLine() * 64; ++i) bits[i] = static_cast<std::uint8_t>(i * 37 % 251);
        return std::optional<cDIBSection>(std::move(picture));
    };
    // The question and progress callbacks are empty, so a run has to manage without them when it
    // has nothing to ask.
    make_gallery(settings, {noisy, {}, {}});
    EXPECT_EQ(settings.quality, "90");
    // Measured before the second run, which writes to the same path.
    const auto at_90 = std::filesystem::file_size(folder.file("t/thumb_a.jpg"));
    settings.quality = "40";
    EXPECT_EQ(make_gallery(settings, {noisy, {}, {}}).refusal, "") << "the earlier run's thumbnail is replaced unasked";
    EXPECT_LT(std::filesystem::file_size(folder.file("t/thumb_a.jpg")), at_90);
}

// One row of the validation table. `change` alters settings that would otherwise pass; an empty
// `field` means they still have to pass, and `message` is then not looked at.
struct validation_case {
    std::string name;
    std::function<void(gallery_settings&)> change;
    std::optional<gallery_field> field;
    std::string message;
};

class gallery_validation_test : public ::testing::TestWithParam<validation_case> {};

// Validation reports a single problem, so a case that breaks several fields at once also fixes the
// order of the checks.
TEST_P(gallery_validation_test, stops_at_the_first_failing_check) {
    gallery_settings settings;
    // Both folders are filled in first, because a missing one is reported before most other
    // problems and would hide what a case is about.
    settings.thumbnails_folder = "/t/";
    settings.page_folder = "/w/";
    GetParam().change(settings);
    const std::optional<gallery_problem> problem = validate_gallery(settings);
    // Stops when one side has a problem and the other has none. After the return below, both
    // optionals are known to hold a value and may be read.
    ASSERT_EQ(problem.has_value(), GetParam().field.has_value());
    if (!problem) return;
    EXPECT_EQ(problem->field, *GetParam().field);
    EXPECT_EQ(problem->message, GetParam().message);
}

// The full wording is compared, so a change to a message in the program has to be made here too.
const std::string no_file_name = "Please choose a valid filename for the result html file";
const std::string no_thumbnails_folder = "Please choose a directory where the result thumbnails will be placed";
const std::string no_page_folder = "Please choose a directory where the result html document(s) will be placed";
const std::string bad_per_row = "Images per Row must be a whole number of at least 1";
const std::string bad_rows = "Rows per Page must be a whole number from 1 to 32767";
const std::string bad_size = "The size in percent must be a whole number from 1 to 100";
const std::string bad_width = "The custom width must be a whole number of pixels from 1 to 4000";
const std::string bad_height = "The custom height must be a whole number of pixels from 1 to 4000";

// Cases that break several fields pin the order: file name, thumbnails folder, page folder, and
// width before height. Others show that a field is checked only when it is used: zero images per
// row passes without pages, and zero rows passes on a single page, yet the page folder is needed
// even without pages. Limits are tried from both sides: 100 percent passes while 0 and 4000 fail,
// and a height of 4001 fails next to a width of 4000. 300 rows of 300 make 90000 pictures, more
// than 16 bits can count, and pass.
INSTANTIATE_TEST_SUITE_P(
    checks, gallery_validation_test,
    ::testing::Values(
        validation_case{"defaults_with_folders_pass", [](gallery_settings&) {}, std::nullopt, ""},
        validation_case{"file_name_first", [](gallery_settings& s) { s.file_name = s.thumbnails_folder = s.page_folder = ""; },
                        gallery_field::file_name, no_file_name},
        validation_case{"file_name_not_needed_without_pages",
                        [](gallery_settings& s) { s.file_name = ""; s.pages = false; }, std::nullopt, ""},
        validation_case{"thumbnails_folder_before_page_folder",
                        [](gallery_settings& s) { s.thumbnails_folder = s.page_folder = ""; },
                        gallery_field::thumbnails_folder, no_thumbnails_folder},
        validation_case{"page_folder_even_without_pages",
                        [](gallery_settings& s) { s.page_folder = ""; s.pages = false; }, gallery_field::page_folder,
                        no_page_folder},
        validation_case{"no_images_per_row", [](gallery_settings& s) { s.images_per_row = "0"; },
                        gallery_field::images_per_row, bad_per_row},
        validation_case{"negative_images_per_row", [](gallery_settings& s) { s.images_per_row = "-2"; },
                        gallery_field::images_per_row, bad_per_row},
        validation_case{"images_per_row_no_number", [](gallery_settings& s) { s.images_per_row = "x"; },
                        gallery_field::images_per_row, bad_per_row},
        validation_case{"images_per_row_unused_without_pages",
                        [](gallery_settings& s) { s.images_per_row = "0"; s.pages = false; }, std::nullopt, ""},
        validation_case{"rows_per_page_unused_on_one_page", [](gallery_settings& s) { s.rows_per_page = "0"; },
                        std::nullopt, ""},
        validation_case{"no_rows_per_page",
                        [](gallery_settings& s) { s.rows_per_page = "0"; s.multiple_pages = true; },
                        gallery_field::rows_per_page, bad_rows},
        validation_case{"rows_past_the_arrows",
                        [](gallery_settings& s) { s.rows_per_page = "40000"; s.multiple_pages = true; },
                        gallery_field::rows_per_page, bad_rows},
        validation_case{"large_counts_past_16_bits",
                        [](gallery_settings& s) { s.rows_per_page = "300"; s.images_per_row = "300"; s.multiple_pages = true; },
                        std::nullopt, ""},
        validation_case{"size_no_number", [](gallery_settings& s) { s.size = ""; }, gallery_field::size, bad_size},
        validation_case{"size_4000_percent", [](gallery_settings& s) { s.size = "4000"; }, gallery_field::size, bad_size},
        validation_case{"size_0_percent", [](gallery_settings& s) { s.size = "0"; }, gallery_field::size, bad_size},
        validation_case{"size_100_percent", [](gallery_settings& s) { s.size = "100"; }, std::nullopt, ""},
        validation_case{"custom_width_no_number", [](gallery_settings& s) { s.percent_size = false; s.height = "5"; },
                        gallery_field::width, bad_width},
        validation_case{"custom_0_by_0", [](gallery_settings& s) { s.percent_size = false; s.width = s.height = "0"; },
                        gallery_field::width, bad_width},
        validation_case{"custom_height_no_number", [](gallery_settings& s) { s.percent_size = false; s.width = "5"; },
                        gallery_field::height, bad_height},
        validation_case{"custom_height_past_4000",
                        [](gallery_settings& s) { s.percent_size = false; s.width = "4000"; s.height = "4001"; },
                        gallery_field::height, bad_height},
        validation_case{"page_name_leaving_its_folder", [](gallery_settings& s) { s.file_name = "../x.html"; },
                        gallery_field::file_name,
                        "The result html filename may not hold \"/\": the pages go into the result directory"},
        validation_case{"prefix_leaving_its_folder", [](gallery_settings& s) { s.prefix = "../"; }, gallery_field::prefix,
                        "The prefix may not hold \"/\": the thumbnails go into their directory"}),
    testing::case_name{});

// Only text without a number falls back to 90. Numbers are taken as they stand, even 0 and 250, so
// the range isn't narrowed here.
TEST(thumbnail_quality, a_field_without_a_number_becomes_90) {
    for (auto [text, quality, after] : std::vector<std::tuple<std::string, int, std::string>>{
             {"40", 40, "40"}, {"", 90, "90"}, {"abc", 90, "90"}, {"0", 0, "0"}, {"250", 250, "250"}}) {
        // A copy, because the function rewrites its argument when it falls back to 90, while
        // `text` is still needed for the failure message.
        std::string field = text;
        EXPECT_EQ(get_thumbnail_quality(field), quality) << text;
        EXPECT_EQ(field, after) << text;
    }
}

// One row of the naming table. `thumbnail` is the bare file name as it goes on disk, without any
// encoding; `cell` is the table cell with both addresses encoded and without its line break.
struct naming_case {
    std::string name;
    std::function<void(gallery_settings&)> change;
    std::string path;
    std::string thumbnail;
    std::string cell;
};

class gallery_naming_test : public ::testing::TestWithParam<naming_case> {};

// The raw name and the encoded address are checked from the same path, so encoding can't slip into
// the file name unnoticed: "a b.jpg" stays "thumb_a b.jpg" on disk and becomes "thumb_a%20b.jpg"
// in the cell.
TEST_P(gallery_naming_test, names_the_thumbnail_and_addresses_both_pictures) {
    gallery_settings settings;
    GetParam().change(settings);
    EXPECT_EQ(thumbnail_file_name(settings, GetParam().path), GetParam().thumbnail);
    EXPECT_EQ(gallery_cell(settings, GetParam().path), GetParam().cell + "\r\n");
}

// The suffix goes before the last dot of the file name: x.y.jpg becomes x.y_thumb.jpg, and the dot
// in the folder p.q plays no part. With default settings the addresses are bare file names. A name
// that already holds "&amp;" is written as "&amp;amp;", so that reading the page gives the name
// back unchanged.
INSTANTIATE_TEST_SUITE_P(
    names, gallery_naming_test,
    ::testing::Values(
        naming_case{"prefix", [](gallery_settings&) {}, "/p/a.jpg", "thumb_a.jpg",
                    "<td><a href=\"a.jpg\"><img src=\"thumb_a.jpg\"></a></td>"},
        naming_case{"suffix", [](gallery_settings& s) { s.suffix_naming = true; }, "/p/a.jpg", "a_thumb.jpg",
                    "<td><a href=\"a.jpg\"><img src=\"a_thumb.jpg\"></a></td>"},
        naming_case{"several_dots", [](gallery_settings& s) { s.suffix_naming = true; }, "/p.q/x.y.jpg", "x.y_thumb.jpg",
                    "<td><a href=\"x.y.jpg\"><img src=\"x.y_thumb.jpg\"></a></td>"},
        naming_case{"no_dot_keeps_the_whole_name", [](gallery_settings&) {}, "/p/readme", "thumb_readme",
                    "<td><a href=\"readme\"><img src=\"thumb_readme\"></a></td>"},
        naming_case{"relative_in_both_frames",
                    [](gallery_settings& s) {
                        // Link and image take their folder from separate settings, so both have to
                        // be set for the cell to change in both places.
                        s.image_location = s.thumbnail_location = gallery_location::relative;
                        s.image_relative = s.thumbnail_relative = "images";
                    },
                    "/p/a.jpg", "thumb_a.jpg", "<td><a href=\"images/a.jpg\"><img src=\"images/thumb_a.jpg\"></a></td>"},
        naming_case{"untouched_web_address_and_slash_always_added",
                    [](gallery_settings& s) {
                        s.thumbnail_location = gallery_location::web_address;
                        s.image_location = gallery_location::relative;
                        s.image_relative = "pics/";
                    },
                    "/p/a.jpg", "thumb_a.jpg", "<td><a href=\"pics//a.jpg\"><img src=\"http:///thumb_a.jpg\"></a></td>"},
        naming_case{"typed_folder_and_web_address_keep_or_encode_their_bytes",
                    [](gallery_settings& s) {
                        s.thumbnail_location = gallery_location::web_address;
                        // A typed web address keeps its question mark and equals sign, since
                        // encoding them would change where it leads. Only its quotes become
                        // references, as a bare one would end the attribute; the file name after
                        // it is percent-encoded as usual.
                        s.thumbnail_web_address = "http://h.test/a?b=\"c\"";
                        s.image_location = gallery_location::relative;
                        // A typed relative folder is treated like a name and not like a web
                        // address: its blank becomes %20.
                        s.image_relative = "my pics";
                    },
                    "/p/a b.jpg", "thumb_a b.jpg",
                    "<td><a href=\"my%20pics/a%20b.jpg\"><img src=\"http://h.test/a?b=&quot;c&quot;/thumb_a%20b.jpg\"></a></td>"},
        naming_case{"a_colon_in_a_name_is_no_scheme", [](gallery_settings& s) { s.suffix_naming = true; },
                    "/p/javascript:alert(1).jpg", "javascript:alert(1)_thumb.jpg",
                    "<td><a href=\"./javascript:alert(1).jpg\"><img src=\"./javascript:alert(1)_thumb.jpg\"></a></td>"},
        naming_case{"a_colon_in_a_typed_folder_is_no_scheme",
                    [](gallery_settings& s) {
                        s.image_location = s.thumbnail_location = gallery_location::relative;
                        // A browser reads the text before a colon in the first part of a relative
                        // address as a scheme. The leading "./" moves the colon out of that place,
                        // so the address stays a path.
                        s.image_relative = s.thumbnail_relative = "Re:trips";
                    },
                    "/p/a.jpg", "thumb_a.jpg",
                    "<td><a href=\"./Re:trips/a.jpg\"><img src=\"./Re:trips/thumb_a.jpg\"></a></td>"},
        naming_case{"an_ampersand_in_a_name_is_written_as_a_reference", [](gallery_settings&) {}, "/p/amp&amp;.jpg",
                    "thumb_amp&amp;.jpg",
                    "<td><a href=\"amp&amp;amp;.jpg\"><img src=\"thumb_amp&amp;amp;.jpg\"></a></td>"}),
    testing::case_name{});

// One row of the size table: the source picture's width and height, and the thumbnail size
// expected from them.
struct size_case {
    std::string name;
    std::function<void(gallery_settings&)> change;
    std::int32_t width, height;
    thumbnail_size size;
};

class thumbnail_size_test : public ::testing::TestWithParam<size_case> {};

TEST_P(thumbnail_size_test, scales_each_side) {
    gallery_settings settings;
    GetParam().change(settings);
    EXPECT_EQ(target_thumbnail_size(settings, GetParam().width, GetParam().height), GetParam().size);
}

// Each side is scaled alone and rounded to the nearest whole number: 20 percent of 333 is 66.6, so
// 67. Exact halves go to the even neighbour, so 2.5 and 1.5 both give 2. A side may round to zero,
// as 10 percent of 4 does. In the last case the width would be 100000000000, which doesn't fit 32
// bits and gives 0, while the height of 20000000 does fit.
INSTANTIATE_TEST_SUITE_P(
    sizes, thumbnail_size_test,
    ::testing::Values(size_case{"twenty_percent_rounds_to_nearest", [](gallery_settings&) {}, 333, 100, {67, 20}},
                      size_case{"half_goes_to_even", [](gallery_settings& s) { s.size = "50"; }, 5, 3, {2, 2}},
                      size_case{"small_side_becomes_zero", [](gallery_settings& s) { s.size = "10"; }, 40, 4, {4, 0}},
                      size_case{"custom_ignores_the_aspect",
                                [](gallery_settings& s) {
                                    // Without percent sizing the two numbers are used as they are:
                                    // 333 × 100 becomes 30 × 7, though the proportions differ.
                                    s.percent_size = false;
                                    s.width = "30";
                                    s.height = "7";
                                },
                                333, 100, {30, 7}},
                      size_case{"past_32_bits_gives_zero", [](gallery_settings& s) { s.size = "2000000000"; }, 5000, 1, {0, 20000000}}),
    testing::case_name{});

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

// The value as the page holds it, its quotes taken off.
std::string unquoted(std::string value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one. A
    // value with a quote at one end only is returned as it is.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

// Names with a blank or a quote: each written page parses, tag by tag, to the intended addresses,
// and the title stays text.
TEST(gallery_pages, names_with_blanks_and_quotes_parse_as_the_intended_links) {
    gallery_settings settings;
    // A blank, an apostrophe and letters beyond ASCII, written as UTF-8 bytes. The first two have
    // to be percent-encoded in the addresses, while the UTF-8 bytes pass through unchanged.
    settings.images = {"/p/Holiday 01.jpg", "/p/a'b.jpg", "/p/plain-\xC3\xA9t\xC3\xA9.jpg"};
    settings.title = "Tom & <Jerry>";
    // Written out bare, the quote would end the bgcolor attribute early and turn the rest into
    // stray attributes.
    settings.table_colour = "#FF\"00";
    // Both layouts are tried, since a series adds links of its own. Three pictures fit one page
    // either way.
    for (const bool series : {false, true}) {
        settings.multiple_pages = series;
        const std::vector<gallery_page> pages = gallery_pages(settings);
        ASSERT_EQ(pages.size(), 1u);
        const std::string& text = pages[0].text;
        EXPECT_NE(text.find("<title>Tom &amp; &lt;Jerry&gt;</title>"), std::string::npos);
        std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
        memory_editor ed(text);
        tag_attribute_lists lists;
        std::vector<std::string> hrefs;
        // `spos` is where the tag starts in the text, so the attributes are parsed from the very
        // page that was written.
        for (const clshtnode& node : find_tag_nodes(ed, *dictionary, "a")) {
            parse_tag_attributes_in_text(lists, *dictionary, text, node.spos);
            hrefs.push_back(unquoted(get_attribute_value(lists, "href")));
        }
        std::vector<std::string> expected = {"Holiday%2001.jpg", "a%27b.jpg", "plain-\xC3\xA9t\xC3\xA9.jpg"};
        // A series adds the link to its own page after the pictures. With one page there is no
        // Back or Next link to count.
        if (series) expected.push_back("thumbnails1.html");
        EXPECT_EQ(hrefs, expected) << text;
        std::vector<std::string> sources;
        for (const clshtnode& node : find_tag_nodes(ed, *dictionary, "img")) {
            parse_tag_attributes_in_text(lists, *dictionary, text, node.spos);
            sources.push_back(unquoted(get_attribute_value(lists, "src")));
        }
        EXPECT_EQ(sources, (std::vector<std::string>{"thumb_Holiday%2001.jpg", "thumb_a%27b.jpg",
                                                     "thumb_plain-\xC3\xA9t\xC3\xA9.jpg"}));
        const std::vector<clshtnode> tables = find_tag_nodes(ed, *dictionary, "table");
        ASSERT_EQ(tables.size(), 1u);
        parse_tag_attributes_in_text(lists, *dictionary, text, tables[0].spos);
        // The value comes back as the page holds it, with the reference not decoded, so the
        // expected colour still shows "&quot;".
        EXPECT_EQ(unquoted(get_attribute_value(lists, "bgcolor")), "#FF&quot;00");
    }
}

}  // namespace
}  // namespace dravik
