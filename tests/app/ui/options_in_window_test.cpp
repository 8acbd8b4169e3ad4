// Edit > Preferences in the main window: one options dialog, and what its Save changes at once.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"
#include "assist/syntax_colouring.h"
#include "assist/syntax_looks.h"
#include "editor/ui/document_area.h"
#include "editor/ui/line_number_gutter.h"
#include "options/ui/options_commands.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/qt_colour.h"
#include "shell/ui/menu_bar_views.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Opens the options dialog through the Preferences menu item and checks when its changes take
// effect. The tests press the dialog's buttons by object name and queue the answer to the colour
// prompt beforehand. The usual pattern is to compare the window before Save and after it, to show
// that choosing a colour changes nothing by itself. Gutter and editor background change on Save,
// while syntax colours wait for the next colouring pass.
struct options_in_window : testing::main_window_fixture {
    void preferences() {
        menu_bar_model& edit = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(edit.position_of("mnupreferences"))->trigger();
    }
    // Looks the dialog up afresh at each call and throws when none is open, so a test stops there
    // instead of following a null pointer.
    frm_options& dialog() {
        frm_options* open = window.options().open_dialog();
        if (!open) throw std::runtime_error("the options dialog is not open");
        return *open;
    }
    void press(const char* name) { dialog().findChild<QPushButton*>(QString::fromUtf8(name))->click(); }
};

TEST_F(options_in_window, preferences_shows_one_dialog_and_raises_it_again_as_it_was) {
    window.show();
    preferences();
    frm_options& first = dialog();
    EXPECT_TRUE(first.isVisible());
    first.choose_page("Syntax coloring");
    auto* groups = first.findChild<QListWidget*>(QStringLiteral("lstcolhtags"));
    // A row other than the first serves as the mark: a dialog built anew would not be expected to
    // have it selected.
    groups->setCurrentRow(3);
    preferences();
    // The same address shows that the second command reused the open dialog; the row and page
    // checks show that it was not reset either.
    EXPECT_EQ(&dialog(), &first);
    EXPECT_EQ(groups->currentRow(), 3);
    EXPECT_EQ(first.findChild<QTreeWidget*>(QStringLiteral("lvoptions"))->currentItem()->text(0),
              QStringLiteral("Syntax coloring"));
    press("cmdcancel");
    // Deferred deletions normally wait for control to return to an event loop, so they are
    // delivered by hand before the pointer is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.options().open_dialog(), nullptr) << "Cancel closes and drops the dialog";
}

TEST_F(options_in_window, a_saved_gutter_colour_shows_at_once) {
    window.show();
    preferences();
    // Queued before the button is pressed, because the press asks for the colour. The value has
    // red in the low byte: 0x030201 is red 1, green 2, blue 3, the same colour as QColor(1, 2, 3).
    prompts.answer_colour(0x030201);
    press("cmd_gutter_color");
    EXPECT_NE(window.documents_area().gutter().palette().color(QPalette::Window), QColor(1, 2, 3))
        << "nothing changes before Save";
    press("cmdsave");
    EXPECT_EQ(window.preferences().colours().gutter_back, 0x030201u);
    EXPECT_EQ(window.documents_area().gutter().palette().color(QPalette::Window), QColor(1, 2, 3));
    // The file stores the colour as a decimal number: 3 * 65536 + 2 * 256 + 1 = 197121.
    EXPECT_NE(testing::read_file_bytes(program.folder() + "configuration/pref.xml").find("EDITBOX_GUTTER_BACKCOLOR=\"197121\""),
              std::string::npos);
}

// The colour the editor's text area shows, away from any text.
QColor editor_paper_pixel(code_editor& editor) {
    // Grabs the viewport as it is painted, so the test sees the result on screen and not just a
    // stored setting.
    const QImage shot = editor.viewport()->grab().toImage();
    // Four pixels in from the bottom right corner, which one short line of text at the top does
    // not reach.
    return shot.pixelColor(shot.width() - 4, shot.height() - 4);
}

TEST_F(options_in_window, a_saved_editor_backcolor_paints_the_editor_at_once_and_after_a_restart) {
    const QColor chosen(0xFF, 0xE0, 0xC0);
    window.show();
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<p class=\"x\">coloured</p>");
    // Stops the test if the paper already has the chosen colour, since the later comparison would
    // then prove nothing.
    ASSERT_NE(editor_paper_pixel(editor), chosen);
    preferences();
    prompts.answer_colour(0xC0E0FF);  // #FFE0C0, blue in the high byte
    press("cmd_editorbackcolor");
    EXPECT_NE(editor_paper_pixel(editor), chosen) << "nothing changes before Save";
    press("cmdsave");
    EXPECT_EQ(editor_paper_pixel(editor), chosen);
    EXPECT_EQ(editor.paper(), 0xC0E0FFu);
    // Every text style stands on the same paper, so coloured tags keep their contrast.
    for (style_number style : editor.styles_in({0, editor.length()}))
        EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_STYLEGETBACK, static_cast<unsigned long>(style)), 0xC0E0FF)
            << int(style);

    // A second window over the same program folder and settings stands in for a restart: it can
    // show the colour only if Save stored it.
    main_window restarted{program.folder(), prompts, settings};
    restarted.show();
    EXPECT_EQ(editor_paper_pixel(restarted.documents_area().editor()), chosen);
}

// The editor colours by style number per tag, so the new colour reaches the form tags at the next
// colouring; Save itself recolours nothing.
TEST_F(options_in_window, saved_syntax_colours_reach_the_text_coloured_next) {
    window.show();
    code_editor& editor = window.documents_area().editor();
    editor.set_text("<form>");
    // Gives the text its tag style first, so that the look read below belongs to a page that has
    // been coloured.
    window.colouring().colorize_visible();
    // The tag's number in the built-in dictionary serves twice: it picks the editor's text style
    // and indexes the list of tag colours.
    const int form = make_builtin_tag_dictionary()->findtag("form");
    const text_look before = editor.look(text_styles::tag(form));

    preferences();
    dialog().choose_page("Syntax coloring");
    auto* groups = dialog().findChild<QListWidget*>(QStringLiteral("lstcolhtags"));
    QListWidgetItem* form_tags = groups->findItems(QStringLiteral("HTML Form Tags"), Qt::MatchExactly).front();
    groups->setCurrentItem(form_tags);
    // Making an item current from code does not emit itemClicked, which Qt sends for a mouse
    // click, so the signal is emitted by hand.
    emit groups->itemClicked(form_tags);
    prompts.answer_colour(0x0000FF);
    press("cmdcolhtext");
    press("cmdsave");
    // Red sits in the low byte, so 0x0000FF is pure red, and the list keeps it as the decimal text
    // "255".
    EXPECT_EQ(window.syntax_styles().tag_text_colors[static_cast<std::size_t>(form)], "255");
    EXPECT_EQ(editor.look(text_styles::tag(form)), before) << "Save recolours nothing";

    // The same text is set and coloured again, so the only thing that differs from the first pass
    // is the saved colour.
    editor.set_text("<form>");
    window.colouring().colorize_visible();
    EXPECT_EQ(editor.look(text_styles::tag(form)), tag_look(window.syntax_styles(), form));
    // Guards the comparison above: without it the test would also pass if the new look were the
    // same as the old one.
    EXPECT_NE(editor.look(text_styles::tag(form)), before);
}

}  // namespace
}  // namespace dravik
