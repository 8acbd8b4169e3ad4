#include "shared/url_components.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>

namespace dravik {
namespace {

TEST(url_components, a_component_keeps_only_the_unreserved_characters) {
    const struct {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"Q&A #1", "Q%26A%20%231"},
        {"line one\r\nline two", "line%20one%0D%0Aline%20two"},
        {"a=b?c/d+e%f", "a%3Db%3Fc%2Fd%2Be%25f"},
        {"\"'<>", "%22%27%3C%3E"},
        {"caf\xC3\xA9", "caf%C3%A9"},
    };
    for (const auto& c : cases) EXPECT_EQ(encode_url_component(c.text), c.encoded) << c.text;
}

TEST(url_components, a_path_keeps_its_plain_bytes_and_encodes_what_would_break_the_address) {
    const struct {
        const char* path;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"images/a-1.gif", "images/a-1.gif"},
        {"Holiday 01.jpg", "Holiday%2001.jpg"},
        {"a'b.jpg", "a%27b.jpg"},
        {"x\"><script>.jpg", "x%22%3E%3Cscript%3E.jpg"},
        {"50%#1?.png", "50%25%231%3F.png"},
        {"caf\xC3\xA9/M\xC3\xB6.png", "caf\xC3\xA9/M\xC3\xB6.png"},
        {"tab\there\n.png", "tab%09here%0A.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(encode_url_path(c.path), c.encoded) << c.path;
}

TEST(url_components, every_byte_that_breaks_an_address_is_encoded_in_a_path_and_no_other) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const bool breaks = byte < 0x20 || byte == 0x7F || std::string_view(" \"'<>`#?%\\{}|^[]").find(static_cast<char>(byte)) != std::string_view::npos;
        static constexpr char hex[] = "0123456789ABCDEF";
        const std::string encoded = std::string("%") + hex[byte >> 4] + hex[byte & 15];
        EXPECT_EQ(encode_url_path(one), breaks ? encoded : one) << byte;
        const bool unreserved = std::isalnum(byte) && byte < 0x80 ? true : std::string_view("-._~").find(static_cast<char>(byte)) != std::string_view::npos && byte != 0;
        EXPECT_EQ(encode_url_component(one), unreserved ? one : encoded) << byte;
    }
}

TEST(url_components, a_relative_address_whose_first_segment_holds_a_colon_starts_with_a_dot_slash) {
    const struct {
        const char* path;
        const char* address;
    } cases[] = {
        {"", ""},
        {"a.jpg", "a.jpg"},
        {"Re:trip.jpg", "./Re:trip.jpg"},
        {"javascript:alert(1).jpg", "./javascript:alert(1).jpg"},
        {"pics/Re:trip.jpg", "pics/Re:trip.jpg"},
        {"a:b/c.jpg", "./a:b/c.jpg"},
        {"amp&amp;.jpg", "amp&amp;.jpg"},
        {"# 50%.jpg", "%23%2050%25.jpg"},
    };
    for (const auto& c : cases) EXPECT_EQ(encode_relative_address(c.path), c.address) << c.path;
}

TEST(url_components, a_long_value_is_encoded_whole) {
    const std::string text(10000, ' ');
    const std::string encoded = encode_url_component(text);
    ASSERT_EQ(encoded.size(), 30000u);
    EXPECT_EQ(encoded.find_first_not_of("%20"), std::string::npos);
}

// What a browser sends for a typed address: the blanks and controls of its path, query and
// fragment encoded, its structure ("/", "?", "#", "%", ":") and server name kept.
TEST(url_components, a_typed_web_address_is_sent_as_a_browser_sends_it) {
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {
        {"http://example.com/my page.html", "http://example.com/my%20page.html"},
        {"  example.com/a b?q=x y#top of page  ", "example.com/a%20b?q=x%20y#top%20of%20page"},
        {"https://example.com/caf\xC3\xA9.html", "https://example.com/caf%C3%A9.html"},
        {"http://example.com/a\tb\r\nc", "http://example.com/abc"},
        {"http://example.com/\"<tag>`", "http://example.com/%22%3Ctag%3E%60"},
        {"http://example.com/50%25/x?a=1&b=2", "http://example.com/50%25/x?a=1&b=2"},
        {"http://user:pw@example.com:8080/p", "http://user:pw@example.com:8080/p"},
        {"http://example.com", "http://example.com"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(typed_web_address(c.typed), c.sent) << c.typed;
}

}  // namespace
}  // namespace dravik
