// The tag tree of deep markup: the same tree as a plain walk over the open elements builds, on
// small random pages and on the deep shapes that made each tag walk the whole depth, and a cost
// that grows with the page's size, not with the square of its depth.
#include "inspector/tag_tree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "inspector/tag_inspector_pattern.h"
#include "shared/ascii_case.h"
#include "shared/implied_end_tags.h"
#include "support/cost_growth.h"
#include "support/named_case.h"
#include "support/random_markup.h"

namespace dravik {
namespace {

// The built-in tags and two that bound a search but are not built in, as a user may add them.
const tag_dictionary& dictionary() {
    static const std::unique_ptr<tag_dictionary> tags = [] {
        std::unique_ptr<tag_dictionary> made = make_builtin_tag_dictionary();
        made->tag_names[builtin_tag_count] = "marquee";
        made->closing_tags[builtin_tag_count] = "</marquee>";
        made->tag_names[builtin_tag_count + 1] = "template";
        made->closing_tags[builtin_tag_count + 1] = "</template>";
        return made;
    }();
    return *tags;
}

const regexp& tag_pattern() {
    static const regexp pattern(calculate_tag_inspector_pattern(dictionary()), true, true, true);
    return pattern;
}

// The slow reference: each question walks the open elements from the innermost out, as the rules
// read. Answers each node's parent, node 0 being the root.
std::vector<tag_tree::node> walked_parents(std::string_view text) {
    struct open_element {
        tag_tree::node node;
        std::string name;
    };
    std::vector<open_element> open;
    std::vector<tag_tree::node> parents{tag_tree::root};
    const auto named = [](const std::string& name, std::initializer_list<std::string_view> names) {
        for (std::string_view n : names)
            if (equals_ignoring_case(name, n)) return true;
        return false;
    };
    // Through how many of the innermost elements, `skip` of them passed over, the nearest one
    // named as `wanted` stands, unless a bound stands nearer; 0 when none does.
    const auto walk = [&open, &named](std::size_t skip, std::initializer_list<std::string_view> wanted,
                                      bool (*bounds)(std::string_view)) -> std::size_t {
        for (std::size_t depth = skip + 1; depth <= open.size(); ++depth) {
            const std::string& name = open[open.size() - depth].name;
            if (named(name, wanted)) return depth;
            if (bounds(name)) return 0;
        }
        return 0;
    };
    tag_pattern().scan_groups(text, [&](const std::vector<regexp_span>& groups) {
        std::size_t kind = 1;
        while (kind < groups.size() && !groups[kind].matched) ++kind;
        if (kind > 3 || kind >= groups.size()) return true;
        const std::string name(text.substr(groups[kind].offset, groups[kind].length));
        std::size_t closed = 0;
        bool ends_its_element = false;
        if (kind == 3) {
            for (std::size_t depth = 1; depth <= open.size() && !ends_its_element; ++depth)
                if (equals_ignoring_case(open[open.size() - depth].name, name)) {
                    closed = depth - 1;
                    ends_its_element = true;
                }
        } else {
            const auto at_least = [&closed](std::size_t depth) { closed = std::max(closed, depth); };
            if (named(name, {"li"})) at_least(walk(0, {"li"}, bounds_item_search));
            if (named(name, {"dd", "dt"})) at_least(walk(0, {"dd", "dt"}, bounds_item_search));
            if (closes_paragraph(name)) at_least(walk(closed, {"p"}, bounds_paragraph_search));
            const auto innermost_left = [&]() { return closed < open.size() ? open[open.size() - closed - 1].name : ""; };
            if (named(name, {"option", "optgroup"}) && named(innermost_left(), {"option"})) ++closed;
            if (named(name, {"optgroup"}) && named(innermost_left(), {"optgroup"})) ++closed;
            if (named(name, {"td", "th", "tr", "tbody", "thead", "tfoot"}))
                at_least(walk(0, {"td", "th"}, bounds_table_search));
            if (named(name, {"tr", "tbody", "thead", "tfoot"})) at_least(walk(0, {"tr"}, bounds_table_search));
            if (named(name, {"tbody", "thead", "tfoot"}))
                at_least(walk(0, {"tbody", "thead", "tfoot"}, bounds_table_search));
        }
        open.resize(open.size() - closed);
        const auto added = static_cast<tag_tree::node>(parents.size());
        parents.push_back(open.empty() ? tag_tree::root : open.back().node);
        if (kind == 1) open.push_back({added, name});
        if (ends_its_element) open.pop_back();
        return true;
    });
    return parents;
}

std::vector<tag_tree::node> built_parents(std::string_view text) {
    const tag_tree tree = tag_tree::build(text, tag_pattern());
    std::vector<tag_tree::node> parents{tag_tree::root};
    for (tag_tree::node n = 1; n < tree.size(); ++n) parents.push_back(tree.parent(n));
    return parents;
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// A page `depth` deep in one of the shapes that cost a walk of the whole depth per tag.
struct deep_case {
    const char* name;
    std::function<std::string(std::size_t depth)> page;
};

std::ostream& operator<<(std::ostream& out, const deep_case& c) { return out << c.name; }

// Every block start tag looks for the paragraph outside the element that bounds its search.
deep_case paragraph_outside(const char* name, std::string opening) {
    return {name, [opening](std::size_t depth) {
                return opening + repeated("<div>\r\n", depth) + repeated("</div>\r\n", depth);
            }};
}

const deep_case deep_cases[] = {
    paragraph_outside("blocks_in_a_button_in_a_paragraph", "<p><button>"),
    paragraph_outside("blocks_in_an_object_in_a_paragraph", "<p><object>"),
    paragraph_outside("blocks_in_a_marquee_in_a_paragraph", "<p><marquee>"),
    paragraph_outside("blocks_in_a_template_in_a_paragraph", "<p><template>"),
    paragraph_outside("blocks_in_a_cell_in_a_paragraph", "<p><td>"),
    paragraph_outside("blocks_in_an_open_list_item", "<ul><li><p><button>"),
    paragraph_outside("blocks_in_an_open_definition", "<dl><dd><p><applet>"),
    {"rows_in_spans_in_a_table_in_a_cell",
     [](std::size_t depth) {
         return "<table><tr><td><table>" + repeated("<span>", depth) + repeated("<tr>\r\n", depth);
     }},
    {"items_in_spans_in_a_button_in_an_item",
     [](std::size_t depth) {
         return "<ul><li><button>" + repeated("<span>", depth) + repeated("<li><b>", depth);
     }},
    {"end_tags_that_close_nothing",
     [](std::size_t depth) { return repeated("<div>\r\n", depth) + repeated("</span>\r\n", depth); }},
    {"end_tags_each_closing_one_of_the_deepest",
     [](std::size_t depth) { return repeated("<div><span>", depth) + repeated("</span></div>", depth); }},
};

class deep_markup : public ::testing::TestWithParam<deep_case> {};

TEST_P(deep_markup, builds_the_tree_the_walk_builds) {
    for (std::size_t depth : {0, 1, 2, 3, 50}) {
        const std::string page = GetParam().page(depth);
        EXPECT_EQ(built_parents(page), walked_parents(page)) << "depth " << depth;
    }
}

// Four times the depth costs about four times the time when each tag costs the same at any depth,
// and sixteen times when each walks the depth. The bound of eight leaves room for a machine whose
// speed changes between the builds, and still fails the walk by twice. The depths are large enough
// that a build takes milliseconds, and small enough that a walk per tag would end in seconds.
TEST_P(deep_markup, four_times_the_depth_costs_at_most_about_four_times_the_time) {
    constexpr std::size_t shallow = 5'000, deep = 4 * shallow;
    const std::string shallow_page = GetParam().page(shallow), deep_page = GetParam().page(deep);
    tag_tree::build("<p>", tag_pattern());  // the pattern compiles at its first use
    std::size_t shallow_nodes = 0, deep_nodes = 0;
    const double ratio = testing::cost_ratio(
        [&] { shallow_nodes = tag_tree::build(shallow_page, tag_pattern()).size(); },
        [&] { deep_nodes = tag_tree::build(deep_page, tag_pattern()).size(); }, 3);
    EXPECT_GT(deep_nodes, 3 * shallow_nodes) << "the deep page holds as many more tags";
    EXPECT_LT(ratio, 8) << "four times the depth took " << ratio << " times the processor time";
}

INSTANTIATE_TEST_SUITE_P(table, deep_markup, ::testing::ValuesIn(deep_cases), testing::case_name());

TEST(deep_markup, random_small_pages_build_the_tree_the_walk_builds) {
    static constexpr std::string_view pieces[] = {
        "<p>",     "<P>",        "</p>",     "<li>",     "</LI>",   "<dd>",    "<dt>",       "<dl>",
        "<option>", "<optgroup>", "<select>", "<tr>",     "<td>",    "<TH>",    "<tbody>",    "<thead>",
        "<tfoot>", "<table>",    "</table>", "<button>", "<div>",   "</div>",  "<object>",   "<template>",
        "<ul>",    "</ul>",      "<span>",   "</span>",  "<html>",  "<b>",     "</b>",       "<hr>",
        "<br>",    "<marquee>",  "<caption>", "</td>",   "</tr>",   "<h1>",    "<!-- -->",   "x",
        "\r\n",    " a=1",       ">",        "<",        "</",      "<applet>", "<address>", "</button>"};
    std::mt19937 random(112);
    for (int page = 0; page < 400; ++page) {
        const std::string text = testing::random_markup(random, 40 + static_cast<std::size_t>(page) * 5, pieces);
        ASSERT_EQ(built_parents(text), walked_parents(text)) << "page " << page << ": " << text;
    }
}

}  // namespace
}  // namespace dravik
