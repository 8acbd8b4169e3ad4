// Every reader of a page's markup costs what the page's length costs, on the pages that made each
// search run to the page's end: thousands of comments ended by "--!>" (which never hold "-->"),
// raw-text elements left open one after another, with a title before or after them. Each reader
// the program runs as a page opens, as its tab comes back, after an undo and as it is saved, and
// each writer that reads the page the same way, takes eight times the page at most about eight
// times as long: a search through the rest of the page per comment or element would take
// sixty-four times as long.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dialogs/swap_image_markup.h"
#include "platform/editor.h"
#include "shared/head_insertion.h"
#include "shared/page_encoding.h"
#include "shared/page_title.h"
#include "shared/page_tokens.h"
#include "shared/tag_dictionary.h"
#include "styles/css_rule.h"
#include "support/cost_growth.h"
#include "tools/cleanup_run.h"

namespace dravik {
namespace {

std::string repeated(const std::string& unit, std::size_t count) {
    std::string page;
    page.reserve(unit.size() * count + 32);
    for (std::size_t i = 0; i < count; ++i) page += unit;
    return page;
}

const std::string title = "<title>Corner Bakery</title>\r\n";

struct hostile_page {
    const char* what;
    std::function<std::string(std::size_t count)> page;
};

const hostile_page hostile_pages[] = {
    {"comments ended by --!>", [](std::size_t n) { return repeated("<!-- a --!>\r\n", n); }},
    {"comments ended by --!>, then a title", [](std::size_t n) { return repeated("<!-- a --!>\r\n", n) + title; }},
    {"a title, then comments ended by --!>", [](std::size_t n) { return title + repeated("<!-- a --!> <p>b</p>\r\n", n); }},
    {"comments ended by --!> and one -->", [](std::size_t n) { return repeated("<!-- a --!>\r\n", n) + "<!-- -->" + title; }},
    {"styles left open", [](std::size_t n) { return repeated("<style>a { }\r\n", n); }},
    {"a title, then styles left open", [](std::size_t n) { return title + repeated("<STYLE>a { }\r\n", n); }},
    {"styles left open, then a title", [](std::size_t n) { return repeated("<style>a { }\r\n", n) + title; }},
    {"titles left open", [](std::size_t n) { return repeated("<title>a\r\n", n); }},
    {"text areas left open", [](std::size_t n) { return repeated("<textarea>a\r\n", n); }},
    {"scripts left open", [](std::size_t n) { return repeated("<script>a < b\r\n", n) + title; }},
    {"styles left open between closed ones", [](std::size_t n) { return repeated("<style>a</style><style>b\r\n", n); }},
    // Each script's end tag hidden by the stretch its "<!--<script>" opens.
    {"scripts whose end tags their escapes hide",
     [](std::size_t n) { return repeated("<script>x<b><!--<script>--!></script>\r\n", n) + title; }},
    {"svg with comments ended by --!>", [](std::size_t n) { return "<svg>" + repeated("<g><!-- a --!></g>\r\n", n) + title; }},
};

// A reader of the page, made ready for it outside what is measured (an editor holding the page,
// which costs what copying it costs), and the work measured.
struct page_reader {
    const char* what;
    std::function<std::function<void()>(const std::string& page)> ready;
};

// A character windows-1251 lacks, which the save writes as a stand-in that depends on where it stands.
const std::string han = "\xe4\xb8\xad";

struct page_scans_cost : ::testing::Test {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};
    cleanup_choices everything;
    tag_list listed = compile_tag_list("font, span");
    page_encoding cyrillic = decode_page("x", "windows-1251").encoding;

    page_scans_cost() {
        everything.remove_empty_containers = everything.remove_comments = everything.remove_listed_tags = true;
        everything.tag_list = "font, span";
        everything.convert_tag_names = everything.convert_attributes = true;
    }

    std::vector<page_reader> readers() {
        const auto on_page = [](void (*read)(const std::string&)) {
            return [read](const std::string& page) -> std::function<void()> { return [read, &page] { read(page); }; };
        };
        return {
            {"the scanner", on_page([](const std::string& page) {
                 page_scanner scanner(page);
                 for (page_token token; scanner.next(token);) {
                 }
             })},
            {"the scanner ending elements left open where markup resumes", on_page([](const std::string& page) {
                 page_scanner scanner(page, raw_text_left_open::ends_where_markup_resumes);
                 for (page_token token; scanner.next(token);) {
                 }
             })},
            {"the title box (and the title a user types, which looks for it alike)",
             on_page([](const std::string& page) { get_document_title(page); })},
            {"the end of the head",
             [](const std::string& page) -> std::function<void()> {
                 auto ed = std::make_shared<memory_editor>(page);
                 return [ed] { get_position_after_head(*ed); };
             }},
            {"the head's insertion point", on_page([](const std::string& page) { head_insertion_point(page); })},
            {"the style sheet's place", on_page([](const std::string& page) { find_css_rule_place(page); })},
            // Its own search for the rollover functions is reached only through the writer.
            {"the rollover script's place",
             on_page([](const std::string& page) {
                 memory_editor ed(page);
                 ed.set_selection({ed.length(), 0});
                 place_swap_image(ed, "<a href=\"x.html\"><img name=\"Image1\"></a>", {"Image1", "x.html", "a.gif", "b.gif", "", "None"});
             })},
            {"the clean-up",
             [this](const std::string& page) -> std::function<void()> {
                 return [this, &page] { ASSERT_TRUE(run_cleanup(page, everything, listed, table)); };
             }},
            {"opening a legacy page", on_page([](const std::string& page) { decode_page(std::string(page), "windows-1251"); })},
            {"saving a legacy page with a character it lacks",
             [this](const std::string& page) -> std::function<void()> {
                 auto text = std::make_shared<std::string>(page + han);
                 return [this, text] { ASSERT_TRUE(encode_page(*text, cyrillic).ok); };
             }},
        };
    }
};

TEST_F(page_scans_cost, eight_times_the_page_costs_at_most_about_eight_times_as_much) {
    for (const hostile_page& hostile : hostile_pages) {
        const std::string small = hostile.page(1'000);
        const std::string large = hostile.page(8'000);
        for (const page_reader& reader : readers()) {
            const double ratio = testing::cost_ratio(reader.ready(small), reader.ready(large));
            // Linear work gives 8 and a share of fixed costs less; a search to the page's end per
            // comment or element gives 64.
            EXPECT_LT(ratio, 24.0) << reader.what << " on " << hostile.what;
        }
    }
}

}  // namespace
}  // namespace dravik
