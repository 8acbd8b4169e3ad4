// Save on a new page, then Enter at every box that comes up, never replaces another page: the
// Save As box proposes the new page's own name, in the folder last used, and the question before
// a file is replaced takes No for Enter. The boxes are the real ones, answered with the keyboard.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/file_chooser.h"
#include "platform/ui/qt_prompts.h"
#include "shell/ui/menu_bar_views.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct two_enters_in_window : ::testing::Test {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    qt_prompts prompts;
    main_window window{program.folder(), prompts, settings};
    // What each box that came up showed: the Save As box its proposed name, a message box its text.
    std::vector<std::string> seen;

    code_editor& editor() { return window.documents_area().editor(); }
    open_documents& documents() { return window.documents_area().documents(); }

    void run(const char* key) {
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of(key))->trigger();
    }
    // File > Open, the path typed into the Open box.
    void open_typing(const std::string& path) {
        QTimer::singleShot(0, [path] {
            auto* chooser = qobject_cast<file_chooser*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            auto* name = chooser->findChild<QLineEdit*>(QStringLiteral("file_name"));
            name->setText(QString::fromStdString(path));
            QTest::keyClick(name, Qt::Key_Return);
        });
        run("mnuopen");
    }
    // Presses Enter in each modal box as it comes up, until the command that opened them ends.
    void save_pressing_enter() {
        QTimer enter;
        QObject::connect(&enter, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible()) return;
            if (auto* chooser = qobject_cast<file_chooser*>(modal))
                seen.push_back("Save As: " + chooser->findChild<QLineEdit*>(QStringLiteral("file_name"))->text().toStdString() +
                               " in " + chooser->folder());
            else if (auto* box = qobject_cast<QMessageBox*>(modal))
                seen.push_back(box->text().toStdString());
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
        });
        enter.start(20);
        run("mnusave");
    }
};

TEST_F(two_enters_in_window, save_and_enter_enter_on_a_new_page_after_opening_another_replaces_nothing) {
    window.show();
    const std::string site = folder.file("my site");
    const std::string other = folder.write("my site/c.html", "<p>c's own text</p>");
    open_typing(other);
    ASSERT_EQ(documents().shown_document()->FILENAME, other);
    documents().new_untitled_document();
    const std::string proposed = documents().shown_document()->FILENAME;
    QTest::keyClicks(&editor(), "typed on the new page");

    // The proposed name is free: the page is saved under it, beside the page last opened.
    save_pressing_enter();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Save As: " + proposed + " in " + site);
    EXPECT_EQ(testing::read_file_bytes(other), "<p>c's own text</p>");
    EXPECT_EQ(testing::read_file_bytes(site + "/" + proposed).find("typed on the new page"), 0u);

    // The proposed name is taken: Enter at the question keeps that file, and the page unsaved.
    documents().new_untitled_document();
    const std::string taken = documents().shown_document()->FILENAME;
    folder.write("my site/" + taken, "<p>a page that was there</p>");
    QTest::keyClicks(&editor(), "typed again");
    seen.clear();
    save_pressing_enter();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Save As: " + taken + " in " + site);
    EXPECT_EQ(seen[1], site + "/" + taken + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(testing::read_file_bytes(site + "/" + taken), "<p>a page that was there</p>");
    EXPECT_EQ(testing::read_file_bytes(other), "<p>c's own text</p>");
    EXPECT_TRUE(documents().shown_document()->new_doc);
    EXPECT_TRUE(documents().shown_document()->modified_without_save);
}

}  // namespace
}  // namespace dravik
