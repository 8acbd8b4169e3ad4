/*
 * Tests how the entries of a custom-tags file become items under the Custom Tags menu, and how an
 * entry turns into the HTML placed around text. The fixture builds the menus, writes a small file,
 * loads it into one bar and reads the items back. Loading can be repeated on the same bar, so some
 * tests load several times and compare the results. A wrap is asked for by the number of its shown
 * item, starting at 1, and not by the file's count attribute.
 */
#include "shell/custom_tags.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct custom_tags_menu : ::testing::Test {
    testing::temp_folder folder;
    menu_bars bars;
    custom_tags tags;
    // This refers into bars, so it has to be declared after it: members are initialised in the
    // order of their declaration.
    menu_bar_model& bar = bars.SmartMenuXP3;

    void SetUp() override { build_menus(bars, folder.path()); }

    // Writes a custom-tags file with one entry per start text; each ends with "e" + its start.
    void write(const std::vector<std::string>& starts) {
        std::string text = "<customtags>\n";
        int count = 0;
        // The count attribute runs over empty starts too: "a", "" and "b" are written with counts
        // 1, 2 and 3.
        for (const std::string& start : starts)
            text += "  <customtag start=\"" + start + "\" end=\"" + (start.empty() ? "" : "e" + start) +
                    "\" count=\"" + std::to_string(++count) + "\"/>\n";
        folder.write(custom_tags_file_name, text + "</customtags>\n");
    }
    void load() { tags.load_custom_tags_menu(folder.path(), bar); }

    // Captions of the items under "Custom Tags", hidden ones in brackets.
    std::vector<std::string> shown() {
        std::vector<std::string> items;
        const int menu = bar.position_of("8mnucustomtags");
        for (int position = 0; position < bar.count(); ++position) {
            // The bar is one flat list in which every item knows the position of its parent, so
            // other menus' items are skipped here.
            if (bar.parent_position(position) != menu) continue;
            const menu_item& item = bar.at(position);
            // Keys must be numbered from 1 without gaps, hidden items included.
            EXPECT_EQ(item.key, "mnu_custom_" + std::to_string(items.size() + 1));
            items.push_back(item.visible ? item.caption : "[" + item.caption + "]");
        }
        return items;
    }
};

TEST_F(custom_tags_menu, entries_with_an_empty_start_get_no_item) {
    write({"a", "", "b"});
    load();
    EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b"}));
    // Number 2 gives "b", the third entry in the file, because the entry with the empty start
    // takes no number.
    EXPECT_EQ(tags.custom_tag_wrap(2), (html_wrap{"Insert Tag <b>", "<b>", "</eb>"}));
}

TEST_F(custom_tags_menu, items_are_hidden_when_fewer_and_shown_again_and_added_when_more) {
    write({"a", "b", "c"});
    load();
    write({"x"});
    load();
    // Surplus items stay in the bar, hidden and with their old captions, but have no entry behind
    // them, so asking for number 2 throws.
    EXPECT_EQ(shown(), (std::vector<std::string>{"x", "[b]", "[c]"}));
    EXPECT_THROW(tags.custom_tag_wrap(2), custom_tags_error);

    write({"p", "q", "r", "s"});
    load();
    EXPECT_EQ(shown(), (std::vector<std::string>{"p", "q", "r", "s"}));
    // Three items are left from the first load, so only one is added. A total of 4 shows that the
    // hidden ones were used again.
    EXPECT_EQ(bar.count_under("8mnucustomtags"), 4);
    EXPECT_EQ(tags.custom_tag_wrap(4), (html_wrap{"Insert Tag <s>", "<s>", "</es>"}));
}

TEST_F(custom_tags_menu, start_and_end_are_written_only_when_not_empty) {
    folder.write(custom_tags_file_name, R"(<t><customtag start="br class='x'" end="" count="1"/>
<customtag start="span title=&quot;a &amp; b&quot;" end="span" count="2"/></t>)");
    load();
    EXPECT_EQ(tags.custom_tag_wrap(1), (html_wrap{"Insert Tag <br class='x'>", "<br class='x'>", ""}));
    EXPECT_EQ(tags.custom_tag_wrap(2).opening, "<span title=\"a & b\">");
    EXPECT_THROW(tags.custom_tag_wrap(0), custom_tags_error);
    EXPECT_THROW(tags.custom_tag_wrap(3), custom_tags_error);
}

// The end box strips one "<" and one ">" as it is typed into, so "</b>" is kept as "/b"; a file
// edited by hand may hold anything around the name.
TEST_F(custom_tags_menu, an_end_tag_is_written_as_the_name_it_holds) {
    // Spaces, slashes and angle brackets around the name are dropped before the closing tag is
    // built, so "/ span " gives the name "span". Where no name is left, as with "/" or a single
    // space, no closing tag is written.
    const struct {
        const char* end;
        const char* written;
    } rows[] = {
        {"b", "</b>"}, {"/b", "</b>"}, {"</b>", "</b>"}, {" b ", "</b>"}, {"/ span ", "</span>"}, {"</ span >", "</span>"},
        {"//b", "</b>"}, {"/", ""}, {" ", ""},
    };
    for (const auto& row : rows) {
        std::string end;
        // The brackets are written as entities because the text goes into an XML attribute;
        // loading turns them back into plain characters.
        for (const char c : std::string_view(row.end)) end += c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
        folder.write(custom_tags_file_name, "<t><customtag start=\" b \" end=\"" + end + "\" count=\"1\"/></t>");
        load();
        EXPECT_EQ(tags.custom_tag_wrap(1), (html_wrap{"Insert Tag <b>", "<b>", row.written})) << row.end;
    }
}

TEST_F(custom_tags_menu, a_file_that_cannot_be_used_leaves_menu_and_entries_as_they_were) {
    write({"a", "b"});
    load();
    const std::string malformed = "<customtags><customtag start=\"z\"";
    // The first entry is good and the second has no start attribute, which is an error, unlike an
    // empty start. The unchanged menu below shows that the good entry is not applied on its own.
    const std::string without_start = "<customtags><customtag start=\"z\"/><customtag end=\"y\"/></customtags>";
    for (const std::string& text : {malformed, without_start}) {
        folder.write(custom_tags_file_name, text);
        EXPECT_THROW(load(), custom_tags_error) << text;
        EXPECT_EQ(shown(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(tags.custom_tag_wrap(2).opening, "<b>");
    }
    std::filesystem::remove(folder.file(custom_tags_file_name));
    EXPECT_THROW(load(), custom_tags_error);
}

TEST_F(custom_tags_menu, the_shipped_file_offers_its_examples) {
    tags.load_custom_tags_menu(std::string(DRAVIK_PROGRAM_DATA) + "/", bar);
    EXPECT_EQ(shown(), (std::vector<std::string>{"span class='highlight'", "div class='note'", "code"}));
    EXPECT_EQ(tags.custom_tag_wrap(3), (html_wrap{"Insert Tag <code>", "<code>", "</code>"}));
}

}  // namespace
}  // namespace dravik
