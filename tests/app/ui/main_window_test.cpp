/*
 * Drives a complete main window and checks what it shows and does: title, menus, icons, toolbar,
 * start-up settings, clipboard keys, closing. Most tests run a command by its handler name or send
 * a key to the editor, then read the result back from the menu models, the document area or the
 * clipboard. The window, its scripted prompts and its settings are shared through the fixture, so
 * an answer has to be queued before the command that asks for it. The last test builds a window of
 * its own, because it needs a program folder in which files are absent.
 */
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "assist/syntax_looks.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/toolbar_buttons.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/view_tabs.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::answer_exit_dialog;
using testing::main_window_fixture;

TEST_F(main_window_fixture, opens_with_the_system_title) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Free Velmora 1.5 - Nimbrel Software"));
    EXPECT_TRUE(window.isVisible());
    // The streamed text is evaluated just when the expectation fails, that is when the list has an
    // entry, so front() is never called on an empty list.
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
}

TEST_F(main_window_fixture, menu_bar_holds_the_top_level_menus_of_the_three_main_bars_in_order) {
    QStringList captions;
    // The captions are compared raw, with the & before the Alt letter and any blank kept, so
    // "&Table " has to end in its space.
    for (QAction* action : window.menuBar()->actions()) captions << action->text();
    // Each with the first letter the titles before it left free for Alt.
    EXPECT_EQ(captions, (QStringList{"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Table ", "Fo&rm", "Fr&ames",
                                     "&CSS", "&Document", "Too&ls", "Ta&gs", "C&ustom Tags", "&Help"}));

    QStringList live_area;
    for (QAction* action : window.live_area_bar().actions()) live_area << action->text();
    EXPECT_EQ(live_area, QStringList{"&Live Area"});
    // isHidden() asks for the bar's own state. isVisible() is also false for a widget whose window
    // has not been shown yet, so it would prove less here.
    EXPECT_TRUE(window.live_area_bar().isHidden());
}

TEST_F(main_window_fixture, every_item_with_an_image_key_has_an_icon) {
    int pictured = 0;
    for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3,
                            menu_bar_id::smlivearea}) {
        menu_bar& view = window.menu_views().view(bar);
        // The model lists the items of a bar in one run of positions, submenu items included, so
        // one flat loop reaches them without walking the tree.
        for (int position = 0; position < view.model().count(); ++position) {
            const menu_item& item = view.model().at(position);
            if (item.image.empty()) continue;
            ++pictured;
            EXPECT_FALSE(view.icon_at(position).isNull()) << item.key << " " << item.image;
            // A non-null QIcon can still fail to give a picture, for instance when its file cannot
            // be read, so a pixmap is asked for as well.
            EXPECT_FALSE(view.icon_at(position).pixmap(16, 16).isNull()) << item.key << " " << item.image;
            // A Qt menu bar shows a top-level menu's icon instead of its caption.
            if (view.model().parent_position(position) >= 0) {
                // A negative parent position marks a top-level menu, which is left out of this
                // check.
                EXPECT_FALSE(view.action_at(position)->icon().isNull()) << item.key;
            }
        }
    }
    // The total guards the loop itself: items without an image key are skipped, so a model that
    // had lost its keys would otherwise pass with nothing checked. It has to be adjusted when an
    // item gains or loses its picture.
    EXPECT_EQ(pictured, 131);
}

TEST_F(main_window_fixture, starts_with_the_untitled_document_and_its_commands) {
    document_area& area = window.documents_area();
    EXPECT_EQ(area.tabs().count(), 1);
    EXPECT_EQ(area.tabs().tabText(0), QStringLiteral("Untitiled-1.html"));
    EXPECT_NE(area.editor().text().find("<title>"), std::string_view::npos);
    // The untitled document counts as modified before anything is typed. Closing it therefore asks
    // a question, and a test that closes it queues an answer first.
    EXPECT_TRUE(area.documents().code_window_col().at(0).modified_without_save);
    for (const char* name : {"mnunew_click", "mnuclose_click", "mnucloseall_click", "mnuundo1_click", "mnuundo8_click",
                             "mnuredo_click", "mddnuundo_click"})
        EXPECT_TRUE(window.commands().contains(name)) << name;
}

TEST_F(main_window_fixture, the_edit_menu_works_on_the_shown_document_and_its_bookmarks) {
    code_editor& editor = window.documents_area().editor();
    const menu_bar_model& edit = window.bars().SmartMenuXP1;
    // Looks the item up again at each call, so the same question can be put before and after a
    // command has changed the menu.
    const auto item_visible = [&edit](const char* key) { return edit.at(edit.position_of(key)).visible; };
    EXPECT_FALSE(item_visible("mnubookn1")) << "the untitled document has no bookmarks";

    // A std::string of its own, which keeps the page after the cut has emptied the editor.
    const std::string page(editor.text());
    window.commands().run("mnuselall_click");
    window.commands().run("mnueditcut_click");
    EXPECT_EQ(editor.text(), "");
    std::string with_lf = page;
    // Drops the CR of each CR LF pair: in "a\r\nb" the pair is found at 1 and erase(1, 1) leaves
    // "a\nb". The string gets shorter in each round, so the loop ends.
    for (std::size_t at; (at = with_lf.find("\r\n")) != std::string::npos;) with_lf.erase(at, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), with_lf);
    window.commands().run("mnueditpaste_click");
    EXPECT_EQ(editor.text(), page) << "the desktop clipboard's LF line ends come back as CR LF";
    const int title_tag = make_builtin_tag_dictionary()->findtag("title");
    // Checks that pasting runs the colouring too. The style is looked up by the tag's number in
    // the dictionary, at the position of the "<" that opens the title tag.
    EXPECT_EQ(editor.style_at(page.find("<title>")), text_styles::tag(title_tag)) << "the pasted markup is coloured";

    editor.set_selection({editor.line_start(2), 0});
    window.commands().run("mnuaddbook_click");
    // One added bookmark makes the first item visible and no more; the second keeps waiting for a
    // second bookmark.
    EXPECT_TRUE(item_visible("mnubookn1"));
    EXPECT_FALSE(item_visible("mnubookn2"));
}

// The editor keeps Ctrl+C, Ctrl+X and Ctrl+V from itself; the Edit menu's shortcuts copy, cut and paste.
TEST_F(main_window_fixture, the_clipboard_keys_reach_the_edit_menu_from_the_editor) {
    window.show();
    window.activateWindow();
    // Menu shortcuts act only in the active window, so without this wait the key clicks below
    // could pass the Edit menu by.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    code_editor& editor = window.documents_area().editor();
    editor.setFocus();
    editor.set_text("hello world");
    // A range is a start and a length: {6, 5} covers "world" in "hello world", and a length of 0
    // is a bare caret.
    editor.set_selection({6, 5});
    QTest::keyClick(&editor, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), "hello ");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("world"));
    editor.set_selection({0, 0});
    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    // With the caret at 0 the pasted word goes in front. "world" and "hello " make 5 + 6 = 11
    // characters, which is the {0, 11} that Ctrl+A has to select next.
    EXPECT_EQ(editor.text(), "worldhello ");
    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor.selection(), (text_range{0, 11}));
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("worldhello "));
}

TEST_F(main_window_fixture, start_up_colours_the_untitled_document_with_the_shipped_styles) {
    const code_editor& editbox = window.documents_area().editor();
    const std::size_t title = editbox.text().find("<title>");
    const int title_tag = make_builtin_tag_dictionary()->findtag("title");
    EXPECT_EQ(editbox.style_at(title), text_styles::tag(title_tag));
    // "<title>" is 7 characters long, so this is the first character behind the tag.
    EXPECT_EQ(editbox.style_at(title + 7), text_styles::plain) << "the title text";
    // Ties the editor's look to the loaded styles. Two looks could also be equal because both are
    // the default one, which the next check rules out.
    EXPECT_EQ(editbox.look(text_styles::tag(title_tag)), tag_look(window.syntax_styles(), title_tag));
    EXPECT_NE(editbox.look(text_styles::tag(title_tag)), text_look{}) << "the shipped file colours the title";
    // Steps over the 7 letters of "charset" and two characters more, to a place that has to lie
    // inside an attribute's value.
    EXPECT_EQ(editbox.style_at(editbox.text().find("charset") + 9), text_styles::attribute_value);
}

TEST_F(main_window_fixture, a_closed_saved_document_heads_the_recent_files) {
    clscodewindow& shown = *window.documents_area().documents().shown_document();
    // These three fields make the untitled document count as a saved one, so the close has a path
    // to record and no answer is queued for it. The reference is not used after the close, which
    // takes that document away.
    shown.FILENAME = "/site/index.html";
    shown.new_doc = false;
    shown.modified_without_save = false;
    window.commands().run("mnuclose_click");
    const menu_item& first = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnurecf1"));
    EXPECT_EQ(first.caption, "/site/index.html");
    EXPECT_TRUE(first.visible);
}

TEST_F(main_window_fixture, without_a_document_the_editor_is_hidden_and_the_view_tabs_disabled) {
    // A child widget is visible only while its window is, so the check for the hidden editor would
    // pass without proof if the window were not shown first.
    window.show();
    // The untitled document is still marked modified, so the close asks first; No lets it go
    // without a save and leaves no document open.
    prompts.answer_message(message_answer::no);
    window.commands().run("mnuclose_click");
    EXPECT_FALSE(window.documents_area().editor().isVisible());
    EXPECT_FALSE(window.surface().tabs().isEnabled());
    EXPECT_FALSE(window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("8mnuedit")).enabled);
}

TEST_F(main_window_fixture, closing_asks_through_the_exit_dialog_which_can_keep_the_program_open) {
    for (const char* name : {"mnuopen_click", "mnusave_click", "mnusaveas_click", "mnusaveall_click",
                             "mnuopeninternet_click", "mnufile_fileinfo_click", "mnuprintcode_click", "mnufileexit_click"})
        EXPECT_TRUE(window.commands().contains(name)) << name;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));

    // The answer is arranged before close(), because close() gives its result only once the dialog
    // is done with.
    answer_exit_dialog("");
    // close() returns false when the window refuses to close, and the document has to survive that
    // too.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.documents_area().documents().code_window_col().size(), 1u);

    answer_exit_dialog("cmd_exitnosave");
    window.commands().run("mnufileexit_click");
    EXPECT_FALSE(window.isVisible());
    // The exit dialog does not go through the scripted prompts, so nothing is recorded there.
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(main_window_fixture, an_opened_file_is_coloured_to_its_end_and_not_marked_modified) {
    std::string page = "<html><body>\r\n";
    // So many lines put the closing markup far below what the window can show, where colouring
    // limited to the visible lines would miss it.
    for (int i = 0; i < 5000; ++i) page += "a line of plain text\r\n";
    page += "<b>bold</b></body></html>";
    prompts.answer_open(folder.write("long.html", page));
    window.commands().run("mnuopen_click");
    const code_editor& ed = window.documents_area().editor();
    // The offset used below is taken from page and fits the editor only if both texts are equal,
    // hence the ASSERT.
    ASSERT_EQ(ed.text(), page);
    EXPECT_NE(ed.style_at(page.rfind("<b>") + 1), text_styles::plain) << "beyond the visible lines too";
    // Neither loading the text nor colouring it may count as an edit by the user.
    EXPECT_FALSE(window.documents_area().documents().shown_document()->modified_without_save);
}

TEST_F(main_window_fixture, ctrl_j_in_the_editor_expands_the_word_before_the_caret) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
    code_editor& editor = window.documents_area().editor();
    editor.set_text("x script");
    // The caret stands behind the last letter, 8 characters in. "script" is the word before it and
    // is replaced by the bytes of the snippet file hvws_script, while "x " stays.
    editor.set_selection({8, 0});
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), "x " + testing::read_file_bytes(std::string(DRAVIK_PROGRAM_DATA) + "/snippets/hvws_script"));
    EXPECT_TRUE(window.commands().contains("mnuedit_snippets_click"));
}

TEST_F(main_window_fixture, holds_every_toolbar_page_and_button_with_its_tooltip_and_picture) {
    window.show();
    QTabWidget* strip = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(strip, nullptr);
    QStringList pages;
    for (int page = 0; page < strip->count(); ++page) {
        pages << strip->tabText(page);
        EXPECT_FALSE(strip->tabIcon(page).isNull()) << page;
    }
    // The titles are compared as they stand, including the leading blank of " Frames".
    EXPECT_EQ(pages, (QStringList{"Common", "Picture", "Table", "Form", " Frames", "Media", "List", "Style", "Heading"}));
    EXPECT_EQ(strip->currentIndex(), 0);

    int buttons = 0;
    for (const toolbar_button& b : toolbar_buttons()) {
        // Each button is found by an object name made from its table index: index 7 gives
        // SmartNetButton1_7. A missing one ends the test, since the checks below use the pointer.
        auto* button = window.findChild<QToolButton*>(QStringLiteral("SmartNetButton1_%1").arg(b.index));
        ASSERT_NE(button, nullptr) << b.index;
        ++buttons;
        EXPECT_EQ(button->toolTip().toStdString(), b.tooltip) << b.index;
        EXPECT_FALSE(button->icon().pixmap(16, 16).isNull()) << b.index << " " << b.picture;
        // A page below zero marks a button that stands outside the tab strip.
        if (b.page >= 0) {
            EXPECT_TRUE(strip->widget(b.page)->isAncestorOf(button)) << b.index;
            // The table's left is in units of which 15 make one pixel, so a left of 300 has to end
            // up at x 20.
            EXPECT_EQ(button->x(), b.left / 15) << b.index;
        } else {
            EXPECT_FALSE(strip->isAncestorOf(button)) << b.index;
            // Visibility is checked only off the strip, because the buttons on pages behind the
            // current one are hidden by the tab widget.
            EXPECT_TRUE(button->isVisible());
        }
    }
    EXPECT_EQ(buttons, 64);
    // The numbering has a gap at 52. Had the table held that index, the ASSERT in the loop would
    // have stopped the test.
    EXPECT_EQ(window.findChild<QToolButton*>(QStringLiteral("SmartNetButton1_52")), nullptr);
}

TEST_F(main_window_fixture, start_up_reads_the_shipped_styles_preferences_and_stored_settings) {
    EXPECT_EQ(window.preferences().colours().editform_back, 16375236u);
    // An entry that is empty when the style file is missing, as the last test shows, so a filled
    // one proves that the file was read.
    EXPECT_FALSE(window.syntax_styles().tag_text_colors[0].empty());
    // Nothing stored: no recent file and no browser shows, the rulers are ticked.
    const menu_bar_model& file = window.bars().SmartMenuXP1;
    EXPECT_FALSE(file.at(file.position_of("mnurecf1")).visible);
    EXPECT_FALSE(file.at(file.position_of("mnuextsec1")).visible);
    EXPECT_TRUE(file.at(file.position_of("mnurulervisible")).checked);
}

// A plain TEST, because the window reads its files and settings while it is constructed and both
// have to be prepared before that. The locals are destroyed in reverse order, so the window goes
// before the settings, prompts and folder it was built with.
TEST(main_window, a_missing_style_and_preference_file_is_told_and_start_up_goes_on) {
    testing::temp_folder folder;
    folder.write("configuration/tagattributeslist.txt", "");
    settings_store settings{folder.file("dravik.ini")};
    settings.set("Startup", "Recent Files1", "/home/u/a.html");
    scripted_prompts prompts;
    // The messages come up during construction, when the test cannot step in, so the answers are
    // queued ahead. Eight leaves room beyond the two messages that are looked for.
    for (int i = 0; i < 8; ++i) prompts.answer_message(message_answer::ok);
    main_window window{folder.path(), prompts, settings};
    std::vector<std::string> told;
    for (const asked_prompt& p : prompts.asked()) told.push_back(p.text);
    // A lower bound, since other absent files may bring messages of their own; the checks below
    // find the two by their file names.
    ASSERT_GE(told.size(), 2u);
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const std::string& t) { return t.find("pref.xml") != std::string::npos; }));
    EXPECT_TRUE(std::any_of(told.begin(), told.end(),
                            [](const std::string& t) { return t.find("html_syntax_coloring.xml") != std::string::npos; }));
    EXPECT_EQ(window.preferences().colours(), editor_colours{});
    EXPECT_EQ(window.syntax_styles().tag_text_colors[0], "");
    const menu_bar_model& file = window.bars().SmartMenuXP1;
    // The stored recent file still shows, so start-up went on to the settings in spite of the
    // missing files.
    EXPECT_TRUE(file.at(file.position_of("mnurecf1")).visible);
}

}  // namespace
}  // namespace dravik
