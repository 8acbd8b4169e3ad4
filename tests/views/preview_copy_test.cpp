// How a page's preview copy is served: in the charset Save would write it in, as XHTML when its
// document is named so, and in its document's folder; and how an outside browser's copy names
// that folder as its base.
#include "views/preview_copy.h"

#include <gtest/gtest.h>

#include "editor/code_window.h"
#include "shared/page_encoding.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using form = page_encoding::form;

// One page to serve: held goes into the record's encoding, text is handed over separately, and
// served_as is the charset name expected back, compared letter for letter, so its case matters
// too.
struct served_case {
    std::string name;
    page_encoding held;
    std::string text;
    std::string served_as;
};

class preview_copies : public ::testing::TestWithParam<served_case> {};

// Nothing is read from disk: the answer is worked out from the record and the text passed in, so
// the path need not exist.
TEST_P(preview_copies, are_served_in_the_charset_their_text_declares) {
    const served_case& c = GetParam();
    clscodewindow record;
    record.FILENAME = "/site/page.html";
    record.encoding = c.held;
    EXPECT_EQ(preview_copy_answer(record, c.text).charset, c.served_as);
}

// A charset declared in the text outranks the held one: KOI8-R held with a utf-8 meta is served as
// utf-8. A declaration inside an HTML comment doesn't count, so the windows-1251 after it is
// found. With none declared, the held form gives the name. UTF-16 turns the order round: koi8-r is
// declared, yet utf-16le is served, since bytes in that form can't be read under a single-byte
// charset.
INSTANTIATE_TEST_SUITE_P(
    preview_copy, preview_copies,
    ::testing::Values(
        served_case{"retyped_declaration", page_encoding{form::charset, false, "KOI8-R"}, "<meta charset=\"utf-8\">", "utf-8"},
        served_case{"utf8_held_under_another_declaration", page_encoding{}, "<meta charset=\"windows-1253\"><p>x</p>",
                    "windows-1253"},
        served_case{"commented_declaration", page_encoding{form::charset, false, "WINDOWS-1251"},
                    "<!-- <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\">", "windows-1251"},
        served_case{"no_declaration", page_encoding{form::windows_1252, false, ""}, "<p>x</p>", "windows-1252"},
        served_case{"utf16", page_encoding{form::utf16le, false, ""}, "<meta charset=\"koi8-r\">", "utf-16le"}),
    testing::case_name{});

struct place_case {
    std::string name;
    std::string filename;
    // When true, the expected folder is empty even though FILENAME holds a name.
    bool new_doc;
    bool xhtml;
    std::string folder;
};

class preview_copy_places : public ::testing::TestWithParam<place_case> {};

// The text is the same in each case, so a difference in the answer can come only from the file
// name or the new_doc flag.
TEST_P(preview_copy_places, are_the_documents_folder_and_type) {
    const place_case& c = GetParam();
    clscodewindow record;
    record.FILENAME = c.filename;
    record.new_doc = c.new_doc;
    const page_file_answer answer = preview_copy_answer(record, "<p>x</p>");
    EXPECT_EQ(answer.xhtml, c.xhtml);
    EXPECT_EQ(answer.folder, c.folder);
}

// Only the ending of the last path part decides the type, in either letter case: PAGE.XHT is
// XHTML, while a folder called site.xhtml or a name ending in xhtml without its dot is not. The
// folder keeps its closing slash, and its bytes come back unchanged even where they aren't valid
// UTF-8, as with the single byte E9.
INSTANTIATE_TEST_SUITE_P(
    preview_copy, preview_copy_places,
    ::testing::Values(place_case{"html", "/site/page.html", false, false, "/site/"},
                      place_case{"xhtml", "/site/page.xhtml", false, true, "/site/"},
                      place_case{"xht_in_capitals", "/site/PAGE.XHT", false, true, "/site/"},
                      place_case{"xhtml_folder_of_an_html_page", "/site.xhtml/page.html", false, false, "/site.xhtml/"},
                      place_case{"xhtml_without_a_dot", "/site/pagexhtml", false, false, "/site/"},
                      place_case{"latin1_folder", "/d\xE9j\xE0/page.xht", false, true, "/d\xE9j\xE0/"},
                      place_case{"never_saved", "Untitiled-1.html", true, false, ""}),
    testing::case_name{});

struct base_case {
    std::string name;
    std::string text;
    // The path of the page's own file, which gives the base its folder; empty for a page never
    // saved, whose text must then come back untouched.
    std::string page;
    std::string written;
};

class outside_browser_copies : public ::testing::TestWithParam<base_case> {};

// The third argument is the path of the copy itself. Its space shows up as %20 wherever a link is
// rewritten to name the copy.
TEST_P(outside_browser_copies, show_as_the_pages_file_does) {
    EXPECT_EQ(outside_browser_text(GetParam().text, GetParam().page, "/run/p/copy 1.html"), GetParam().written);
}

// The base goes after the charset declaration if there is one, else after the head tag or the
// doctype, but ahead of a base with an empty href, because a browser takes the first href it
// meets. Once a base points at the folder, "#hours" would resolve to the folder, so empty, query
// and fragment links are rewritten to the copy's full address, while next.html is left to the
// base. Path bytes outside the plain set are percent-encoded one by one: E9 becomes %E9, and a
// quote can't end the attribute.
INSTANTIATE_TEST_SUITE_P(
    preview_copy, outside_browser_copies,
    ::testing::Values(
        base_case{"after_the_charset_declaration", "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>t</title>",
                  "/site/page.html", "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><base href=\"file:///site/\" /><title>t</title>"},
        base_case{"after_the_doctype_of_a_page_without_a_head", "<!DOCTYPE html>\n<p>x</p>", "/site/page.html",
                  "<!DOCTYPE html><base href=\"file:///site/\" />\n<p>x</p>"},
        base_case{"a_folder_name_that_would_end_the_value_or_the_tag",
                  "<head></head>", "/a \"b\" <c> & d'e/p.html", "<head><base href=\"file:///a%20%22b%22%20%3Cc%3E%20%26%20d%27e/\" /></head>"},
        base_case{"a_latin1_and_rtl_folder", "<head>", "/d\xE9j\xE0/\xD7\xA9\xD7\x9C/p.html",
                  "<head><base href=\"file:///d%E9j%E0/%D7%A9%D7%9C/\" />"},
        base_case{"a_page_with_a_base_of_its_own_keeps_it", "<head><BASE href=\"http://example.com/\"><a href='#x'>",
                  "/site/page.html", "<head><BASE href=\"http://example.com/\"><a href='#x'>"},
        base_case{"a_relative_base_of_its_own_is_read_against_the_pages_file", "<head><base href='sub/'>", "/site/page.html",
                  "<head><base href=\"file:///site/sub/\">"},
        base_case{"a_base_with_a_target_alone_is_no_base_of_its_own", "<head><base target=\"_blank\"><link href=\"style.css\">",
                  "/site/page.html", "<head><base href=\"file:///site/\" /><base target=\"_blank\"><link href=\"style.css\">"},
        base_case{"a_base_naming_no_address_comes_after_the_given_one", "<base href=''><head>", "/site/page.html",
                  "<base href=\"file:///site/\" /><base href=''><head>"},
        base_case{"the_pages_own_links_name_the_copy",
                  "<head><a href=\"#hours\"><A HREF=''><area href='?q=1'><form action=\"\"><a href><button formaction=' #b'>"
                  "<a href='next.html'><a href='#a&amp;b'>",
                  "/site/page.html",
                  "<head><base href=\"file:///site/\" /><a href=\"file:///run/p/copy%201.html#hours\"><A HREF=\"file:///run/p/copy%201.html\">"
                  "<area href=\"file:///run/p/copy%201.html?q=1\"><form action=\"file:///run/p/copy%201.html\">"
                  "<a href=\"file:///run/p/copy%201.html\"><button formaction=\"file:///run/p/copy%201.html#b\">"
                  "<a href='next.html'><a href=\"file:///run/p/copy%201.html#a&amp;b\">"},
        base_case{"links_in_a_script_or_a_comment_stay", "<head><script>'<a href=\"#x\">'</script><!-- <a href=\"#y\"> -->",
                  "/site/page.html",
                  "<head><base href=\"file:///site/\" /><script>'<a href=\"#x\">'</script><!-- <a href=\"#y\"> -->"},
        base_case{"a_page_never_saved_is_left_as_it_is", "<head><a href='#x'>", "", "<head><a href='#x'>"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
