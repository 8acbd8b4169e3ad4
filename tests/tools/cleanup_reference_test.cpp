// The clean-up's one-pass operations against a plain rendering of the tool's own steps: a
// regular-expression search of the whole text for each table entry, every match replaced one by
// one, removals repeated as the tool repeats them. Run on generated pages and on random texts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "page_generator.h"
#include "platform/regexp.h"
#include "shared/ascii_case.h"
#include "shared/tag_dictionary.h"
#include "tools/cleanup_conversions.h"
#include "tools/cleanup_quoting.h"
#include "tools/cleanup_removals.h"

namespace dravik {
namespace {

regexp tool_pattern(std::string pattern) { return regexp(std::move(pattern), true, true, true); }

std::string in_case(std::string_view text, letter_case chosen) {
    return chosen == letter_case::upper ? to_ascii_upper(text) : to_ascii_lower(text);
}

// The editor as the tool drives it: select a range, replace it; the caret follows.
struct reference_editor {
    std::string text;
    std::optional<std::size_t> caret;
    void replace(std::size_t at, std::size_t length, std::string_view with) {
        text.replace(at, length, with);
        caret = at + with.size();
    }
};

// Search, then replace every match as many times as the search found matches; with `until_none`
// search again until a search finds none.
std::string reference_removal(std::string text, const regexp& pattern, bool until_none) {
    do {
        const std::size_t found = pattern.execute(text).size();
        if (found == 0) break;
        for (std::size_t i = 0; i < found; ++i) text = pattern.replace(text, "");
    } while (until_none);
    return text;
}

std::string reference_empty_containers(std::string text) {
    return reference_removal(std::move(text), tool_pattern("<([A-Z][A-Z0-9]*)[^>]*>[\\s]*</\\1>"), true);
}

std::string reference_comments(std::string text) {
    return reference_removal(std::move(text), tool_pattern("<!--[\\W\\w]*?!-->"), true);
}

std::string reference_listed_tags(std::string text, std::string_view list) {
    if (list.empty()) return text;
    for (std::size_t from = 0;;) {
        const std::size_t comma = list.find(',', from);
        const std::string piece(list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        text = reference_removal(std::move(text), tool_pattern("<" + piece + "(?:(?:\\s[^>]*>)|>)"), false);
        text = reference_removal(std::move(text), tool_pattern("</" + piece + ">"), false);
        if (comma == std::string_view::npos) return text;
        from = comma + 1;
    }
}

const char* const attribute_name = "(\\s\\w[\\w\\d\\s:_\\-\\.]*\\s*=\\s*)";

void reference_tag_names(reference_editor& page, const tag_dictionary& tags, letter_case chosen) {
    for (std::size_t slot = 0; !tags.tag_names[slot].empty(); ++slot) {
        const std::string& entry = tags.tag_names[slot];
        if (entry == "!--") continue;
        const std::string name = in_case(entry, chosen);
        for (const regexp_match& m : tool_pattern("(?:<" + entry + ">|(?:<" + entry + "\\s[\\w\\W]*?>))").execute(page.text))
            page.replace(m.offset + 1, entry.size(), name);
        for (const regexp_match& m : tool_pattern("(?:</" + entry + ">)").execute(page.text))
            page.replace(m.offset + 2, entry.size(), name);
    }
}

void reference_attributes(reference_editor& page, const tag_dictionary& tags, letter_case chosen) {
    const regexp attribute =
        tool_pattern(std::string(attribute_name) + "((?:\"[^\"]+\")|(?:'[^']+')|(?:[^\\s>]+))");
    for (std::size_t slot = 0; !tags.tag_names[slot].empty(); ++slot) {
        for (const regexp_match& tag : tool_pattern("<" + tags.tag_names[slot] + "\\s+[^>]+>").execute(page.text)) {
            for (const regexp_match& a : attribute.execute(tag.value)) {
                const std::string& run = a.submatches[0].value;
                page.replace(tag.offset + a.offset, run.size(), in_case(run, chosen));
            }
        }
    }
}

void reference_quoting(reference_editor& page, const tag_dictionary& tags, char quote) {
    const regexp other = tool_pattern(std::string(attribute_name) +
                                      (quote == '\'' ? "(?:\"([^\"]+)\")" : "(?:'([^\"]+)')"));
    const regexp bare = tool_pattern(std::string(attribute_name) + "([^\"'\\s>]+)");
    const std::string q(1, quote);
    for (std::size_t slot = 0; !tags.tag_names[slot].empty(); ++slot) {
        if (tags.tag_names[slot] == "!--") continue;
        std::vector<std::size_t> moved;
        const auto shift = [&moved](std::size_t p) {
            std::size_t n = 0;
            for (std::size_t m : moved) n += m < p ? 2 : 0;
            return n;
        };
        for (const regexp_match& tag : tool_pattern("<" + tags.tag_names[slot] + "\\s+[^>]+>").execute(page.text)) {
            for (const regexp_match& a : other.execute(tag.value)) {
                const std::size_t p = tag.offset + a.offset + a.submatches[0].value.size();
                const std::string& inner = a.submatches[1].value;
                page.replace(p + shift(p), inner.size() + 2, q + inner + q);
            }
            for (const regexp_match& a : bare.execute(tag.value)) {
                const std::size_t p = tag.offset + a.offset + a.submatches[0].value.size();
                const std::string& value = a.submatches[1].value;
                page.replace(p + shift(p), value.size(), q + value + q);
                moved.push_back(p);
            }
        }
    }
}

// Random text made mostly of the bytes and names the patterns look at, with characters outside
// ASCII (none whose case partner is an ASCII letter: those are no tag letters).
std::string random_text(std::mt19937& random, std::size_t size) {
    static const char* const pieces[] = {
        "<", "<", "<", ">", ">", ">", "</", "/", "<!--", "<!-- ", "!-->", "-->", "!", "-", " ", " ", " ", "\t",
        "\r\n", "\n", "\v", "\f", "=", "=", "\"", "\"", "'", "'", "a", "b", "i", "p", "td", "TD", "font", "img",
        "IMG", "div", "input", "option", "x", "X", "foo", "q", "1", "_", ":", ".", "&nbsp;", "!--#template#editable#",
        "\xC3\xA9", "\xE2\x82\xAC", "\xE4\xB8\xAD", "selected", "name", "src", "<b ", "<B\t", "<i ", "<p ",
        "<td ", "<font ", "<img ", "</b>", "</td>", "<td>", "<b>", " x=", " y = ", "=1", "=v", " a=\"q r\"",
        " n='v'", " s=\"\"", "=\"", "='",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    while (text.size() < size) text += pieces[pick(random)];
    return text;
}

// The generated page with markup the clean-up acts on spread through it.
std::string generated_page(std::mt19937& random) {
    static const char* const inserts[] = {
        "<td></td>", "<TD>\r\n</td>", "<a name=\"n\"></a>", "<div><p> </p></div>", "<!-- made !-->",
        "<!-- kept -->", "<FONT size=2 color=red>", "</FONT>", "<IMG SRC=x.gif WIDTH=1>", "<B>bold</B>",
        "<input type=text disabled name=q>", "<option selected>", "<P Align='x' Title=\"T\">",
        "<p>&nbsp;</p>", "<p><!-- k !--></p>", "<b <i x=1>", "<!--#template#editable# name=r>",
    };
    std::string page = bench::generate_page(64 * 1024);
    std::uniform_int_distribution<std::size_t> where(0, page.size());
    std::uniform_int_distribution<std::size_t> pick(0, std::size(inserts) - 1);
    for (int i = 0; i < 400; ++i) {
        std::size_t at = page.find('\n', where(random));
        page.insert(at == std::string::npos ? page.size() : at + 1, inserts[pick(random)]);
    }
    return page;
}

struct cleanup_reference : ::testing::Test {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};

    void expect_same(const std::string& input, const std::string& label) {
        // The tool's own step also took scripts, cells, link targets and the space between two words;
        // the editor keeps those (their cases are in cleanup_removals_test), so it removes a part of
        // what the step removes, and what it leaves has nothing more it would remove.
        std::string text = input;
        remove_empty_container_tags(text);
        EXPECT_GE(text.size(), reference_empty_containers(input).size()) << label;
        std::string again = text;
        remove_empty_container_tags(again);
        EXPECT_EQ(again, text) << label;
        text = input;
        remove_comments(text);
        EXPECT_EQ(text, reference_comments(input)) << label;
        // The tool's patterns as the names they are once trimmed.
        for (const auto& [list, names] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"font,img", "font,img"}, {"font,  img", "font,img"}, {"b,", "b"}, {"td", "td"}, {" ", ""}, {"p,div,b", "p,div,b"}}) {
            text = input;
            remove_specific_tags(text, compile_tag_list(list));
            EXPECT_EQ(text, reference_listed_tags(input, names)) << label << list;
        }
        for (letter_case chosen : {letter_case::upper, letter_case::lower}) {
            expect_same_edit(input, label + " names",
                             [&](std::string& t) { return convert_tag_names_to_upperlower(t, table, chosen); },
                             [&](reference_editor& r) { reference_tag_names(r, *tags, chosen); });
            expect_same_edit(input, label + " attributes",
                             [&](std::string& t) { return convert_tag_attributes_to_upperlower(t, table, chosen); },
                             [&](reference_editor& r) { reference_attributes(r, *tags, chosen); });
        }
        for (char quote : {'\'', '"'}) {
            expect_same_edit(input, label + " quoting " + quote,
                             [&](std::string& t) {
                                 return quote == '\'' ? quote_with_singleq_tag_attributes(t, table)
                                                      : quote_with_doubleq_tag_attributes(t, table);
                             },
                             [&](reference_editor& r) { reference_quoting(r, *tags, quote); });
        }
    }

    template <typename Ours, typename Theirs>
    void expect_same_edit(const std::string& input, const std::string& label, Ours ours, Theirs theirs) {
        std::string text = input;
        const std::optional<std::size_t> caret = ours(text);
        reference_editor reference{input};
        theirs(reference);
        EXPECT_EQ(text, reference.text) << label;
        EXPECT_EQ(caret, reference.caret) << label;
    }
};

TEST_F(cleanup_reference, every_operation_gives_the_bytes_of_the_tools_steps_on_generated_pages) {
    std::mt19937 random(7);
    for (int page = 0; page < 2; ++page) expect_same(generated_page(random), "page " + std::to_string(page));
}

TEST_F(cleanup_reference, every_operation_gives_the_bytes_of_the_tools_steps_on_random_texts) {
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        const std::string text = random_text(random, round < 280 ? 120 : 3000);
        expect_same(text, "text " + std::to_string(round));
        if (HasFailure()) {
            ADD_FAILURE() << "first failing text: " << ::testing::PrintToString(text);
            return;
        }
    }
}

}  // namespace
}  // namespace dravik
