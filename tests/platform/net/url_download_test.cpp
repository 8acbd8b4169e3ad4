#include "platform/url_download.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/event_wait.h"
#include "support/local_http_server.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::local_http_server;
using testing::read_file_bytes;
using testing::temp_folder;

TEST(url_download, fetches_the_bytes_the_server_sends_into_the_file) {
    const std::string page("<html>\r\n\xC3\xA9t\xC3\xA9\0tail</html>", 26);
    local_http_server server(page);
    temp_folder folder;
    const std::string target = folder.write("page.html", "an older download");
    const download_result result = download_url_to_file(server.url("/page.html"), target, testing::hang_limit);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.error, "");
    EXPECT_EQ(read_file_bytes(target), page);
}

TEST(url_download, an_empty_page_gives_an_empty_file) {
    local_http_server server("");
    temp_folder folder;
    const download_result result = download_url_to_file(server.url(), folder.file("empty.html"), testing::hang_limit);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_TRUE(std::filesystem::exists(folder.file("empty.html")));
    EXPECT_EQ(read_file_bytes(folder.file("empty.html")), "");
}

TEST(url_download, an_address_without_a_scheme_is_fetched_over_http) {
    local_http_server server("<p>");
    temp_folder folder;
    const std::string address = "127.0.0.1:" + std::to_string(server.port()) + "/";
    ASSERT_TRUE(download_url_to_file(address, folder.file("p.html"), testing::hang_limit).ok);
    EXPECT_EQ(read_file_bytes(folder.file("p.html")), "<p>");
}

TEST(url_download, failures_are_reported_with_a_description) {
    temp_folder folder;
    local_http_server missing("404 Not Found", "<h1>no such page</h1>");
    const download_result not_found = download_url_to_file(missing.url("/gone.html"), folder.file("a"), testing::hang_limit);
    EXPECT_FALSE(not_found.ok);
    EXPECT_NE(not_found.error.find("404"), std::string::npos) << not_found.error;

    const auto closed = "http://127.0.0.1:" + std::to_string(testing::closed_local_port()) + "/";
    const download_result refused = download_url_to_file(closed, folder.file("b"), testing::hang_limit);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.empty());

    const download_result unsupported = download_url_to_file("file:///etc/hostname", folder.file("c"), testing::hang_limit);
    EXPECT_FALSE(unsupported.ok);
    EXPECT_EQ(read_file_bytes(folder.file("c")), "");

    const download_result unwritable = download_url_to_file(missing.url(), folder.file("no/such/folder"), testing::hang_limit);
    EXPECT_FALSE(unwritable.ok);
    EXPECT_NE(unwritable.error.find("no/such/folder"), std::string::npos);
}

TEST(url_download, a_server_that_never_answers_is_given_up_at_the_time_limit) {
    local_http_server silent("never sent", local_http_server::behaviour::stay_silent);
    temp_folder folder;
    const auto start = std::chrono::steady_clock::now();
    const download_result result = download_url_to_file(silent.url(), folder.file("a"), 700ms);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(result.ok);
    EXPECT_GE(took, 600ms);
    EXPECT_LT(took, 5s);
    EXPECT_EQ(silent.requests(), 1);
}

}  // namespace
}  // namespace dravik
