// Work kept from loss through the main window: a page changed by another program is noticed when
// the window is activated, undo back to the saved text closes without a question, a save that
// fails offers another name, and SIGTERM closes the window with recovery copies.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "app/ui/main_window_fixture.h"
#include "editor/recovery_copies.h"
#include "editor/ui/file_commands.h"
#include "editor/ui/frm_doc_info.h"
#include "editor/ui/unsaved_work_guard.h"
#include "platform/ui/code_editor.h"

namespace dravik {
namespace {

using testing::main_window_fixture;
using testing::read_file_bytes;

// Plays out, through the main window, the ways in which unsaved or outdated text could be lost:
// another program's write, undo before closing, a save that fails, and SIGTERM. The tests open a
// page from disk, change the page or its file, and compare the prompts, the editor's text and the
// bytes on disk. Answers are queued before the step that asks for them. The editor holds CRLF line
// ends while these files have LF, so the expected strings differ between the two.
struct unsaved_work_window : main_window_fixture {
    // The name carries a space, an ampersand, quotes and an accented letter, so a message or path
    // that escapes or mangles them shows up in the comparisons.
    std::string open_page(const std::string& bytes) {
        const std::string path = folder.write("my site/page & \"é\".html", bytes);
        prompts.answer_open(path);
        click("mnuopen");
        return path;
    }
    code_editor& editor() { return window.documents_area().editor(); }
    // Sends the event straight to the window, so the test does not depend on the desktop giving it
    // the focus.
    void activate() {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
    }
};

TEST_F(unsaved_work_window, a_page_changed_by_another_program_is_offered_for_reload_on_activation) {
    const std::string path = open_page("<p>mine</p>\n");
    { std::ofstream(path, std::ios::trunc) << "<p>theirs</p>\n"; }
    prompts.answer_message(message_answer::yes);
    activate();
    // The file is looked at after activate() has returned, so the test waits for the queued Yes to
    // be used up; 120000 ms is an upper bound, not a delay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.unanswered() == 0; }, 120000));
    EXPECT_EQ(prompts.asked().back().text, "page & \"é\".html was changed by another program. Reload it?");
    EXPECT_EQ(std::string(editor().text()), "<p>theirs</p>\r\n");
    // The reload is an undo step, so the text it replaced can be brought back.
    EXPECT_EQ(newest_undo(), "Before Reload");

    // The same change is not asked about again at the next activation.
    const std::size_t asked = prompts.asked().size();
    // Waiting for this counter to rise proves that the second look has finished; without it the
    // unchanged prompt count could just mean that the look was still to come.
    const std::size_t looks = window.file_menu().guard().shown_file_looks_answered();
    activate();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.file_menu().guard().shown_file_looks_answered() > looks; }, 120000));
    EXPECT_EQ(prompts.asked().size(), asked);
}

TEST_F(unsaved_work_window, typing_undone_back_to_the_saved_text_closes_without_a_question) {
    open_page("<p>mine</p>\n");
    QTest::keyClicks(&editor(), "typed words");
    EXPECT_EQ(newest_undo(), "Before Keypress typed words") << "the typing is one step";
    click("mnuundo1");
    EXPECT_EQ(std::string(editor().text()), "<p>mine</p>\r\n");
    click("mnuclose");
    // Undo brought the text back to what was saved, so closing adds no question to the picker's
    // entry.
    EXPECT_EQ(prompts.asked().size(), 1u) << "only the open picker";
    EXPECT_EQ(prompts.unanswered(), 0u);
}

TEST_F(unsaved_work_window, a_save_into_a_read_only_file_offers_save_as_and_file_information_counts_the_file) {
    const std::string path = open_page("<p>mine</p>\n<p>two</p>\n");
    QTest::keyClicks(&editor(), "X");
    // Takes the write permission away after opening, so the page loads normally and the save is
    // what fails.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const std::string elsewhere = folder.file("my site/copy.html");
    // Used in this order: OK to the failure message, Yes to the offer of another name, then the
    // path for the save picker.
    prompts.answer_message(message_answer::ok).answer_message(message_answer::yes).answer_save(elsewhere);
    click("mnusave");
    EXPECT_EQ(prompts.asked().at(prompts.asked().size() - 2).text, "Save under another name?");
    EXPECT_EQ(prompts.asked().back().folder, folder.file("my site"));
    // The copy is written with the LF ends of the opened file, not the CRLF of the editor.
    EXPECT_EQ(read_file_bytes(elsewhere), "X<p>mine</p>\n<p>two</p>\n");
    EXPECT_EQ(read_file_bytes(path), "<p>mine</p>\n<p>two</p>\n");

    click("mnufile_fileinfo");
    const frm_doc_info* info = window.file_menu().document_info_window();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->box_text("txt_chars"), QStringLiteral("24")) << "the LF file's own characters";
}

TEST_F(unsaved_work_window, sigterm_closes_the_window_through_its_close_with_every_unsaved_page_kept) {
    // Copies left by an earlier run would upset the count of one below.
    std::filesystem::remove_all(recovery_folder());
    const std::string path = open_page("<p>mine</p>\n");
    QTest::keyClicks(&editor(), "unsaved ");
    // The wait below ends when the window is not visible, so it would end at once on a window
    // never shown.
    window.show();
    const std::size_t asked = prompts.asked().size();
    // With the signal's default action the process would end here; the window closes later, from
    // the event loop that the wait keeps turning.
    ASSERT_EQ(std::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 120000));
    EXPECT_EQ(prompts.asked().size(), asked) << "no question on the way out";
    EXPECT_EQ(read_file_bytes(path), "<p>mine</p>\n");
    const std::vector<recovery_page> copies = read_recovery_copies(recovery_folder());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].filename, path);
    // The copy holds the editor's text, typed words and CRLF included, while the page's own file
    // stays as it was.
    EXPECT_EQ(copies[0].text, "unsaved <p>mine</p>\r\n");
    std::filesystem::remove_all(recovery_folder());
}

}  // namespace
}  // namespace dravik
