/*
 * Checks saving edited options and restoring the defaults, on a copy of the program folder so that
 * real files can be changed. A session holds working copies of the options files; the preferences
 * are loaded with the session, while the tests load the other copies themselves and set the flag
 * that marks a page as shown. Saving writes the preferences and the copies of shown pages, and
 * runs reload callbacks. Problems come back as messages naming the file, and write_failed
 * separates a write that failed from a copy that never loaded.
 */
#include "options/options_session.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell/custom_tags.h"
#include "shell/menu_shortcuts.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;

// A copy of the shipped program folder, the reloads it was told to run, and the files' bytes
// as they were before.
struct options_session_fixture : ::testing::Test {
    testing::program_folder_copy program;
    std::vector<std::string> reloaded;
    // The callbacks are given by position: custom tags, styles, shortcuts, preferences. Each one
    // records its name, so the vector shows which reloads ran and in what order.
    options_reloads reloads{[this] { reloaded.push_back("custom tags"); }, [this] { reloaded.push_back("styles"); },
                            [this] { reloaded.push_back("shortcuts"); }, [this] { reloaded.push_back("preferences"); }};

    // The name is appended directly, so folder() has to end with a separator.
    std::string path(const char* name) const { return program.folder() + name; }
    std::string bytes(const char* name) const { return read_file_bytes(path(name)); }
    void write(const char* name, const std::string& text) const { program.home.write(name, text); }
    std::filesystem::file_time_type time(const char* name) const { return std::filesystem::last_write_time(path(name)); }
    // Sets the file's time an hour back, so that a rewrite shows as a changed time even where the
    // file system keeps coarse timestamps.
    void age(const char* name) const {
        std::filesystem::last_write_time(path(name), std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
};

TEST_F(options_session_fixture, save_with_only_the_editor_shown_writes_the_preferences_and_applies_both) {
    age(syntax_style_file_name);
    age(shortcut_file_name);
    const auto style_time = time(syntax_style_file_name);
    const auto shortcut_time = time(shortcut_file_name);
    options_session session(program.folder());
    ASSERT_TRUE(session.TEMP_EDITOR_PREF.loaded) << session.TEMP_EDITOR_PREF.error;
    session.TEMP_EDITOR_PREF.document.first_child().attribute("EDITBOX_GUTTER_BACKCOLOR").set_value("197121");

    const options_outcome outcome = session.save(reloads);
    // Calling front() on an empty vector would be undefined, but GoogleTest evaluates the streamed
    // text only when the check fails, and then there is a message to show.
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    EXPECT_NE(bytes(preference_file_name).find("EDITBOX_GUTTER_BACKCOLOR=\"197121\""), std::string::npos);
    EXPECT_EQ(bytes(preference_file_name).rfind("<EDITOR_PREF", 0), 0u) << "no declaration before the root";
    EXPECT_EQ(time(syntax_style_file_name), style_time);
    EXPECT_EQ(time(shortcut_file_name), shortcut_time);
    // No page flag was set, so the styles and shortcuts files keep their times, yet the shortcuts
    // are still read again along with the preferences.
    EXPECT_EQ(reloaded, (std::vector<std::string>{"shortcuts", "preferences"}));
}

TEST_F(options_session_fixture, save_writes_each_shown_page_in_order_and_reloads_after_it) {
    options_session session(program.folder());
    session.TEMP_XML_SHORTCUTS.load(path(shortcut_file_name));
    session.TEMP_CUSTOM_TAGS.load(path(custom_tags_file_name));
    session.TEMP_XML_COLOR.load(path(syntax_style_file_name));
    session.shortcuts_page_shown = session.custom_tags_page_shown = session.syntax_page_shown = true;
    // Each copy gets a mark of its own so the test sees whose copy went where.
    for (working_copy* copy : {&session.TEMP_XML_SHORTCUTS, &session.TEMP_CUSTOM_TAGS, &session.TEMP_XML_COLOR})
        copy->document.first_child().append_attribute("mark").set_value(copy == &session.TEMP_XML_COLOR ? "styles" : "x");

    const options_outcome outcome = session.save(reloads);
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    EXPECT_NE(bytes(syntax_style_file_name).find("mark=\"styles\""), std::string::npos);
    EXPECT_NE(bytes(shortcut_file_name).find("mark=\"x\""), std::string::npos);
    EXPECT_NE(bytes(custom_tags_file_name).find("mark=\"x\""), std::string::npos);
    // The order is set by save and not by the order in which the test loaded the copies, which
    // began with the shortcuts.
    EXPECT_EQ(reloaded, (std::vector<std::string>{"custom tags", "styles", "shortcuts", "preferences"}));
}

TEST_F(options_session_fixture, a_copy_that_did_not_load_is_never_written_and_is_named) {
    // The unclosed elements make the load fail. Writing such a copy would replace what the user
    // has on disk, which is why the bytes are compared after the save.
    write(syntax_style_file_name, "<syntaxcoloring><el>");
    const std::string malformed = bytes(syntax_style_file_name);
    options_session session(program.folder());
    session.TEMP_XML_COLOR.load(path(syntax_style_file_name));
    session.syntax_page_shown = true;
    // This edit shows that one unusable copy does not keep the preferences from being saved.
    session.TEMP_EDITOR_PREF.document.first_child().attribute("EDITBOX_BACKCOLOR").set_value("1");

    const options_outcome outcome = session.save(reloads);
    EXPECT_EQ(bytes(syntax_style_file_name), malformed);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_NE(outcome.messages[0].find(path(syntax_style_file_name)), std::string::npos) << outcome.messages[0];
    EXPECT_FALSE(outcome.write_failed) << "there is nothing the user could save again";
    EXPECT_NE(bytes(preference_file_name).find("EDITBOX_BACKCOLOR=\"1\""), std::string::npos);
    EXPECT_EQ(reloaded, (std::vector<std::string>{"shortcuts", "preferences"})) << "the styles are not read again";
}

TEST_F(options_session_fixture, a_missing_preference_file_is_not_created_empty) {
    // The file goes before the session is built, since the preferences are read at construction
    // and a later removal would leave a loaded copy.
    std::filesystem::remove(path(preference_file_name));
    options_session session(program.folder());
    EXPECT_FALSE(session.TEMP_EDITOR_PREF.loaded);
    const options_outcome outcome = session.save(reloads);
    EXPECT_FALSE(std::filesystem::exists(path(preference_file_name)));
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_NE(outcome.messages[0].find(path(preference_file_name)), std::string::npos);
}

TEST_F(options_session_fixture, a_read_only_preference_file_is_reported_and_left_as_it_was) {
    const std::string before = bytes(preference_file_name);
    options_session session(program.folder());
    session.TEMP_EDITOR_PREF.document.first_child().attribute("EDITBOX_BACKCOLOR").set_value("1");
    // The write bits go after the session has read the file, so the load succeeds and it is the
    // save that fails.
    ASSERT_EQ(chmod(path(preference_file_name).c_str(), 0444), 0);

    const options_outcome outcome = session.save(reloads);
    // Write permission comes back before the checks, because a failed ASSERT_EQ leaves the test at
    // once and would skip this line.
    chmod(path(preference_file_name).c_str(), 0644);
    EXPECT_TRUE(outcome.write_failed);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_NE(outcome.messages[0].find(path(preference_file_name)), std::string::npos) << outcome.messages[0];
    EXPECT_EQ(bytes(preference_file_name), before);
}

TEST_F(options_session_fixture, defaults_put_the_factory_files_in_place_and_leave_the_others) {
    // Both files are overwritten first, so that finding the factory bytes in them afterwards shows
    // that the restore put them there.
    write(preference_file_name, "<EDITOR_PREF EDITBOX_BACKCOLOR=\"1\"/>");
    write(shortcut_file_name, "<menu/>");
    const std::string styles = bytes(syntax_style_file_name);
    const std::string tags = bytes(custom_tags_file_name);

    const options_outcome outcome = restore_default_options(program.folder(), reloads);
    EXPECT_TRUE(outcome.messages.empty()) << outcome.messages.front();
    EXPECT_EQ(bytes(preference_file_name), bytes(factory_preference_file_name));
    EXPECT_EQ(bytes(shortcut_file_name), bytes(factory_shortcut_file_name));
    EXPECT_EQ(bytes(syntax_style_file_name), styles);
    EXPECT_EQ(bytes(custom_tags_file_name), tags);
    // The restore leaves the styles and custom tags files alone, so their reloads must not run.
    EXPECT_EQ(reloaded, (std::vector<std::string>{"shortcuts", "preferences"}));
}

TEST_F(options_session_fixture, defaults_without_a_factory_file_say_so_and_still_copy_the_other) {
    std::filesystem::remove(path(factory_preference_file_name));
    write(shortcut_file_name, "<menu/>");
    const std::string preferences = bytes(preference_file_name);

    const options_outcome outcome = restore_default_options(program.folder(), reloads);
    // Here the source of the copy is missing, and that counts as a failed write too. The message
    // names the factory file, and the preferences in use stay as they were instead of being
    // emptied.
    EXPECT_TRUE(outcome.write_failed);
    ASSERT_EQ(outcome.messages.size(), 1u);
    EXPECT_NE(outcome.messages[0].find(path(factory_preference_file_name)), std::string::npos);
    EXPECT_EQ(bytes(preference_file_name), preferences);
    EXPECT_EQ(bytes(shortcut_file_name), bytes(factory_shortcut_file_name));
}

}  // namespace
}  // namespace dravik
