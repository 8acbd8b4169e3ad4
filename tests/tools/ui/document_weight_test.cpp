/*
 * Builds the document weight window over a fixture document and compares its captions with byte
 * counts worked out by hand. The saving and weighing run while the window is constructed, so a
 * test first sets the page text and queues its prompt answers, then calls report(), and after that
 * reads captions, prompts and files. Document, folder and prompts are shared by the reports of one
 * test, so a file given to the document by one report still counts in the next.
 */
#include "tools/ui/document_weight.h"

#include <gtest/gtest.h>

#include "editor/document_fixture.h"
#include "shared/file_replace.h"

namespace dravik {
namespace {

struct document_weight_test : testing::document_fixture {
    void SetUp() override {
        document_fixture::SetUp();
        start();
    }
    std::unique_ptr<document_weight> report() {
        // The save function passed in here reports through its return value: an empty string means
        // the file was written, any other text is the error. A failing write must therefore bring
        // a non-empty error, or it would pass for a success.
        return std::make_unique<document_weight>(
            document_weight_services{*documents, ui, {},
                                     [](const std::string& path, std::string_view text) {
                                         const file_write_result written = write_file_replacing(path, text);
                                         return written.ok ? std::string() : written.error;
                                     }},
            nullptr);
    }
    // Joins the three figures of Label10 to Label12 and then the three times of Label4 to Label6.
    // A window that weighed nothing has empty figures and bare units, which gives "||| sec| sec|
    // sec".
    QString shown_figures(const document_weight& window) {
        QStringList all;
        for (const char* name : {"Label10", "Label11", "Label12", "Label4", "Label5", "Label6"})
            all << window.caption(name);
        return all.join('|');
    }
};

TEST_F(document_weight_test, an_untitled_page_is_saved_then_weighed_with_its_picture) {
    folder.write("site/a.gif", std::string(12481, 'g'));
    shown.set_text(R"(<img src="a.gif">)");
    const std::string saved = folder.file("site/p.html");
    ui.answer_message(message_answer::yes).answer_save(saved);
    const auto window = report();
    EXPECT_EQ(ui.asked()[0].text, "You have to save the document first.Do you want to save it now ?");
    EXPECT_EQ(ui.asked()[0].buttons, message_buttons::yes_no);
    EXPECT_EQ(ui.asked()[0].icon, message_icon::none);
    // The saved page gains a line end: the 17 characters of the tag plus CR and LF make 19 bytes,
    // shown as 0.019. With the picture's 12481 bytes, shown as 12.481, the sum is exactly 12.5.
    EXPECT_EQ(testing::read_file_bytes(saved), "<img src=\"a.gif\">\r\n");
    EXPECT_EQ(shown_figures(*window), QStringLiteral("0.019|12.481|12.5|8 sec|4 sec|2 sec"));
    EXPECT_EQ(window->caption("Label13"), QStringLiteral("\r\na.gif12481"));
    EXPECT_EQ(documents->doc_file_path(documents->current_doc_slot()), saved);
    EXPECT_TRUE(documents->doc_has_file(documents->current_doc_slot()));
    // The record itself is left as it was.
    EXPECT_NE(documents->shown_document()->FILENAME, saved);

    // With a file, no question: the save dialog alone.
    ui.answer_save(std::nullopt);
    // Cancelling the save dialog stops the weighing even though the document already has a file on
    // disk, so the new window shows none of the earlier figures.
    const auto again = report();
    EXPECT_EQ(ui.asked().back().kind, prompt_kind::save_file);
    EXPECT_EQ(shown_figures(*again), QStringLiteral("||| sec| sec| sec"));
}

TEST_F(document_weight_test, no_or_a_cancelled_dialog_leave_the_figures_empty) {
    shown.set_text("<p>x</p>");
    ui.answer_message(message_answer::no);
    EXPECT_EQ(shown_figures(*report()), QStringLiteral("||| sec| sec| sec"));
    ui.answer_message(message_answer::yes).answer_save(std::nullopt);
    const auto cancelled = report();
    EXPECT_EQ(shown_figures(*cancelled), QStringLiteral("||| sec| sec| sec"));
    EXPECT_EQ(cancelled->caption("Label13"), QString());
    // Neither the refusal nor the cancelled dialog may give the document a file, or the next
    // report would skip the question.
    EXPECT_FALSE(documents->doc_has_file(documents->current_doc_slot()));
}

TEST_F(document_weight_test, an_empty_page_weighs_its_line_end_and_a_windows_1252_byte_counts_once) {
    shown.set_text("");
    ui.answer_message(message_answer::yes).answer_save(folder.file("empty.html"));
    EXPECT_EQ(report()->caption("Label10"), QStringLiteral("0.002"));

    shown.set_text("caf\xE9");
    // Only the save dialog is answered now, because the first report gave the document its file.
    // The text is four bytes with E9 as one of them, plus two for the line end: 0.006. Written as
    // UTF-8 it would come to 0.007.
    ui.answer_save(folder.file("accent.html"));
    const auto accented = report();
    EXPECT_EQ(testing::read_file_bytes(folder.file("accent.html")), "caf\xE9\r\n");
    EXPECT_EQ(accented->caption("Label10"), QStringLiteral("0.006"));
}

TEST_F(document_weight_test, a_missing_picture_or_an_unwritable_target_shows_the_failure_text) {
    shown.set_text("<img src= a.gif>");
    ui.answer_message(message_answer::yes).answer_save(folder.file("p.html"));
    // The page itself is saved before the picture fails, as the path checked at the end shows. The
    // failure text takes the place of the picture list and Label10 stays empty.
    const auto window = report();
    EXPECT_EQ(window->caption("Label13"), QStringLiteral("Error: File  Not Found "));
    EXPECT_EQ(window->caption("Label10"), QString());

    // The folder "no/such" is never made, so the write fails and one more box has to be answered.
    // The document must keep the path of its last successful save.
    ui.answer_save(folder.file("no/such/p.html")).answer_message(message_answer::ok);
    const auto unwritten = report();
    EXPECT_EQ(unwritten->caption("Label13"), QStringLiteral("Error: File  Not Found "));
    EXPECT_TRUE(ui.asked().back().text.starts_with("Error while saving file " + folder.file("no/such/p.html")));
    EXPECT_EQ(documents->doc_file_path(documents->current_doc_slot()), folder.file("p.html"));
}

}  // namespace
}  // namespace dravik
