// The macro commands over the real code editor, its key handling, documents and undo stacks, and
// the Edit menu's commands: recording typed keys and commands, replaying them, the macro files and
// the Macro Editor.
#include "templates/ui/macro_commands.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "editor/ui/document_area.h"
#include "editor/ui/edit_menu_commands.h"
#include "editor/ui/editbox_handling.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shared/text_files.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"
#include "templates/macro_file.h"

namespace dravik {
namespace {

// Drives macro recording, replay, the macro files and the Macro Editor through the same command
// names the menus use. The fixture builds the document area, key handling, edit commands and macro
// commands over one command registry, so a command run by name works on the real editor. Recorded
// steps live in the recorder, which the tests read, and also fill directly when only the replay or
// the files matter. Dialogs are answered from a script, so an answer has to be queued before the
// command or click that asks for it.
constexpr const char* macro_filter = "Dravik Excellent Velmora Macro Files (*.dvkm)|*.dvkm";

// The members are declared in order of dependence, and the constructor body builds the parts that
// need a filled menu or a finished area. The leading colons pick GoogleTest's namespace, since
// dravik has a testing of its own.
class macro_commands_test : public ::testing::Test {
protected:
    // The order matters: the menus are filled before the area receives them, the key handling is
    // built on the area, and the macro commands take the area's editor and documents together with
    // the handling's hooks.
    macro_commands_test() {
        build_menus(bars, folder.path());
        area = std::make_unique<document_area>(&window, bars, prompts, std::string(DRAVIK_PROGRAM_DATA) + "/", commands);
        handling = std::make_unique<editbox_handling>(*area, *tags, prompts, window);
        const auto look = [] { return dialog_look{}; };
        edit = std::make_unique<edit_menu_commands>(
            edit_menu_services{&window, area->documents(), prompts, look, [this] { editor().setFocus(); },
                               [] { return nullptr; }},
            commands);
        macros = std::make_unique<macro_commands>(
            macro_services{&window, &area->editor(), area->documents(), handling->hooks(), editdialog, prompts, look},
            commands);
        area->setGeometry(0, 0, 600, 400);
        window.resize(620, 440);
        window.show();
        // Takes the place of asking which document to create. It reads next_text at the moment of
        // the call, not when the hook is set, so one hook serves each later call of open().
        area->documents().hooks().new_document_chooser = [this] { return std::optional<std::string>(next_text); };
        area->documents().new_untitled_document();
    }
    // The macro commands were given the address of the area's editor, so they go before the area.
    // The area in turn goes while the window it was built on still exists.
    ~macro_commands_test() override {
        macros.reset();
        area.reset();
    }

    // A new document holding `text`, caret at `caret`.
    void open(const std::string& text, std::size_t caret = 0) {
        // Has to be set before the command runs, because the chooser hook reads it during the
        // command.
        next_text = text;
        commands.run("mnunew_click");
        editor().set_selection({caret, 0});
    }
    // Selects the first occurrence only. With "abcxyz" in the editor, select("xyz") gives start 3
    // and length 3. A failed ASSERT here leaves this helper but not the test that called it.
    void select(std::string_view part) {
        const std::size_t at = editor().text().find(part);
        ASSERT_NE(at, std::string_view::npos) << part;
        editor().set_selection({at, part.size()});
    }
    code_editor& editor() { return area->editor(); }
    // Returns a reference, so assigning to recorder().steps() replaces the recorded macro without
    // typing anything.
    macro_recorder& recorder() { return macros->recorder(); }
    void run(const char* command) { commands.run(command); }
    // The Macro Editor's list, one caption per row.
    std::vector<std::string> listed() {
        // The Macro Editor must be open, since macro_editor() is null once the window has been
        // closed and destroyed. The tests run mnucomstop_click first to open it.
        std::vector<std::string> rows;
        QListWidget& list = macros->macro_editor()->lstmacro();
        for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i)->text().toStdString());
        return rows;
    }
    void click(const char* button) {
        QPushButton* found = macros->macro_editor()->findChild<QPushButton*>(QLatin1String(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    }
    // An unreadable file gives "(none)" and not an empty string, so a missing file cannot pass for
    // an empty one.
    std::string file_bytes(const std::string& path) {
        const file_read_result file = read_whole_file(path);
        return file.ok ? file.bytes : "(none)";
    }

    testing::temp_folder folder;
    menu_bars bars;
    scripted_prompts prompts;
    command_registry commands;
    // Built from prompts, so it must stay declared after it. The macro commands share this one
    // dialog object, and its title and file name last from one use to the next.
    common_file_dialog editdialog{prompts};
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    QWidget window;
    std::unique_ptr<document_area> area;
    std::unique_ptr<editbox_handling> handling;
    std::unique_ptr<edit_menu_commands> edit;
    std::unique_ptr<macro_commands> macros;
    std::string next_text;
};

TEST_F(macro_commands_test, typed_keys_and_commands_are_recorded_and_stop_lists_them_once) {
    open("xyz");
    run("mnucomrecord_click");
    // Keys typed one after another gather in a single Keypress step, each as "|||" and its code:
    // "abc" becomes "|||97|||98|||99". A command in between ends the run, so the later "d" starts
    // a step of its own.
    QTest::keyClicks(&editor(), "abc");
    select("xyz");
    run("mnueditclear_click");
    QTest::keyClicks(&editor(), "d");
    run("mnueditcopy_click");
    // The three lists run in parallel, with the same index meaning the same step. Setting the
    // selection from code leaves no step behind; only the keys and the two commands do.
    EXPECT_EQ(recorder().steps(), (macro_steps{{"Keypress", "Clear", "Keypress", "Copy"},
                                               {"|||97|||98|||99", "", "|||100", ""},
                                               {0, 0, 0, 0}}));

    run("mnucomstop_click");
    ASSERT_NE(macros->macro_editor(), nullptr);
    EXPECT_TRUE(macros->macro_editor()->isVisible());
    EXPECT_EQ(macros->macro_editor()->windowTitle(), QStringLiteral("Macro Editor"));
    QTest::keyClicks(&editor(), "e");
    EXPECT_EQ(recorder().step_count(), 4u) << "stopped";
    // A second stop with the window already open must refill the list. Appending would show eight
    // rows for four steps.
    run("mnucomstop_click");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Keypress", "Clear", "Keypress", "Copy"})) << "each step once";

    run("mnucomrecord_click");
    EXPECT_EQ(recorder().steps(), macro_steps{}) << "a new recording starts empty";
    QTest::keyClicks(&editor(), "f");
    EXPECT_EQ(recorder().steps(), (macro_steps{{"Keypress"}, {"|||102"}, {0}}));
}

TEST_F(macro_commands_test, enter_on_an_indented_line_and_other_characters_are_logged_by_code_point) {
    open("\tx", 2);
    run("mnucomrecord_click");
    // Return is logged as 13 alone, although the editor put in a line break and a copy of the tab.
    // The log holds the key pressed, not the text that resulted.
    QTest::keyClick(&editor(), Qt::Key_Return);
    EXPECT_EQ(editor().text(), "\tx\r\n\t") << "the indented break went in";
    QTest::keyClick(&editor(), Qt::Key_Tab);
    QTest::keyClick(&editor(), Qt::Key_Backspace);
    // The event carries its text explicitly. The character is two bytes in UTF-8 but one code
    // point, U+00E9, so a single 233 is logged.
    QTest::sendKeyEvent(QTest::Click, &editor(), Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"), Qt::NoModifier);
    EXPECT_EQ(recorder().macro_pasted_strings, std::vector<std::string>{"|||13|||9|||8|||233"});
}

TEST_F(macro_commands_test, replay_clears_the_selection_of_the_moment_and_types_each_character) {
    open("keep this and that");
    // The codes stand for + { % ~, an accented e, Return, ( and ^ in that order. The Clear step
    // stores no text of its own: it removes whatever is selected when the replay runs, here
    // "this", and the keys go in at that spot.
    recorder().steps() = {{"Clear", "Keypress"}, {"", "|||43|||123|||37|||126|||233|||13|||40|||94"}, {0, 0}};
    select("this");
    run("mnucomplay_click");
    EXPECT_EQ(editor().text(), "keep +{%~\xC3\xA9\r\n(^ and that");

    // The Clear step alone, replayed over another selection, is undone by one Undo "Clear".
    open("one two three");
    recorder().steps() = {{"Clear"}, {""}, {0}};
    select("three");
    run("mnucomplay_click");
    EXPECT_EQ(editor().text(), "one two ");
    EXPECT_EQ(area->documents().shown_document()->UNDOSTACK.back().comcaption, "Clear");
    run("mnuundo1_click");
    EXPECT_EQ(editor().text(), "one two three");
}

TEST_F(macro_commands_test, replaying_while_recording_logs_the_keys_again) {
    open("");
    run("mnucomrecord_click");
    QTest::keyClicks(&editor(), "ab");
    // The replayed keys join the step that is being replayed, which grows from two codes to four.
    // The text still ends as "abab", so the replay types the two characters recorded before it
    // began and does not chase its own additions.
    run("mnucomplay_click");
    EXPECT_EQ(editor().text(), "abab");
    EXPECT_EQ(recorder().macro_pasted_strings, std::vector<std::string>{"|||97|||98|||97|||98"});
}

TEST_F(macro_commands_test, a_bad_step_stops_the_replay_and_is_told) {
    open("");
    // The third list takes numbers or strings, and the string "x" where step 2 needs a number
    // makes that step fail. Step 1 has pasted by then and stays in the text; step 3 is not
    // reached.
    recorder().steps() = {{"Paste", "Paste", "Paste"}, {"A", "B", "C"}, {0, std::string("x"), 0}};
    EXPECT_THROW(run("mnucomplay_click"), macro_replay_error) << "the command leaves the telling to its caller";
    EXPECT_EQ(editor().text(), "A");

    run("mnucomstop_click");
    prompts.answer_message(message_answer::ok);
    // The button runs the same replay but turns the exception into a message. Step 1 pastes again
    // before step 2 fails, hence "AA", and the message counts steps from 1.
    click("cmdplay");
    EXPECT_EQ(editor().text(), "AA");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Error while playing the macro, step 2.");
    EXPECT_TRUE(macros->macro_editor()->isVisible()) << "the program goes on";

    // An empty macro replays nothing.
    recorder().clear_macro();
    run("mnucomplay_click");
    EXPECT_EQ(editor().text(), "AA");
    EXPECT_EQ(prompts.asked().size(), 1u);
}

TEST_F(macro_commands_test, remove_action_removes_the_selected_step_everywhere) {
    open("");
    // Each list holds different values at each index, so removing the wrong entry from just one of
    // them would show.
    recorder().steps() = {{"a", "b", "c", "d"}, {"1", "2", "3", "4"}, {1, 2, 3, 4}};
    run("mnucomstop_click");
    click("cmddelete");
    EXPECT_EQ(recorder().step_count(), 4u) << "nothing selected";
    EXPECT_EQ(listed().size(), 4u);

    // Rows count from 0, so this is the third step, "c".
    macros->macro_editor()->lstmacro().setCurrentRow(2);
    click("cmddelete");
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "d"}));
    EXPECT_EQ(recorder().steps(), (macro_steps{{"a", "b", "d"}, {"1", "2", "4"}, {1, 2, 4}}));

    click("cmdclose");
    QApplication::processEvents();
    // Qt does not count on processEvents to deliver deferred deletions, so they are sent
    // explicitly before the test looks for the window to be gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(macros->macro_editor(), nullptr) << "closing destroys the window";
    EXPECT_EQ(recorder().step_count(), 3u) << "the macro stays";
}

TEST_F(macro_commands_test, save_as_and_open_go_through_the_file_dialog) {
    const std::string path = folder.path() + "steps.dvkm";
    recorder().steps() = {{"Clear", "Insert Font"}, {"", "a\r\nb"}, {0, 12}};
    // Left in the shared dialog as if by an earlier use. The save command must show both as they
    // are and not reset them.
    editdialog.title = "Kept title";
    editdialog.file_name = "kept name";
    prompts.answer_save(path);
    run("mnucomsaveas_click");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].detail, macro_filter);
    EXPECT_EQ(prompts.asked()[0].filter_index, 1);
    EXPECT_EQ(prompts.asked()[0].text, "Kept title");
    EXPECT_EQ(prompts.asked()[0].file_name, "kept name");
    EXPECT_EQ(file_bytes(path), macro_file_text(recorder()));

    // Open: the lists and the Macro Editor hold the file's steps, the earlier ones gone.
    recorder().steps() = {{"Old"}, {""}, {0}};
    run("mnucomstop_click");
    prompts.answer_open(path);
    run("mnucomopen_click");
    EXPECT_EQ(prompts.asked().back().file_name, path) << "the dialog starts where it was left";
    EXPECT_EQ(listed(), (std::vector<std::string>{"Clear", "Insert Font"}));
    // The line break inside the value comes back as it was, though the file keeps each value on
    // one line.
    EXPECT_EQ(recorder().macro_pasted_strings, (std::vector<std::string>{"", "a\r\nb"}));

    // Saved again under the same name after a change: the file holds the macro as it stands.
    recorder().remove_step(0);
    prompts.answer_save(path);
    run("mnucomsaveas_click");
    // The file has one section per list, a marker line followed by one line per step. The break in
    // "a\r\nb" is written as visible escapes to keep the value on its line, and the number has a
    // blank on either side.
    EXPECT_EQ(file_bytes(path),
              "###QRX_MACRO###COMMAND_NAME\r\nInsert Font\r\n###QRX_MACRO###PASTED_STRING_ESCAPED\r\na\\r\\nb\r\n"
              "###QRX_MACRO###SELSTART_CHANGE\r\n 12 \r\n");

    // Cancelled: no message, no file touched, nothing changed.
    const std::size_t asked = prompts.asked().size();
    prompts.answer_save(std::nullopt);
    run("mnucomsaveas_click");
    prompts.answer_open(std::nullopt);
    run("mnucomopen_click");
    EXPECT_EQ(prompts.asked().size(), asked + 2) << "only the two dialogs";
    EXPECT_EQ(recorder().step_count(), 1u);
    // The step was removed straight from the recorder, which does not refresh the list, and a
    // cancelled Open does not either. The list therefore still shows two rows while the macro
    // holds one step.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Clear", "Insert Font"})) << "the list as it was";
    EXPECT_EQ(editdialog.file_name, path);

    // A file without markers: an empty macro and an empty Macro Editor.
    const std::string plain = folder.write("plain.dvkm", "nothing here\r\n");
    prompts.answer_open(plain);
    run("mnucomopen_click");
    EXPECT_EQ(recorder().steps(), macro_steps{});
    EXPECT_TRUE(listed().empty());
}

TEST_F(macro_commands_test, a_failed_save_says_error_and_leaves_the_old_file_whole) {
    const std::string path = folder.write("locked.dvkm", "old contents");
    // Replaces all permission bits, leaving the owner read access alone, so that the save meets a
    // file it may not write.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    recorder().steps() = {{"Clear"}, {""}, {0}};
    // Answers are used in the order they are queued: first the save dialog, then the error message
    // it leads to.
    prompts.answer_save(path).answer_message(message_answer::ok);
    run("mnucomsaveas_click");
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[1].text, "ERROR");
    EXPECT_EQ(prompts.asked()[1].icon, message_icon::none);
    EXPECT_EQ(file_bytes(path), "old contents");
}

}  // namespace
}  // namespace dravik
