/*
 * Covers the string functions that cut paths apart, escape and unescape addresses, and turn paths
 * into relative paths or file URLs. The tests are mostly tables of input and expected result, with
 * SCOPED_TRACE naming the row that failed. Several functions do similar work with different rules,
 * above all in which characters they escape, so the expected strings show which one fits a given
 * caller. The inputs are plain strings, and the folders named in them need not exist.
 */
#include "shared/paths_and_urls.h"

#include <gtest/gtest.h>

#include <functional>

namespace dravik {
namespace {

struct cut_case {
    const char* path;
    const char* filename;
    const char* basename;
    const char* directory;
    // Both optional fields hang on the last dot of the whole path, slashes or not:
    // /home/u/my.site/README splits into /home/u/my and site/README. They are nullopt when the
    // path has no dot at all, which differs from an empty string. The basename instead takes the
    // file name up to its first dot, so page.min.js gives page.
    std::optional<std::string> without_extension;
    std::optional<std::string> extension;
};

TEST(paths_and_urls, cutting_paths) {
    const cut_case cases[] = {
        {"/home/u/site/index.html", "index.html", "index", "/home/u/site/", "/home/u/site/index", "html"},
        {"/home/u/my.site/page.min.js", "page.min.js", "page", "/home/u/my.site/", "/home/u/my.site/page.min", "js"},
        {"/home/u/my.site/README", "README", "README", "/home/u/my.site/", "/home/u/my", "site/README"},
        {"/home/u/.profile", ".profile", "", "/home/u/", "/home/u/", "profile"},
        {"/home/u/site/", "", "", "/home/u/site/", std::nullopt, std::nullopt},
        {"index.html", "index.html", "index", "", "index", "html"},
        {"/", "", "", "/", std::nullopt, std::nullopt},
        {"", "", "", "", std::nullopt, std::nullopt},
    };
    for (const cut_case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(get_filename_from_path(c.path), c.filename);
        EXPECT_EQ(get_basename_without_extension(c.path), c.basename);
        EXPECT_EQ(get_directory_from_path(c.path), c.directory);
        EXPECT_EQ(remove_file_extension(c.path), c.without_extension);
        EXPECT_EQ(get_file_extension(c.path), c.extension);
    }
}

TEST(paths_and_urls, trailing_separator_drive_and_nul) {
    // An empty path becomes the root, not an empty string, so the result ends in a separator in
    // every case here.
    EXPECT_EQ(add_trailing_backslash(""), "/");
    EXPECT_EQ(add_trailing_backslash("/"), "/");
    EXPECT_EQ(add_trailing_backslash("/home/u"), "/home/u/");
    EXPECT_EQ(add_trailing_backslash("/home/u/"), "/home/u/");

    EXPECT_EQ(get_drive_from_path("//server/share/a"), "");
    // Only the colon of the drive counts; the later one in a:b is part of a name.
    EXPECT_EQ(get_drive_from_path("C:/a:b"), "C:");
    EXPECT_EQ(get_drive_from_path("/home/u"), "");

    // The explicit length keeps the NUL and the bytes behind it in the string; a plain literal
    // would already stop at the NUL.
    EXPECT_EQ(trim_at_null(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(trim_at_null("abc"), "abc");
    EXPECT_EQ(trim_at_null(std::string("\0x", 2)), "");
}

TEST(paths_and_urls, url_encode_with_and_without_plus) {
    struct encode_case {
        std::string text;
        const char* with_plus;
        const char* without_plus;
    };
    // The switch affects the blank alone: + or %20. Letters, digits, dot, slash and | pass
    // through, while - and _ are escaped. UTF-8 is escaped byte by byte, so é becomes two escapes.
    const encode_case cases[] = {
        {"a b_c", "a+b%5Fc", "a%20b%5Fc"},
        {"", "", ""},
        {"\t\r\n", "%09%0D%0A", "%09%0D%0A"},
        {"a-1.gif/x|y", "a%2D1.gif/x|y", "a%2D1.gif/x|y"},
        {"\xC3\xA9", "%C3%A9", "%C3%A9"},  // é as its UTF-8 bytes
        {"100%&?#:", "100%25%26%3F%23%3A", "100%25%26%3F%23%3A"},
        {std::string("a\0b", 3), "a%00b", "a%00b"},
    };
    for (const encode_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(url_encode(c.text, true), c.with_plus);
        EXPECT_EQ(url_encode(c.text, false), c.without_plus);
    }
}

TEST(paths_and_urls, url_decode_reads_what_it_can) {
    struct decode_case {
        const char* text;
        std::string decoded;
    };
    // A + reads as a blank. After a % up to two characters are consumed, even when they are not
    // digits: in %4z! the 4 gives the value, the z is swallowed and the ! stays. Decoding can
    // therefore put NUL bytes into the result, which is why the expected values are std::string
    // with a length.
    const decode_case cases[] = {
        {"a+b%41%zz", std::string("a bA\0", 5)},  // no hexadecimal digit reads as 0
        {"ab%", std::string("ab\0", 3)},          // a "%" at the end appends 0 and ends the walk
        {"%4", "\x04"},
        {"%2f%2F", "//"},
        {"%4z!", "\x04!"},  // read up to the first character that is no digit; both are consumed
        {"%C3%A9", "\xC3\xA9"},
        {"plain/text.gif", "plain/text.gif"},
        {"", ""},
    };
    for (const decode_case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(url_decode(c.text), c.decoded);
    }
}

TEST(paths_and_urls, encode_and_decode_round_trip) {
    // Holds a blank, a real + and a real %, the characters that decoding would change. The + has
    // to be escaped by the encoder, or it would come back as a blank.
    const std::string text = "My Pages/caf\xC3\xA9 (1)+2%.gif";
    EXPECT_EQ(url_decode(url_encode(text, false)), text);
    EXPECT_EQ(url_decode(url_encode(text, true)), text);
}

TEST(paths_and_urls, path_to_file_url) {
    // The escaping matches url_encode without plus, so - becomes %2D. A path with no leading slash
    // still gets three slashes after the scheme.
    EXPECT_EQ(path_to_file_url("/home/u/My Pages/a-1.gif"), "file:///home/u/My%20Pages/a%2D1.gif");
    EXPECT_EQ(path_to_file_url("/srv/a:b.gif"), "file:///srv/a%3Ab.gif");
    EXPECT_EQ(path_to_file_url("/home/u/caf\xC3\xA9.gif"), "file:///home/u/caf%C3%A9.gif");
    EXPECT_EQ(path_to_file_url("a.gif"), "file:///a.gif");
}

struct relative_case {
    const char* name;
    const char* from;
    const char* to;
    // Says whether the last name in from is a file and drops out before counting. With from
    // /home/u/site and to /home/u/site/a.gif, true starts in /home/u and gives ./site/a.gif, while
    // false starts in /home/u/site and gives ./a.gif.
    bool from_is_file;
    const char* relative;
};

// The forms the link, image and applet dialogs build their addresses on.
TEST(paths_and_urls, relative_paths) {
    // A result begins with ./ or with one ../ for each folder to climb: from /home/u/site/a/b to
    // /home/u/site/c/d.gif only /home/u/site is shared, so a and b cost two steps. Dot segments
    // are resolved before comparing, and case matters. If either path is not absolute the answer
    // is empty, so callers must be ready for that.
    const relative_case cases[] = {
        {"sibling of a document", "/home/u/site/index.html", "/home/u/site/img.gif", true, "./img.gif"},
        {"file in a subfolder", "/home/u/site/index.html", "/home/u/site/images/a.gif", true, "./images/a.gif"},
        {"parent folder", "/home/u/site/pages/index.html", "/home/u/site/a.gif", true, "../a.gif"},
        {"two folders up and down", "/home/u/site/a/b/index.html", "/home/u/site/c/d.gif", true, "../../c/d.gif"},
        {"only the root in common", "/home/u/index.html", "/srv/a.gif", true, "../../srv/a.gif"},
        {"document at the root", "/index.html", "/img/a.gif", true, "./img/a.gif"},
        {"from taken as a folder", "/home/u/site", "/home/u/site/a.gif", false, "./a.gif"},
        {"from a folder ending in /", "/home/u/site/", "/home/u/a.gif", false, "../a.gif"},
        {"same name as a folder, taken as file", "/home/u/site", "/home/u/site/a.gif", true, "./site/a.gif"},
        {"untitled document", "Untitiled-1.html", "/home/u/a.gif", true, ""},
        {"empty from", "", "/home/u/a.gif", false, ""},
        {"relative to", "/home/u/index.html", "a.gif", true, ""},
        {"dots are steps", "/home/u/./site/../site/index.html", "/home/u/site/./a.gif", true, "./a.gif"},
        {"names are exact", "/home/u/Site/index.html", "/home/u/site/a.gif", true, "../site/a.gif"},
        {"spaces and UTF-8 kept", "/home/u/My Pages/i.html", "/home/u/My Pages/caf\xC3\xA9.gif", true,
         "./caf\xC3\xA9.gif"},
    };
    for (const relative_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(get_relative_path(c.from, c.to, c.from_is_file), c.relative);
    }
    EXPECT_EQ(get_relative_path("/home/u/site", "/home/u/site/a.gif"), "./a.gif");  // the switch is off by default
}

TEST(paths_and_urls, long_paths_have_no_length_limit) {
    std::string deep = "/home/u";
    // Adds 200 folders, which brings the path to 1897 bytes, far beyond a buffer of a few hundred.
    for (int i = 0; i < 200; ++i) deep += "/folder" + std::to_string(i);
    EXPECT_GT(deep.size(), 1000u);
    EXPECT_EQ(get_relative_path(deep + "/index.html", deep + "/images/a.gif", true), "./images/a.gif");
    // substr(7) cuts off /home/u, the part both paths share, leaving the folders below it.
    EXPECT_EQ(get_relative_path("/home/u/index.html", deep + "/a.gif", true), "." + deep.substr(7) + "/a.gif");
    EXPECT_EQ(create_url_from_path(deep + "/a b.gif"), "file://" + deep + "/a%20b.gif");
    EXPECT_EQ(canonicalize_url(deep), "file://" + deep);
}

struct url_case {
    const char* name;
    std::string input;
    const char* result;
};

// Takes the function under test as a parameter, so tests of one-argument conversions can share
// this loop. The lambdas passed in adapt each function to the same signature.
void expect_table(const std::function<std::string(const std::string&)>& f, std::initializer_list<url_case> cases) {
    for (const url_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f(c.input), c.result);
    }
}

// Unlike path_to_file_url, this keeps - and _ and writes a relative path as file: followed by the
// path. The input is a plain path, so %, # and ? in it are names and get escaped: b%c becomes
// b%25c.
TEST(paths_and_urls, create_url_from_path) {
    expect_table([](const std::string& p) { return create_url_from_path(p); },
                 {
                     {"absolute path", "/home/u/a.gif", "file:///home/u/a.gif"},
                     {"blanks and UTF-8", "/home/u/My Pages/caf\xC3\xA9.gif", "file:///home/u/My%20Pages/caf%C3%A9.gif"},
                     {"characters an address reads", "/x/a#1?b%c:d.gif", "file:///x/a%231%3Fb%25c%3Ad.gif"},
                     {"unreserved kept", "/x/a-b_c~d.gif", "file:///x/a-b_c~d.gif"},
                     {"relative path", "./images/a b.gif", "file:./images/a%20b.gif"},
                     {"empty", "", ""},
                 });
}

// The results equal those of create_url_from_path without the leading "file:", which is where the
// three slashes of an absolute path come from.
TEST(paths_and_urls, get_relative_url) {
    expect_table([](const std::string& p) { return get_relative_url(p); },
                 {
                     {"relative path", "./images/a.gif", "./images/a.gif"},
                     {"parent", "../a b.gif", "../a%20b.gif"},
                     {"absolute path keeps three slashes", "/home/u/a.gif", "///home/u/a.gif"},
                     {"empty gives empty", "", ""},
                 });
}

// Accepts paths and finished addresses alike. In an address an existing %20 is kept and only the
// raw blank is escaped, so nothing is escaped twice, and ? and # keep their meaning. An absolute
// path gains the scheme, a relative one stays relative, and the /// form that get_relative_url
// gives gets its "file:" back.
TEST(paths_and_urls, canonicalize_url) {
    expect_table([](const std::string& p) { return canonicalize_url(p); },
                 {
                     {"absolute path", "/home/u/My Pages/a.gif", "file:///home/u/My%20Pages/a.gif"},
                     {"relative path", "./images/a.gif", "./images/a.gif"},
                     {"relative path escaped", "../caf\xC3\xA9 1.gif", "../caf%C3%A9%201.gif"},
                     {"three slashes get the scheme", "///home/u/a%20b.gif", "file:///home/u/a%20b.gif"},
                     {"a URL keeps its escapes", "http://example.com/a%20b c.html?x=1#top",
                      "http://example.com/a%20b%20c.html?x=1#top"},
                     {"a file URL is left alone", "file:///home/u/a.gif", "file:///home/u/a.gif"},
                     {"short answers stay", "//", "//"},
                     {"empty", "", ""},
                 });
}

}  // namespace
}  // namespace dravik
