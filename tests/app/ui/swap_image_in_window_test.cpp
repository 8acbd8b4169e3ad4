// Insert > Image > Rollover Image and Depressible Image in the main window: the real wizards over
// the shown document, their pickers, the element coloured alone and each wizard undone in one step.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

#include "dialogs/swap_image_markup.h"
#include "dialogs/ui/insimg.h"
#include "dialogs/ui/linkins.h"
#include "dialogs/ui/swap_image_wizard.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/dialog_preview.h"
#include "support/browser_engine.h"
#include "support/act_in_modal.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// The tests drive modal wizards, so each queues its actions with act_in_modal before the click
// that opens the dialog. The flag handed along is checked after that click: a wizard that did not
// open then fails the test instead of silently skipping the checks inside the lambda. The recorded
// prompts and the noted colour ranges come from the base fixture and build up during a test, so
// expectations either clear them first or compare with a count taken earlier.
struct swap_image_in_window : testing::colour_noting_window_fixture {
};

TEST_F(swap_image_in_window, both_wizards_write_one_script_their_pickers_fill_fields_and_undo_takes_each_back) {
    code_editor& editor = window.documents_area().editor();
    // The script goes behind the charset declaration, which must stay in the page's first bytes.
    const std::string head = "<html><head><meta charset=\"utf-8\">";
    const std::string body = "</head><body>";
    const std::string end = "</body></html>";
    editor.set_text(head + body + end);
    // A selection is an offset and a length. Length 0 makes this a caret, here at 34 + 13 = 47,
    // directly behind the opening body tag.
    editor.set_selection({head.size() + body.size(), 0});
    // Drops whatever ranges were noted up to here, because the comparison after the click expects
    // exactly one.
    coloured.clear();
    bool wizard_acted = false;
    bool image_picked = false;
    bool link_picked = false;
    testing::act_in_modal<swap_image_wizard>([&](swap_image_wizard& w) {
        EXPECT_TRUE(testing::wait_until([&w] { return w.preview().ready(); })) << "the blank page loads";
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Insert Rollover Image"));
        EXPECT_EQ(child<QLineEdit>(w, "txtname").text(), QStringLiteral("Image1"));
        EXPECT_EQ(child<QComboBox>(w, "cmbalign").currentText(), QStringLiteral("None"));
        // The image picker opens from inside the wizard, so its actions must be queued before the
        // browse button is clicked. By the time that click returns, the picker has closed and the
        // wizard's fields can be read.
        testing::act_in_modal<insimg>([](insimg& picker) {
            EXPECT_EQ(picker.form_mode(), 2);
            auto& tabs = child<QTabWidget>(picker, "SSTab1");
            for (int t = 1; t < 4; ++t) EXPECT_FALSE(tabs.isTabVisible(t)) << t;
            // File and address are separate values: the first lands in txtout, the second in
            // txturlout. The test creates no such file, so the picker's OK has to accept a path
            // with nothing behind it.
            child<QComboBox>(picker, "cmb_img_file").setEditText(QStringLiteral("/nowhere/a.gif"));
            child<QLineEdit>(picker, "txt_img_url").setText(QStringLiteral("a.gif"));
            child<QPushButton>(picker, "cmd_ok").click();
        }, image_picked);
        child<QPushButton>(w, "cmdbrowseout").click();
        EXPECT_EQ(child<QLineEdit>(w, "txturlout").text(), QStringLiteral("a.gif"));
        EXPECT_EQ(child<QLineEdit>(w, "txtout").text(), QStringLiteral("/nowhere/a.gif"));
        testing::act_in_modal<linkins>([](linkins& picker) {
            EXPECT_EQ(picker.form_mode(), linkins::link_picker);
            child<QLineEdit>(picker, "txt_url").setText(QStringLiteral("index.html"));
            child<QPushButton>(picker, "cmdok").click();
        }, link_picked);
        child<QPushButton>(w, "cmdbrowselink").click();
        EXPECT_EQ(child<QLineEdit>(w, "txtlink").text(), QStringLiteral("index.html"));
        // The second picture gets an address without a file, which is enough for OK to accept it.
        child<QLineEdit>(w, "txturlover").setText(QStringLiteral("b.gif"));
        child<QPushButton>(w, "cmdok").click();
    }, wizard_acted);
    click("mnurolloverimage");
    ASSERT_TRUE(wizard_acted);
    EXPECT_TRUE(image_picked);
    EXPECT_TRUE(link_picked);
    // The fields run name, link, resting picture, second picture, an empty one and alignment. They
    // repeat what the wizard was given above, so the expected markup comes from the same builder
    // functions.
    const swap_image_fields first{"Image1", "index.html", "a.gif", "b.gif", "", "None"};
    const std::string element = swap_element(swap_kind::rollover, first);
    // swap_head_script takes the second picture before the resting one, the reverse of the order
    // in the fields above. Swapping the two here would still compile, as both are strings.
    const std::string frame = head + swap_head_script("Image1", "b.gif", "a.gif") + body;
    const std::string after_first = frame + element + end;
    EXPECT_EQ(std::string(editor.text()), after_first);
    // One range is expected, starting where the element starts and ending with it. The script,
    // inserted further up in the head, shifts that start by its own length but must not be
    // coloured itself.
    EXPECT_EQ(coloured, (std::vector<text_range>{{frame.size(), element.size()}}));
    // The caret ends right behind the new element, which is why the second wizard's element is
    // later expected directly after it.
    EXPECT_EQ(editor.selection(), (text_range{frame.size() + element.size(), 0}));
    EXPECT_EQ(newest_undo(), "Before Insert Rollover Image");

    // The flag is reused, and a leftover true would let the next assertion pass even if the second
    // wizard did not open.
    wizard_acted = false;
    testing::act_in_modal<swap_image_wizard>([](swap_image_wizard& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Insert Depressible Image"));
        // With Image1 already in the page, the suggested name moves on to Image2.
        EXPECT_EQ(child<QLineEdit>(w, "txtname").text(), QStringLiteral("Image2"));
        child<QLineEdit>(w, "txtname").setText(QStringLiteral("my image"));
        // The blank in "my image" makes OK ask a message and keep the wizard open, so the same
        // lambda can correct the name and press OK again.
        child<QPushButton>(w, "cmdok").click();
        EXPECT_TRUE(w.isVisible()) << "a name the script cannot hold is refused";
        child<QLineEdit>(w, "txtname").setText(QStringLiteral("Image2"));
        child<QLineEdit>(w, "txturlout").setText(QStringLiteral("c.gif"));
        child<QLineEdit>(w, "txturlover").setText(QStringLiteral("d.gif"));
        child<QPushButton>(w, "cmdok").click();
    }, wizard_acted);
    // This is still early enough, although the lambda is written above it: the lambda runs during
    // the click below, and the refused name needs its answer then.
    prompts.answer_message(message_answer::ok);
    const std::size_t asked_before = prompts.asked().size();
    click("mnudepressibleimage");
    ASSERT_TRUE(wizard_acted);
    // Exactly one message is expected, for the refused name. The second OK has to go through
    // without asking anything.
    ASSERT_EQ(prompts.asked().size(), asked_before + 1);
    const std::string text(editor.text());
    // The second image's preload lines are placed directly in front of the first image's in the
    // script that is already there.
    EXPECT_NE(text.find(swap_preload_lines("Image2", "d.gif", "c.gif") + "Image1on= new Image();"), std::string::npos);
    // The first and the last occurrence are at the same position, so the second wizard did not add
    // the function again.
    EXPECT_EQ(text.find("function qrx_changeimage"), text.rfind("function qrx_changeimage"));
    // No link was given this time, so the anchor has no href. Pressing and releasing call the same
    // function with the image's name, and the element sits between the first one and the closing
    // tags.
    EXPECT_NE(text.find(element + "<a  onMousedown=\"qrx_changeimage('Image2')\" onMouseup=\"qrx_changeimage('Image2')\">"
                                  "<img src=\"c.gif\" name=\"Image2\" border=\"0\"></a>" + end),
              std::string::npos);
    EXPECT_EQ(newest_undo(), "Before Insert Depressible Image");
    // One step has to take back both places the wizard changed, the preload lines in the head and
    // the element in the body. The next step does the same for the first wizard, down to the
    // starting bytes.
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), after_first);
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), head + body + end);
}

// A name that is no script name is refused by Show Preview as by OK: the preview runs none of it.
TEST_F(swap_image_in_window, show_preview_refuses_a_script_typed_as_the_name) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<html><body></body></html>");
    for (const char* menu : {"mnurolloverimage", "mnudepressibleimage"}) {
        bool acted = false;
        testing::act_in_modal<swap_image_wizard>([](swap_image_wizard& w) {
            // The blank page must have finished loading first, otherwise the address checked after
            // the preview button would say nothing about that button.
            EXPECT_TRUE(testing::wait_until([&w] { return w.preview().ready(); }));
            child<QLineEdit>(w, "txturlout").setText(QStringLiteral("a.gif"));
            child<QLineEdit>(w, "txturlover").setText(QStringLiteral("b.gif"));
            // Put where the script expects a variable name, this text would be a complete
            // statement, and its trailing slashes would comment out the rest of the line.
            child<QLineEdit>(w, "txtname").setText(QStringLiteral("x=1;alert(7);//"));
            child<QPushButton>(w, "cmdpreview").click();
            EXPECT_EQ(testing::engine_of(w.preview()).url().toString(), QStringLiteral("about:blank"));
            // The refused preview leaves the wizard open, so it is closed here to let the menu
            // click return.
            w.reject();
        }, acted);
        prompts.answer_message(message_answer::ok);
        // The list of prompts keeps growing across both menus, so each pass compares with its own
        // starting count.
        const std::size_t asked = prompts.asked().size();
        click(menu);
        ASSERT_TRUE(acted) << menu;
        ASSERT_EQ(prompts.asked().size(), asked + 1) << menu;
        EXPECT_NE(prompts.asked().back().text.find("The name must be usable in a script"), std::string::npos)
            << prompts.asked().back().text;
        EXPECT_EQ(std::string(editor.text()), "<html><body></body></html>");
    }
}

TEST_F(swap_image_in_window, typed_picture_paths_count_as_browsed_and_a_missing_one_is_named) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<html><body></body></html>");
    const std::string page = folder.file("site/index.html");
    // The save below writes into this directory, so it has to exist beforehand.
    std::filesystem::create_directories(folder.file("site"));
    prompts.answer_save(page);
    window.commands().run("mnusaveas_click");
    // The addresses expected below are relative to this page's directory, so nothing further makes
    // sense unless the save took effect.
    ASSERT_EQ(window.documents_area().documents().shown_document()->FILENAME, page);
    // The two opening tags are 6 characters each, so offset 12 is the caret between them and the
    // closing body tag.
    editor.set_selection({12, 0});
    const std::string before(editor.text());

    bool acted = false;
    testing::act_in_modal<swap_image_wizard>([&](swap_image_wizard& w) {
        EXPECT_TRUE(testing::wait_until([&w] { return w.preview().ready(); }));
        // Real key events are used because QLineEdit emits textEdited for typing but not for
        // setText. The path site/img/out.gif, seen from site/index.html, becomes ./img/out.gif.
        QTest::keyClicks(&child<QLineEdit>(w, "txtout"), QString::fromStdString(folder.file("site/img/out.gif")));
        EXPECT_EQ(child<QLineEdit>(w, "txturlout").text(), QStringLiteral("./img/out.gif"));
        child<QPushButton>(w, "cmdok").click();
        EXPECT_TRUE(w.isVisible()) << "the second picture has no file";
        QTest::keyClicks(&child<QLineEdit>(w, "txtover"), QString::fromStdString(folder.file("site/over.gif")));
        EXPECT_EQ(child<QLineEdit>(w, "txturlover").text(), QStringLiteral("./over.gif"));
        child<QPushButton>(w, "cmdok").click();
    }, acted);
    prompts.answer_message(message_answer::ok);
    click("mnurolloverimage");
    ASSERT_TRUE(acted);
    ASSERT_FALSE(prompts.asked().empty());
    // The message quotes the caption of the picture that lacks a file, which tells the user which
    // of the two to fill in.
    EXPECT_EQ(prompts.asked().back().text,
              "Please choose a file or type an address for the picture \"Image when mouse pointer is OVER image\".");
    const std::string text(editor.text());
    EXPECT_NE(text.find("src=\"./img/out.gif\""), std::string::npos) << text;
    EXPECT_NE(text.find("./over.gif"), std::string::npos) << text;
    EXPECT_EQ(text.find("src=\"\""), std::string::npos) << text;

    acted = false;
    testing::act_in_modal<swap_image_wizard>([](swap_image_wizard& w) {
        // Typing one character and deleting it leaves the field empty through editing, a different
        // case from a field that was not touched.
        QTest::keyClicks(&child<QLineEdit>(w, "txtover"), QStringLiteral("x"));
        QTest::keyClick(&child<QLineEdit>(w, "txtover"), Qt::Key_Backspace);
        EXPECT_EQ(child<QLineEdit>(w, "txturlover").text(), QString()) << "an emptied file empties its address";
        // Neither picture has an address now, and the message checked below names the one shown
        // before the click.
        child<QPushButton>(w, "cmdok").click();
        EXPECT_TRUE(w.isVisible());
        w.reject();
    }, acted);
    prompts.answer_message(message_answer::ok);
    const std::string after_first(editor.text());
    click("mnudepressibleimage");
    ASSERT_TRUE(acted);
    EXPECT_EQ(prompts.asked().back().text,
              "Please choose a file or type an address for the picture \"Image before being clicked\".");
    EXPECT_EQ(std::string(editor.text()), after_first);
    // A single undo leads back to the text from before the first wizard, so the cancelled second
    // wizard left no step of its own.
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), before);
}

}  // namespace
}  // namespace dravik
