// The state start-up leaves the program in, and the shut-down that follows a close request.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"
#include "editor/open_documents.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "shell/ui/side_panel.h"
#include "shell/ui/splash_window.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::temp_folder;
using program_copy = testing::program_folder_copy;
using testing::answer_exit_dialog;
using shut_down = testing::main_window_fixture;


TEST(start_up, leaves_one_untitled_document_the_tag_tree_page_and_the_editor_focused) {
    temp_folder settings_folder;
    settings_store settings(settings_folder.file("dravik.ini"));
    scripted_prompts prompts;
    program_copy copy;
    main_window window(copy.folder(), prompts, settings);
    window.show_after_start_up();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Free Velmora 1.5 - Nimbrel Software"));
    open_documents& documents = window.documents_area().documents();
    ASSERT_EQ(documents.code_window_col().size(), 1u);
    EXPECT_EQ(window.documents_area().tabs().tabText(0), QStringLiteral("Untitiled-1.html"));
    EXPECT_TRUE(window.documents_area().tabs().isVisible());
    EXPECT_EQ(window.documents_area().editor().text(),
              read_file_bytes(std::string(DRAVIK_PROGRAM_DATA) + "/basic/blank.html"));
    EXPECT_TRUE(window.documents_area().editor().hasFocus());

    side_panel& panel = window.side_panel_tabs();
    EXPECT_TRUE(panel.isTabVisible(0));
    EXPECT_EQ(panel.tabText(0), QStringLiteral("Tag Inspector"));
    for (int page = 1; page < 4; ++page) EXPECT_FALSE(panel.isTabVisible(page)) << page;
    EXPECT_EQ(panel.refresh_button().toolTip(), QStringLiteral("Refresh HTML Tree"));

    // The browser starts with the first page a view shows, not with the window.
    EXPECT_FALSE(window.hidden_browser().isVisible());
    EXPECT_TRUE(window.hidden_browser().findChildren<QWebEnginePage*>().empty());
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
}

// Start-up over a program folder with one data file taken away or spoilt: it finishes with its
// first document, and says so once where the file matters (nothing for the two it may lack).
TEST(start_up, a_missing_or_spoilt_data_file_is_reported_at_most_once) {
    struct row {
        const char* file;
        const char* content;  // nullptr: the file is removed
        bool reported;
    };
    const row rows[] = {
        {"configuration/tagexplanation.txt", nullptr, true},
        {"configuration/tattrib.xml", nullptr, true},
        {"configuration/tattrib.xml", "<tattrib><tag name=", true},
        {"configuration/pref.xml", "<EDITOR_PREF EDITBOX_BACKCOLOR=", true},
        {"configuration/tagattributeslist.txt", nullptr, true},
        {"configuration/javascript_autocomplete.xml", nullptr, true},
        {"configuration/dom_definition/htmldocument.xml", "<document><attribute", true},
    };
    for (const row& r : rows) {
        program_copy copy;
        const std::string path = copy.folder() + r.file;
        if (r.content)
            std::ofstream(path) << r.content;
        else
            fs::remove(path);
        temp_folder settings_folder;
        settings_store settings(settings_folder.file("dravik.ini"));
        scripted_prompts prompts;
        if (r.reported) prompts.answer_message(message_answer::ok);
        main_window window(copy.folder(), prompts, settings);
        ASSERT_EQ(prompts.asked().size(), r.reported ? 1u : 0u) << r.file;
        if (r.reported) {
            const std::string name = fs::path(r.file).filename().string();
            EXPECT_NE(prompts.asked()[0].text.find(name), std::string::npos) << prompts.asked()[0].text;
        }
        EXPECT_EQ(window.documents_area().documents().code_window_col().size(), 1u) << r.file;
    }
}

TEST_F(shut_down, exit_without_saving_closes_every_document_keeps_the_recent_files_and_empties_the_scratch_folder) {
    const std::string page = folder.write("saved.html", "<p>x</p>\r\n");
    prompts.answer_open(page);
    window.commands().run("mnuopen_click");
    const std::string scratch = program.folder() + "tabledesigner/temp/";
    program.home.write("tabledesigner/temp/corner1.jpg", "jpeg");
    program.home.write("tabledesigner/temp/nested/keep.jpg", "jpeg");
    window.show();

    answer_exit_dialog("cmd_exitnosave");
    EXPECT_TRUE(window.close());

    EXPECT_EQ(window.documents_area().documents().code_window_col().size(), 0u);
    EXPECT_EQ(settings.get("Startup", "Recent Files1"), page);
    EXPECT_FALSE(fs::exists(scratch + "corner1.jpg"));
    EXPECT_TRUE(fs::exists(scratch + "nested/keep.jpg"));
    EXPECT_EQ(read_file_bytes(page), "<p>x</p>\r\n") << "nothing saved";
    EXPECT_TRUE(prompts.asked().size() == 1) << "only the open dialog was asked";
}

TEST_F(shut_down, a_missing_scratch_folder_gives_no_message) {
    fs::remove_all(program.folder() + "tabledesigner");
    window.show();
    answer_exit_dialog("cmd_exitnosave");
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST(splash_window, closes_on_a_typed_key_or_a_click_on_its_frame_only) {
    QPointer<splash_window> typed = new splash_window;
    typed->show();
    QTest::keyClick(typed.data(), Qt::Key_A);
    QApplication::processEvents();
    EXPECT_TRUE(typed.isNull() || !typed->isVisible());

    QPointer<splash_window> clicked = new splash_window;
    clicked->show();
    QWidget* label = clicked->frame()->childAt(clicked->frame()->width() / 2, clicked->frame()->height() / 3);
    if (label) QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_FALSE(clicked.isNull());
    EXPECT_TRUE(clicked->isVisible()) << "a click on a label does nothing";
    QTest::mouseClick(clicked->frame(), Qt::LeftButton, {}, QPoint(3, clicked->frame()->height() - 3));
    QApplication::processEvents();
    EXPECT_TRUE(clicked.isNull() || !clicked->isVisible());
}

// It stands the time it is given over the window shown after it, then closes; a dialog shown
// meanwhile closes it at once.
TEST(splash_window, closes_after_its_pause_or_when_a_dialog_is_shown) {
    QPointer<splash_window> timed = new splash_window;
    timed->show();
    timed->close_after(std::chrono::milliseconds(1));
    EXPECT_TRUE(timed && timed->isVisible()) << "closed before its pause";
    EXPECT_TRUE(testing::wait_until([&] { return timed.isNull() || !timed->isVisible(); }));

    QPointer<splash_window> asked_over = new splash_window;
    asked_over->show();
    asked_over->close_after(std::chrono::hours(1));
    QWidget main_window_stand_in;
    main_window_stand_in.show();
    EXPECT_TRUE(asked_over && asked_over->isVisible()) << "a window that is no dialog closed it";
    QDialog question(&main_window_stand_in);
    question.show();
    EXPECT_TRUE(asked_over.isNull() || !asked_over->isVisible()) << "it stands over the question";
    if (asked_over) asked_over->close();
}

}  // namespace
}  // namespace dravik
