/*
 * Builds the menu bars against a temporary folder and checks which key mask and key code each item
 * ends up with. The flow is to write a shortcut file, build the bars, then look items up by key;
 * some tests then apply a file again to bars already built. Items start from built-in shortcuts,
 * and the entries of the file are laid over them by caption. The last test turns this round: it
 * makes the file text from the bars and compares it with the files the program ships.
 */
#include "shell/menu_shortcuts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The mask comes first here, while the file entries name keycode first: keycode="76" keymask="2"
// is expected as {2, 76}.
struct shortcut_of_item {
    int mask;
    int code;
    bool operator==(const shortcut_of_item&) const = default;
};

// The four bars built with the shortcut file of a folder of the test's own.
struct built_menus : ::testing::Test {
    // Building is left to each test and not done in SetUp, because the shortcut file has to be in
    // the folder before build() reads it.
    testing::temp_folder folder;
    menu_bars bars;

    // A declaration before the root, as a hand-edited file may have, is passed over.
    void write_shortcut_file(const std::string& entries) {
        folder.write(shortcut_file_name, "<?xml version=\"1.0\"?>\r\n<Menu1>\r\n" + entries + "</Menu1>\r\n");
    }
    void build() { build_menus(bars, folder.path()); }
    shortcut_of_item shortcut(menu_bar_model& bar, const std::string& key) {
        const menu_item& item = bar.at(bar.position_of(key));
        return {item.key_mask, item.key_code};
    }
    // Every item of the three main bars that has a key code, as "key mask code".
    std::vector<std::string> items_with_shortcuts() {
        // The order is bar by bar and then by position, so comparing with a fixed list also checks
        // the order of the items. An item with only a code or only a mask is listed too, as in
        // "mnueditfindnext 0 114".
        std::vector<std::string> found;
        for (menu_bar_model* bar : bars.main_row())
            for (int position = 0; position < bar->count(); ++position)
                if (const menu_item& item = bar->at(position); item.key_code != 0 || item.key_mask != 0)
                    found.push_back(item.key + " " + std::to_string(item.key_mask) + " " + std::to_string(item.key_code));
        return found;
    }
};

// Listed in the order items_with_shortcuts() finds them, written as key, mask and code: "mnunew 2
// 78" is mask 2 with code 78. Moving an item in the menus means moving its line here.
const std::vector<std::string> built_in_shortcuts = {
    "mnunew 2 78",       "mnuopen 2 79",          "mnuclose 2 87",      "mnusave 2 83",
    "mnusaveas 3 83",    "mnuprintcode 2 80",     "mnufileexit 2 81",   "mnuundo1 2 90",
    "mnuredo 2 89",      "mnueditcopy 2 67",      "mnueditpaste 2 86",  "mnueditcut 2 88",
    "mnuselall 2 65",    "mnufind 2 70",          "mnueditfindnext 0 114", "mnueditreplace 2 72",
    "mnusnippet 2 74",   "mnugo_to_linenumber 2 71", "mnueditnexttag 2 39", "mnueditprevioustag 2 37",
    "mnuindent 3 77",    "mnuoutdent 3 78",
};

TEST_F(built_menus, a_missing_shortcut_file_leaves_the_built_in_shortcuts_and_nothing_else) {
    build();
    EXPECT_EQ(items_with_shortcuts(), built_in_shortcuts);
}

TEST_F(built_menus, an_entry_gives_its_shortcut_to_every_item_of_that_caption_wherever_it_stands) {
    // The entry names Frames as its parent, yet the item mnualignleft gets the shortcut as well as
    // mnufleft. The parent does not narrow the match; the caption alone decides.
    write_shortcut_file(R"(<menuitem parent="Frames" caption="Left" keycode="76" keymask="2" />)");
    build();
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "mnualignleft"), (shortcut_of_item{2, 76}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "mnufleft"), (shortcut_of_item{2, 76}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "mnualignright"), (shortcut_of_item{0, 0}));
}

TEST_F(built_menus, captions_match_exactly_with_their_trailing_blanks) {
    // The menu header is captioned "Table " with a blank at the end and the item is captioned
    // "Table". If blanks were trimmed before comparing, the two could no longer be told apart.
    write_shortcut_file(R"(<menuitem parent="Table " caption="Table" keycode="84" keymask="6" />)");
    build();
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "mnutable"), (shortcut_of_item{6, 84}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "8mnutableparent"), (shortcut_of_item{0, 0}));
}

TEST_F(built_menus, the_first_entry_of_a_caption_counts_and_header_entries_give_nothing) {
    // An entry with an empty parent stands for a menu header and is passed over, so the mask 4 of
    // the first Find is not used. The Edit entry is then the first that counts, and the Tools one
    // comes too late. A wrong pick would show as mask 4 or code 71.
    write_shortcut_file(R"(<menuitem parent="" caption="Find" keycode="70" keymask="4" />
<menuitem parent="Edit" caption="Find" keycode="70" keymask="2" />
<menuitem parent="Tools" caption="Find" keycode="71" keymask="2" />
<menuitem parent="" caption="Help" keycode="112" keymask="0" />)");
    build();
    EXPECT_EQ(shortcut(bars.SmartMenuXP1, "mnufind"), (shortcut_of_item{2, 70}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP3, "mnuhelp"), (shortcut_of_item{0, 0}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP3, "8mnuhelp"), (shortcut_of_item{0, 0}));
}

TEST_F(built_menus, zero_code_and_mask_take_a_built_in_shortcut_away) {
    // Zeros written in the file are values like others and replace the built-in 2 and 74. An item
    // the file does not mention, such as mnuindent, keeps its own.
    write_shortcut_file(R"(<menuitem parent="Edit" caption="Insert Code Snippet" keycode="0" keymask="0" />)");
    build();
    EXPECT_EQ(shortcut(bars.SmartMenuXP1, "mnusnippet"), (shortcut_of_item{0, 0}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "mnuindent"), (shortcut_of_item{3, 77}));
}

TEST_F(built_menus, key_code_and_mask_are_each_taken_on_their_own) {
    // Each attribute falls back to the item's present value when it is missing, empty, not a
    // number or too large for an int. The snippet item takes code 75 and keeps mask 2; the
    // next-tag item takes mask 1 but keeps code 39, since 99999999999 does not fit.
    write_shortcut_file(R"(<menuitem parent="Edit" caption="Insert Code Snippet" keycode="75" />
<menuitem parent="Format" caption="Indent" keymask="4" />
<menuitem parent="Format" caption="Outdent" keycode="x" keymask="" />
<menuitem parent="Edit" caption="Go to Next Tag" keycode="99999999999" keymask="1" />)");
    build();
    EXPECT_EQ(shortcut(bars.SmartMenuXP1, "mnusnippet"), (shortcut_of_item{2, 75}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "mnuindent"), (shortcut_of_item{4, 77}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP2, "mnuoutdent"), (shortcut_of_item{3, 78}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP1, "mnueditnexttag"), (shortcut_of_item{1, 39}));
}

TEST_F(built_menus, a_later_run_keeps_what_an_earlier_run_gave_where_the_file_is_silent) {
    write_shortcut_file(R"(<menuitem parent="Edit" caption="Copy" keycode="67" keymask="6" />)");
    build();
    write_shortcut_file(R"(<menuitem parent="Edit" caption="Paste" keycode="86" keymask="6" />)");
    // Applied to the same bars without building them again. Copy keeps mask 6 from the first file
    // and does not return to its built-in 2, so a run starts from what the items hold now.
    apply_menu_shortcuts(bars, folder.path());
    EXPECT_EQ(shortcut(bars.SmartMenuXP1, "mnueditcopy"), (shortcut_of_item{6, 67}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP1, "mnueditpaste"), (shortcut_of_item{6, 86}));
}

TEST_F(built_menus, an_unreadable_file_changes_nothing) {
    // The element is cut off before its end, so the text is not well-formed XML. The build must
    // still finish, with the whole built-in list in place.
    folder.write(shortcut_file_name, "<Menu1><menuitem parent=\"Edit\" caption=\"Copy\" keycode=\"67\"");
    build();
    EXPECT_EQ(items_with_shortcuts(), built_in_shortcuts);
}

TEST_F(built_menus, captions_holding_a_double_quote_never_pick_an_entry) {
    // The XML reader turns &quot; into a plain quote, so the second entry's caption is the same
    // text as the first item added below. That item must stay without a shortcut all the same.
    write_shortcut_file(R"(<menuitem parent="Edit" caption="Copy" keycode="67" keymask="2" />
<menuitem parent="Custom Tags" caption="span class=&quot;x&quot;" keycode="49" keymask="2" />)");
    build();
    // The second caption, set between double quotes in an XPath test on @caption, would make the
    // test true for the Copy entry too. The items are added after build(), so the shortcuts have
    // to be applied once more to reach them.
    for (const char* caption : {R"(span class="x")", R"(x" or @caption!=")"})
        bars.SmartMenuXP3.add({.parent_key = "8mnucustomtags", .key = caption, .caption = caption});
    apply_menu_shortcuts(bars, folder.path());
    EXPECT_EQ(shortcut(bars.SmartMenuXP3, R"(span class="x")"), (shortcut_of_item{0, 0}));
    EXPECT_EQ(shortcut(bars.SmartMenuXP3, R"(x" or @caption!=")"), (shortcut_of_item{0, 0}));
}

TEST_F(built_menus, the_live_area_bar_takes_no_shortcut) {
    write_shortcut_file(R"(<menuitem parent="Live Area" caption="640x480 Minimum" keycode="54" keymask="2" />)");
    build();
    EXPECT_EQ(shortcut(bars.smlivearea, "mnula640min"), (shortcut_of_item{0, 0}));
}

// The shipped shortcut file and its factory copy list every menu and captioned item of the
// three main bars with the built-in shortcuts. On a mismatch the expected text is written
// beside the file as ".new" for review.
TEST_F(built_menus, shipped_shortcut_files_follow_the_item_table) {
    build();
    // The folder holds no shortcut file at this point, so the text is made from the built-in
    // shortcuts alone.
    const std::string expected = shortcut_file_text(bars);
    for (const char* name : {shortcut_file_name, factory_shortcut_file_name}) {
        const std::string path = std::string(DRAVIK_PROGRAM_DATA) + "/" + name;
        // Read as bytes and written in binary below, so that line endings count in the comparison
        // and are not translated on the way out.
        const std::string shipped = testing::read_file_bytes(path);
        if (shipped != expected) std::ofstream(path + ".new", std::ios::binary) << expected;
        EXPECT_EQ(shipped, expected) << path;
    }
    EXPECT_TRUE(expected.starts_with("<Menu1>\n"));

    // Applying it keeps the built-in shortcuts exactly.
    folder.write(shortcut_file_name, expected);
    // Entries work by caption, so this round trip also shows that no item picks up or loses a
    // shortcut through another item of the same caption.
    apply_menu_shortcuts(bars, folder.path());
    EXPECT_EQ(items_with_shortcuts(), built_in_shortcuts);
}

}  // namespace
}  // namespace dravik
