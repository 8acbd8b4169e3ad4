#include "publish/link_connections.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "support/http_test_server.h"
#include "support/event_wait.h"
#include "support/local_http_server.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

using testing::wait_until;

struct link_check_fixture : ::testing::Test {
    testing::http_test_server server;
    link_check_run run;
    int retries = 1;
    link_connections connections{run, [this] { return retries; }, {}};

    // Checks `links` on connections 0 to `threads` until every connection has ended.
    void check(const std::vector<std::string>& links, int threads = 3) {
        link_lists lists;
        for (const std::string& link : links) lists.append(link, 1, "/p.html");
        connections.start(run.begin(std::move(lists), threads));
        ASSERT_TRUE(wait_until([&] { return connections.open_count() == 0 && done(); }));
    }
    bool done() const {
        // Every link has been handed out and no close step is still to come.
        return static_cast<std::size_t>(run.links_handed_out()) == run.links().size() &&
               std::all_of(run.rows().begin(), run.rows().end(), [](const result_row& row) {
                   return row.sub_items[result_row::status] != not_checked_row_status;
               });
    }
    const result_row& row(std::size_t n) const { return run.rows().at(n); }
    std::string status(std::size_t n) const { return row(n).sub_items[result_row::status]; }
    std::string type(std::size_t n) const { return row(n).sub_items[result_row::type]; }
    // Each row's status and type.
    std::vector<std::pair<std::string, std::string>> outcomes() const {
        std::vector<std::pair<std::string, std::string>> found;
        for (std::size_t n = 0; n < run.rows().size(); ++n) found.emplace_back(status(n), type(n));
        return found;
    }
};

TEST_F(link_check_fixture, the_request_holds_the_get_line_host_agent_and_accept_and_nothing_else) {
    server.files().write("ok.html", "fine");
    check({server.url("/ok.html")});
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0], "GET /ok.html HTTP/1.0\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
                                        "\r\nUser-Agent: Mozilla/4.76 [en] (Win95; I)\r\nAccept: */*\r\n\r\n");
}

TEST_F(link_check_fixture, replies_give_status_type_icon_and_progress) {
    server.files().write("typed.html", "page");
    server.files().write("typed.html.headers", "Content-Type: text/html; charset=x\r\n");
    server.files().write("late404.html", "page");
    server.files().write("late404.html.headers", "Content-Type: text/plain\r\nX-Code: 404\r\n");
    server.files().write("lower.html", "page");
    server.files().write("lower.html.headers", "Content-type: text/html\r\n");
    check({server.url("/typed.html"), server.url("/missing.html"), server.url("/forbidden/x.html"),
           server.url("/late404.html"), server.url("/lower.html")},
          0);
    EXPECT_EQ(outcomes(), (std::vector<std::pair<std::string, std::string>>{{"OK", "text/html"},
                                                                             {"File Not Found", "text/html"},
                                                                             {"Forbidden", "text/html"},
                                                                             {"OK", "text/plain"},
                                                                             {"OK", ""}}));
    EXPECT_EQ(row(0).icon, row_icon::ok);
    EXPECT_EQ(row(1).icon, row_icon::error);
    EXPECT_EQ(row(2).icon, row_icon::error);
}

TEST_F(link_check_fixture, a_404_sets_the_progress_line) {
    check({server.url("/missing.html")});
    EXPECT_EQ(run.progress(), "404-File not found error");
    EXPECT_EQ(row(0).icon, row_icon::error);
}

TEST_F(link_check_fixture, a_reply_in_two_writes_takes_its_type_from_the_joined_text_and_the_window_closes_it) {
    // The reply is 73 bytes, cut in the middle of "text/css": only the joined text holds the type.
    server.files().write("split.css", "0123456789");
    server.files().write("split.css.headers", "Content-Type: text/css\r\n");
    QElapsedTimer clock;
    clock.start();
    check({server.url("/twochunks/split.css")});
    EXPECT_EQ(status(0), "OK");
    EXPECT_EQ(type(0), "text/css");
    // The server keeps the connection open: only the window's own close ends it this soon.
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(link_check_fixture, a_closed_port_is_refused) {
    const int closed = testing::closed_local_port();
    check({"http://127.0.0.1:" + std::to_string(closed) + "/a.html"});
    EXPECT_EQ(status(0), "Connection Refused");
    EXPECT_EQ(row(0).icon, row_icon::error);
    EXPECT_EQ(row(0).colour_tag, error_row_colour_tag);
    EXPECT_TRUE(run.progress().starts_with("10061 ")) << run.progress();
}

TEST_F(link_check_fixture, silence_times_out_and_is_retried_up_to_the_limit) {
    link_check_run silent_run;
    link_connections shortened{silent_run, [] { return 2; }, {200ms, 200ms}};
    link_lists lists;
    lists.append(server.url("/silent/a.html"), 1, "/p.html");
    shortened.start(silent_run.begin(std::move(lists), 0));
    ASSERT_TRUE(wait_until([&] { return silent_run.links().link_retry_counts[0] == 2 && shortened.open_count() == 0; }));
    EXPECT_EQ(silent_run.rows()[0].sub_items[result_row::status], "Timed Out");
    EXPECT_TRUE(silent_run.progress().starts_with("10060 ")) << silent_run.progress();
    ASSERT_TRUE(wait_until([&] { return server.requests().size() == 3; }));
    // No fourth request follows.
    wait_until([] { return false; }, 500ms);
    EXPECT_EQ(server.requests().size(), 3u);
}

TEST_F(link_check_fixture, five_links_on_two_connections_each_row_gets_its_own_status) {
    const char* kinds[] = {"text/a", "text/b", "text/c"};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "f" + std::to_string(i) + ".html";
        server.files().write(name, "x");
        server.files().write(name + ".headers", std::string("Content-Type: ") + kinds[i] + "\r\n");
    }
    check({server.url("/f0.html"), server.url("/missing.html"), server.url("/f1.html"),
           server.url("/forbidden/f.html"), server.url("/f2.html")},
          1);
    EXPECT_LE(server.most_open_at_once(), 2);
    EXPECT_EQ(server.requests().size(), 5u);
    EXPECT_EQ(outcomes(), (std::vector<std::pair<std::string, std::string>>{{"OK", "text/a"},
                                                                             {"File Not Found", "text/html"},
                                                                             {"OK", "text/b"},
                                                                             {"Forbidden", "text/html"},
                                                                             {"OK", "text/c"}}));
}

TEST_F(link_check_fixture, an_empty_host_fails_without_a_request) {
    check({"page.html"});
    EXPECT_EQ(row(0).icon, row_icon::error);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
}  // namespace dravik
