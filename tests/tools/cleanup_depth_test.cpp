// The clean-up on deep markup costs what the page's size costs: eight times the depth takes at most
// about eight times as long, for every operation at once (where a pass per level of nesting, a walk
// over the open elements at each tag or a search through the rest of the page at each comment
// would take sixty-four times as long), and a hundred thousand levels go whole.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shared/tag_dictionary.h"
#include "support/cost_growth.h"
#include "tools/cleanup_run.h"

namespace dravik {
namespace {

// A page of `depth` nested elements, one a line, with `inside` at the bottom and `after` each
// closing line.
std::string nested(std::size_t depth, const std::string& open, const std::string& inside, const std::string& close) {
    std::string page;
    page.reserve(depth * (open.size() + close.size() + 4) + inside.size());
    for (std::size_t i = 0; i < depth; ++i) page += open + "\r\n";
    page += inside;
    for (std::size_t i = 0; i < depth; ++i) page += close + "\r\n";
    return page;
}

struct deep_case {
    const char* what;
    std::function<std::string(std::size_t depth)> page;
};

const deep_case deep_cases[] = {
    {"nested empty divs", [](std::size_t n) { return nested(n, "<div>", "", "</div>"); }},
    {"nested divs with a word at the bottom", [](std::size_t n) { return nested(n, "<DIV Class=x>", "word", "</DIV>"); }},
    {"end tags that close nothing", [](std::size_t n) { return nested(n, "<div>", "x", "</span>"); }},
    {"inline elements holding white space between words",
     [](std::size_t n) { return "a" + nested(n, "<b title='a > b'>", " ", "</b>") + "b"; }},
    {"under a paragraph and a button", [](std::size_t n) { return "<p><button>" + nested(n, "<span>", "", "</span>"); }},
    {"nested comment openings", [](std::size_t n) { return nested(n, "<!-- <div>", "", "--> </div>"); }},
    {"a script of nested tags", [](std::size_t n) { return "<script>" + nested(n, "<div>", "", "</div>") + "</script>"; }},
    // As long as the deep pages, and as costly for a scan that looks through the rest of the page
    // at each comment or tag.
    {"a comment a line", [](std::size_t n) { return nested(n, "<!-- note -->", "", "<p title='a > b'>x</p>"); }},
    {"a tag a line whose quote never closes", [](std::size_t n) { return nested(n, "<b>", "<p title='", "x>"); }},
    // Inside svg, where each end tag looks back through the open elements for its own.
    {"nested svg groups closed by end tags of nothing open",
     [](std::size_t n) { return "<div><svg>" + nested(n, "<g>", "", "</span>"); }},
    {"nested spans in a foreignObject closed by end tags of nothing open",
     [](std::size_t n) { return "<div><svg><foreignObject>" + nested(n, "<span>", "", "</div>"); }},
    {"nested svg groups, each closed", [](std::size_t n) { return "<svg>" + nested(n, "<g>", "<rect/>", "</g>") + "</svg>"; }},
};

struct cleanup_depth : ::testing::Test {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};
    cleanup_choices everything;
    tag_list listed = compile_tag_list("font, span");

    cleanup_depth() {
        everything.remove_empty_containers = everything.remove_comments = everything.remove_listed_tags = true;
        everything.tag_list = "font, span";
        everything.convert_tag_names = everything.convert_attributes = true;
    }
};

TEST_F(cleanup_depth, eight_times_the_depth_costs_at_most_about_eight_times_as_much) {
    for (const deep_case& c : deep_cases) {
        const std::string small = c.page(5'000);
        const std::string large = c.page(40'000);
        const auto clean = [&](const std::string& page) {
            return [&] { ASSERT_TRUE(run_cleanup(page, everything, listed, table)); };
        };
        const double ratio = testing::cost_ratio(clean(small), clean(large));
        // Linear work gives 8 and a share of fixed costs less; work that grows with the square of the
        // depth gives 64.
        EXPECT_LT(ratio, 24.0) << c.what;
    }
}

TEST_F(cleanup_depth, a_hundred_thousand_nested_empty_divs_go_whole) {
    std::string page = "<html><body>" + nested(100'000, "<div>", " ", "</div>") + "</body></html>";
    remove_empty_container_tags(page);
    EXPECT_EQ(page, "");
    std::string kept = nested(100'000, "<div>", "x", "</div>");
    const std::string before = kept;
    remove_empty_container_tags(kept);
    EXPECT_EQ(kept, before);
}

}  // namespace
}  // namespace dravik
