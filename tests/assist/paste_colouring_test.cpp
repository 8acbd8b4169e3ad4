// The Edit menu's Paste with the real colouring: what was pasted takes its tags' colours and the
// text around it keeps the look it had.
#include <gtest/gtest.h>

#include "assist/syntax_colouring.h"
#include "editor/editing_fixture.h"
#include "syntax_colouring_fixture.h"

namespace dravik {
namespace {

struct paste_colouring : testing::editing_fixture {
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    syntax_style_tables styles = testing::lettered_styles(*dictionary);
    bool suppress_editor_events = false;
    syntax_colouring colours{shown, *dictionary, styles, suppress_editor_events};

    void SetUp() override {
        editing_fixture::SetUp();
        documents->hooks().set_color_syntax_range = [this](std::size_t first, std::size_t last) {
            colours.set_color_syntax_range(static_cast<std::ptrdiff_t>(first), static_cast<std::ptrdiff_t>(last));
        };
    }
};

TEST_F(paste_colouring, colours_exactly_the_pasted_bytes) {
    open("<a>one|two</a>");
    shown.set_style({0, shown.length()}, testing::untouched);
    clipboard.set_text("<b>x</b>");
    run("mnueditpaste_click");
    EXPECT_EQ(shown.text(), "<a>one<b>x</b>two</a>");
    EXPECT_EQ(testing::style_pattern(shown, *dictionary), "######bbb.bbbb#######");
}

}  // namespace
}  // namespace dravik
