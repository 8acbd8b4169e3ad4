/*
 * Drives the link validator window against local servers and temporary files, and reads the
 * outcome from its rows, colours, summary label and prompts. Links come either from listed files
 * or from a page fetched over the web, and a click on Validate starts the work and returns while
 * it still runs. The tests therefore wait on run_finished(), on fetching(), or on both, before
 * they read final rows. What they check straight after the click, with no wait between, is the
 * state at the start of the work.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTimer>

#include "platform/ui/qt_colour.h"
#include "publish/link_checking.h"
#include "publish/linkvalidate_fixture.h"
#include "support/http_test_server.h"
#include "support/local_http_server.h"

namespace dravik {
namespace {

using validator_window_test = testing::linkvalidate_fixture;

TEST_F(validator_window_test, validate_twice_gives_the_same_rows_painted_in_the_colours_of_the_file) {
    // The numbers stand in the order OK, error, not checked. The rows below expect 16711680 before
    // their check and 65280 once it has failed.
    folder.write("linksverify.conf", "255,65280,16711680");
    // Nothing listens on this port, so both checks fail quickly and in the same way, with no
    // server needed.
    const int closed = testing::closed_local_port();
    const std::string target = "http://127.0.0.1:" + std::to_string(closed) + "/";
    // The attribute values are left unquoted, so the link parser has to end them at the closing
    // bracket. The anchor comes first and the image second, which fixes the order of the rows.
    const std::string page = folder.write("page.html", "<a href=" + target + "a.html><img src=" + target + "b.gif>");
    open_window();
    add_files(page);
    // The second pass shows that Validate replaces the old rows and does not add to them: the
    // count must be 2 again, not 4, and the rows must start once more as not checked.
    for (int run = 0; run < 2; ++run) {
        window->cmdvalidate_click();
        // Read before any wait: the rows have to be listed by the time the click returns, while no
        // answer has been handled yet. A wait placed before these checks could let the results
        // overwrite the first colour.
        ASSERT_EQ(result_list().topLevelItemCount(), 2);
        // Listed: the not-checked colour.
        EXPECT_EQ(result_list().topLevelItem(0)->background(3).color(), to_qcolor(16711680));
        EXPECT_EQ(result_list().topLevelItem(1)->text(1), QStringLiteral("Not Cheched yet"));
        ASSERT_TRUE(testing::wait_until([&] { return run_finished(); }));
    }
    EXPECT_EQ(result_list().topLevelItem(0)->text(0).toStdString(), target + "a.html");
    EXPECT_EQ(result_list().topLevelItem(1)->text(0).toStdString(), target + "b.gif");
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(result_list().topLevelItem(row)->text(1), QStringLiteral("Connection Refused"));
        EXPECT_EQ(result_list().topLevelItem(row)->background(0).color(), to_qcolor(65280));
    }
    // A refused connection counts as an error, so both links are in both numbers.
    EXPECT_EQ(child<QLabel>("Label2").text(), QStringLiteral("Done: 2 links, 2 errors"));
}

// One link of the test page with the text and colour its row must show when the run is done.
struct row_case {
    std::string link;
    std::string status;  // the row's text; a trailing "*" matches any ending
    // Picks the expected colour number, and also whether the row adds to the error total: only
    // error does.
    enum class look { ok, error, not_checked } colour;
};

// Each kind of answer gives its own row text and colour: only a 2xx is OK, a redirect names its
// target (which is checked too), an error shows its code and phrase, silence is "No answer".
TEST_F(validator_window_test, each_answer_gives_its_row_text_and_colour) {
    folder.write("linksverify.conf", "255,65280,16711680");
    testing::http_test_server server;
    server.files().write("ok.html", "fine");
    // 10 << 20 is 10 * 1,048,576 = 10,485,760 bytes. A body of that size must still end as a plain
    // OK.
    server.files().write("big.bin", std::string(10 << 20, 'b'));
    // Serves the same kind of page as the plain server, but under a self-signed certificate, which
    // is what its row must report.
    testing::http_test_server tls(testing::http_test_server::security::self_signed_tls);
    testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
    // Lies beside the page, so the relative link to it is found on disk; the other relative link,
    // to a file in a missing subfolder, is not.
    folder.write("here.gif", "GIF89a");
    using look = row_case::look;
    // The order matters: the page is written from this table and row n is compared with case n,
    // and the first case must stay the HTML page because its content type is checked below. A
    // redirect's text names the first hop only, so /chain/5 reports /chain/4 even though it is
    // followed to the end. Five redirects are still allowed, so /chain/6 is the first that fails.
    const std::vector<row_case> cases = {
        {server.url("/ok.html"), "OK", look::ok},
        {server.url("/big.bin"), "OK", look::ok},
        {server.url("/moved/ok.html"), "Redirect 301 to " + server.url("/ok.html"), look::ok},
        {server.url("/moved/missing.html"), "Redirect 301 to " + server.url("/missing.html") + ": 404 Not Found", look::error},
        {server.url("/loop"), "Redirect 301 to " + server.url("/loop") + ": redirect loop at " + server.url("/loop"), look::error},
        {server.url("/chain/5/ok.html"), "Redirect 302 to " + server.url("/chain/4/ok.html"), look::ok},
        {server.url("/chain/6/ok.html"), "Redirect 302 to " + server.url("/chain/5/ok.html") + ": more than 5 redirects", look::error},
        {server.url("/bare/301"), "301 Moved Permanently without a new address", look::error},
        {server.url("/to/file:///etc/passwd"), "Redirect 302 to file:///etc/passwd: leads to file:///etc/passwd, not a web address", look::error},
        {server.url("/status/404"), "404 Not Found", look::error},
        {server.url("/status/410"), "410 Gone", look::error},
        {server.url("/status/500"), "500 Internal Server Error", look::error},
        {server.url("/status/401"), "401 Unauthorized", look::error},
        {silent.url("/never"), "No answer", look::error},
        {tls.url("/ok.html"), "Certificate not trusted", look::error},
        {"here.gif", "OK", look::ok},
        {"sub/missing%20one.gif", "File not found", look::error},
        {"mailto:someone@example.test", "not checked", look::not_checked},
        {"#top", "not checked", look::not_checked},
    };
    std::string page_text;
    for (const row_case& c : cases) page_text += "<a href=\"" + c.link + "\">x</a>\n";
    const std::string page = folder.write("page.html", page_text);
    settings.retries = 0;
    open_window();
    add_files(page);
    EXPECT_EQ(child<QLabel>("Label2").text(), QString());
    window->cmdvalidate_click();
    // The label is read before events are handled, so it still shows the running text and not the
    // final count.
    EXPECT_TRUE(child<QLabel>("Label2").text().startsWith(QStringLiteral("Checking ")));
    ASSERT_TRUE(testing::wait_until([&] { return run_finished(); }));
    ASSERT_EQ(result_list().topLevelItemCount(), static_cast<int>(cases.size()));
    int errors = 0;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const QTreeWidgetItem* row = result_list().topLevelItem(static_cast<int>(n));
        EXPECT_EQ(row->text(1).toStdString(), cases[n].status) << cases[n].link;
        // These are the numbers written to the settings file above: 255 for OK, 65280 for an error
        // and 16711680 for a link that is not checked.
        const std::uint32_t colour = cases[n].colour == look::ok ? 255 : cases[n].colour == look::error ? 65280 : 16711680;
        EXPECT_EQ(row->background(1).color(), to_qcolor(colour)) << cases[n].link;
        // The comparison adds 1 for an error and 0 otherwise. The 19 cases hold 12 errors, so the
        // label must end as "Done: 19 links, 12 errors"; the two unchecked links count as links
        // but not as errors.
        errors += cases[n].colour == look::error;
    }
    // Column 4 holds the content type the server gave, here for ok.html.
    EXPECT_EQ(result_list().topLevelItem(0)->text(4), QStringLiteral("text/html"));
    EXPECT_EQ(child<QLabel>("Label2").text().toStdString(),
              "Done: " + std::to_string(cases.size()) + " links, " + std::to_string(errors) + " errors");
}

// The fetch of a page from a server that never answers: the window answers meanwhile, Cancel
// ends it without an error or a row, and Validate afterwards runs again.
TEST_F(validator_window_test, cancel_ends_the_fetch_of_a_page_and_validate_runs_again_afterwards) {
    testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
    testing::local_http_server fine("<a href=x.html>x</a>");
    open_window();
    // Switches the source from the listed files to the address typed in txtaddress.
    child<QRadioButton>("Option2").click();
    child<QLineEdit>("txtaddress").setText(QString::fromStdString(silent.url("/page.html")));
    window->cmdvalidate_click();
    EXPECT_TRUE(window->fetching());
    EXPECT_TRUE(child<QLabel>("Label2").text().startsWith(QStringLiteral("Fetching http://127.0.0.1:")));
    // Validate stays disabled during a fetch, so a second one cannot be started by its button.
    EXPECT_FALSE(child<QPushButton>("cmdvalidate").isEnabled());
    // Cancel is clicked only after the request has arrived, so it interrupts a fetch that is
    // really waiting for its answer.
    ASSERT_TRUE(testing::wait_until([&] { return silent.requests() == 1; }));
    child<QPushButton>("cmdcancel").click();
    ASSERT_TRUE(testing::wait_until([&] { return !window->fetching(); }));
    // Cancelling is the user's own choice, so no prompt may appear for it.
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(result_list().topLevelItemCount(), 0);
    EXPECT_EQ(child<QLabel>("Label2").text(), QStringLiteral("Cancelled"));
    EXPECT_TRUE(child<QPushButton>("cmdvalidate").isEnabled());

    child<QLineEdit>("txtaddress").setText(QString::fromStdString(fine.url("/page.html")));
    window->cmdvalidate_click();
    // Both conditions are needed: the links are known only when the fetch is over, and their
    // checks run after that.
    ASSERT_TRUE(testing::wait_until([&] { return !window->fetching() && run_finished(); }));
    ASSERT_EQ(result_list().topLevelItemCount(), 1);
    EXPECT_EQ(result_list().topLevelItem(0)->text(0), QStringLiteral("x.html"));
}

// The window closed with its close box while the page is fetched and while links are checked:
// it goes at once, its work stops with it, and nothing reaches it afterwards. The limits are the
// hang limit: a window that waited for its work to end by itself would hang here.
TEST_F(validator_window_test, closing_the_window_during_a_fetch_or_a_check_stops_the_work_with_it) {
    testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
    const std::string page = folder.write("page.html", "<a href=" + silent.url("/a") + "><a href=" + silent.url("/b") + ">");
    // The first pass closes the window during the page fetch, the second during the checks of two
    // links from a file.
    for (const bool web : {true, false}) {
        SCOPED_TRACE(web ? "fetching the page" : "checking the links");
        // The server's count runs on across both passes, so each pass waits for a request beyond
        // those it found at its start.
        const int asked_before = silent.requests();
        // The window has no parent and the test never deletes it, so closing it has to destroy it.
        // That is why it is built here and not through open_window.
        auto* closing = new linkvalidate(
            link_validator_services{*documents, *files, *dictionary, ui, {}, folder.path(), settings,
                                    {testing::hang_limit, testing::hang_limit},
                                    [this] { ++editor_shown; }, read_document_file, testing::hang_limit},
            nullptr);
        // A QPointer turns null when its object is destroyed, which lets the test see the end of
        // the window. The raw pointer must not be used after close().
        QPointer<linkvalidate> alive(closing);
        closing->show();
        if (web) {
            closing->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
            closing->findChild<QLineEdit*>(QStringLiteral("txtaddress"))->setText(QString::fromStdString(silent.url("/p")));
        } else {
            // The answer to the file dialog is queued before cmdadd_click, which asks for it.
            closing->file_dialog().multiple = true;
            ui.answer_open(page);
            closing->cmdadd_click();
        }
        closing->cmdvalidate_click();
        ASSERT_TRUE(testing::wait_until([&] { return silent.requests() > asked_before; }));
        closing->close();
        // Waits instead of checking at once, because the destruction may need a turn of the event
        // loop.
        ASSERT_TRUE(testing::wait_until([&] { return alive.isNull(); }));
    }
    // Nothing of the work may touch the closed windows or tell the user anything.
    QCoreApplication::processEvents();
    // The second pass asks for a file through the same prompts, so the list is not empty; only
    // prompts of the message kind are ruled out.
    for (const asked_prompt& told : ui.asked()) EXPECT_NE(told.kind, prompt_kind::message) << told.text;
}

// The name ok.html exists both on disk and on the server, and gone.html on neither. Checked on
// disk, the missing one would read "File not found"; the 404 shows that the server was asked.
TEST_F(validator_window_test, relative_links_are_checked_against_the_project_base_url_when_one_is_typed) {
    testing::http_test_server server;
    server.files().write("site/ok.html", "fine");
    folder.write("ok.html", "here too");
    const std::string page = folder.write("page.html", "<a href=ok.html><a href=gone.html>");
    open_window();
    add_files(page);
    child<QLineEdit>("Text1").setText(QString::fromStdString(server.url("/site/")));
    window->cmdvalidate_click();
    ASSERT_TRUE(testing::wait_until([&] { return run_finished(); }));
    EXPECT_EQ(result_list().topLevelItem(0)->text(1), QStringLiteral("OK"));
    EXPECT_EQ(result_list().topLevelItem(1)->text(1), QStringLiteral("404 Not Found"));
    // One request for each link proves that ok.html also went to the server and was not settled by
    // the copy on disk.
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(validator_window_test, ok_rows_take_the_ok_colour_and_a_single_link_is_checked) {
    // The same three colours as in the other tests, but one to a line: both line breaks and commas
    // must separate them.
    folder.write("linksverify.conf", "255\n65280\n16711680\n");
    testing::local_http_server server("<p>fine</p>");
    const std::string page = folder.write("page.html", "<a href=" + server.url("/ok.html") + ">");
    open_window();
    add_files(page);
    window->cmdvalidate_click();
    ASSERT_TRUE(testing::wait_until([&] { return run_finished(); }));
    QTreeWidgetItem* row = result_list().topLevelItem(0);
    EXPECT_EQ(row->text(1), QStringLiteral("OK"));
    EXPECT_EQ(row->text(4), QStringLiteral("text/html"));
    EXPECT_EQ(row->background(0).color(), to_qcolor(255));
    // A single link must cost exactly one request.
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(validator_window_test, the_web_option_lists_the_links_of_the_fetched_page_under_the_web_server) {
    testing::http_test_server server;
    server.files().write("site.html", "<p>cafe</p><a href=" + server.url("/ok.html") + "><img src=pic.gif>");
    server.files().write("ok.html", "fine");
    open_window();
    child<QRadioButton>("Option2").click();
    child<QLineEdit>("txtaddress").setText(QString::fromStdString(server.url("/site.html").substr(7)));
    window->cmdvalidate_click();
    ASSERT_TRUE(testing::wait_until([&] { return !window->fetching(); }));
    // The links are read as soon as the fetch has ended, whether or not their checks are done.
    const link_lists& links = window->run().links();
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links.link_urls[0], server.url("/ok.html"));
    // The list keeps the link as the page wrote it; resolving it against the page's address is
    // left to the check.
    EXPECT_EQ(links.link_urls[1], "pic.gif");
    EXPECT_EQ(links.link_files, (std::vector<std::string>{"WEBSERVER", "WEBSERVER"}));
    // Positions count from 1: "<p>cafe</p>" takes 11 characters, so the anchor starts at the 12th.
    EXPECT_EQ(links.link_positions[0], 12);
    ASSERT_TRUE(testing::wait_until([&] { return run_finished(); }));
    EXPECT_EQ(result_list().topLevelItem(0)->text(1), QStringLiteral("OK"));
    // A fetched page's row has no file to show.
    ui.answer_message(message_answer::ok);
    window->jump_to_row(0);
    EXPECT_EQ(ui.asked().back().text, "This link comes from a page on the web server: there is no file to show.");
    // The refused jump must not have opened a further code window.
    EXPECT_EQ(documents->code_window_col().size(), 1u);
}

TEST_F(validator_window_test, a_page_that_cannot_be_fetched_is_told_and_gives_no_rows) {
    testing::http_test_server server;
    // Two ways to fail: a server that answers with an error, and a port where nobody listens.
    const std::string addresses[] = {server.url("/missing.html"),
                                     "http://127.0.0.1:" + std::to_string(testing::closed_local_port()) + "/p.html"};
    open_window();
    child<QRadioButton>("Option2").click();
    for (const std::string& address : addresses) {
        child<QLineEdit>("txtaddress").setText(QString::fromStdString(address));
        // One answer is queued for each address. The check for unanswered prompts at the end fails
        // if a failed fetch showed no message.
        ui.answer_message(message_answer::ok);
        window->cmdvalidate_click();
        ASSERT_TRUE(testing::wait_until([&] { return !window->fetching(); }));
        EXPECT_EQ(result_list().topLevelItemCount(), 0) << address;
        ASSERT_FALSE(ui.asked().empty());
        EXPECT_TRUE(ui.asked().back().text.starts_with("The page could not be fetched: ")) << ui.asked().back().text;
        // A reason must follow the fixed beginning; the prefix alone is not enough.
        EXPECT_GT(ui.asked().back().text.size(), std::string("The page could not be fetched: ").size());
    }
    EXPECT_EQ(ui.unanswered(), 0u);
}

// Relative links resolve where a browser resolves them: a page in a subfolder of the listed
// site below the Project Base URL (typed without its final "/"), and a fetched page at the
// address its redirect led to, or at its <base href>.
TEST_F(validator_window_test, relative_links_resolve_against_each_pages_own_address) {
    testing::http_test_server server;
    // This picture lies only in the subfolder, not in /site itself, so a link resolved against the
    // wrong folder ends as a 404.
    server.files().write("site/sub/img.png", "png");
    server.files().write("site/top.png", "png");
    server.files().write("docs/index.html", "<img src=img.png>");
    server.files().write("docs/img.png", "png");
    // The page is at the server's root, where there is no img.png; only its base address leads to
    // the picture.
    server.files().write("based.html", "<base href=\"/site/sub/\"><img src=img.png>");
    folder.write("site/index.html", "<img src=top.png>");
    folder.write("site/sub/page.html", "<img src=img.png>");
    open_window();
    add_files(folder.file("site/index.html"));
    add_files(folder.file("site/sub/page.html"));
    // Without its final "/", ordinary URL resolution would drop "site" and ask for /top.png. The
    // base has to be taken as a folder, giving /site/top.png and, for the second page,
    // /site/sub/img.png.
    child<QLineEdit>("Text1").setText(QString::fromStdString(server.url("/site")));
    window->cmdvalidate_click();
    ASSERT_TRUE(testing::wait_until([&] { return run_finished(); }));
    ASSERT_EQ(result_list().topLevelItemCount(), 2);
    EXPECT_EQ(result_list().topLevelItem(0)->text(1), QStringLiteral("OK"));
    EXPECT_EQ(result_list().topLevelItem(1)->text(1), QStringLiteral("OK"));

    // Cleared so that the base typed for the listed files has no say in the fetched pages.
    child<QLineEdit>("Text1").clear();
    child<QRadioButton>("Option2").click();
    // The first address redirects to /docs/index.html, so the picture must be asked for at
    // /docs/img.png. Resolved against the typed address it would pass through /moved/ and its row
    // would show a redirect, not a plain OK.
    for (const std::string& address : {server.url("/moved/docs/index.html"), server.url("/based.html")}) {
        SCOPED_TRACE(address);
        child<QLineEdit>("txtaddress").setText(QString::fromStdString(address));
        window->cmdvalidate_click();
        ASSERT_TRUE(testing::wait_until([&] { return !window->fetching() && run_finished(); }));
        // The picture is the last link; a <base href> is listed as a link of its own before it.
        const int rows = result_list().topLevelItemCount();
        // Keeps rows - 1 from becoming -1 when a page gives no links.
        ASSERT_GE(rows, 1);
        EXPECT_EQ(result_list().topLevelItem(rows - 1)->text(0), QStringLiteral("img.png"));
        EXPECT_EQ(result_list().topLevelItem(rows - 1)->text(1), QStringLiteral("OK"));
    }
}

}  // namespace
}  // namespace dravik
