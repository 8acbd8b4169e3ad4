/*
 * Pins how the text of a link is split into host, path, connection host and port, and what request
 * text is built from it. Each table row runs through the three splitting functions in one
 * parameterized test, while a separate test compares a whole request byte for byte.
 */
#include "publish/link_address.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

struct address_case {
    std::string name;
    std::string link;
    std::string host;
    std::string path;
    std::string connect_host;
    int port;
};

class address_test : public ::testing::TestWithParam<address_case> {};

TEST_P(address_test, host_path_and_port) {
    const address_case& c = GetParam();
    EXPECT_EQ(get_link_host(c.link), c.host);
    EXPECT_EQ(get_link_path(c.link), c.path);
    const link_endpoint endpoint = get_link_endpoint(c.link);
    EXPECT_EQ(endpoint.host, c.connect_host);
    EXPECT_EQ(endpoint.port, c.port);
}

INSTANTIATE_TEST_SUITE_P(
    links, address_test,
    ::testing::Values(address_case{"host_alone", "http://h", "h", "/index.html", "h", 80},
                      address_case{"host_and_path", "http://h/d/p.html", "h", "/d/p.html", "h", 80},
                      address_case{"host_with_port", "http://h:8080/x", "h:8080", "/x", "h", 8080},
                      address_case{"address_with_port_no_path", "http://127.0.0.1:8123", "127.0.0.1:8123",
                                   "/index.html", "127.0.0.1", 8123},
                      address_case{"relative_with_folder", "pics/a.gif", "pics", "/index.html", "pics", 80},
                      address_case{"relative_file", "page.html", "", "/index.html", "", 80},
                      address_case{"port_that_is_no_number_stays_in_the_host", "http://h:x/p", "h:x", "/p", "h:x", 80},
                      address_case{"port_out_of_range", "http://h:70000/p", "h:70000", "/p", "h:70000", 80},
                      address_case{"other_scheme_is_relative", "https://h/p", "https:", "/h/p", "https:", 80}),
    testing::case_name());

// The Host line keeps the port that the link carries, and the closing pair of CR LF is what ends
// the request headers.
TEST(link_request, is_the_get_line_host_agent_and_accept_ended_by_an_empty_line) {
    EXPECT_EQ(link_request("http://127.0.0.1:8123/ok.html"),
              "GET /ok.html HTTP/1.0\r\nHost: 127.0.0.1:8123\r\nUser-Agent: Mozilla/4.76 [en] (Win95; I)\r\n"
              "Accept: */*\r\n\r\n");
}

}  // namespace
}  // namespace dravik
