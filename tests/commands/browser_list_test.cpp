/*
 * Checks the text form of browser entries, the limits on their list and the way the list is kept
 * in the settings. An entry is one string holding name, mark and path; browser_entry_text builds
 * it and fields_of_entry takes it apart. Adding and updating work on a plain vector of such
 * strings and return a message only when they refuse, leaving the vector as it was. Writing and
 * reading pass the same strings through a settings store in a temporary folder.
 */
#include "commands/browser_list.h"

#include <gtest/gtest.h>

#include "platform/settings_store.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

const std::string def = "Def  (Default)  (/opt/d/run)";
// The blank in the name and the brackets in the path are deliberate: splitting at the first blank
// or at the innermost brackets would cut this entry wrongly.
const std::string my = "My Browser  (Secondary)  (/opt/b (2)/run)";

// secondary(3) gives "B3  (Secondary)  (/b3)", so each number makes a distinct entry.
std::string secondary(int n) { return browser_entry_text("B" + std::to_string(n), false, "/b" + std::to_string(n)); }

TEST(browser_list, entries_are_built_and_taken_apart_with_whole_names_and_paths) {
    EXPECT_EQ(browser_entry_text("My Browser", false, "/opt/b (2)/run"), my);
    EXPECT_EQ(browser_entry_text("Def", true, "/opt/d/run"), def);
    EXPECT_EQ(browser_entry_text("", false, ""), "  (Secondary)  ()");
    // In the "Odd entry" case the last brackets hold the mark itself, so "Default" serves as the
    // path and also makes the entry a default. In ")(" there is no blank to end the first word,
    // and no opening bracket followed by a closing one, so the path is empty.
    const struct {
        std::string entry;
        browser_fields fields;
    } cases[] = {
        {my, {"My Browser", "/opt/b (2)/run", false}},
        {def, {"Def", "/opt/d/run", true}},
        {"  (Secondary)  ()", {"", "", false}},
        // Out of form: the first word, the text in the last brackets, the mark anywhere.
        {"Odd entry (x) (y) (Default) tail", {"Odd", "Default", true}},
        {"no brackets at all", {"no", "", false}},
        {")(", {")(", "", false}},
    };
    for (const auto& c : cases) EXPECT_EQ(fields_of_entry(c.entry), c.fields) << c.entry;
}

TEST(browser_list, add_refuses_a_seventh_entry_a_second_default_and_a_sixth_secondary) {
    std::vector<std::string> list{def};
    for (int n = 1; n <= 5; ++n) ASSERT_FALSE(add_browser_entry(list, secondary(n))) << n;
    // This entry would break two limits, being the seventh of all and the sixth secondary; the
    // message for the total is the one expected.
    const auto seventh = add_browser_entry(list, secondary(6));
    ASSERT_TRUE(seventh);
    EXPECT_EQ(seventh->message, "Error. Maximum number of External Browsers is 6");
    EXPECT_EQ(seventh->icon, message_icon::warning);
    EXPECT_EQ(list.size(), 6u);

    std::vector<std::string> two{def, my};
    const auto second = add_browser_entry(two, browser_entry_text("Other", true, "/o"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->message, "Error. You must specify only one Default Browser");
    EXPECT_EQ(second->icon, message_icon::error);
    EXPECT_EQ(two, (std::vector<std::string>{def, my}));

    // Without a default the list holds five entries, below the total of six, so only the limit on
    // secondaries can refuse. A default still fits afterwards.
    std::vector<std::string> five;
    for (int n = 1; n <= 5; ++n) five.push_back(secondary(n));
    const auto sixth = add_browser_entry(five, secondary(6));
    ASSERT_TRUE(sixth);
    EXPECT_EQ(sixth->message, "Error. Maximum number of Secondary Browsers is 5");
    EXPECT_EQ(five.size(), 5u);
    EXPECT_FALSE(add_browser_entry(five, def));
    EXPECT_EQ(five.back(), def);
}

TEST(browser_list, update_replaces_the_selected_or_first_entry_unless_refused) {
    std::vector<std::string> list{def, my};
    // The default updated as default is no second default.
    EXPECT_FALSE(update_browser_entry(list, 0, browser_entry_text("Def2", true, "/d2")));
    EXPECT_EQ(list[0], "Def2  (Default)  (/d2)");
    const auto refused = update_browser_entry(list, 1, browser_entry_text("My", true, "/m"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "Error. You must specify only one Default Browser");
    EXPECT_EQ(list[1], my);
    // With no index the first entry is replaced. That was the default, and a list left without any
    // default is accepted.
    EXPECT_FALSE(update_browser_entry(list, std::nullopt, secondary(1)));
    EXPECT_EQ(list, (std::vector<std::string>{secondary(1), my}));

    // With nothing to replace, an update neither reports an error nor adds the entry.
    std::vector<std::string> empty;
    EXPECT_FALSE(update_browser_entry(empty, std::nullopt, def));
    EXPECT_TRUE(empty.empty());

    // The default made secondary beside five others would be a sixth.
    std::vector<std::string> full{def};
    // Only the other entries count: five secondaries stand beside the default, so turning it into
    // one would make six.
    for (int n = 1; n <= 5; ++n) full.push_back(secondary(n));
    const auto sixth = update_browser_entry(full, 0, secondary(6));
    ASSERT_TRUE(sixth);
    EXPECT_EQ(sixth->message, "Error. Maximum number of Secondary Browsers is 5");
    EXPECT_EQ(full[0], def);
}

TEST(browser_list, the_list_goes_to_the_store_and_comes_back) {
    testing::temp_folder dir;
    settings_store settings(dir.file("dravik.ini"));
    // A leftover in slot 4 that the shorter list does not reach; writing must blank it, or it
    // would come back on the next read.
    settings.set("Startup", "External_Br_4", "stale  (Secondary)  (/stale)");
    // Given with the default last, yet read back with the default first, because it has a key of
    // its own outside the numbered ones.
    write_browser_list(settings, {my, def});
    EXPECT_EQ(settings.get("Startup", "External_Br_Default"), def);
    EXPECT_EQ(settings.get("Startup", "External_Br_1"), my);
    for (int n = 2; n <= 5; ++n) {
        EXPECT_TRUE(settings.contains("Startup", "External_Br_" + std::to_string(n))) << n;
        EXPECT_EQ(settings.get("Startup", "External_Br_" + std::to_string(n)), "") << n;
    }
    EXPECT_EQ(read_browser_list(settings), (std::vector<std::string>{def, my}));

    // A gap in the numbered values is passed over, and a value out of form is listed as it stands.
    settings.set("Startup", "External_Br_1", "");
    settings.set("Startup", "External_Br_3", "garbage");
    EXPECT_EQ(read_browser_list(settings), (std::vector<std::string>{def, "garbage"}));
}

}  // namespace
}  // namespace dravik
