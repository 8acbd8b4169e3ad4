// A page read token by token as a browser's HTML tokenizer reads it, for tools that change markup
// and must leave everything else byte for byte: a tag ends at the first ">" outside a quoted value,
// a comment at its first "-->" (or "--!>"), and the contents of script, style, textarea, title,
// xmp and their kin are text, never tags.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace dravik {

enum class token_kind {
    text,
    start_tag,
    end_tag,
    comment,       // "<!--" to its end
    other_markup,  // a doctype, a CDATA section, "<?…>", "<!…>", "</ …>" and "</>": neither tags nor comments
    unfinished,    // a tag cut off by the end of the text, which a browser drops with the rest
};

// One attribute of a tag. A value stands as written, quotes included; an attribute without "="
// has none (value_begin == value_end == name_end).
struct token_attribute {
    std::size_t name_begin = 0;
    std::size_t name_end = 0;
    std::size_t value_begin = 0;
    std::size_t value_end = 0;
    char quote = 0;  // '"' or '\'' around the value; 0 for a bare value or none
    bool has_value = false;
};

struct page_token {
    token_kind kind = token_kind::text;
    std::size_t begin = 0;  // the token's bytes are [begin, end)
    std::size_t end = 0;
    std::size_t name_begin = 0;  // a tag's name as written
    std::size_t name_end = 0;
    bool raw_text = false;      // text inside script, style, textarea, title, xmp, iframe, noembed, noframes,
                                // noscript or plaintext
    bool closed = false;        // a comment ended before the end of the text
    bool self_closing = false;  // a tag written with "/>"
    bool cdata = false;         // a CDATA section, which only svg and MathML content reads as one
    std::span<const token_attribute> attributes;  // valid until the next token is read
};

// The HTML white space between a tag's parts: tab, line feed, form feed, carriage return, blank.
constexpr bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// Hands out the tokens of `text` in order; together they cover every byte once. Each step costs
// what the token's bytes cost, so a page of any depth or length is read in one pass.
class page_scanner {
public:
    explicit page_scanner(std::string_view text) : text_(text) {}

    // The next token; false at the end of the text.
    bool next(page_token& token);

private:
    enum class content { data, rcdata, rawtext, script, plaintext };

    bool read_markup(std::size_t lt, page_token& token);
    bool read_tag(std::size_t lt, bool end_tag, page_token& token);
    void read_comment(std::size_t lt, page_token& token);
    void read_raw_text(page_token& token);
    void enter_content_of(const page_token& start_tag);

    std::string_view text_;
    std::size_t at_ = 0;
    content content_ = content::data;
    std::string_view raw_text_owner_;  // the element whose end tag ends the raw text
    int foreign_depth_ = 0;            // open svg and math elements, inside which "<![CDATA[" opens a section
    std::vector<token_attribute> attributes_;
    // The first "--!>" at or after where the last comment began: most pages hold none, and each
    // comment looking for it through the rest of the page would cost the square of its length.
    std::size_t bang_close_ = 0;
    bool bang_close_known_ = false;
};

}  // namespace dravik
