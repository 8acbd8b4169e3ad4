// What a file holds by its name and the type it came with, and how each kind declares its charset
// and writes a character its charset lacks: never markup in a file that is no page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/charset_declaration_edit.h"
#include "shared/file_content.h"
#include "shared/page_encoding.h"
#include "support/named_case.h"

namespace dravik {
namespace {

struct content_case {
    std::string name;
    std::string file_name;
    std::string media_type;
    file_content content;
};

class content_of_a_file : public ::testing::TestWithParam<content_case> {};

TEST_P(content_of_a_file, is_told_by_its_name_then_by_its_type) {
    const content_case& c = GetParam();
    EXPECT_EQ(content_of_file(c.file_name, c.media_type), c.content);
}

INSTANTIATE_TEST_SUITE_P(
    file_content, content_of_a_file,
    ::testing::Values(content_case{"html", "/a b/index.html", "", file_content::page},
                      content_case{"no_ending", "/site/README", "", file_content::page},
                      content_case{"stylesheet", "/site/Style.CSS", "", file_content::stylesheet},
                      content_case{"script", "app.js", "", file_content::script},
                      content_case{"module", "app.mjs", "", file_content::script},
                      content_case{"json", "data.json", "", file_content::script},
                      content_case{"text", "notes.txt", "", file_content::text},
                      content_case{"xhtml", "page.xhtml", "", file_content::xml},
                      content_case{"dot_file", "/home/u/.css", "", file_content::page},
                      content_case{"server_page", "/site/Index.PHP", "", file_content::page},
                      // A fetched page keeps what its server sent it as under the untitled name.
                      content_case{"fetched_script", "Untitiled-2.html", "text/javascript", file_content::script},
                      content_case{"fetched_stylesheet", "Untitiled-2.html", "text/css", file_content::stylesheet},
                      content_case{"fetched_page", "Untitiled-2.html", "text/html", file_content::page},
                      // The name it is saved under says more than the type.
                      content_case{"page_saved_as_a_stylesheet", "print.css", "text/html", file_content::stylesheet}),
    testing::case_name{});

// An answer fetched to be edited, by the type its server sent and the name it is saved under: a
// page unless the type names a stylesheet, a script or JSON, or the name says it is no page. Each
// row is one type, its kinds in the order of the names.
TEST(file_content, an_answer_is_a_page_unless_its_type_or_its_name_says_otherwise) {
    const std::vector<std::string> names = {"", "Untitiled-2.html", "news.htm", "index.php", "notes.txt", "feed"};
    constexpr file_content page = file_content::page, text = file_content::text, style = file_content::stylesheet,
                           script = file_content::script, xml = file_content::xml;
    const struct {
        const char* type;
        std::vector<file_content> kinds;
    } rows[] = {
        {"text/html", {page, page, page, page, text, page}},
        {"text/plain", {page, page, page, page, text, page}},
        {"application/octet-stream", {page, page, page, page, text, page}},
        {"", {page, page, page, page, text, page}},
        {"text/markdown", {page, page, page, page, text, page}},
        {"text/css", {style, style, style, style, text, style}},
        {"application/javascript", {script, script, script, script, text, script}},
        {"text/javascript", {script, script, script, script, text, script}},
        {"application/json", {script, script, script, script, text, script}},
        {"application/ld+json", {script, script, script, script, text, script}},
        // An XML document saved under a page's name is read as a page, by its meta element.
        {"application/xhtml+xml", {xml, page, page, page, text, xml}},
        {"image/svg+xml", {xml, page, page, page, text, xml}},
    };
    for (const auto& row : rows)
        for (std::size_t i = 0; i < names.size(); ++i)
            EXPECT_EQ(content_of_file(names[i], row.type), row.kinds[i]) << row.type << " saved as " << names[i];
}

struct declaration_case {
    std::string name;
    file_content content;
    std::string text;
    std::string declared;  // the text once it declares koi8-r
};

class declaring_a_charset : public ::testing::TestWithParam<declaration_case> {};

TEST_P(declaring_a_charset, writes_the_declaration_its_content_reads) {
    const declaration_case& c = GetParam();
    const declaration_edit edit = charset_declaration_edit(c.text, "koi8-r", c.content);
    std::string text = c.text;
    text.replace(edit.start, edit.length, edit.replacement);
    EXPECT_EQ(text, c.declared);
    const std::optional<charset_declaration> found = declared_charset(text, c.content);
    if (c.content == file_content::script || c.content == file_content::text) {
        EXPECT_FALSE(found) << "nothing in it declares a charset";
    } else {
        ASSERT_TRUE(found);
        EXPECT_EQ(found->charset.name, "KOI8-R");
    }
}

INSTANTIATE_TEST_SUITE_P(
    file_content, declaring_a_charset,
    ::testing::Values(
        declaration_case{"page", file_content::page, "<html><head><title>t</title>", "<html><head>\r\n<meta charset=\"koi8-r\"><title>t</title>"},
        declaration_case{"stylesheet", file_content::stylesheet, "p { color: red }", "@charset \"koi8-r\";\r\np { color: red }"},
        declaration_case{"stylesheet_declaring_another", file_content::stylesheet, "@charset \"utf-8\";\r\np{}", "@charset \"koi8-r\";\r\np{}"},
        declaration_case{"xml", file_content::xml, "<html xmlns=\"http://www.w3.org/1999/xhtml\"/>",
                         "<?xml version=\"1.0\" encoding=\"koi8-r\"?>\r\n<html xmlns=\"http://www.w3.org/1999/xhtml\"/>"},
        declaration_case{"xml_declaration_without_encoding", file_content::xml, "<?xml version=\"1.0\"?><svg/>",
                         "<?xml version=\"1.0\" encoding=\"koi8-r\"?><svg/>"},
        declaration_case{"script", file_content::script, "var a = '<meta charset=\"x\">';", "var a = '<meta charset=\"x\">';"},
        declaration_case{"text", file_content::text, "<head>", "<head>"}),
    testing::case_name{});

// A stylesheet reads its "@charset" rule only as its first bytes, exactly as written.
TEST(file_content, a_stylesheet_reads_its_charset_rule_only_as_written_at_its_start) {
    EXPECT_TRUE(stylesheet_charset_rule("@charset \"windows-1251\";p{}"));
    for (const std::string_view not_a_rule : {" @charset \"windows-1251\";", "@charset 'windows-1251';", "@CHARSET \"windows-1251\";",
                                              "@charset  \"windows-1251\";", "@charset \"windows-1251\"", "@charset \"no-such\";"})
        EXPECT_FALSE(stylesheet_charset_rule(not_a_rule)) << not_a_rule;
    const decoded_page css = decode_page("@charset \"windows-1251\";\np::after{content:\"\xE6\"}", {}, file_content::stylesheet);
    EXPECT_EQ(encoding_name(css.encoding), "WINDOWS-1251");
    EXPECT_EQ(css.text, "@charset \"windows-1251\";\np::after{content:\"\xD0\xB6\"}");
    // A script is read by no declaration in its text: a meta element in a string is none.
    const decoded_page script = decode_page("var a = '<meta charset=\"koi8-r\">\xD6';", {}, file_content::script);
    EXPECT_EQ(encoding_name(script.encoding), "Windows-1252");
}

struct stand_in_case {
    std::string name;
    file_content content;
    std::string saved;  // "Caf\xE9 😀" saved in Windows-1252
    std::size_t unreadable = 0;
};

class characters_a_file_lacks : public ::testing::TestWithParam<stand_in_case> {};

TEST_P(characters_a_file_lacks, are_written_as_its_content_reads_them) {
    const stand_in_case& c = GetParam();
    page_encoding encoding{page_encoding::form::windows_1252, false, ""};
    encoding.content = c.content;
    const encoded_text saved = encode_page("a = '<p>Caf\xC3\xA9 \xF0\x9F\x98\x80</p>';", encoding);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.bytes, c.saved);
    EXPECT_EQ(saved.unreadable_stand_ins, c.unreadable);
    encoding = page_encoding{page_encoding::form::charset, false, "KOI8-R"};
    encoding.content = c.content;
    EXPECT_EQ(encode_page("a = '<p>\xF0\x9F\x98\x80</p>';", encoding).unreadable_stand_ins, c.unreadable);
}

INSTANTIATE_TEST_SUITE_P(
    file_content, characters_a_file_lacks,
    ::testing::Values(stand_in_case{"page", file_content::page, "a = '<p>Caf\xE9 &#128512;</p>';"},
                      stand_in_case{"script", file_content::script, "a = '<p>Caf\xE9 \\uD83D\\uDE00</p>';"},
                      stand_in_case{"stylesheet", file_content::stylesheet, "a = '<p>Caf\xE9 \\1F600 </p>';"},
                      stand_in_case{"text", file_content::text, "a = '<p>Caf\xE9 &#128512;</p>';", 1}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
