/*
 * Checks the frameset commands, which insert ready-made frameset markup into the open page. Each
 * test opens a page in the command fixture, runs a command by name and looks at the text, the
 * caret and the undo record. The markup is compared in full for one layout; for the whole table
 * its form is checked by counting tags. The remaining tests settle where the markup goes and when
 * the caret moves there.
 */
#include "commands/frameset_layouts.h"

#include <algorithm>

#include "command_fixture.h"
#include "support/occurrences.h"

namespace dravik::testing {
namespace {

using frameset_test = command_fixture;

using testing::occurrences;

// The name must be one in the table, as the search result is dereferenced without a test for the
// end.
const frameset_layout& layout(std::string_view name) {
    const auto all = frameset_layouts();
    return *std::find_if(all.begin(), all.end(), [name](const frameset_layout& l) { return l.name == name; });
}

TEST_F(frameset_test, left_nested_top_writes_its_seven_lines_after_the_head) {
    const std::string markup =
        "<frameset rows=\"*\" cols=\"10%,*\">\r\n"
        "  <frame src=\"\" name=\"Left Frame\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
        "  <frameset rows=\"10%,*\">    <frame src=\"\" name=\"Top Frame\" scrolling=\"auto\" noresize "
        "frameborder=\"1\">\r\n"
        "    <frame src=\"\" name=\"Main Frame\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
        "  </frameset>\r\n"
        "</frameset>\r\n"
        "<noframes></noframes>";
    // Guards the literal above, since the caret and colouring numbers below are derived from its
    // length.
    ASSERT_EQ(markup.size(), 345u);
    open("<html><head></head>\r\n<body>|</body></html>");
    run("mnuflnt_click");
    EXPECT_EQ(text(), "<html><head></head>" + markup + "\r\n<body></body></html>");
    // The head end closes at 6 + 6 + 7 = 19, and 19 + 345 = 364 puts the caret right behind the
    // markup.
    EXPECT_EQ(caret(), 364u);
    ASSERT_EQ(undo_stack().size(), 1u);
    // The record holds the new text, the text it replaced (none here), the start and the label for
    // the menu.
    EXPECT_EQ(undo_stack().back(), (clsundo{markup, "", 19, "Insert Left Nested Top Frame"}));
    EXPECT_EQ(coloured, (std::vector<text_range>{{19, 345}}));
    EXPECT_EQ(hand_over.last_inserted_text, markup);
    undo();
    EXPECT_EQ(text(), "<html><head></head>\r\n<body></body></html>");
}

TEST_F(frameset_test, every_layout_is_well_formed) {
    const std::pair<const char*, std::size_t> frames[] = {
        {"mnufleft_click", 2},  {"mnufright_click", 2}, {"mnuftop_click", 2},   {"mnufbottom_click", 2},
        {"mnuftnl_click", 3},   {"mnuftnr_click", 3},   {"mnufbnl_click", 3},   {"mnufbnr_click", 3},
        {"mnuflnt_click", 3},   {"mnuflnb_click", 3},   {"mnufrnt_click", 3},   {"mnufrnb_click", 3},
        {"mnuftb_click", 3},    {"mnuflntnb_click", 4}, {"mnufrntnb_click", 4}, {"mnuftbfr_click", 3}};
    // A layout added to the table has to be added here too, with its number of frames.
    ASSERT_EQ(frameset_layouts().size(), std::size(frames));
    for (const auto& [name, count] : frames) {
        const std::string markup = frameset_markup(layout(name));
        // The blank after "<frame" matters: without it the search would count the frameset tags as
        // well.
        EXPECT_EQ(occurrences(markup, "<frame "), count) << name;
        EXPECT_EQ(occurrences(markup, "src=\"\""), count) << name;
        EXPECT_EQ(occurrences(markup, "<frameset "), occurrences(markup, "</frameset>")) << name;
        EXPECT_TRUE(markup.starts_with("<frameset ")) << name;
        EXPECT_TRUE(markup.ends_with("</frameset>\r\n<noframes></noframes>")) << name;
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(occurrences(markup, "\n"), occurrences(markup, "\r\n")) << name;
        // A nested frameset's first frame stands on its opening line.
        for (std::size_t at = markup.find("  <frameset "); at != std::string::npos;
             at = markup.find("  <frameset ", at + 1))
            EXPECT_EQ(markup.compare(markup.find('>', at) + 1, 11, "    <frame "), 0) << name;
    }
}

TEST_F(frameset_test, the_insertion_point_follows_the_head_end_then_a_lower_case_html) {
    // 19 is the end of the head end tag, found in either case. The second page has only a capital
    // HTML tag, so the caret decides: 6 + 6 + 1 = 13. The third has the lower-case tag, which ends
    // at 6 and wins over the caret at 12.
    const struct {
        const char* name;
        const char* page;  // "|" marks the caret
        std::size_t at;
    } cases[] = {
        {"head end in capitals", "<HTML><HEAD></HEAD><body>|x</body>", 19},
        {"html in capitals is not found", "<HTML><body>x|</body>", 13},
        {"lower-case html without a head end", "<html><body>|</body>", 6},
        {"neither: the caret", "ab|c", 2},
    };
    const std::string markup = frameset_markup(layout("mnufleft_click"));
    for (const auto& c : cases) {
        open(c.page);
        // Read back from the editor because the page in the table still carries the caret mark,
        // which would shift the offsets.
        const std::string before = text();
        run("mnufleft_click");
        EXPECT_EQ(text(), before.substr(0, c.at) + markup + before.substr(c.at)) << c.name;
        EXPECT_EQ(caret(), c.at + markup.size()) << c.name;
        EXPECT_EQ(undo_stack().back().ebStart, static_cast<std::int32_t>(c.at)) << c.name;
    }
}

TEST_F(frameset_test, the_macro_snapshot_holds_the_insertion_point) {
    open("<html><head></head><body>|</body></html>");
    std::size_t caret_at_snapshot = 0;
    // The caret starts at 25, behind the body tag. Seeing 19 in the hook shows that it has been
    // moved already but the markup is not in yet; afterwards it would stand behind the markup.
    documents->hooks().take_macro_snapshot = [&](const std::string&) { caret_at_snapshot = shown.selection().start; };
    run("mnuftop_click");
    EXPECT_EQ(caret_at_snapshot, 19u);
}

TEST_F(frameset_test, top_bottom_goes_over_the_selection_from_the_menu_and_to_the_head_by_name) {
    const std::string markup = frameset_markup(layout("mnuftb_click"));
    open("<html><head></head><body>xyz</body></html>");
    select("xyz");
    run("mnuftb_click");
    EXPECT_EQ(text(), "<html><head></head><body>" + markup + "xyz</body></html>");
    // The markup goes in front of the selected text, which is kept, so the caret ends behind both:
    // 25, the markup and the 3 characters of xyz.
    EXPECT_EQ(caret(), 25 + markup.size() + 3);
    // The selection is part of the replaced range, so xyz appears in both the new and the old text
    // of the record.
    EXPECT_EQ(undo_stack().back(), (clsundo{markup + "xyz", "xyz", 25, "Insert Top Nested Bottom Frame"}));

    open("<html><head></head><body>xyz</body></html>");
    // The same selection is made again to show that this command ignores it and uses the head end
    // at 19.
    select("xyz");
    run("mnuftbfr_click");
    EXPECT_EQ(text(), "<html><head></head>" + markup + "<body>xyz</body></html>");
    EXPECT_EQ(undo_stack().back(), (clsundo{markup, "", 19, "Insert Top Nested Bottom Frame"}));
    undo();
    EXPECT_EQ(text(), "<html><head></head><body>xyz</body></html>");
}

}  // namespace
}  // namespace dravik::testing
