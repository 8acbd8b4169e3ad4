/*
 * Drives a link check without any network: the tests play the part of the connections and watch
 * the rows and the progress line. begin hands out the first links; after that each connection
 * reports an outcome with finished and then calls closed, which returns the next link for it, the
 * same link again for a retry, or nothing. The order matters, because closed decides from the
 * outcome that finished stored.
 */
#include "publish/link_check_run.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

// Each link claims to come from /site/p.html, which is the base that relative links are resolved
// against: b.html becomes /site/b.html.
link_lists links_of(std::initializer_list<const char*> urls) {
    link_lists links;
    for (const char* url : urls) links.append(url, 1, "/site/p.html");
    return links;
}

const link_outcome ok{"OK", row_icon::ok, "text/html", false};
const link_outcome gone{"410 Gone", row_icon::error, "text/html", false};
// The last field is what allows a retry; it is false for gone, where a server did answer.
const link_outcome no_answer{"No answer", row_icon::error, "", true};

std::vector<std::string> statuses(const link_check_run& run) {
    std::vector<std::string> found;
    for (const result_row& row : run.rows()) found.push_back(row.sub_items[result_row::status]);
    return found;
}

TEST(link_check_run, links_go_out_in_order_to_the_connection_that_closed_and_the_status_line_counts) {
    link_check_run run;
    EXPECT_EQ(run.progress(), "");
    // The second argument counts the connections beyond the first, so 1 starts two links and 0
    // starts one.
    const std::vector<link_start> first = run.begin(links_of({"http://a.test/", "b.html", "mailto:x@y.test", "#top"}), 1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].target, (link_target{link_target::kind::web, "http://a.test/"}));
    EXPECT_EQ(first[1].target, (link_target{link_target::kind::local_file, "/site/b.html"}));
    EXPECT_EQ(run.progress(), "Checking 2 of 4");
    EXPECT_EQ(statuses(run), std::vector<std::string>(4, not_checked_row_status));

    run.finished(1, gone);
    // One retry is allowed here, yet the 410 answer is final, so connection 1 moves on to link 3.
    // Link numbers count from one, row indexes from zero.
    const std::optional<link_start> third = run.closed(1, 1);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->socket, 1);
    EXPECT_EQ(third->link, 3);
    EXPECT_EQ(third->target.what, link_target::kind::not_checked);
    EXPECT_EQ(run.progress(), "Checking 3 of 4");
    run.finished(0, ok);
    EXPECT_EQ(run.closed(0, 1)->link, 4);
    run.finished(1, {link_not_checked_status, row_icon::listed, "", false});
    // Connection 1 finds no link left, but the run is not done while link 4 is still out on
    // connection 0.
    EXPECT_FALSE(run.closed(1, 1));
    EXPECT_FALSE(run.done());
    run.finished(0, {link_not_checked_status, row_icon::listed, "", false});
    EXPECT_FALSE(run.closed(0, 1));
    EXPECT_TRUE(run.done());
    EXPECT_EQ(run.progress(), "Done: 4 links, 1 errors");
    EXPECT_EQ(statuses(run), (std::vector<std::string>{"OK", "410 Gone", "not checked", "not checked"}));
    EXPECT_EQ(run.rows()[1].icon, row_icon::error);
    EXPECT_EQ(run.rows()[0].sub_items[result_row::type], "text/html");

    run.clear();
    EXPECT_EQ(run.progress(), "");
    EXPECT_TRUE(run.rows().empty());
}

TEST(link_check_run, an_unreached_link_is_tried_again_up_to_the_retries_and_a_refusal_is_not) {
    link_check_run run;
    run.begin(links_of({"http://a.test/", "http://b.test/"}), 0);
    run.finished(0, no_answer);
    const std::optional<link_start> again = run.closed(0, 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->link, 1);
    run.finished(0, no_answer);
    // With two retries a link gets three attempts in all: the first, then two more, and the third
    // closing moves on to link 2.
    EXPECT_EQ(run.closed(0, 2)->link, 1);
    run.finished(0, no_answer);
    EXPECT_EQ(run.closed(0, 2)->link, 2);  // the retries have run out
    EXPECT_EQ(run.rows()[0].sub_items[result_row::retries], "2");
    EXPECT_EQ(run.rows()[0].sub_items[result_row::status], "No answer");
    run.finished(0, gone);
    EXPECT_FALSE(run.closed(0, 2));
    EXPECT_EQ(run.progress(), "Done: 2 links, 2 errors");
}

TEST(link_check_run, a_retry_that_is_answered_ends_the_retries_and_outside_connections_change_nothing) {
    link_check_run run;
    run.begin(links_of({"http://a.test/"}), 0);
    // Just connection 0 was begun, so a report from connection 3 must neither hand out a link nor
    // count as an error.
    run.finished(3, gone);
    EXPECT_FALSE(run.closed(3, 5));
    run.finished(0, no_answer);
    ASSERT_TRUE(run.closed(0, 5));
    run.finished(0, ok);
    EXPECT_FALSE(run.closed(0, 5));
    EXPECT_EQ(run.progress(), "Done: 1 links, 0 errors");
    EXPECT_EQ(run.rows()[0].icon, row_icon::ok);
}

}  // namespace
}  // namespace dravik
