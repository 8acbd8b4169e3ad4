#include "editor/undo_commands.h"

#include <gtest/gtest.h>

#include "document_fixture.h"

namespace dravik {
namespace {

struct undo_commands_test : testing::document_fixture {
    command_registry commands;

    void SetUp() override {
        document_fixture::SetUp();
        start();
        register_undo_commands(commands, *documents);
        new_document("<p>abc</p>");
        documents->shown_document()->modified_without_save = false;
    }
    // A command's change: replace, then record the step.
    void edit(text_range range, const std::string& inserted, const std::string& caption) {
        shown.set_selection(range);
        clsundo step{inserted, shown.selected_text(), static_cast<std::int32_t>(range.start), caption};
        shown.replace_selection(inserted);
        push_undo_record(*documents, step);
    }
    std::string item(const std::string& key) {
        const menu_item& entry = bars.SmartMenuXP1.at(bars.SmartMenuXP1.position_of(key));
        return entry.visible ? entry.caption : "-";
    }
};

TEST_F(undo_commands_test, the_undo_items_undo_as_many_steps_as_their_place) {
    edit({3, 3}, "x", "Keypress x");
    edit({4, 0}, "y", "Keypress y");
    edit({0, 0}, "<div>", "Insert Div");
    EXPECT_EQ(item("mnuundo1"), "Before Insert Div");
    EXPECT_EQ(item("mnuundo3"), "Before Keypress x");
    EXPECT_EQ(item("mnuundo4"), "-");

    commands.run("mnuundo2_click");
    EXPECT_EQ(shown.text(), "<p>x</p>");
    EXPECT_EQ(item("mnuundo1"), "Before Keypress x");
    EXPECT_EQ(item("mnuundo2"), "-");
    EXPECT_EQ(item("mnuredo"), "Redo Keypress y");

    commands.run("mnuundo5_click");
    EXPECT_EQ(shown.text(), "<p>abc</p>") << "three steps undone and nothing more";
    EXPECT_EQ(item("mnuundo1"), "-");

    commands.run("mnuredo_click");
    EXPECT_EQ(shown.text(), "<p>x</p>");
    EXPECT_EQ(item("mnuredo"), "Redo Keypress y");
    commands.run("mnuredo_click");
    commands.run("mnuredo_click");
    EXPECT_EQ(shown.text(), "<div><p>xy</p>");
    EXPECT_EQ(item("mnuredo"), "-");
}

TEST_F(undo_commands_test, undo_and_redo_mark_the_document_modified) {
    edit({3, 3}, "x", "Keypress x");
    documents->shown_document()->modified_without_save = false;
    commands.run("mnuundo1_click");
    EXPECT_TRUE(record(2).modified_without_save);
    documents->shown_document()->modified_without_save = false;
    commands.run("mnuredo_click");
    EXPECT_TRUE(record(2).modified_without_save);
}

TEST_F(undo_commands_test, a_stale_step_changes_nothing_and_leaves_an_empty_menu) {
    edit({3, 3}, "x", "Keypress x");
    shown.set_text("<p>rewritten</p>");  // a change that pushed no record
    commands.run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "<p>rewritten</p>");
    EXPECT_EQ(item("mnuundo1"), "-");
    EXPECT_EQ(item("mnuredo"), "-");
}

TEST_F(undo_commands_test, each_document_keeps_its_own_steps) {
    edit({3, 3}, "x", "In two");
    documents->ebtab_TabClick(1);
    EXPECT_EQ(item("mnuundo1"), "-");
    edit({0, 0}, "y", "In one");
    EXPECT_EQ(item("mnuundo1"), "Before In one");

    documents->ebtab_TabClick(2);
    EXPECT_EQ(item("mnuundo1"), "Before In two");
    EXPECT_EQ(item("mnuundo2"), "-");
    commands.run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "<p>abc</p>");
    documents->ebtab_TabClick(1);
    EXPECT_EQ(shown.text().substr(0, 1), "y") << "the other document is untouched";
    EXPECT_EQ(item("mnuredo"), "-");
}

TEST_F(undo_commands_test, the_recording_steps_around_no_change_record_a_step_that_changes_nothing) {
    std::vector<std::string> macro;
    bool recording = false;
    documents->hooks().macro_recording = [&recording] { return recording; };
    documents->hooks().take_macro_snapshot = [&macro](const std::string& caption) { macro.push_back(caption); };
    documents->hooks().record_macro_step = [&macro] { macro.push_back("step"); };

    shown.set_selection({3, 3});
    commands.run("mddnuundo_click");
    EXPECT_TRUE(macro.empty());
    ASSERT_EQ(record(2).UNDOSTACK.size(), 1u);
    EXPECT_EQ(record(2).UNDOSTACK[0], (clsundo{"", "", 3, "mddnuundo"}));
    EXPECT_EQ(item("mnuundo1"), "Before mddnuundo");

    commands.run("mnuundo1_click");
    EXPECT_EQ(shown.text(), "<p>abc</p>") << "undoing it puts no copy of the selection in";
    EXPECT_FALSE(record(2).modified_without_save);

    recording = true;
    commands.run("mddnuundo_click");
    EXPECT_EQ(macro, (std::vector<std::string>{"mddnuundo", "step"}));
    EXPECT_TRUE(record(2).REDOSTACK.empty()) << "a new step clears the redo stack";
}

TEST_F(undo_commands_test, nothing_is_recorded_or_undone_without_a_document) {
    documents->close_all_documents(true);
    commands.run("mddnuundo_click");
    commands.run("mnuundo1_click");
    commands.run("mnuredo_click");
    EXPECT_EQ(shown.text(), "");
    EXPECT_EQ(item("mnuundo1"), "-") << "the items stay as the last document left them";
}

}  // namespace
}  // namespace dravik
