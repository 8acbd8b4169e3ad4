#include "editor/search_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_prompts.h"

namespace dravik {
namespace {

// A find dialog without a window: it keeps what the commands set and notes what they ran. Its
// Find searches nothing; it takes the search box's text as the last search, as the real one does.
class find_dialog_stand_in : public find_query_dialog {
public:
    bool loaded = false;
    bool show_replace = false;
    std::string query;      // PREVIOUS_QUERY
    std::string scope = "All Open Documents";
    std::string direction = "All";
    std::string search_box;
    bool first_match = false;
    std::vector<std::string> log;
    std::string typed_on_show;  // what the user searches for when the dialog is shown

    // Only the first call leaves an entry, so an expected log holds one "load" however often the
    // dialog is shown.
    void load() override {
        if (!loaded) log.push_back("load");
        loaded = true;
    }
    // Plays the user typing and pressing Find at once: by the time it returns the search has run
    // and `query` is set for a later find next.
    void show_modal() override {
        load();
        log.push_back(show_replace ? "show replace" : "show find");
        search_box = typed_on_show;
        find_next_Click();
    }
    void set_show_replace(bool wanted) override { show_replace = wanted; }
    std::string previous_query() const override { return query; }
    void select_current_document() override { scope = "Current Document"; }
    void set_direction(const std::string& d) override { direction = d; }
    void set_search_text(const std::string& text) override { search_box = text; }
    void set_go_to_first_match(bool ticked) override { first_match = ticked; }
    void find_next_Click() override {
        query = search_box;
        log.push_back("find " + search_box + " in " + scope + ", " + direction + (first_match ? ", first match" : ""));
        // Emptied so that a find next must fill the box again; text left over from the last search
        // would hide a missing set_search_text().
        search_box.clear();
    }
};

struct search_commands_test : ::testing::Test {
    find_dialog_stand_in dialog;
    command_registry commands;
    scripted_prompts asker;
    void SetUp() override {
        register_search_commands(commands, [this] { return &dialog; }, asker);
    }
};

// The dialog is loaded, but its previous query is empty, so no search follows and the dialog's
// settings keep their initial values.
TEST_F(search_commands_test, find_next_before_any_search_does_nothing) {
    commands.run("mnueditfindnext_click");
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"load"}));
    EXPECT_EQ(dialog.scope, "All Open Documents");
    EXPECT_EQ(dialog.direction, "All");
    EXPECT_FALSE(dialog.first_match);
}

TEST_F(search_commands_test, find_next_repeats_the_last_search_forward_in_the_shown_document) {
    dialog.typed_on_show = "div";
    commands.run("mnufind_click");
    EXPECT_FALSE(dialog.show_replace);
    // The second press starts from an empty box again, so "div" has to come from previous_query()
    // both times.
    commands.run("mnueditfindnext_click");
    commands.run("mnueditfindnext_click");
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"load", "show find", "find div in All Open Documents, All",
                                                    "find div in Current Document, Down, first match",
                                                    "find div in Current Document, Down, first match"}));
}

TEST_F(search_commands_test, find_and_replace_open_the_same_dialog_with_their_flag) {
    dialog.typed_on_show = "p";
    commands.run("mnueditreplace_click");
    EXPECT_TRUE(dialog.show_replace);
    // Run after replace, so the flag left true has to be set back to false.
    commands.run("mnufind_click");
    EXPECT_FALSE(dialog.show_replace);
    EXPECT_EQ(dialog.log, (std::vector<std::string>{"load", "show replace", "find p in All Open Documents, All", "show find",
                                                    "find p in All Open Documents, All"}));
}

TEST(search_commands, without_a_find_dialog_the_commands_say_it_is_not_there_yet) {
    command_registry commands;
    scripted_prompts asker;
    register_search_commands(commands, [] { return nullptr; }, asker);
    const std::pair<const char*, const char*> cases[] = {{"mnufind_click", "\"Find\" is not available yet."},
                                                         {"mnueditreplace_click", "\"Replace\" is not available yet."},
                                                         {"mnueditfindnext_click", "\"Find Next\" is not available yet."}};
    for (auto [name, told] : cases) {
        // The answer is queued before the command runs, since the message is asked and answered
        // inside run().
        asker.answer_message(message_answer::ok);
        EXPECT_NO_THROW(commands.run(name)) << name;
        EXPECT_EQ(asker.asked().back().text, told);
        EXPECT_EQ(asker.asked().back().icon, message_icon::information);
    }
    // Three commands, three messages: none of them asks twice.
    EXPECT_EQ(asker.asked().size(), 3u);
}

}  // namespace
}  // namespace dravik
