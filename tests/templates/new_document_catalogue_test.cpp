// The New dialog's catalogue as data, and the stock files it opens as shipped.
#include "templates/new_document_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "commands/frameset_layouts.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;

// One row of what the catalogue should hold. The sketch is 0 where an option has no picture; the
// framesets number theirs from 1 in list order.
struct expected_option {
    const char* caption;
    const char* file;
    int sketch;
};

TEST(new_document_catalogue, each_category_gives_its_options_and_each_option_its_file_and_sketch) {
    // The order matters as much as the contents, because options are compared place by place. The
    // captions are exact too, down to the blank before the comma in the last two.
    const std::vector<expected_option> framesets = {
        {"Left", "basic/framesets/left.html", 1},
        {"Right", "basic/framesets/right.html", 2},
        {"Top", "basic/framesets/top.html", 3},
        {"Bottom", "basic/framesets/lbottom.html", 4},
        {"Left Nested Top", "basic/framesets/lnt.html", 5},
        {"Right Nested Top", "basic/framesets/rnt.html", 6},
        {"Left Nested Bottom", "basic/framesets/lnb.html", 7},
        {"Right Nested Bottom", "basic/framesets/rnb.html", 8},
        {"Bottom Nested Left", "basic/framesets/bnl.html", 9},
        {"Bottom Nested Right", "basic/framesets/bnr.html", 10},
        {"Top Nested Left", "basic/framesets/tnl.html", 11},
        {"Top Nested Right", "basic/framesets/tnr.html", 12},
        {"Top Bottom", "basic/framesets/tb.html", 13},
        {"Left Nested Top ,Nested Bottom", "basic/framesets/lntnb.html", 14},
        {"Right Nested Top ,Nested Bottom", "basic/framesets/rntnb.html", 15},
    };
    const std::vector<expected_option> layouts = {
        {"Basic", "basic/layout/layout_basic.htm", 0},
        {"Two Menus", "basic/layout/layout_two_menus.htm", 0},
        {"Line Menu", "basic/layout/layout_line_menu.htm", 0},
    };
    struct expected_category {
        const char* caption;
        const char* file;
        // Points to one of the vectors above, which must outlive the table. A category without
        // options points to the empty one, so the loop below needs no null check.
        const std::vector<expected_option>* options;
        // False for the last two categories, which are still in the catalogue and still found by
        // caption.
        bool listed;
    };
    const std::vector<expected_option> none;
    const std::vector<expected_category> expected = {
        {"Blank HTML Page", "basic/blank.html", &none, true},
        {"Blank Document", "basic/blankdocument.txt", &none, true},
        {"Frameset", "", &framesets, true},
        {"Layouts", "", &layouts, true},
        {"HTML Template", "basic/template.html", &none, false},
        {"Custom", "", &none, false},
    };

    const auto categories = new_document_categories();
    // Stops the test on a different count, since the loop uses one index for both lists. The
    // options get the same guard below.
    ASSERT_EQ(categories.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) {
        SCOPED_TRACE(expected[c].caption);
        EXPECT_EQ(categories[c].caption, expected[c].caption);
        EXPECT_EQ(categories[c].file, expected[c].file);
        EXPECT_EQ(categories[c].listed, expected[c].listed);
        ASSERT_EQ(categories[c].options.size(), expected[c].options->size());
        for (std::size_t o = 0; o < expected[c].options->size(); ++o) {
            const expected_option& want = (*expected[c].options)[o];
            EXPECT_EQ(categories[c].options[o].caption, want.caption);
            EXPECT_EQ(categories[c].options[o].file, want.file);
            EXPECT_EQ(categories[c].options[o].sketch, want.sketch);
        }
        // Compares addresses, not contents: the list and the lookup must both lead to the same
        // stored categories. If either gave out copies, this would fail even with equal captions.
        EXPECT_EQ(find_catalogue_category(expected[c].caption), &categories[c]);
    }
    EXPECT_EQ(find_catalogue_category("frameset"), nullptr) << "captions are compared exactly";
    // The stored caption has its blank before the comma, this one after it, and that is enough for
    // no match.
    EXPECT_EQ(find_catalogue_option(categories[2], "Right Nested Top, Nested Bottom"), nullptr);
    // "Bottom" also begins "Bottom Nested Left" and ends "Top Bottom"; the option wanted is the
    // one whose whole caption it is.
    EXPECT_EQ(find_catalogue_option(categories[2], "Bottom")->file, "basic/framesets/lbottom.html");
}

// The tags of a page in order, each as its lower-case name with "/" before a closing one.
std::vector<std::string> tag_names(const std::string& page) {
    std::vector<std::string> names;
    for (std::size_t at = page.find('<'); at != std::string::npos; at = page.find('<', at + 1)) {
        // The name runs on over letters, digits, "/" and "!" and ends at the first other
        // character, so attributes are left out: "<frame src" gives "frame", "</frameset>" gives
        // "/frameset" and "<!DOCTYPE html" gives "!doctype".
        std::size_t end = at + 1;
        // The cast is needed because isalnum is undefined for a negative char, which a byte above
        // 127 can be.
        while (end < page.size() && (std::isalnum(static_cast<unsigned char>(page[end])) || page[end] == '/' ||
                                     page[end] == '!'))
            ++end;
        // Leaves out the "<" itself: for "<frame " at 0 the scan ends at 6, and 6 - 0 - 1 = 5
        // letters are taken.
        std::string name = page.substr(at + 1, end - at - 1);
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        names.push_back(name);
    }
    return names;
}

// The frames hang on the items of the layout's body, so the total is a sum over the items; one
// without frames adds nothing.
std::size_t frame_count(const frameset_layout& layout) {
    std::size_t count = 0;
    for (const frameset_item& item : layout.body) count += item.frames.size();
    return count;
}

// One index ties three lists together: option k of the Frameset category, the layout of command k
// and sketch k + 1. A frameset added or moved in the catalogue needs the same change in layout_of.
TEST(new_document_catalogue, each_stock_frameset_is_a_whole_page_with_the_frames_of_its_layout) {
    // The Frames menu command whose layout each catalogue file holds, in catalogue order.
    const std::vector<const char*> layout_of = {
        "mnufleft_click", "mnufright_click", "mnuftop_click",  "mnufbottom_click", "mnuflnt_click",
        "mnufrnt_click",  "mnuflnb_click",   "mnufrnb_click",  "mnufbnl_click",    "mnufbnr_click",
        "mnuftnl_click",  "mnuftnr_click",   "mnuftb_click",   "mnuflntnb_click",  "mnufrntnb_click",
    };
    const catalogue_category& framesets = *find_catalogue_category("Frameset");
    ASSERT_EQ(framesets.options.size(), layout_of.size());
    for (std::size_t k = 0; k < layout_of.size(); ++k) {
        const catalogue_option& option = framesets.options[k];
        SCOPED_TRACE(std::string(option.file));
        // Read as raw bytes, so that the CR LF check sees the line ends as they are stored.
        const std::string page = read_file_bytes(std::string(DRAVIK_PROGRAM_DATA) + "/" + std::string(option.file));
        ASSERT_FALSE(page.empty());
        EXPECT_TRUE(page.starts_with("<!DOCTYPE html"));
        EXPECT_NE(page.find("<title>"), std::string::npos);
        for (std::size_t lf = page.find('\n'); lf != std::string::npos; lf = page.find('\n', lf + 1))
            ASSERT_EQ(page[lf - 1], '\r') << "a stock page has CR LF line ends";

        // Goes up at an opening frameset and down at a closing one, so it's 2 inside a nested
        // frameset and must be back at 0 at the end of the page. Names are compared whole, so
        // "frameset" doesn't count as a "frame".
        int depth = 0;
        std::size_t frames = 0;
        bool head_closed = false;
        for (const std::string& name : tag_names(page)) {
            if (name == "/head") head_closed = true;
            if (name == "frameset") ++depth;
            if (name == "/frameset") {
                // The decrement inside the assertion is sound because gtest evaluates the argument
                // once; the new depth is what gets checked.
                ASSERT_GE(--depth, 0) << "a frameset closed before it opened";
            }
            if (name == "frame") {
                ASSERT_GT(depth, 0) << "a frame outside every frameset";
                ++frames;
            }
        }
        EXPECT_TRUE(head_closed);
        EXPECT_EQ(depth, 0) << "every frameset is closed";
        // Kept in a variable of its own because the iterator found in it is used further down.
        const auto layouts = frameset_layouts();
        const auto layout = std::ranges::find_if(
            layouts, [&](const frameset_layout& l) { return std::string_view(l.name) == layout_of[k]; });
        ASSERT_NE(layout, layouts.end());
        // Compares the number of frames only, not how they are nested or sized.
        EXPECT_EQ(frames, frame_count(*layout));
        // k starts at 0 and sketches at 1, so "Left", the first option, has sketch 1.
        EXPECT_EQ(option.sketch, static_cast<int>(k) + 1);

        const std::string sketch =
            read_file_bytes(std::string(DRAVIK_PROGRAM_DATA) + "/" + std::string(frameset_sketch_file(option.sketch)));
        // The sketch must open with the svg tag at its first byte, with no XML declaration before
        // it.
        EXPECT_TRUE(sketch.starts_with("<svg ")) << frameset_sketch_file(option.sketch);
        EXPECT_NE(sketch.find("width=\"120\" height=\"120\""), std::string::npos);
    }
    // Numbers on either side of the range give an empty name, and 0 is the number of an option
    // without a sketch.
    EXPECT_EQ(frameset_sketch_file(0), "");
    EXPECT_EQ(frameset_sketch_file(frameset_sketch_count + 1), "");
}

TEST(new_document_catalogue, the_stock_pages_and_layouts_ship_with_crlf_line_ends) {
    for (const catalogue_category& category : new_document_categories()) {
        std::vector<std::string_view> files;
        // Frameset and Layouts have no file of their own, only their options do. "HTML Template"
        // names a file but isn't listed, so that file isn't looked for here.
        if (!category.file.empty() && category.listed) files.push_back(category.file);
        for (const catalogue_option& option : category.options) files.push_back(option.file);
        for (const std::string_view file : files) {
            SCOPED_TRACE(std::string(file));
            const std::string path = std::string(DRAVIK_PROGRAM_DATA) + "/" + std::string(file);
            // Comes before the reading so that a file not shipped is told as such; the line-end
            // loop would have nothing to check in an empty text.
            ASSERT_TRUE(std::filesystem::is_regular_file(path));
            const std::string bytes = read_file_bytes(path);
            for (std::size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', lf + 1))
                ASSERT_EQ(bytes[lf - 1], '\r');
        }
    }
    // The blank text document ships with no bytes at all, not even a line end, so the loop above
    // passed over it without checking anything.
    EXPECT_EQ(read_file_bytes(std::string(DRAVIK_PROGRAM_DATA) + "/basic/blankdocument.txt"), "");
}

}  // namespace
}  // namespace dravik
