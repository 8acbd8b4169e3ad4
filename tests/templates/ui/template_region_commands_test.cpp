// The template commands on a shown document: the name prompt, the markers and their undo steps,
// removal, repeat entries and the checker's highlight, with the macro recorder's steps.
#include "templates/ui/template_region_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "editor/document_fixture.h"
#include "editor/undo_commands.h"
#include "support/named_case.h"
#include "shared/text_highlight.h"
#include "templates/instance_rebuild.h"
#include "templates/template_fixtures.h"
#include "templates/ui/templ_ins_editable.h"

namespace dravik {
namespace {

using namespace dravik::testing;

// How the test answers the name prompt once it shows.
enum class prompt_action { ok, cancel, close_box };

// Drives the commands by name through the registry, as a menu would, and watches the text, the
// undo stack, the redraw lock and the macro steps. The member templates is declared last and so
// destroyed first, while the registry, the lock and the owner window it was given still exist.
struct template_region_commands_test : document_fixture {
    QWidget owner;
    hand_over_values hand_over;
    editor_switches switches;
    std::vector<std::string> redraw_calls;
    // The lock calls back with a window when it is taken and with null when it is released, which
    // the log turns into two words whose order can be checked.
    window_update_lock redraw{[this](QObject* window) { redraw_calls.push_back(window ? "lock" : "unlock"); }};
    command_registry commands;
    std::vector<std::string> macro_steps;
    bool prompt_seen_locked = false;
    std::unique_ptr<template_region_commands> templates;

    void SetUp() override {
        document_fixture::SetUp();
        // Recording is reported as on, so each command under test leaves its snapshot and its step
        // in macro_steps.
        hooks.macro_recording = [] { return true; };
        hooks.take_macro_snapshot = [this](const std::string& caption) { macro_steps.push_back("snapshot " + caption); };
        hooks.record_macro_step = [this] { macro_steps.push_back("step"); };
        start();
        // The region commands insert their markers only when the editor has the focus. One of the
        // cases further down switches this off to show the difference.
        switches.editor_has_focus = true;
        templates = std::make_unique<template_region_commands>(
            template_region_services{&owner, *documents, ui, hand_over, switches, redraw, [] { return dialog_look{}; }},
            commands);
    }

    void show_text(const std::string& text, text_range selection) {
        // The text goes in first, because the selection counts positions in the new text.
        shown.set_text(text);
        shown.set_selection(selection);
    }
    std::string text() const { return std::string(shown.text()); }

    // Answers the prompt, typing each of `names` in turn and pressing OK (the last one ends it).
    void answer_prompt(prompt_action action, std::vector<std::string> names = {}) {
        // Must be called before the command is run. The command does not return until the prompt
        // has closed, so the timer is set beforehand and fires inside the prompt's own event loop.
        // By then the prompt exists as a child of owner and can be found there.
        QTimer::singleShot(0, [this, action, names] {
            auto* prompt = owner.findChild<templ_ins_editable*>();
            ASSERT_NE(prompt, nullptr);
            ASSERT_TRUE(prompt->isVisible());
            EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Insert Editable Template Region"));
            // Read while the prompt is still up; after the command returns the lock has been
            // released and could no longer be seen.
            prompt_seen_locked = redraw.locked();
            if (action == prompt_action::close_box) {
                prompt->close();
                return;
            }
            if (action == prompt_action::cancel) {
                prompt->findChild<QPushButton*>(QStringLiteral("cmdcancel"))->click();
                return;
            }
            // A refused name leaves the prompt open, so the next turn types over it in the same
            // field. An accepted name closes it and must therefore come last.
            for (const std::string& name : names) {
                prompt->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QString::fromStdString(name));
                prompt->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
            }
        });
    }
    void undo() { undo_last_actions(*documents, 1); }
    // The newest record is at the back. The stack must not be empty when this is called.
    const clsundo& last_record() const { return documents->shown_document()->UNDOSTACK.back(); }
};

const std::string editable_main_begin = "<!--#template#editable#begin#Main#-->";
const std::string editable_main_end = "<!--#template#editable#end#Main#-->";

TEST_F(template_region_commands_test, marks_the_selection_as_an_editable_region_and_undo_gives_it_back) {
    // A selection is a start and a length: 10 skips the ten digits and 5 covers Hello.
    show_text("0123456789Hello", {10, 5});
    answer_prompt(prompt_action::ok, {"Main"});
    commands.run("mnuedittempl_click");
    EXPECT_EQ(text(), "0123456789" + editable_main_begin + "Hello" + editable_main_end);
    // The caret ends behind the end marker, which here is the end of the text, with nothing
    // selected.
    EXPECT_EQ(shown.selection(), (text_range{shown.length(), 0}));
    // The record holds the new text, the text it replaced, the position and the caption. Undo can
    // put Hello back at 10 from these alone.
    EXPECT_EQ(last_record(), (clsundo{editable_main_begin + "Hello" + editable_main_end, "Hello", 10,
                                      "Insert Editable Template region"}));
    EXPECT_TRUE(prompt_seen_locked) << "the redrawing is locked while the prompt is up";
    EXPECT_EQ(redraw_calls, (std::vector<std::string>{"lock", "unlock"}));
    EXPECT_EQ(macro_steps, (std::vector<std::string>{"snapshot Insert Editable Template region", "step"}));
    undo();
    EXPECT_EQ(text(), "0123456789Hello");
}

TEST_F(template_region_commands_test, an_empty_selection_puts_the_caret_between_the_optional_markers) {
    show_text("<p></p>", {3, 0});
    answer_prompt(prompt_action::ok, {"Side"});
    commands.run("mnuopttempl_click");
    const std::string begin = "<!--#template#optional#begin#Side#-->";
    EXPECT_EQ(text(), "<p>" + begin + "<!--#template#optional#end#Side#--></p>");
    // The caret goes behind the three characters of the opening tag and the 37 of the begin
    // marker, at 40, so that typing lands inside the new region.
    EXPECT_EQ(shown.selection(), (text_range{3 + begin.size(), 0}));
    // This command's caption is its bare menu name, unlike the worded captions of the others, and
    // the undo menu shows it in the same form.
    EXPECT_EQ(last_record().comcaption, "mnuopttempl");
    EXPECT_EQ(bars.SmartMenuXP1.at(bars.SmartMenuXP1.position_of("mnuundo1")).caption, "Before mnuopttempl");
    undo();
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(template_region_commands_test, the_markers_go_around_the_selection_as_it_stands_when_the_prompt_closes) {
    show_text("<p>one two</p>", {3, 3});
    // Set before the timer that answers, so it runs first: the selection moves from "one" at 3 to
    // "two" at 7 while the prompt is still up. A command that had kept the selection from before
    // the prompt would mark "one".
    QTimer::singleShot(0, [this] { shown.set_selection({7, 3}); });
    answer_prompt(prompt_action::ok, {"Main"});
    commands.run("mnuedittempl_click");
    EXPECT_EQ(text(), "<p>one " + editable_main_begin + "two" + editable_main_end + "</p>");
    undo();
    EXPECT_EQ(text(), "<p>one two</p>");
}

TEST_F(template_region_commands_test, a_name_is_used_as_typed_after_refused_ones) {
    show_text("x", {0, 1});
    // One answer for each refused name, the empty one and the one with a #, the character that
    // separates the parts of a marker. The third name is taken with its space and asks nothing.
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    answer_prompt(prompt_action::ok, {"", "a#b", "My Region"});
    commands.run("mnureptempl_click");
    EXPECT_EQ(text(), "<!--#template#repeated#begin#My Region#-->x<!--#template#repeated#end#My Region#-->");
    ASSERT_EQ(ui.asked().size(), 2u);
    for (const asked_prompt& asked : ui.asked()) {
        EXPECT_EQ(asked.text, "You must choose a valid name");
        EXPECT_EQ(asked.icon, message_icon::none);
    }
    EXPECT_EQ(last_record().comcaption, "Insert Repeated Region");
}

// One way for the region command to end without inserting. The typed text is used only when the
// action is ok.
struct no_insert_case {
    std::string name;
    prompt_action action;
    std::string typed;
    bool design_view_focused;
};

// Gives the parameterised test the whole fixture under a name of its own, as the plain tests
// already use the fixture's name and the two kinds can't share one.
class region_command_without_insert : public template_region_commands_test,
                                      public ::testing::WithParamInterface<no_insert_case> {
};

TEST_P(region_command_without_insert, changes_nothing_and_still_records) {
    // If the command took this leftover for the prompt's answer, it would insert a region with
    // that name after a cancel.
    hand_over.dialog_answer = "#FF0000";  // what an earlier dialog left
    if (GetParam().design_view_focused) switches.editor_has_focus = false;
    show_text("0123456789Hello", {10, 5});
    answer_prompt(GetParam().action, {GetParam().typed});
    commands.run("mnuedittempl_click");
    EXPECT_EQ(text(), "0123456789Hello");
    ASSERT_EQ(documents->shown_document()->UNDOSTACK.size(), 1u);
    // The record has no new and no old text, just the position 10 and the caption. Undoing it uses
    // up one step and changes nothing.
    EXPECT_EQ(last_record(), (clsundo{"", "", 10, "Insert Editable Template region"}));
    EXPECT_EQ(macro_steps, (std::vector<std::string>{"snapshot Insert Editable Template region", "step"}));
    undo();
    EXPECT_EQ(text(), "0123456789Hello");
}

// Cancel, the word CANCEL confirmed with OK, and the close box come to the same result. The last
// case confirms a valid name, so there it is the missing editor focus alone that stops the
// insertion.
INSTANTIATE_TEST_SUITE_P(
    template_region_commands_test, region_command_without_insert,
    ::testing::Values(no_insert_case{"cancel", prompt_action::cancel, "", false},
                      no_insert_case{"typed_cancel", prompt_action::ok, "CANCEL", false},
                      no_insert_case{"close_box", prompt_action::close_box, "", false},
                      no_insert_case{"design_view_had_the_focus", prompt_action::ok, "Main", true}),
    testing::case_name());

// The letters A, B and C lie before, in and after the editable region, so the result shows that
// only the markers go. The plain comment in front is not a template marker and has to stay; it is
// 13 characters long.
const std::string instance_page =
    "<!-- note --><!--#instance#begin#C:\\t.html#-->A<!--#instance#editable#begin#x#-->B"
    "<!--#instance#editable#end#x#-->C<!--#instance#end#C:\\t.html#-->";

TEST_F(template_region_commands_test, remove_from_template_is_one_replacement_that_undo_reverts) {
    show_text(instance_page, {40, 0});
    // Gives the 13 characters of the leading comment a style of their own. Replacing the whole
    // text would lose it, so the check after the command shows that the replacement starts no
    // earlier than the first marker.
    shown.set_style({0, 13}, 7);
    commands.run("mnuremtempl_click");
    EXPECT_EQ(text(), "<!-- note -->ABC");
    EXPECT_EQ(shown.selection(), (text_range{0, 0}));
    EXPECT_EQ(shown.styles_in({0, 13}), std::vector<style_number>(13, 7)) << "colours before the first marker stay";
    EXPECT_EQ(last_record().comcaption, "Remove from Template");
    EXPECT_EQ(macro_steps, (std::vector<std::string>{"snapshot Remove from Template", "step"}));
    // A single undo brings back four markers, which works only if their removal was recorded as
    // one step.
    undo();
    EXPECT_EQ(text(), instance_page);
}

TEST_F(template_region_commands_test, remove_from_template_stopped_by_an_unclosed_marker_keeps_one_undo_step) {
    // A complete region followed by a marker that has no end. The first can be removed; the second
    // stops the command.
    const std::string page = "<p>" + editable("A", "x", in_template) + "</p><!--#template#";
    show_text(page, {0, 0});
    ui.answer_message(message_answer::ok);
    commands.run("mnuremtempl_click");
    // What was removed before the error stays removed, and the unclosed marker is left in the
    // text.
    EXPECT_EQ(text(), "<p>x</p><!--#template#");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Error while removing template syntax");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::error);
    EXPECT_EQ(macro_steps, (std::vector<std::string>{"snapshot Remove from Template", "step"}));
    // The partial removal is a single step, so one undo restores the complete page.
    undo();
    EXPECT_EQ(text(), page);
}

TEST_F(template_region_commands_test, remove_from_template_without_markers_pushes_an_empty_step) {
    show_text("<p>plain</p>", {4, 0});
    commands.run("mnuremtempl_click");
    EXPECT_EQ(text(), "<p>plain</p>");
    // With nothing to remove a record is pushed all the same, empty and at the caret position 4,
    // so one undo after this command reverts nothing earlier.
    EXPECT_EQ(last_record(), (clsundo{"", "", 4, "Remove from Template"}));
}

// A repeated region R with exactly one entry, on lines of its own. Copying that entry once must
// give a count of two.
const std::string rows_page = "<!--#instance#begin#P#--><!--#instance#repeated#begin#R#-->\r\n" +
                              std::string(entry_begin) + "\r\nrow" + std::string(entry_end) +
                              "\r\n<!--#instance#repeated#end#R#--><!--#instance#end#P#-->";

TEST_F(template_region_commands_test, a_repeat_entry_copy_goes_after_the_entry_and_undo_removes_exactly_it) {
    // One past the start of "row" puts the caret inside the entry, which the command needs in
    // order to know what to copy.
    const std::size_t caret = rows_page.find("row") + 1;
    show_text(rows_page, {caret, 0});
    // The command shows a box with the number of the placement before it inserts, here 3, and that
    // box needs an answer too.
    ui.answer_message(message_answer::ok);
    commands.run("mnurepentryafter_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "3");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::none);
    EXPECT_EQ(count_instance_repeat_entries(text(), "R"), 2);
    // The copy goes in behind the entry with the caret, so the caret's position does not shift.
    EXPECT_EQ(shown.selection(), (text_range{caret, 0}));
    EXPECT_EQ(last_record().comcaption, "Insert Repeated Entry");
    EXPECT_EQ(macro_steps, (std::vector<std::string>{"snapshot Insert Repeated Entry", "step"}));
    undo();
    EXPECT_EQ(text(), rows_page);
}

TEST_F(template_region_commands_test, every_placement_is_reachable_by_name) {
    for (const char* name : {"mnurepentrybefore_click", "mnurepentrybegining_click", "mnurepentryend_click"}) {
        // Text and caret are set again on each turn, since the previous command may have moved the
        // caret. Each turn also uses up one queued answer for the number box.
        show_text(rows_page, {rows_page.find("row") + 1, 0});
        ui.answer_message(message_answer::ok);
        commands.run(name);
        EXPECT_EQ(count_instance_repeat_entries(text(), "R"), 2) << name;
        undo();
        EXPECT_EQ(text(), rows_page) << name;
    }
}

TEST_F(template_region_commands_test, outside_an_entry_the_kind_box_then_the_error_and_no_step) {
    // Position 10 is within the instance marker at the start of the page, before any entry.
    show_text(rows_page, {10, 0});
    // Two answers, as the number box comes up before the command finds that the caret is in no
    // entry.
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    commands.run("mnurepentryend_click");
    ASSERT_EQ(ui.asked().size(), 2u);
    EXPECT_EQ(ui.asked()[0].text, "4");
    EXPECT_EQ(ui.asked()[1].text, "Error. Not within a repeated entry. Choose another selection.");
    EXPECT_EQ(ui.asked()[1].icon, message_icon::error);
    EXPECT_EQ(text(), rows_page);
    // Nothing was changed, so no undo record is left. The macro still gets its snapshot and step,
    // as the next check shows.
    EXPECT_TRUE(documents->shown_document()->UNDOSTACK.empty());
    EXPECT_EQ(macro_steps, (std::vector<std::string>{"snapshot Insert Repeated Entry", "step"}));
}

TEST_F(template_region_commands_test, the_checker_highlights_the_faulty_marker_and_names_the_fault) {
    // The accented letter takes two bytes in UTF-8, so the marker starts at byte 6 but at
    // character 5. A highlight counted in characters would be one place off. The marker is at
    // fault because no instance begin marker comes before it.
    const std::string page = "caf\xC3\xA9 <!--#instance#editable#begin#A#-->x";
    show_text(page, {2, 0});
    ui.answer_message(message_answer::ok);
    commands.run("mnuchecktemplsyntax_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Syntax Error. Instance region tags must be inside the instance begin tag");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::error);
    const std::size_t marker = page.find("<!--");
    // The search starts behind the four opening characters, and adding 3 takes in the closing
    // ones. The marker runs from 6 up to, but not including, 40.
    const std::size_t marker_end = page.find("-->", marker + 4) + 3;
    // The four checks look at both sides of each edge: 5 and 40 must be plain, 6 and 39
    // highlighted.
    EXPECT_EQ(shown.range_background_at(marker - 1), std::nullopt);
    EXPECT_EQ(shown.range_background_at(marker), highlight_back_colour);
    EXPECT_EQ(shown.range_background_at(marker_end - 1), highlight_back_colour);
    EXPECT_EQ(shown.range_background_at(marker_end), std::nullopt);
    // The highlight is a background of its own and not a selection, so the caret stays at 2. The
    // text and the undo stack are untouched as well.
    EXPECT_EQ(shown.selection(), (text_range{2, 0}));
    EXPECT_EQ(text(), page);
    EXPECT_TRUE(documents->shown_document()->UNDOSTACK.empty());
    EXPECT_EQ(macro_steps, (std::vector<std::string>{"snapshot Check Template Syntax", "step"}));
}

TEST_F(template_region_commands_test, the_checker_on_a_page_made_from_no_template_says_so) {
    show_text("<p>x</p>", {0, 0});
    ui.answer_message(message_answer::ok);
    commands.run("mnuchecktemplsyntax_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "This page is not made from a template.");
    // A page without instance markers is not treated as an error: the box has no icon and nothing
    // is highlighted.
    EXPECT_EQ(ui.asked()[0].icon, message_icon::none);
    EXPECT_EQ(shown.range_background_at(0), std::nullopt);
}

}  // namespace
}  // namespace dravik
