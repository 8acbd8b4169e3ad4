// What OK of the Page Properties dialog writes where, step by step on small pages, and what its
// load step reads of the body tag.
#include "dialogs/page_properties_markup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/named_case.h"
#include "support/occurrences.h"

namespace dravik {
namespace {

// One dictionary serves all tests here; they pass it on by reference and hold no state in it.
const auto dictionary = make_builtin_tag_dictionary();

// Each call starts with a new editor and new attribute lists, so nothing but the page text carries
// over from one OK to the next. The text is copied out because the editor ends with the function.
std::string applied(const std::string& page, const page_properties_fields& fields) {
    memory_editor ed(page);
    tag_attribute_lists lists;
    apply_page_properties(ed, lists, *dictionary, fields);
    return std::string(ed.text());
}

using testing::occurrences;

// Every other field keeps its default. That matters for the body boxes: an empty box removes its
// attribute, so a test must fill in each attribute it wants to survive.
page_properties_fields titled(std::string title) {
    page_properties_fields fields;
    fields.title = std::move(title);
    return fields;
}

// An attribute that exists keeps its place and the spelling of its name, and only the value
// changes. A missing one is appended with a blank on both sides, which gives the blank before the
// closing bracket. Without a head tag the title goes right behind the html tag.
TEST(page_properties_ok, writes_the_title_a_head_and_the_body_attributes_in_place) {
    page_properties_fields fields = titled("Home");
    fields.body[body_index::bgcolor] = "#FF0000";  // found as BGCOLOR
    fields.body[body_index::leftmargin] = "10";
    fields.body[body_index::marginwidth] = "10";  // added
    EXPECT_EQ(applied("<html>\r\n<body BGCOLOR=\"red\" leftmargin=\"10\">\r\n</body>\r\n</html>", fields),
              "<html><title>Home</title>\r\n"
              "<body BGCOLOR=\"#FF0000\" leftmargin=\"10\" marginwidth=\"10\" >\r\n</body>\r\n</html>");
}

struct page_case {
    // GoogleTest accepts only letters, digits and underscores in the names of parameterized tests,
    // so the names are written that way.
    std::string name;
    std::string page;
    // A std::function can hold both the plain lambdas and the capturing ones that language() and
    // meta() return.
    std::function<void(page_properties_fields&)> fill;
    std::string expected;
};

class page_properties_step : public ::testing::TestWithParam<page_case> {};

// The fields start from their defaults and fill changes a few of them, so a case states just what
// differs from an untouched dialog. The whole page is compared, which also catches changes outside
// the tag in question.
TEST_P(page_properties_step, gives_the_page) {
    page_properties_fields fields;
    GetParam().fill(fields);
    EXPECT_EQ(applied(GetParam().page, fields), GetParam().expected);
}

// The ten attributes the dialog edits, and onload, which it does not: emptying all boxes must
// leave onload standing.
const std::string all_ten = "<body bgcolor=\"a\" alink=\"b\" background=\"c\" link=\"d\" leftmargin=\"1\" marginheight=\"2\" "
                            "marginwidth=\"3\" topmargin=\"4\" text=\"e\" vlink=\"f\" onload=\"go()\">";
// The title is already "t", so with the fields made by language() only the html tag can come out
// different.
const std::string html_tag = "<html lang=\"en\" dir=\"ltr\"><head><title>t</title></head>";
// Leaving the title field empty would empty the page's title element, so cases about other steps
// fill in the title the page already has.
const auto title_t = [](page_properties_fields& f) { f.title = "t"; };
// The values are captured by copy because the returned lambda outlives this call. "Default", in
// exactly this spelling, leaves an attribute alone, and an empty language removes lang. "Left to
// Right" gives ltr and any other direction gives rtl. Two attributes added in a row each bring
// their own blanks, hence the two blanks between lang="fr" and dir="ltr".
const auto language = [](std::string lang, std::string dir) {
    return [lang, dir](page_properties_fields& f) {
        f.title = "t";
        f.language = lang;
        f.direction = dir;
    };
};
// An empty field writes no meta line: meta("A", "") would give the Title line alone.
const auto meta = [](std::string title, std::string keywords) {
    return [title, keywords](page_properties_fields& f) {
        f.title = "t";
        f.meta_title = title;
        f.meta_keywords = keywords;
    };
};
// Each line brings its own line break. Put in before a break that the page already has, the block
// is therefore followed by an empty line.
const std::string meta_a_k = "<meta name=\"Title\" content=\"A\">\r\n<meta name=\"Keywords\" content=\"K\">\r\n";

// The expected pages fix the order of the insertion points. A title goes behind the head tag, else
// behind html, else behind the doctype, else to the front. Meta lines go behind a charset line,
// else behind the head tag or the doctype, else to the front.
INSTANTIATE_TEST_SUITE_P(
    pages, page_properties_step,
    ::testing::Values(
        // The title's four cases.
        page_case{"title_after_an_exact_head", "<html><head></head><body></body></html>",
                  [](auto& f) { f.title = "T"; }, "<html><head><title>T</title></head><body></body></html>"},
        page_case{"title_in_the_implied_head_after_html", "<html>\r\n<body>", [](auto& f) { f.title = "Home"; },
                  "<html><title>Home</title>\r\n<body>"},
        page_case{"title_after_the_doctype_never_before", "<!DOCTYPE html>\r\n<p>x", [](auto& f) { f.title = "Home"; },
                  "<!DOCTYPE html><title>Home</title>\r\n<p>x"},
        page_case{"page_without_html_gets_the_title_in_front_also_an_empty_one", "<p>x</p>", [](auto&) {},
                  "<title></title><p>x</p>"},
        page_case{"ok_with_the_title_as_shown_rewrites_nothing", "<title>HTML &amp;lt;p&amp;gt;</title>",
                  [](auto& f) {
                      // The page's &amp;lt; decodes once to &lt;, so this is the title as text,
                      // not as markup.
                      f.title = "HTML &lt;p&gt;";
                      // Equal to title, which marks the title as unchanged, so its source is left
                      // as it stands.
                      f.title_shown = "HTML &lt;p&gt;";
                  },
                  "<title>HTML &amp;lt;p&amp;gt;</title>"},
        page_case{"a_changed_title_is_written_as_text", "<title lang=\"en\">HTML &amp;lt;p&amp;gt;</title>",
                  [](auto& f) {
                      // Each ampersand is escaped, also where it seems to start an entity already:
                      // &lt; becomes &amp;lt; and &ampersand; becomes &amp;ampersand;. The lang
                      // attribute of the title tag stays.
                      f.title = "HTML &lt;p&gt; &ampersand;";
                      f.title_shown = "HTML &lt;p&gt;";
                  },
                  "<title lang=\"en\">HTML &amp;lt;p&amp;gt; &amp;ampersand;</title>"},
        page_case{"an_emptied_title_keeps_its_element", "<title>Old</title>", [](auto&) {}, "<title></title>"},
        // Body attributes.
        page_case{"an_emptied_colour_removes_bgcolor", "<title>t</title><body bgcolor=\"#FFFFFF\" text=\"#000000\">",
                  [](auto& f) {
                      // The bgcolor box is left empty and so the attribute goes; text has to be
                      // filled with its old value or it would go too.
                      f.title = "t";
                      f.body[body_index::text] = "#000000";
                  },
                  "<title>t</title><body text=\"#000000\">"},
        page_case{"all_empty_boxes_remove_all_ten", "<title>t</title>" + all_ten, title_t,
                  "<title>t</title><body onload=\"go()\">"},
        page_case{"a_value_is_quoted_safely", "<title>t</title><body>",
                  [](auto& f) {
                      f.title = "t";
                      // Written raw, the quote would end the value and turn the rest into an event
                      // handler. As &quot; it stays part of the one background value.
                      f.body[body_index::background] = "a\" onload=\"x";
                  },
                  "<title>t</title><body background=\"a&quot; onload=&quot;x\" >"},
        page_case{"a_page_without_body_gets_none", "<title>t</title><p>", [](auto& f) {
                      f.title = "t";
                      // There is no body tag to carry the colour and none is made, so the value is
                      // dropped and the page stays as it was.
                      f.body[body_index::bgcolor] = "red";
                  },
                  "<title>t</title><p>"},
        page_case{"bodyx_is_no_body", "<title>t</title><bodyx><body>",
                  [](auto& f) {
                      // The tag name has to match as a whole: the search passes bodyx and goes on
                      // to the real body tag behind it.
                      f.title = "t";
                      f.body[body_index::bgcolor] = "red";
                  },
                  "<title>t</title><bodyx><body bgcolor=\"red\" >"},
        // Only what a browser reads as tags: a body or a title in a comment, an svg's title.
        page_case{"a_body_in_a_comment_is_no_body", "<title>t</title><!-- <body> --><body>",
                  [](auto& f) {
                      // The commented tag comes first, so a plain text search would write the
                      // colour into the comment.
                      f.title = "t";
                      f.body[body_index::bgcolor] = "red";
                  },
                  "<title>t</title><!-- <body> --><body bgcolor=\"red\" >"},
        page_case{"a_title_in_a_comment_is_passed_over", "<head><!-- <title>Old shop</title> --><title>t</title>",
                  [](auto& f) { f.title = "New & <b>"; },
                  "<head><!-- <title>Old shop</title> --><title>New &amp; &lt;b&gt;</title>"},
        page_case{"an_svg_title_is_no_page_title", "<head></head><body><svg><title>Icon</title></svg>",
                  [](auto& f) { f.title = "Shop"; }, "<head><title>Shop</title></head><body><svg><title>Icon</title></svg>"},
        // Language and direction.
        page_case{"default_leaves_both", html_tag, language("Default", "Default"), html_tag},
        page_case{"a_typed_language_is_written_as_typed", html_tag, language("Fr", "Default"),
                  "<html lang=\"Fr\" dir=\"ltr\"><head><title>t</title></head>"},
        page_case{"default_in_lower_case_is_a_language", html_tag, language("default", "Default"),
                  "<html lang=\"default\" dir=\"ltr\"><head><title>t</title></head>"},
        page_case{"an_empty_language_removes_lang", html_tag, language("", "Default"),
                  "<html dir=\"ltr\"><head><title>t</title></head>"},
        page_case{"right_to_left_gives_rtl", html_tag, language("Default", "Right to Left"),
                  "<html lang=\"en\" dir=\"rtl\"><head><title>t</title></head>"},
        page_case{"any_other_direction_gives_rtl", html_tag, language("Default", "sideways"),
                  "<html lang=\"en\" dir=\"rtl\"><head><title>t</title></head>"},
        page_case{"a_new_lang_is_added", "<html><head><title>t</title></head>", language("fr", "Left to Right"),
                  "<html lang=\"fr\"  dir=\"ltr\" ><head><title>t</title></head>"},
        // Meta lines.
        page_case{"meta_lines_go_after_the_head_tag_before_its_line_break",
                  "<html><head>\r\n<title>t</title></head>", meta("A", "K"),
                  "<html><head>" + meta_a_k + "\r\n<title>t</title></head>"},
        page_case{"meta_lines_go_between_head_and_title", "<head><title>t</title>", meta("A", "K"),
                  "<head>" + meta_a_k + "<title>t</title>"},
        page_case{"meta_lines_go_first_without_a_head", "<title>t</title><header></header>", meta("A", "K"),
                  meta_a_k + "<title>t</title><header></header>"},
        page_case{"meta_lines_go_behind_the_charset_line", "<head><meta charset=\"utf-8\"><title>t</title>",
                  meta("A", "K"), "<head><meta charset=\"utf-8\">" + meta_a_k + "<title>t</title>"},
        page_case{"the_title_is_element_content", "<head><title>old</title>",
                  [](auto& f) { f.title = "a </title> & b &amp; c"; },
                  "<head><title>a &lt;/title&gt; &amp; b &amp;amp; c</title>"},
        page_case{"meta_lines_go_behind_the_doctype_without_a_head", "<!DOCTYPE html>\r\n<title>t</title>", meta("A", "K"),
                  "<!DOCTYPE html>" + meta_a_k + "\r\n<title>t</title>"},
        page_case{"meta_content_is_quoted_safely", "<head><title>t</title>", meta("say \"hi\"", ""),
                  "<head><meta name=\"Title\" content=\"say &quot;hi&quot;\">\r\n<title>t</title>"}),
    testing::case_name{});

// All four changes lie before the Q, so a caret there must move by their total length. The caret
// in the head stands at offset 12, behind <html><head>, which is just where the style and meta
// lines go in; it must stay at 12, in front of them.
TEST(page_properties_ok, a_caret_in_the_body_keeps_its_place_in_the_body_and_one_in_the_head_its_offset) {
    page_properties_fields fields = titled("A longer title");
    fields.meta_keywords = "k";
    fields.body[body_index::bgcolor] = "#FFFFFF";
    fields.custom_scrollbar = true;
    const std::string page = "<html><head><title>t</title></head><body>Q</body></html>";
    const std::size_t in_head = page.find("<title>");
    for (const std::size_t caret : {page.find('Q'), in_head}) {
        memory_editor ed(page);
        // The selection is one character long, and the length has to survive along with the start.
        ed.set_selection({caret, 1});
        tag_attribute_lists lists;
        apply_page_properties(ed, lists, *dictionary, fields);
        const std::string text(ed.text());
        // Make sure the insertions took place; on an unchanged page the caret check below would
        // prove nothing.
        ASSERT_NE(text.find("<meta name=\"Keywords\" content=\"k\">"), std::string::npos) << text;
        ASSERT_NE(text.find("bgcolor"), std::string::npos) << text;
        // The Q occurs once in the result, so finding it again gives the moved offset without
        // adding up the inserted lengths.
        const std::size_t expected = caret == in_head ? in_head : text.find('Q');
        EXPECT_EQ(ed.selection(), (text_range{expected, 1})) << caret << "\n" << text;
    }
}

// No earlier meta line is looked for or replaced, so the number of equal lines grows by one with
// each OK: two runs give two lines.
TEST(page_properties_ok, adds_the_meta_lines_again_at_each_ok) {
    page_properties_fields fields = titled("t");
    fields.meta_description = "D";
    std::string page = "<html><head><title>t</title></head>";
    page = applied(applied(page, fields), fields);
    EXPECT_EQ(occurrences(page, "<meta name=\"Description\" content=\"D\">\r\n"), 2u);
}

TEST(page_properties_load, reads_the_edited_body_attributes_in_tag_order) {
    // BGCOLOR must be recognised in upper case, onload must be skipped because the dialog does not
    // edit it, and both marginwidth entries must come back, since duplicates are not merged.
    memory_editor ed("<title>t</title><body onload=\"x\" BGCOLOR=\"red\" marginwidth=\"5\" leftmargin=\"10\" text=\"a\" "
                     "marginwidth=\"7\">");
    tag_attribute_lists lists;
    const std::vector<body_attribute_value> read = read_body_attributes(ed, lists, *dictionary);
    std::vector<std::pair<std::string_view, std::string>> named;
    // A value carries an index into page_body_attributes, not the name as typed, so BGCOLOR shows
    // up as bgcolor.
    for (const body_attribute_value& v : read) named.emplace_back(page_body_attributes[v.index], v.value);
    EXPECT_EQ(named, (std::vector<std::pair<std::string_view, std::string>>{
                         {"bgcolor", "red"}, {"marginwidth", "5"}, {"leftmargin", "10"}, {"text", "a"}, {"marginwidth", "7"}}));
    // A page without a body tag gives an empty list, not an error.
    memory_editor none("<p>no body</p>");
    EXPECT_TRUE(read_body_attributes(none, lists, *dictionary).empty());
}

TEST(page_properties_load, offers_the_languages_sorted_without_regard_to_case) {
    const std::vector<std::string> languages = page_languages();
    // The count includes the "Default" entry.
    ASSERT_EQ(languages.size(), 59u);
    // Compared without regard to case, "default" falls between "de" and "el". Compared byte by
    // byte, the capital D would sort before all lower-case codes and put it first.
    const auto at = std::find(languages.begin(), languages.end(), "Default");
    ASSERT_NE(at, languages.end());
    EXPECT_EQ(*(at - 1), "de");
    EXPECT_EQ(*(at + 1), "el");
    EXPECT_EQ(languages.front(), "af");
    EXPECT_EQ(languages.back(), "zu");
}

}  // namespace
}  // namespace dravik
