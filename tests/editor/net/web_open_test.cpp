#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>

#include "editor/document_files_fixture.h"
#include "editor/ui/frm_open_from_internet.h"
#include "support/event_wait.h"
#include "support/local_http_server.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::local_http_server;
using web_open_test = testing::document_files_fixture;

std::string closed_address() { return "http://127.0.0.1:" + std::to_string(testing::closed_local_port()) + "/page.html"; }

TEST_F(web_open_test, a_downloaded_page_becomes_a_new_untitled_document) {
    const std::string page = "<html><head><title>From the web</title></head>\r\n<body>caf\xC3\xA9</body></html>\r\n";
    local_http_server server(page);
    start_files();
    ASSERT_TRUE(files->open_from_internet(server.url("/page.html"), testing::hang_limit));

    EXPECT_EQ(shown_text(), page);
    ASSERT_EQ(documents->code_window_col().size(), 2u);
    const clscodewindow& opened = record(2);
    EXPECT_EQ(opened.FILENAME, "Untitiled-2.html");
    EXPECT_TRUE(opened.new_doc);
    EXPECT_TRUE(opened.modified_without_save);
    EXPECT_EQ(opened.pagetitle, "From the web");
    EXPECT_EQ(title_box, "From the web");
    EXPECT_EQ(tabs.captions().back(), "Untitiled-2.html");
    EXPECT_EQ(tabs.selected(), 2);
    EXPECT_TRUE(ui.asked().empty());

    // Never saved: Save asks for a name.
    ui.answer_save(std::nullopt);
    EXPECT_FALSE(files->save_document());
    EXPECT_EQ(ui.asked().back().kind, prompt_kind::save_file);
}

TEST_F(web_open_test, a_page_in_another_encoding_opens_as_utf8_and_saves_in_its_own) {
    const std::string page = "<meta charset=\"koi8-r\"><p>\xD0\xD2\xC9\xD7\xC5\xD4</p>\r\n";
    local_http_server server(page);
    start_files();
    ASSERT_TRUE(files->open_from_internet(server.url("/page.html"), testing::hang_limit));
    EXPECT_EQ(shown_text(), "<meta charset=\"koi8-r\"><p>\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</p>\r\n");
    EXPECT_EQ(encoding_name(record(2).encoding), "KOI8-R");
    const std::string path = folder.file("saved.html");
    ui.answer_save(path);
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(testing::read_file_bytes(path), page) << "Save As writes the page as it came";
}

TEST_F(web_open_test, an_empty_page_opens_as_an_empty_document) {
    local_http_server server("");
    start_files();
    ASSERT_TRUE(files->open_from_internet(server.url(), testing::hang_limit));
    EXPECT_EQ(shown_text(), "");
    EXPECT_EQ(documents->code_window_col().size(), 2u);
}

TEST_F(web_open_test, a_page_that_cannot_be_fetched_is_reported_within_the_time_limit_and_adds_nothing) {
    local_http_server missing("404 Not Found", "<h1>Not here</h1>");
    local_http_server silent("", local_http_server::behaviour::stay_silent);
    start_files();
    const std::string before = shown_text();
    for (const std::string& address : {closed_address(), missing.url("/gone.html"), silent.url()}) {
        SCOPED_TRACE(address);
        ui.answer_message(message_answer::ok);
        const auto started = std::chrono::steady_clock::now();
        EXPECT_FALSE(files->open_from_internet(address, 800ms));
        EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
        const asked_prompt& told = ui.asked().back();
        EXPECT_EQ(told.text, "Error the webpage could not be downloaded !");
        EXPECT_EQ(told.title, "Error");
        EXPECT_EQ(told.icon, message_icon::warning);
        EXPECT_EQ(documents->code_window_col().size(), 1u);
        EXPECT_EQ(shown_text(), before);
    }
}

TEST_F(web_open_test, the_dialog_stays_open_with_its_address_after_a_failed_download) {
    local_http_server server("<p>found</p>");
    start_files();
    const std::string refused = closed_address();
    frm_open_from_internet dialog(
        nullptr, [this](const std::string& url) { return files->open_from_internet(url, testing::hang_limit); }, dialog_look{});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Please specify the URL of the internet webpage"));
    dialog.show();
    auto* url = dialog.findChild<QLineEdit*>(QStringLiteral("txt_url"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("cmd_ok"));
    ASSERT_TRUE(url && ok);

    url->setText(QString::fromStdString(refused));
    ui.answer_message(message_answer::ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(url->text().toStdString(), refused);

    url->setText(QString::fromStdString(server.url()));
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(shown_text(), "<p>found</p>");
}

}  // namespace
}  // namespace dravik
