#include "platform/url_download.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "support/event_wait.h"
#include "support/http_test_server.h"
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

// The silent server is given a short limit, as the test means to reach it: the failure names it.
TEST(url_download, a_server_that_never_answers_is_given_up_by_the_time_limit_and_says_so) {
    local_http_server silent("never sent", local_http_server::behaviour::stay_silent);
    temp_folder folder;
    const download_result result = download_url_to_file(silent.url(), folder.file("a"), 700ms);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.cancelled);
    EXPECT_EQ(result.error, "No data came from the server for 0.7 s.");
    EXPECT_EQ(silent.requests(), 1);
}

// A redirect without an address is no page, though it carries a body and a status under 400.
TEST(url_download, a_redirect_without_an_address_is_a_failure) {
    temp_folder folder;
    for (const char* status : {"301 Moved Permanently", "302 Found", "307 Temporary Redirect"}) {
        SCOPED_TRACE(status);
        local_http_server bare(status, "<h1>moved</h1>");
        const download_result result = download_url_to_file(bare.url("/old.html"), folder.file("a"), testing::hang_limit);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, std::string(status).substr(0, 3) + " redirect without a new address");
    }
}

TEST(url_download, redirects_are_followed_and_the_address_they_led_to_is_told) {
    testing::http_test_server server;
    server.files().write("docs/index.html", "<p>docs</p>");
    temp_folder folder;
    const download_result result =
        download_url_to_file(server.url("/chain/3/docs/index.html"), folder.file("a"), testing::hang_limit);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(read_file_bytes(folder.file("a")), "<p>docs</p>");
    EXPECT_EQ(result.final_address, server.url("/docs/index.html"));
}

// An answer over the size limit is stopped there and the message names the limit; a full disk
// is told in the system's words.
TEST(url_download, size_limits_and_write_failures_are_named) {
    local_http_server big(std::string(4096, 'x'));
    temp_folder folder;
    const download_result over = download_url_to_file(big.url(), folder.file("page.html"), testing::hang_limit, nullptr, 1024);
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.error, "It is larger than the limit of 1 KB.");
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to stand for a full disk";
    const download_result full = download_url_to_file(big.url(), "/dev/full", testing::hang_limit);
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.error, "No space left on device");
}

TEST(url_download, a_cancel_is_told_as_such) {
    local_http_server silent("", local_http_server::behaviour::stay_silent);
    temp_folder folder;
    const std::atomic<bool> stop = true;
    const download_result result = download_url_to_file(silent.url(), folder.file("a"), testing::hang_limit, &stop);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.cancelled);
    EXPECT_EQ(result.error, "Cancelled.");
}

// Only web pages are fetched, and what is refused is told in words that say why: redirects lead
// to http and https only, an answer that is no text is refused with its type (one of a type that
// names no kind when its first bytes are no text), an encoded body is
// decoded (its decoded size counted against the limit) or refused, a server's refusal and an
// untrusted certificate are named. The header's charset comes with the page.
TEST(url_download, only_web_pages_are_fetched_and_every_refusal_says_why) {
    testing::http_test_server server;
    const std::string page = "<p>caf\xE9 " + std::string(3000, 'x') + "</p>";
    server.files().write("page.html", page);
    server.files().write("latin.html", page);
    server.files().write("latin.html.headers", "Content-Type: text/html; charset=\"ISO-8859-1\"\r\n");
    server.files().write("picture.png", "\x89PNG\r\n\x1a\n");
    server.files().write("picture.png.headers", "Content-Type: image/png\r\n");
    server.files().write("notes.txt", "plain text");
    server.files().write("notes.txt.headers", "Content-Type: text/plain\r\n");
    server.files().write("feed.xml", "<feed/>");
    server.files().write("feed.xml.headers", "Content-Type: application/atom+xml\r\n");
    server.files().write("app.js", "var a = 1;");
    server.files().write("app.js.headers", "Content-Type: application/javascript; charset=utf-8\r\n");
    server.files().write("untyped", "<p>no type named</p>");
    server.files().write("untyped.headers", "");
    // Under a type that names no kind, the first bytes tell text from binary as browsers tell it.
    const std::string as_bytes = "Content-Type: application/octet-stream\r\n";
    server.files().write("page.php", page);
    server.files().write("page.php.headers", as_bytes);
    const std::string utf16 = std::string("\xFF\xFE<\0p\0>\0", 8);
    server.files().write("wide.shtml", utf16);
    server.files().write("wide.shtml.headers", as_bytes);
    const std::string late_nul = std::string(1445, 'x') + '\0';
    server.files().write("late.cgi", late_nul);
    server.files().write("late.cgi.headers", "Content-Type: binary/octet-stream\r\n");
    server.files().write("empty.cgi", "");
    server.files().write("empty.cgi.headers", as_bytes);
    const std::string png = "\x89PNG\r\n\x1a\n" + std::string(4000, '\0');
    server.files().write("photo.bin", png);
    server.files().write("photo.bin.headers", as_bytes);
    server.files().write("short.bin", "ab\x01");
    server.files().write("short.bin.headers", "Content-Type: application/unknown\r\n");
    testing::http_test_server secure(testing::http_test_server::security::self_signed_tls);
    secure.files().write("page.html", page);
    struct fetch_case {
        std::string name;
        std::string address;
        std::string error;  // "" when the page comes
        std::string body;
        std::string charset;
        std::uint64_t size_limit = web_page_size_limit;
        std::string media_type;
    };
    const fetch_case cases[] = {
        {"a_page", server.url("/page.html"), "", page, "", web_page_size_limit, "text/html"},
        {"header_charset", server.url("/latin.html"), "", page, "ISO-8859-1"},
        {"plain_text", server.url("/notes.txt"), "", "plain text"},
        {"xml", server.url("/feed.xml"), "", "<feed/>", "", web_page_size_limit, "application/atom+xml"},
        {"script_of_an_application_type", server.url("/app.js"), "", "var a = 1;", "utf-8", web_page_size_limit,
         "application/javascript"},
        {"no_type_named", server.url("/untyped"), "", "<p>no type named</p>"},
        {"page_sent_as_bytes", server.url("/page.php"), "", page, "", web_page_size_limit, "application/octet-stream"},
        {"page_sent_as_bytes_in_two_pieces", server.url("/twochunks/page.php"), "", page},
        {"utf16_with_its_mark_sent_as_bytes", server.url("/wide.shtml"), "", utf16},
        {"binary_only_past_the_bytes_browsers_look_at", server.url("/late.cgi"), "", late_nul},
        {"nothing_sent_as_bytes", server.url("/empty.cgi"), "", ""},
        {"picture_sent_as_bytes", server.url("/photo.bin"),
         "The address gives a file of type application/octet-stream, not a web page."},
        {"picture_sent_as_bytes_in_two_pieces", server.url("/twochunks/photo.bin"),
         "The address gives a file of type application/octet-stream, not a web page."},
        {"short_binary_of_an_unknown_type", server.url("/short.bin"),
         "The address gives a file of type application/unknown, not a web page."},
        {"gzip_decoded", server.url("/encoded/gzip/page.html"), "", page},
        {"deflate_decoded", server.url("/encoded/deflate/page.html"), "", page},
        {"redirect_into_ftp", server.url("/to/ftp://127.0.0.1:21/site.bin"),
         "The server sent the request on to ftp://127.0.0.1:21/site.bin, which is no web page: only http and https addresses are followed."},
        {"redirect_into_file", server.url("/to/file:///etc/passwd"),
         "The server sent the request on to file:///etc/passwd, which is no web page: only http and https addresses are followed."},
        {"ftp_address", "ftp://127.0.0.1:21/site.bin", "Only web addresses (http:// or https://) can be opened."},
        {"picture", server.url("/picture.png"), "The address gives a file of type image/png, not a web page."},
        {"broken_gzip", server.url("/encoded/gzip-broken/page.html"),
         "The server sent the page in an encoding (Content-Encoding) that could not be decoded."},
        {"unknown_encoding", server.url("/encoded/x-packed/page.html"),
         "The server sent the page in an encoding (Content-Encoding) that could not be decoded."},
        {"decoded_size_over_the_limit", server.url("/encoded/gzip/page.html"), "It is larger than the limit of 1 KB.", "", "",
         1024},
        {"needs_a_password", server.url("/status/401"),
         "The page needs a user name and password (the server answered 401)."},
        {"forbidden", server.url("/forbidden/x.html"),
         "The server does not allow this page to be fetched (the server answered 403)."},
        {"untrusted_certificate", secure.url("/page.html"),
         "The server's certificate is not trusted: it is signed by itself, not by an authority this system trusts."},
    };
    temp_folder folder;
    for (const fetch_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string target = folder.file(c.name);
        const download_result result = download_url_to_file(c.address, target, testing::hang_limit, nullptr, c.size_limit);
        EXPECT_EQ(result.error, c.error);
        EXPECT_EQ(result.ok, c.error.empty());
        if (!result.ok) continue;
        EXPECT_EQ(read_file_bytes(target), c.body);
        EXPECT_EQ(result.charset, c.charset);
        if (!c.media_type.empty()) EXPECT_EQ(result.media_type, c.media_type);
    }
}

}  // namespace
}  // namespace dravik
