/*
 * Checks the lookups behind the shortcuts page against a small menu document held in a string. The
 * first tests pin the offered keys and masks and the search for a value's position among them. The
 * others parse the menu text, list headers and commands, read one entry by parent and caption, and
 * store new values into it. Tests that need a document parse their own, so a store in one cannot
 * reach another.
 */
#include "options/shortcuts_page.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "platform/virtual_keys.h"
#include "shared/xml_routines.h"

namespace dravik {
namespace {

// A gtest ASSERT cannot be used in a function that returns a value, so a parse failure is reported
// here and the test goes on with what was loaded.
pugi::xml_document parsed(const char* text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text));
    return document;
}

// Holds the awkward entries side by side: empty captions, New under two parents, a mask that is no
// number, a caption with quotes and an entry lacking the parent attribute.
const char* const menus = R"(<Menu1>
  <menuitem parent="" caption="File" keycode="0" keymask="0"/>
  <menuitem parent="File" caption="New" keycode="78" keymask="2"/>
  <menuitem parent="File" caption="" keycode="0" keymask="0"/>
  <menuitem parent="File" caption="Save As" keycode="83" keymask="7"/>
  <menuitem parent="" caption="" keycode="0" keymask="0"/>
  <menuitem parent="" caption="Edit" keycode="0" keymask="0"/>
  <menuitem parent="Edit" caption="Copy" keycode="188" keymask="abc"/>
  <menuitem parent="Edit" caption="New" keycode="0" keymask="0"/>
  <menuitem parent="Edit" caption="a &quot;quoted&quot; item" keycode="0" keymask="0"/>
  <menuitem caption="Orphan" keycode="0" keymask="0"/>
</Menu1>)";

TEST(shortcut_choices, every_offered_key_is_a_qt_key_and_the_lists_are_as_offered) {
    ASSERT_EQ(key_choices().size(), 54u);
    std::set<int> codes;
    for (const shortcut_choice& key : key_choices()) {
        codes.insert(key.value);
        // Code 0 is the empty entry and has no Qt key to check, yet it still counts among the 54
        // distinct codes.
        if (key.value == 0) continue;
        EXPECT_NE(qt_shortcut(0, key.value).toCombined(), 0) << key.text;
    }
    EXPECT_EQ(codes.size(), 54u) << "no code twice";
    std::vector<std::string> masks;
    for (const shortcut_choice& mask : keymask_choices()) masks.push_back(std::string(mask.text) + "=" + std::to_string(mask.value));
    // The masks are sums of bits, Shift 1, Ctrl 2 and Alt 4, so Ctrl + Alt is 6. The sum of all
    // three, 7, is not offered.
    EXPECT_EQ(masks, (std::vector<std::string>{"=0", "Ctrl=2", "Alt=4", "Shift=1", "Ctrl + Alt=6", "Ctrl + Shift=3",
                                               "Alt + Shift=5"}));
    EXPECT_EQ(qt_shortcut(3, key_choices()[*choice_position(key_choices(), 70)].value),
              QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_F));
}

TEST(shortcut_choices, a_value_is_found_at_its_first_place_or_not_at_all) {
    struct row {
        const char* text;
        int code;
    };
    for (const row& r : {row{"Up Arrow", 38}, row{"Down Arrow", 40}, row{"U", 85}, row{"D", 68}, row{"F12", 123},
                         row{"Space", 32}, row{"0", 48}, row{"", 0}}) {
        const std::optional<int> at = choice_position(key_choices(), r.code);
        ASSERT_TRUE(at) << r.text;
        EXPECT_EQ(key_choices()[*at].text, r.text);
    }
    EXPECT_EQ(choice_position(keymask_choices(), 7), std::nullopt);
    EXPECT_EQ(choice_position(key_choices(), 188), std::nullopt);
    EXPECT_EQ(choice_position(key_choices(), std::nullopt), std::nullopt);
}

TEST(shortcuts_page, headers_and_commands_in_file_order_without_empty_captions) {
    const pugi::xml_document copy = parsed(menus);
    // An empty parent selects the headers. Orphan is left out because a lacking attribute is not
    // the same as an empty one.
    EXPECT_EQ(shortcut_captions(copy, ""), (std::vector<std::string>{"File", "Edit"})) << "an entry without parent is no header";
    EXPECT_EQ(shortcut_captions(copy, "File"), (std::vector<std::string>{"New", "Save As"}));
    EXPECT_EQ(shortcut_captions(copy, "Edit"), (std::vector<std::string>{"Copy", "New", "a \"quoted\" item"}));
    EXPECT_TRUE(shortcut_captions(copy, "Nothing").empty());
    EXPECT_TRUE(shortcut_captions(pugi::xml_document(), "").empty()) << "a copy that did not load lists nothing";
}

TEST(shortcuts_page, a_command_is_found_by_parent_and_caption) {
    const pugi::xml_document copy = parsed(menus);
    const std::optional<stored_shortcut> edit_new = read_shortcut(copy, "Edit", "New");
    ASSERT_TRUE(edit_new);
    EXPECT_EQ(edit_new->code, 0);
    EXPECT_EQ(read_shortcut(copy, "File", "New")->code, 78);
    const std::optional<stored_shortcut> copy_entry = read_shortcut(copy, "Edit", "Copy");
    EXPECT_EQ(copy_entry->code, 188);
    EXPECT_EQ(copy_entry->mask, std::nullopt) << "no number";
    EXPECT_TRUE(read_shortcut(copy, "Edit", "a \"quoted\" item")) << "a quote in a caption is no obstacle";
    EXPECT_FALSE(read_shortcut(copy, "File", "Copy"));
}

TEST(shortcuts_page, storing_changes_only_the_given_values_of_that_entry) {
    pugi::xml_document copy = parsed(menus);
    const std::string before = xml_file_text(copy);
    // The braces hold the mask first, then the key code. An empty optional leaves its attribute
    // alone, so the mask stays 7 while the code goes from 83 to 70.
    ASSERT_TRUE(store_shortcut(copy, "File", "Save As", {std::nullopt, 70}));
    EXPECT_EQ(read_shortcut(copy, "File", "Save As")->mask, 7) << "a list without a choice leaves its value";
    ASSERT_TRUE(store_shortcut(copy, "Edit", "New", {3, 0}));
    EXPECT_EQ(read_shortcut(copy, "File", "New")->mask, 2) << "the File menu's New keeps its shortcut";
    EXPECT_FALSE(store_shortcut(copy, "Edit", "Nothing", {1, 1}));

    // Built from the serialised text taken before the stores, so that a change beyond the two
    // replacements below, even one made by the refused store, breaks the comparison.
    std::string expected = before;
    const auto replace = [&expected](const std::string& from, const std::string& to) {
        expected.replace(expected.find(from), from.size(), to);
    };
    replace(R"(caption="Save As" keycode="83")", R"(caption="Save As" keycode="70")");
    // New occurs under both File and Edit and find takes the first match, so the search text has
    // to include the parent.
    replace(R"(parent="Edit" caption="New" keycode="0" keymask="0")", R"(parent="Edit" caption="New" keycode="0" keymask="3")");
    EXPECT_EQ(xml_file_text(copy), expected);
}

}  // namespace
}  // namespace dravik
