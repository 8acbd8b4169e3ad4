#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <memory>

#include "editor/document_files_fixture.h"
#include "editor/ui/frm_open_from_internet.h"
#include "shared/file_content.h"
#include "shared/page_encoding.h"
#include "support/event_wait.h"
#include "support/http_test_server.h"
#include "support/local_http_server.h"
#include "support/named_case.h"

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

// Each failure is told with its own reason, and adds nothing. The silent server is given a short
// limit, as the test means to reach it; the others end by the server's answer.
TEST_F(web_open_test, a_page_that_cannot_be_fetched_is_reported_with_its_reason_and_adds_nothing) {
    local_http_server missing("404 Not Found", "<h1>Not here</h1>");
    local_http_server bare_redirect("301 Moved Permanently", "<h1>Moved, but not said where</h1>");
    local_http_server silent("", local_http_server::behaviour::stay_silent);
    start_files();
    const std::string before = shown_text();
    struct failure_case {
        std::string address;
        std::chrono::milliseconds limit;
        std::string reason;
    };
    const std::vector<failure_case> cases = {
        {closed_address(), testing::hang_limit, "The server could not be reached (Connection refused)."},
        {missing.url("/gone.html"), testing::hang_limit, "There is no page at this address (the server answered 404)."},
        {bare_redirect.url("/old.html"), testing::hang_limit, "301 redirect without a new address"},
        {silent.url(), 800ms, "No data came from the server for 0.8 s."},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.address);
        ui.answer_message(message_answer::ok);
        EXPECT_FALSE(files->open_from_internet(c.address, c.limit));
        const asked_prompt& told = ui.asked().back();
        EXPECT_EQ(told.text, "Error the webpage could not be downloaded !\n" + c.reason);
        EXPECT_EQ(told.title, "Error");
        EXPECT_EQ(told.icon, message_icon::warning);
        EXPECT_EQ(documents->code_window_col().size(), 1u);
        EXPECT_EQ(shown_text(), before);
    }
}

// The dialog fetches off the interface thread: it answers meanwhile, its Cancel stops the fetch
// of a silent server and closes it with nothing opened; a failed fetch keeps it open with its
// address; a good one opens the page.
TEST_F(web_open_test, the_dialog_fetches_in_the_background_with_cancel_and_keeps_its_address_after_a_failure) {
    local_http_server server("<p>found</p>");
    local_http_server silent("", local_http_server::behaviour::stay_silent);
    start_files();
    const auto make_dialog = [this] {
        return std::make_unique<frm_open_from_internet>(
            nullptr,
            [](const std::string& url, const std::atomic<bool>& stop) { return fetch_web_page(url, testing::hang_limit, &stop); },
            [this](fetched_web_page page) { return files->open_fetched_page(std::move(page)); }, dialog_look{});
    };
    {
        auto dialog = make_dialog();
        dialog->show();
        dialog->findChild<QLineEdit*>(QStringLiteral("txt_url"))->setText(QString::fromStdString(silent.url()));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmd_ok")), Qt::LeftButton);
        EXPECT_TRUE(dialog->fetching());
        ASSERT_TRUE(testing::wait_until([&] { return silent.requests() == 1; }));
        EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("lbl_progress"))->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmd_cancel")), Qt::LeftButton);
        EXPECT_FALSE(dialog->fetching());
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        QCoreApplication::processEvents();
        EXPECT_TRUE(ui.asked().empty()) << "a cancel is no error";
        EXPECT_EQ(documents->code_window_col().size(), 1u);
    }
    auto dialog = make_dialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Please specify the URL of the internet webpage"));
    dialog->show();
    auto* url = dialog->findChild<QLineEdit*>(QStringLiteral("txt_url"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmd_ok"));
    ASSERT_TRUE(url && ok);
    const std::string refused = closed_address();
    url->setText(QString::fromStdString(refused));
    ui.answer_message(message_answer::ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(testing::wait_until([&] { return !dialog->fetching(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(url->isEnabled());
    EXPECT_EQ(url->text().toStdString(), refused);

    url->setText(QString::fromStdString(server.url()));
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(testing::wait_until([&] { return !dialog->fetching(); }));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(shown_text(), "<p>found</p>");
}

// The charset the server's header names decodes the page, over a declaration inside it; a blank
// typed in the address reaches the server encoded, as a browser sends it.
TEST_F(web_open_test, the_headers_charset_decodes_the_page_and_a_typed_blank_is_encoded) {
    testing::http_test_server server;
    server.files().write("my page.html", "<meta charset=\"utf-8\"><p>\xD0\xD2\xC9\xD7\xC5\xD4</p>\r\n");
    server.files().write("my page.html.headers", "Content-Type: text/html; charset=KOI8-R\r\n");
    start_files();
    ASSERT_TRUE(files->open_from_internet(" " + server.url("/my page.html"), testing::hang_limit));
    EXPECT_EQ(shown_text(), "<meta charset=\"utf-8\"><p>\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82</p>\r\n");
    EXPECT_EQ(encoding_name(record(2).encoding), "KOI8-R");
    ASSERT_FALSE(server.requests().empty());
    EXPECT_TRUE(server.requests().back().starts_with("GET /my%20page.html HTTP/1.1\r\n")) << server.requests().back();
}

// A page whose charset only the server's header names would be read by browsers, and by this
// editor when opened again, as Windows-1252: Save As offers to declare it, and with Yes the file
// reads as the page was shown and typed.
TEST_F(web_open_test, a_page_whose_charset_only_the_header_names_is_saved_with_it_declared) {
    testing::http_test_server server;
    const std::string words = "<title>Mir</title></head><body>\r\n<p>\xF0\xD2\xC9\xD7\xC5\xD4, \xED\xC9\xD2!</p>\r\n";  // Привет, Мир!
    server.files().write("page.html", "<html><head>" + words);
    server.files().write("page.html.headers", "Content-Type: text/html; charset=koi8-r\r\n");
    start_files();
    ASSERT_TRUE(files->open_from_internet(server.url("/page.html"), testing::hang_limit));
    ASSERT_EQ(encoding_name(record(2).encoding), "KOI8-R");
    shown.set_selection({shown_text().find("!"), 0});
    shown.replace_selection(" \xC2\xAB\xD0\x96\xC2\xBB");  // « Ж»
    const std::string path = folder.file("saved.html");
    ui.answer_save(path).answer_message(message_answer::yes);
    ASSERT_TRUE(files->save_document());
    ASSERT_EQ(ui.asked().back().kind, prompt_kind::message);
    EXPECT_NE(ui.asked().back().text.find("held in KOI8-R but does not declare it"), std::string::npos) << ui.asked().back().text;
    EXPECT_EQ(testing::read_file_bytes(path),
              "<html><head>\r\n<meta charset=\"koi8-r\"><title>Mir</title></head><body>\r\n"
              "<p>\xF0\xD2\xC9\xD7\xC5\xD4, \xED\xC9\xD2 &#171;\xF6&#187;!</p>\r\n")
        << "KOI8-R lacks the guillemets";
    const decoded_page again = decode_page(testing::read_file_bytes(path));
    std::string shown_with_references = shown_text();
    shown_with_references.replace(shown_with_references.find("\xC2\xAB\xD0\x96\xC2\xBB"), 6, "&#171;\xD0\x96&#187;");
    EXPECT_EQ(again.text, shown_with_references) << "opened again, the file reads as the page was shown";
    EXPECT_EQ(encoding_name(again.encoding), "KOI8-R");
}

// A file that is no page, fetched with a charset only its server's header names, is saved with no
// markup in it: a stylesheet is offered its "@charset" rule as its first line, an XML document
// its XML declaration, a script or text UTF-8 (Enter keeps its charset and says which it is);
// a page is still offered its meta element, and so is text or an XML document saved under a
// page's name. Each is saved under the untitled name Save As proposes, as Enter takes it, unless
// it names another.
struct fetched_file_case {
    std::string name;
    std::string file;          // on the server
    std::string type;          // its Content-Type
    std::string saved_as;      // "" for the untitled name
    std::string body;          // in KOI8-R
    message_answer answer;
    std::string asked;         // a part of the question
    message_buttons buttons;
    std::string saved;         // the file after " Ж" was typed at the end
};

class fetched_file_save : public web_open_test, public ::testing::WithParamInterface<fetched_file_case> {};

const std::string privet = "\xF0\xD2\xC9\xD7\xC5\xD4";  // Привет in KOI8-R
const std::string privet_utf8 = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
const std::string zhe_utf8 = "\xD0\x96";

TEST_P(fetched_file_save, writes_no_markup_into_a_file_that_is_no_page) {
    const fetched_file_case& c = GetParam();
    testing::http_test_server server;
    server.files().write(c.file, c.body);
    server.files().write(c.file + ".headers", "Content-Type: " + c.type + "\r\n");
    start_files();
    ASSERT_TRUE(files->open_from_internet(server.url("/" + c.file), testing::hang_limit));
    ASSERT_EQ(encoding_name(record(2).encoding), "KOI8-R");
    shown.set_selection({shown_text().size(), 0});
    shown.replace_selection(" " + zhe_utf8);
    const std::string shown_before_save = shown_text();
    const std::string path = folder.file(c.saved_as.empty() ? record(2).FILENAME : c.saved_as);
    ui.answer_save(path).answer_message(c.answer);
    ASSERT_TRUE(files->save_document());
    const asked_prompt& asked = ui.asked().back();
    ASSERT_EQ(asked.kind, prompt_kind::message);
    EXPECT_NE(asked.text.find(c.asked), std::string::npos) << asked.text;
    EXPECT_EQ(asked.buttons, c.buttons);
    EXPECT_EQ(testing::read_file_bytes(path), c.saved);
    if (c.answer == message_answer::yes) {
        // Opened again as what it is, the file reads as the text that was saved.
        const decoded_page again =
            decode_page(testing::read_file_bytes(path), {}, content_of_file(c.saved_as.empty() ? c.file : c.saved_as));
        EXPECT_EQ(again.text, shown_text());
    } else {
        EXPECT_EQ(shown_text(), shown_before_save) << "nothing was added to the text";
    }
    // Asked once: the next save says nothing.
    const std::size_t questions = ui.asked().size();
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(ui.asked().size(), questions);
}

const std::string script_body = "var s = '" + privet + "';\r\n";
const std::string style_body = "p::after { content: '" + privet + "' }\r\n";
const std::string xhtml_body = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body>" + privet + "</body></html>\r\n";
const std::string page_body = "<html><head><title>t</title></head><body>" + privet + "</body></html>\r\n";

INSTANTIATE_TEST_SUITE_P(
    web_open, fetched_file_save,
    ::testing::Values(
        fetched_file_case{"script_kept_in_its_charset", "app.js", "text/javascript; charset=koi8-r", "", script_body,
                          message_answer::no, "This script is held in KOI8-R, which nothing in it can declare",
                          message_buttons::yes_no_default_no, script_body + " \xF6"},
        fetched_file_case{"script_saved_in_utf8", "app.js", "application/javascript;charset=\"KOI8-R\"", "", script_body,
                          message_answer::yes, "Save it in UTF-8 instead?", message_buttons::yes_no_default_no,
                          "var s = '" + privet_utf8 + "';\r\n " + zhe_utf8},
        fetched_file_case{"json_kept_in_its_charset", "data.json", "application/json; charset=koi8-r", "", "{\"a\": \"" + privet + "\"}",
                          message_answer::no, "have it sent with charset=koi8-r", message_buttons::yes_no_default_no,
                          "{\"a\": \"" + privet + "\"} \xF6"},
        fetched_file_case{"text_kept_in_its_charset", "notes.txt", "text/plain; charset=koi8-r", "notes.txt", privet + "\r\n",
                          message_answer::no, "This file is held in KOI8-R", message_buttons::yes_no_default_no,
                          privet + "\r\n \xF6"},
        fetched_file_case{"stylesheet_declared_by_its_rule", "site.css", "text/css; charset=koi8-r", "", style_body,
                          message_answer::yes, "Add @charset \"koi8-r\"; as its first line?", message_buttons::yes_no_cancel,
                          "@charset \"koi8-r\";\r\n" + style_body + " \xF6"},
        fetched_file_case{"stylesheet_left_undeclared", "site.css", "text/css; charset=koi8-r", "", style_body,
                          message_answer::no, "This stylesheet is held in KOI8-R but does not declare it",
                          message_buttons::yes_no_cancel, style_body + " \xF6"},
        fetched_file_case{"xhtml_declared_by_its_xml_declaration", "page.xhtml", "application/xhtml+xml; charset=koi8-r", "page.xhtml",
                          xhtml_body, message_answer::yes, "<?xml version=\"1.0\" encoding=\"koi8-r\"?>",
                          message_buttons::yes_no_cancel,
                          "<?xml version=\"1.0\" encoding=\"koi8-r\"?>\r\n" + xhtml_body + " \xF6"},
        fetched_file_case{"page_still_offered_its_meta", "page.html", "text/html; charset=koi8-r", "", page_body,
                          message_answer::yes, "Add <meta charset=\"koi8-r\"> to its head?", message_buttons::yes_no_cancel,
                          "<html><head>\r\n<meta charset=\"koi8-r\"><title>t</title></head><body>" + privet +
                              "</body></html>\r\n \xF6"},
        fetched_file_case{"page_sent_as_text_offered_its_meta", "news", "text/plain; charset=koi8-r", "news.html", page_body,
                          message_answer::yes, "Add <meta charset=\"koi8-r\"> to its head?", message_buttons::yes_no_cancel,
                          "<html><head>\r\n<meta charset=\"koi8-r\"><title>t</title></head><body>" + privet +
                              "</body></html>\r\n \xF6"},
        fetched_file_case{"xhtml_saved_as_a_page_offered_its_meta", "page.xhtml", "application/xhtml+xml; charset=koi8-r", "",
                          xhtml_body, message_answer::yes, "Add <meta charset=\"koi8-r\"> to its head?",
                          message_buttons::yes_no_cancel,
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<meta charset=\"koi8-r\"><body>" + privet +
                              "</body></html>\r\n \xF6"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
