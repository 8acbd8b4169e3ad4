// The clean-up's one-pass operations against plain renderings of what they promise, on generated
// pages and random texts: the empty containers against removing them level by level, round after
// round; every removal against taking out exactly the tokens it names; the conversions against
// changing the case of the names alone.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "page_generator.h"
#include "shared/ascii_case.h"
#include "shared/page_tokens.h"
#include "shared/tag_dictionary.h"
#include "tools/cleanup_conversions.h"
#include "tools/cleanup_removals.h"

namespace dravik {
namespace {

struct token_bytes {
    token_kind kind;
    std::string bytes;
    std::string name;  // a tag's name in lower case
    bool operator==(const token_bytes&) const = default;
};

std::vector<token_bytes> read_tokens(std::string_view text) {
    std::vector<token_bytes> tokens;
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        const std::string bytes(text.substr(token.begin, token.end - token.begin));
        // Two runs of text that meet where a tag went read as one.
        if (token.kind == token_kind::text && !tokens.empty() && tokens.back().kind == token_kind::text) {
            tokens.back().bytes += bytes;
            continue;
        }
        tokens.push_back({token.kind, bytes, to_ascii_lower(text.substr(token.name_begin, token.name_end - token.name_begin))});
    }
    return tokens;
}

std::string joined(const std::vector<token_bytes>& tokens) {
    std::string text;
    for (const token_bytes& t : tokens) text += t.bytes;
    return text;
}

bool is_space_run(std::string_view text) {
    for (const char c : text)
        if (!is_html_space(c)) return false;
    return true;
}

bool one_of(std::string_view name, std::initializer_list<std::string_view> names) {
    for (const std::string_view n : names)
        if (name == n) return true;
    return false;
}

// One round: every start tag followed by nothing but white space and then its own end tag goes,
// unless its emptiness means something or its white space parts what stands on its two sides in
// the text as the round finds it.
bool remove_one_level(std::string& text) {
    const std::vector<token_bytes> tokens = read_tokens(text);
    std::vector<bool> gone(tokens.size(), false);
    bool any = false;
    std::size_t at = 0;  // where token i starts in the text
    for (std::size_t i = 0; i < tokens.size(); at += tokens[i].bytes.size(), ++i) {
        const token_bytes& start = tokens[i];
        if (start.kind != token_kind::start_tag) continue;
        if (one_of(start.name, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img", "input",
                                "keygen", "link", "meta", "param", "source", "track", "wbr", "script", "iframe",
                                "textarea", "canvas", "video", "audio", "td", "th", "option", "object"}))
            continue;
        std::size_t j = i + 1;
        bool space = false;
        if (j < tokens.size() && tokens[j].kind == token_kind::text && is_space_run(tokens[j].bytes)) {
            space = true;
            ++j;
        }
        if (j >= tokens.size() || tokens[j].kind != token_kind::end_tag || tokens[j].name != start.name) continue;
        // A name, an id or a source: read by hand from the start tag.
        const std::string lower = to_ascii_lower(start.bytes);
        if (lower.find(" id=") != std::string::npos || lower.find(" name=") != std::string::npos ||
            lower.find(" src=") != std::string::npos)
            continue;
        const std::size_t end = at + start.bytes.size() + (space ? tokens[i + 1].bytes.size() : 0) + tokens[j].bytes.size();
        const bool block = one_of(start.name, {"address", "article", "aside", "blockquote", "body", "center", "dd", "div",
                                               "dl", "dt", "fieldset", "footer", "form", "h1", "h2", "h3", "h4", "h5",
                                               "h6", "head", "header", "html", "li", "main", "nav", "ol", "p", "pre",
                                               "section", "table", "tbody", "tfoot", "thead", "title", "tr", "ul"});
        const bool parts = space && !block && at > 0 && end < text.size() && !is_html_space(text[at - 1]) &&
                           !is_html_space(text[end]);
        if (parts) continue;
        for (std::size_t k = i; k <= j; ++k) gone[k] = true;
        any = true;
        for (; i < j; ++i) at += tokens[i].bytes.size();
    }
    if (!any) return false;
    std::string kept;
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (!gone[i]) kept += tokens[i].bytes;
    text = kept;
    return true;
}

std::string level_by_level(std::string text) {
    while (remove_one_level(text)) {
    }
    return text;
}

// Random text made of the tags, comments and white space the removals look at, with no lone "<",
// "&" or carriage return, so no removal can join its neighbours into something new.
std::string random_markup(std::mt19937& random, std::size_t size) {
    static const char* const pieces[] = {
        "<b>", "</b>", "<B class=x>", "<i>", "</i>", "<p>", "</p>", "<div>", "</div>", "<span title=\"a > b\">",
        "</span>", "<td>", "</td>", "<a name=n>", "</a>", "<br>", "<img src=x>", "<style>", "</style>", "<title>",
        "</title>", "<script>", "</script>", "<!-- c -->", "<!-- d !-->", "<!--#x-->", " ", " ", "\n", "\t", "x", "y",
        "&nbsp;", "<font size=2>", "</font>", "<o:p>", "</o:p>", "</ b>", "<?x>", "<p/>",
    };
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::string text;
    while (text.size() < size) text += pieces[pick(random)];
    return text;
}

// The text without the tokens `chosen` picks.
template <typename Choose>
std::string without(std::string_view text, Choose&& chosen) {
    std::vector<token_bytes> kept;
    for (const token_bytes& t : read_tokens(text))
        if (!chosen(t)) kept.push_back(t);
    return joined(kept);
}

// Which bytes of `text` belong to the name of a tag or of an attribute.
std::vector<bool> name_bytes(std::string_view text) {
    std::vector<bool> names(text.size(), false);
    const auto mark = [&names](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) names[i] = true;
    };
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        if (token.kind != token_kind::start_tag && token.kind != token_kind::end_tag) continue;
        mark(token.name_begin, token.name_end);
        for (const token_attribute& a : token.attributes) mark(a.name_begin, a.name_end);
    }
    return names;
}

struct cleanup_reference : ::testing::Test {
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    cleanup_tag_table table{*tags};

    void expect_same(const std::string& input, const std::string& label) {
        std::string text = input;
        remove_empty_container_tags(text);
        EXPECT_EQ(text, level_by_level(input)) << label;

        text = input;
        remove_comments(text);
        EXPECT_EQ(text, without(input, [](const token_bytes& t) {
                      return t.kind == token_kind::comment && !t.bytes.starts_with("<!--#");
                  })) << label;

        text = input;
        remove_specific_tags(text, compile_tag_list("font, b,o:p"));
        EXPECT_EQ(text, without(input, [](const token_bytes& t) {
                      return (t.kind == token_kind::start_tag || t.kind == token_kind::end_tag) &&
                             one_of(t.name, {"font", "b", "o:p"});
                  })) << label;

        // The conversions change the case of names alone, so the text reads as the same tokens.
        const std::vector<bool> names_in_input = name_bytes(input);
        for (const letter_case chosen : {letter_case::upper, letter_case::lower}) {
            for (const bool names : {true, false}) {
                text = input;
                if (names) {
                    convert_tag_names_to_upperlower(text, table, chosen);
                } else {
                    convert_tag_attributes_to_upperlower(text, table, chosen);
                }
                ASSERT_EQ(to_ascii_lower(text), to_ascii_lower(input)) << label;
                for (std::size_t i = 0; i < text.size(); ++i)
                    if (text[i] != input[i]) ASSERT_TRUE(names_in_input[i]) << label << " at " << i;
                const std::vector<token_bytes> before = read_tokens(input);
                const std::vector<token_bytes> after = read_tokens(text);
                ASSERT_EQ(after.size(), before.size()) << label;
                for (std::size_t i = 0; i < before.size(); ++i) {
                    EXPECT_EQ(after[i].kind, before[i].kind) << label;
                    if (before[i].kind != token_kind::start_tag && before[i].kind != token_kind::end_tag)
                        EXPECT_EQ(after[i].bytes, before[i].bytes) << label;
                }
            }
        }
    }
};

TEST_F(cleanup_reference, every_operation_keeps_its_promise_on_generated_pages) {
    std::mt19937 random(7);
    std::string page = bench::generate_page(64 * 1024);
    std::uniform_int_distribution<std::size_t> where(0, page.size());
    for (int i = 0; i < 400; ++i) {
        const std::size_t at = page.find('\n', where(random));
        page.insert(at == std::string::npos ? page.size() : at + 1, random_markup(random, 40));
    }
    expect_same(page, "generated page");
}

// Deep nesting of every kind the one pass keeps a stack for, against the rounds.
TEST_F(cleanup_reference, deep_nesting_goes_as_level_by_level) {
    const auto nested = [](int depth, const std::string& open, const std::string& inside, const std::string& close) {
        std::string page;
        for (int i = 0; i < depth; ++i) page += open;
        page += inside;
        for (int i = 0; i < depth; ++i) page += close;
        return page;
    };
    const std::string pages[] = {
        "<html><body>" + nested(60, "<div>\r\n", " ", "</div>\r\n") + "</body></html>",
        nested(60, "<div>", "x", "</div>"),
        nested(60, "<div>", "", "</span>"),
        "a" + nested(60, "<b> ", "", " </b>") + "b",
        "a" + nested(60, "<b>", " ", "</b>") + "<i></i> b",
        "<p><button>" + nested(60, "<span>", "", "</span>"),
        nested(30, "<div><i></i><b> </b>", "<br>", "</div> "),
        nested(30, "<ul><li>", "", "</li></ul>") + nested(30, "<td>", "", "</td>"),
    };
    for (const std::string& page : pages) {
        std::string text = page;
        remove_empty_container_tags(text);
        EXPECT_EQ(text, level_by_level(page)) << page;
    }
}

TEST_F(cleanup_reference, every_operation_keeps_its_promise_on_random_texts) {
    std::mt19937 random(11);
    for (int round = 0; round < 600; ++round) {
        const std::string text = random_markup(random, round < 560 ? 120 : 3000);
        expect_same(text, "text " + std::to_string(round));
        if (HasFailure()) {
            ADD_FAILURE() << "first failing text: " << ::testing::PrintToString(text);
            return;
        }
    }
}

}  // namespace
}  // namespace dravik
