/*
 * Checks what is read out of a server's reply, a status from its first line and a content type
 * from its headers, and how socket error numbers are put into words. The two reply readers are run
 * over tables of raw reply text, including replies that have only partly arrived.
 */
#include "publish/link_reply.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

struct status_case {
    std::string name;
    std::string reply;
    reply_status status;
};

class status_test : public ::testing::TestWithParam<status_case> {};

TEST_P(status_test, comes_from_the_first_line) { EXPECT_EQ(first_reply_status(GetParam().reply), GetParam().status); }

// The first line counts only once a CR ends it; until then the result is ok. Within it 404 is
// looked for before 403, so a line holding both gives not_found, and other codes such as 301 and
// 500 count as ok.
INSTANTIATE_TEST_SUITE_P(
    replies, status_test,
    ::testing::Values(status_case{"ok", "HTTP/1.0 200 OK\r\n\r\n", reply_status::ok},
                      status_case{"not_found", "HTTP/1.1 404 Not Found\r\n\r\n", reply_status::not_found},
                      status_case{"forbidden", "HTTP/1.0 403 Forbidden\r\n", reply_status::forbidden},
                      status_case{"404_after_the_first_line", "HTTP/1.0 200 OK\r\nX: 404\r\n", reply_status::ok},
                      status_case{"no_cr_is_ok_whatever_it_says", "HTTP/1.0 404 Not Found\n\n", reply_status::ok},
                      status_case{"no_line_end_at_all", "HTTP/1.0 404", reply_status::ok},
                      status_case{"redirect_counts_as_ok", "HTTP/1.0 301 Moved\r\n", reply_status::ok},
                      status_case{"server_error_counts_as_ok", "HTTP/1.0 500 Oops\r\n", reply_status::ok},
                      status_case{"404_before_403", "HTTP/1.0 403 404\r\n", reply_status::not_found}),
    testing::case_name());

struct type_case {
    std::string name;
    std::string reply;
    // Nothing means that no complete header was found, which differs from an empty type.
    std::optional<std::string> type;
};

class type_test : public ::testing::TestWithParam<type_case> {};

TEST_P(type_test, is_read_up_to_its_parameters) { EXPECT_EQ(reply_content_type(GetParam().reply), GetParam().type); }

// The header name must match in exact case and its line must have ended, so a reply cut off at
// text/ht gives nothing rather than half a type. The semicolon that ends a type is sought in its
// own line: the one in X: a;b does not matter.
INSTANTIATE_TEST_SUITE_P(
    replies, type_test,
    ::testing::Values(
        type_case{"with_charset", "HTTP/1.0 200 OK\r\nContent-Type: text/html; charset=x\r\n\r\n", "text/html"},
        type_case{"plain", "HTTP/1.0 200 OK\r\nContent-Type: image/gif\r\nX: a;b\r\n", "image/gif"},
        type_case{"lower_case_header_is_not_read", "HTTP/1.0 200 OK\r\nContent-type: text/html\r\n", std::nullopt},
        type_case{"header_not_ended_yet", "HTTP/1.0 200 OK\r\nContent-Type: text/ht", std::nullopt},
        type_case{"no_header", "HTTP/1.0 200 OK\r\n\r\n", std::nullopt}),
    testing::case_name());

// For a number outside the known ones the status is the word Error followed by the description
// passed in, as 20007 shows.
TEST(socket_error_status, names_the_known_numbers_and_describes_the_rest) {
    const struct {
        int number;
        const char* status;
    } cases[] = {{10051, "Network Unreachable"}, {10060, "Timed Out"},      {10061, "Connection Refused"},
                 {11001, "Host Not Found"},      {11002, "Host Not Found"}, {20007, "Error Broken pipe"}};
    for (const auto& c : cases) EXPECT_EQ(socket_error_status(c.number, "Broken pipe"), c.status) << c.number;
}

}  // namespace
}  // namespace dravik
