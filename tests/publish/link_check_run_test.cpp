#include "publish/link_check_run.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

link_lists links_of(std::initializer_list<const char*> urls) {
    link_lists links;
    for (const char* url : urls) links.append(url, 1, "/p.html");
    return links;
}

const std::string ok_reply = "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n";

std::vector<std::string> statuses(const link_check_run& run) {
    std::vector<std::string> found;
    for (const result_row& row : run.rows()) found.push_back(row.sub_items[result_row::status]);
    return found;
}

TEST(link_check_run, five_links_on_two_connections_go_out_in_order_to_the_connection_that_closed) {
    link_check_run run;
    const std::vector<link_start> first = run.begin(links_of({"http://127.0.0.1:1/1", "http://127.0.0.1:1/2",
                                                              "http://127.0.0.1:1/3", "http://127.0.0.1:1/4",
                                                              "http://127.0.0.1:1/5"}),
                                                    1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].socket, 0);
    EXPECT_EQ(first[0].link, 1);
    EXPECT_EQ(first[1].socket, 1);
    EXPECT_EQ(first[1].link, 2);
    EXPECT_EQ(first[1].host, "127.0.0.1");
    EXPECT_EQ(first[1].port, 1);
    EXPECT_EQ(run.links_handed_out(), 2);

    EXPECT_EQ(run.connected(1), "GET /2 HTTP/1.0\r\nHost: 127.0.0.1:1\r\nUser-Agent: Mozilla/4.76 [en] (Win95; I)\r\n"
                                "Accept: */*\r\n\r\n");
    EXPECT_FALSE(run.data_arrived(1, "HTTP/1.0 404 Not Found\r\n"));
    std::optional<link_start> next = run.closed(1, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->socket, 1);
    EXPECT_EQ(next->link, 3);
    next = run.closed(0, 1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->socket, 0);
    EXPECT_EQ(next->link, 4);
    EXPECT_EQ(run.closed(0, 1)->link, 5);
    EXPECT_FALSE(run.closed(1, 1));
    EXPECT_FALSE(run.closed(0, 1));
    EXPECT_EQ(statuses(run), (std::vector<std::string>{"Not Cheched yet", "File Not Found", "Not Cheched yet",
                                                        "Not Cheched yet", "Not Cheched yet"}));
}

TEST(link_check_run, a_single_link_is_checked_and_no_links_open_nothing) {
    link_check_run run;
    EXPECT_EQ(run.begin(links_of({"http://127.0.0.1:9/a"}), 3).size(), 1u);
    EXPECT_TRUE(run.begin({}, 3).empty());
    EXPECT_TRUE(run.rows().empty());
}

TEST(link_check_run, starting_again_lists_the_same_rows_not_a_doubled_list) {
    link_check_run run;
    run.begin(links_of({"a", "b"}), 0);
    run.connected(0);
    run.data_arrived(0, ok_reply);
    run.begin(links_of({"a", "b"}), 0);
    ASSERT_EQ(run.rows().size(), 2u);
    EXPECT_EQ(statuses(run), (std::vector<std::string>{"Not Cheched yet", "Not Cheched yet"}));
    EXPECT_EQ(run.rows()[0].icon, row_icon::listed);
    EXPECT_EQ(run.rows()[0].colour_tag, 16629184u);
}

TEST(link_check_run, first_data_sets_status_and_icon_and_every_data_the_type) {
    link_check_run run;
    run.begin(links_of({"a", "b", "c"}), 2);
    for (int s = 0; s < 3; ++s) run.connected(s);
    EXPECT_EQ(run.progress(), "connecting");
    EXPECT_FALSE(run.data_arrived(0, "HTTP/1.0 200 OK\r\nContent-Type: te"));
    EXPECT_EQ(run.rows()[0].sub_items[result_row::type], "");
    // The second data completes the type from the joined reply, and asks for the close.
    EXPECT_TRUE(run.data_arrived(0, "xt/css\r\n\r\n"));
    EXPECT_EQ(run.rows()[0].sub_items[result_row::type], "text/css");
    EXPECT_EQ(run.rows()[0].icon, row_icon::ok);
    EXPECT_EQ(run.progress(), "connecting");
    run.data_arrived(1, "HTTP/1.0 404 Not Found\r\n");
    EXPECT_EQ(run.progress(), "404-File not found error");
    run.data_arrived(2, "HTTP/1.0 403 Forbidden\r\n");
    EXPECT_EQ(run.progress(), "403-Forbidden");
    EXPECT_EQ(statuses(run), (std::vector<std::string>{"OK", "File Not Found", "Forbidden"}));
    EXPECT_EQ(run.rows()[1].icon, row_icon::error);
    // A status comes from the first data of a connection only.
    run.data_arrived(1, "HTTP/1.0 200 OK\r\n");
    EXPECT_EQ(run.rows()[1].sub_items[result_row::status], "File Not Found");
}

TEST(link_check_run, an_error_marks_the_row_and_the_link_is_fetched_again_up_to_the_retries_even_after_a_reply) {
    link_check_run run;
    run.begin(links_of({"http://127.0.0.1:7/a", "http://127.0.0.1:7/b"}), 0);
    run.error(0, 10061, "Connection refused");
    EXPECT_EQ(run.progress(), "10061 Connection refused");
    EXPECT_EQ(run.rows()[0].sub_items[result_row::status], "Connection Refused");
    EXPECT_EQ(run.rows()[0].icon, row_icon::error);
    EXPECT_EQ(run.rows()[0].colour_tag, error_row_colour_tag);
    EXPECT_EQ(run.links().link_error_states[0], "Error: Connection refused");

    std::optional<link_start> again = run.closed(0, 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->link, 1);
    run.connected(0);
    run.data_arrived(0, ok_reply);
    EXPECT_EQ(run.rows()[0].sub_items[result_row::status], "OK");
    again = run.closed(0, 2);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->link, 1);
    EXPECT_EQ(run.links().link_retry_counts[0], 2);
    EXPECT_EQ(run.closed(0, 2)->link, 2);
}

TEST(link_check_run, events_of_connections_outside_the_run_change_nothing) {
    link_check_run run;
    run.begin(links_of({"a"}), 0);
    EXPECT_FALSE(run.data_arrived(5, ok_reply));
    run.error(-1, 10061, "x");
    EXPECT_FALSE(run.closed(9, 1));
    EXPECT_EQ(run.rows()[0].sub_items[result_row::status], "Not Cheched yet");
}

}  // namespace
}  // namespace dravik
