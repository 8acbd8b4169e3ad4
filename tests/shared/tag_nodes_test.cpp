/*
 * Checks the list of tag nodes built from a whole text, one node for each known start tag in text
 * order. Literal tables fix the positions, and a slow reference, pair_by_pair, gives a second
 * opinion on the tables, on a large generated page and on random markup. Both sides must agree on
 * every field, so a change in how tags pair has to reach the list builder and
 * find_matching_end_tag together.
 */
#include "shared/tag_nodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "page_generator.h"
#include "shared/tag_navigation.h"
#include "shared/tag_recognition.h"
#include "support/random_markup.h"

namespace dravik {

// gtest finds this printer by argument-dependent lookup, which does not search the unnamed
// namespace, so it has to stand outside it.
void PrintTo(const clshtnode& n, std::ostream* out) {
    *out << "{" << n.tstr << " #" << n.tnum << " spos " << n.spos << " sepos " << n.sepos << " epos " << n.epos
         << " eepos " << n.eepos << "}";
}

namespace {

// The list built the slow way: each start tag paired on its own by find_matching_end_tag.
std::vector<clshtnode> pair_by_pair(const editor& ed, const tag_dictionary& dictionary) {
    // The mirror serves the lookups of names and brackets, while find_matching_end_tag reads the
    // editor itself. The editor is const here, so both see the same text throughout.
    editor_text_mirror mirror(ed);
    completion_values scratch;
    std::vector<clshtnode> nodes;
    std::string_view text = ed.text();
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
        auto q = static_cast<std::ptrdiff_t>(lt + 1);
        // A name that runs into the end of the text must not count, so "<p>x<b" gives a node for p
        // alone. End tags and unknown names give no_tag as well and are skipped.
        int number = find_tag_number_at(mirror, dictionary, scratch, q, name_at_text_end::no_tag);
        if (number == no_tag) continue;
        clshtnode node;
        node.spos = static_cast<std::int32_t>(q);
        node.sepos = static_cast<std::int32_t>(find_tag_end(mirror, q));
        node.epos = static_cast<std::int32_t>(find_matching_end_tag(ed, dictionary, q));
        // Without an end tag epos is -1, which is no offset to search from, so eepos stays 0.
        node.eepos = node.epos > 0 ? static_cast<std::int32_t>(find_tag_end(mirror, node.epos)) : 0;
        node.tnum = static_cast<std::int16_t>(number);
        node.tstr = dictionary.tag_names[static_cast<std::size_t>(number)];
        nodes.push_back(node);
    }
    return nodes;
}

class tag_nodes : public ::testing::Test {
protected:
    // The editor ends with this call, so callers get the nodes but no text to look their positions
    // up in.
    std::vector<clshtnode> build(std::string text) {
        memory_editor ed(std::move(text));
        return build_tag_node_list(ed, *dictionary);
    }

    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
};

TEST_F(tag_nodes, one_node_per_known_start_tag) {
    // Fields run spos, sepos, epos, eepos, tnum, tstr. For p the name starts at 1, the start tag
    // ends at 3, the end tag's slash is at 10 and the end tag ends at 13. br never pairs, hence -1
    // and 0.
    EXPECT_EQ(build("<p>x<br>y</p>"),
              (std::vector<clshtnode>{{1, 3, 10, 13, 64, "p"}, {5, 8, -1, 0, 13, "br"}}));
}

TEST_F(tag_nodes, pairs_as_the_end_tag_search_does) {
    struct nodes_case {
        const char* name;
        std::string text;
        std::vector<clshtnode> expected;
    };
    // A start tag's end is simply the next closing bracket. In "<b x</b>" that bracket belongs to
    // the end tag, so sepos and eepos are both 8; in the quoted row both are 14, since the end tag
    // within the value is taken as the partner.
    const nodes_case cases[] = {
        {"nested elements of one name", "<b>x<b>y</b>z</b>",
         {{1, 3, 14, 17, 6, "b"}, {5, 7, 9, 12, 6, "b"}}},
        {"names that begin with b are other tags", "<b><br><big></big><body></b>",
         {{1, 3, 25, 28, 6, "b"}, {4, 7, -1, 0, 13, "br"}, {8, 12, 13, 18, 10, "big"}, {19, 24, -1, 0, 12, "body"}}},
        {"the dictionary's spelling and any case", "<P>x</p>", {{1, 3, 5, 8, 64, "p"}}},
        {"unmatched start tag", "<i>x<i>y</i>", {{1, 3, -1, 0, 43, "i"}, {5, 7, 9, 12, 43, "i"}}},
        {"end tags before their start are passed over", "</b><b>x</b></b>", {{5, 7, 9, 12, 6, "b"}}},
        {"a start tag without its bracket", "<b x</b>", {{1, 8, 5, 8, 6, "b"}}},
        {"the comment opener is a tag without an end", "<!-- x --><p>", {{1, 10, -1, 0, 93, "!--"}, {11, 13, -1, 0, 64, "p"}}},
        {"a name cut off by the end of the text", "<p>x<b", {{1, 3, -1, 0, 64, "p"}}},
        {"unknown tags and end tags give no node", "<blink>x</blink></p>", {}},
        {"end tag inside a quoted value counts", "<b title=\"</b>\">x</b>", {{1, 14, 11, 14, 6, "b"}}},
    };
    for (const auto& c : cases) {
        memory_editor ed(c.text);
        EXPECT_EQ(build_tag_node_list(ed, *dictionary), c.expected) << c.name;
        EXPECT_EQ(pair_by_pair(ed, *dictionary), c.expected) << c.name << " (pair by pair)";
    }
}

TEST_F(tag_nodes, find_by_name_without_regard_to_case) {
    memory_editor ed("<p>x<br>y</p><style>a{}</style>");
    EXPECT_EQ(find_tag_nodes(ed, *dictionary, "P"), (std::vector<clshtnode>{{1, 3, 10, 13, 64, "p"}}));
    EXPECT_EQ(find_tag_nodes(ed, *dictionary, "style"), (std::vector<clshtnode>{{14, 20, 24, 31, 77, "style"}}));
    EXPECT_TRUE(find_tag_nodes(ed, *dictionary, "div").empty());
}

TEST_F(tag_nodes, one_pass_equals_pair_by_pair_on_a_generated_page) {
    // The pair-by-pair reference is quadratic on a page with unclosed elements; a quarter of a
    // megabyte holds every kind of block the generator writes many times over.
    memory_editor ed(bench::generate_page(256 * 1024));
    std::vector<clshtnode> nodes = build_tag_node_list(ed, *dictionary);
    // Guards the comparison below: two nearly empty lists would be equal and prove little.
    ASSERT_GT(nodes.size(), 3000u);
    EXPECT_EQ(nodes, pair_by_pair(ed, *dictionary));
}

TEST_F(tag_nodes, one_pass_equals_pair_by_pair_on_random_markup) {
    // The pieces mix names with a common beginning, both cases, tags cut short and stray brackets,
    // so that nesting and broken tags meet in many orders.
    static constexpr std::string_view pieces[] = {"<b>", "</b>", "<B ", "<br>", "<body>", "</body>", "<p>", "</P>",
                                                  "<pre>", "</pre", "<", ">", "x", " ", "\r\n", "=", "<!-- ", "</"};
    // The fixed seed lets a failing round be repeated, and the assertion prints its text.
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        std::string text = testing::random_markup(random, 160, pieces);
        memory_editor ed(text);
        ASSERT_EQ(build_tag_node_list(ed, *dictionary), pair_by_pair(ed, *dictionary)) << text;
    }
}

}  // namespace
}  // namespace dravik
