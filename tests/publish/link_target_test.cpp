#include "publish/link_target.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

using kind = link_target::kind;

struct target_case {
    std::string name;
    std::string link;
    link_bases bases;
    link_target expected;
};

class link_target_of : public ::testing::TestWithParam<target_case> {};

TEST_P(link_target_of, is_resolved_as_the_page_reads_it) {
    EXPECT_EQ(resolve_link(GetParam().link, GetParam().bases), GetParam().expected);
}

const link_bases local_page{"", "/site/pages/index.html"};
const link_bases fetched_page{"", "https://example.test/dir/page.html"};
const link_bases with_base{"example.test/root/", "/site/pages/index.html"};

INSTANTIATE_TEST_SUITE_P(
    links, link_target_of,
    ::testing::Values(
        target_case{"http_as_it_stands", "http://h.test/a b?q=1", local_page, {kind::web, "http://h.test/a%20b?q=1"}},
        target_case{"https_and_upper_case_scheme", "HTTPS://h.test:8443/p", local_page, {kind::web, "https://h.test:8443/p"}},
        target_case{"mailto_not_checked", "mailto:a@b.test", local_page, {}},
        target_case{"javascript_not_checked", "javascript:go()", local_page, {}},
        target_case{"ftp_not_checked", "ftp://h.test/f", local_page, {}},
        target_case{"fragment_not_checked", "#top", local_page, {}},
        target_case{"empty_not_checked", "  ", local_page, {}},
        target_case{"http_without_host_not_checked", "http://", local_page, {}},
        target_case{"relative_beside_a_local_page", "images/a.gif", local_page, {kind::local_file, "/site/pages/images/a.gif"}},
        target_case{"parent_folder_of_a_local_page", "../up.html?x=1#s", local_page, {kind::local_file, "/site/up.html"}},
        target_case{"escaped_blank_names_the_file", "Holiday%2001.jpg", local_page, {kind::local_file, "/site/pages/Holiday 01.jpg"}},
        target_case{"latin1_escape_names_the_latin1_file", "caf%E9%20%23.html", local_page,
                    {kind::local_file, "/site/pages/caf\xE9 #.html"}},
        target_case{"utf8_escape_names_the_utf8_file", "caf%C3%A9.html", local_page, {kind::local_file, "/site/pages/caf\xC3\xA9.html"}},
        target_case{"broken_escape_taken_as_it_stands", "a%zz.html", local_page, {kind::local_file, "/site/pages/a%zz.html"}},
        target_case{"base_url_keeps_the_bytes_of_a_latin1_folder", "a.gif",
                    link_bases{"example.test/root/", "/site/d\xE9j\xE0 vu/index.html", "/site/"},
                    {kind::web, "http://example.test/root/d%E9j%E0%20vu/a.gif"}},
        target_case{"site_root_without_base_not_checked", "/images/a.gif", local_page, {}},
        target_case{"relative_to_a_fetched_page", "../b.html", fetched_page, {kind::web, "https://example.test/b.html"}},
        target_case{"root_of_a_fetched_page", "/c.gif", fetched_page, {kind::web, "https://example.test/c.gif"}},
        target_case{"base_url_without_scheme_is_http", "images/a.gif", with_base, {kind::web, "http://example.test/root/images/a.gif"}},
        target_case{"base_url_takes_root_links_too", "/top.html", with_base, {kind::web, "http://example.test/top.html"}}),
    testing::case_name());

}  // namespace
}  // namespace dravik
