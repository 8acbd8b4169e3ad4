/*
 * Checks the table of option pages: which rows are listed, which text selects which page, the
 * window behind a page and the size a page gets. Rows carry a listed flag, so a page can be absent
 * from the list and still be found by its text.
 */
#include "options/options_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dravik {
namespace {

TEST(options_pages, the_list_offers_five_pages_in_order_and_hides_the_other_two) {
    std::vector<std::string> listed;
    std::vector<std::string> unlisted;
    for (const options_page_row& row : options_page_rows()) (row.listed ? listed : unlisted).emplace_back(row.text);
    EXPECT_EQ(listed, (std::vector<std::string>{"Editor", "Syntax coloring", "Preview in browser", "Shortcuts",
                                                "Custom Tags"}));
    EXPECT_EQ(unlisted, (std::vector<std::string>{"Live Area", "Transfer Time"}));
}

TEST(options_pages, the_choice_matches_the_text_exactly) {
    struct row {
        const char* text;
        std::optional<options_page> page;
    };
    // Live Area and Transfer Time are found although the list hides them, while a different case
    // or a trailing blank finds nothing.
    for (const row& c : std::vector<row>{
             {"Editor", options_page::editor},
             {"Syntax coloring", options_page::syntax_coloring},
             {"Live Area", options_page::live_area},
             {"Transfer Time", options_page::transfer_time},
             {"editor", std::nullopt},
             {"Syntax Coloring", std::nullopt},
             {"Editor ", std::nullopt},
             {"", std::nullopt},
         })
        EXPECT_EQ(find_options_page(c.text), c.page) << '"' << c.text << '"';
}

// The window numbers do not follow the list: Editor comes first but has frm_option2.
TEST(options_pages, every_page_has_its_own_window) {
    EXPECT_STREQ(options_page_window(options_page::editor), "frm_option2");
    EXPECT_STREQ(options_page_window(options_page::syntax_coloring), "frm_option1");
    EXPECT_STREQ(options_page_window(options_page::live_area), "frm_option4");
    EXPECT_STREQ(options_page_window(options_page::transfer_time), "frm_option5");
}

TEST(options_pages, a_page_gets_the_frame_less_the_panels_and_the_margins) {
    // Taking 2775 from the width and 735 from the height leaves 9300 by 6390; the expected 8800 by
    // 4890 then leaves 500 and 1500 for the margins.
    const twips_size size = options_page_size({12075, 7125}, 2775, 735);
    EXPECT_EQ(size.width, 8800);
    EXPECT_EQ(size.height, 4890);
}

}  // namespace
}  // namespace dravik
