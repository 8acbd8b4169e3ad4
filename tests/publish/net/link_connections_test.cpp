#include "publish/link_connections.h"

#include <gtest/gtest.h>

#include "support/event_wait.h"
#include "support/http_test_server.h"
#include "support/local_http_server.h"

namespace dravik {
namespace {

using testing::wait_until;

link_lists links_of(const std::vector<std::string>& urls) {
    link_lists links;
    for (const std::string& url : urls) links.append(url, 1, "/site/p.html");
    return links;
}

// Links go out on at most threads + 1 connections at once, and each row gets its own answer. The
// server holds every answer until the test lets them go, so the checks handed out before any
// answer are all open together, whatever the machine's speed.
TEST(link_connections, checks_on_no_more_connections_than_allowed_each_row_its_own_answer) {
    testing::http_test_server server;
    std::vector<std::string> urls;
    for (int i = 0; i < 6; ++i) {
        server.files().write("p" + std::to_string(i) + ".html", "page");
        urls.push_back(server.url("/held/p" + std::to_string(i) + ".html"));
    }
    urls.push_back(server.url("/status/404"));
    link_check_run run;
    link_connections connections(run, [] { return 0; }, {testing::hang_limit, testing::hang_limit});
    int changes = 0;
    QObject::connect(&connections, &link_connections::row_changed, [&changes](int) { ++changes; });
    connections.start(run.begin(links_of(urls), 1));
    // Every check handed out so far waits at the server.
    ASSERT_TRUE(wait_until([&] { return server.held_count() == run.links_handed_out(); }));
    EXPECT_EQ(server.most_open_at_once(), 2);
    server.release();
    ASSERT_TRUE(wait_until([&] { return run.done(); }));
    EXPECT_EQ(connections.open_count(), 0);
    EXPECT_EQ(server.most_open_at_once(), 2);
    for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(run.rows()[n].sub_items[result_row::status], "OK") << n;
    EXPECT_EQ(run.rows()[6].sub_items[result_row::status], "404 Not Found");
    EXPECT_EQ(changes, 7);
    EXPECT_EQ(run.progress(), "Done: 7 links, 1 errors");
}

// Stopping a run of silent servers ends every check; their late ends change nothing, and a new
// run starts clean.
TEST(link_connections, stop_ends_the_checks_and_a_new_run_is_not_disturbed_by_the_old_one) {
    testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
    testing::local_http_server fine("<p>fine</p>");
    link_check_run run;
    link_connections connections(run, [] { return 0; }, {testing::hang_limit, testing::hang_limit});
    connections.start(run.begin(links_of({silent.url("/a"), silent.url("/b")}), 3));
    EXPECT_EQ(connections.open_count(), 2);
    ASSERT_TRUE(wait_until([&] { return silent.requests() == 2; }));
    connections.stop();
    EXPECT_EQ(connections.open_count(), 0);
    connections.start(run.begin(links_of({fine.url("/ok")}), 3));
    ASSERT_TRUE(wait_until([&] { return run.done(); }));
    ASSERT_EQ(run.rows().size(), 1u);
    EXPECT_EQ(run.rows()[0].sub_items[result_row::status], "OK");
}

}  // namespace
}  // namespace dravik
