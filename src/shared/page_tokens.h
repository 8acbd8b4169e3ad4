// A page read token by token as a browser's HTML tokenizer reads it, for tools that change markup
// and must leave everything else byte for byte: a tag ends at the first ">" outside a quoted value,
// a comment at its first "-->" (or "--!>"), the contents of script, style, textarea, title, xmp
// and their kin are text, never tags, and svg and MathML content ends where a browser ends it.
#pragma once

#include <cstddef>
#include <span>
#include <cstdint>
#include <optional>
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
    bool foreign = false;       // a tag a browser reads as an svg or MathML element
    bool cdata = false;         // a CDATA section, which only svg and MathML content reads as one
    std::span<const token_attribute> attributes;  // valid until the next token is read
};

// The HTML white space between a tag's parts: tab, line feed, form feed, carriage return, blank.
constexpr bool is_html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// How the scanner reads the content of a raw-text element (a script, a style, a title, a text
// area…) when no end tag of its name follows anywhere: as a browser does, to the end of the page;
// or, for a writer that must not let one start tag left open while the page is typed turn every
// later character into that element's text, up to the next "<" that starts a tag, an end tag, a
// comment or a declaration, after which the page is read as markup again. A script whose end tag
// follows but is hidden by its escaped stretches runs to the end either way, as in a browser.
enum class raw_text_left_open { runs_to_the_end, ends_where_markup_resumes };

// Hands out the tokens of `text` in order; together they cover every byte once. The whole page
// costs what its length costs, whatever it holds: each search for where something ends (a
// comment's "-->" or "--!>", a raw-text element's end tag) goes on from where the last search for
// it stopped, never again over the rest of the page.
class page_scanner {
public:
    explicit page_scanner(std::string_view text, raw_text_left_open left_open = raw_text_left_open::runs_to_the_end)
        : text_(text), left_open_(left_open) {}

    // The next token; false at the end of the text.
    bool next(page_token& token);

private:
    enum class content { data, rcdata, rawtext, script, plaintext };
    enum class space { html, svg, math };

    // An element open inside svg or math content, or an HTML element inside one of their
    // integration points, where HTML rules hold again.
    struct open_element {
        std::string_view name;
        space ns = space::html;
        bool html_point = false;      // svg foreignObject, desc or title; MathML annotation-xml holding HTML
        bool text_point = false;      // MathML mi, mo, mn, ms or mtext
        bool annotation_xml = false;  // MathML annotation-xml, in which an svg element is svg again
    };

    bool read_markup(std::size_t lt, page_token& token);
    bool read_tag(std::size_t lt, bool end_tag, page_token& token);
    void read_comment(std::size_t lt, page_token& token);
    bool read_raw_text(page_token& token);
    void enter_content_of(const page_token& start_tag);
    bool html_rules_for(std::string_view start_tag_name) const;
    bool breaks_out(std::string_view name, const page_token& start_tag) const;
    void close_foreign_to_boundary();
    void start_tag_read(page_token& token, std::string_view name);
    void end_tag_read(page_token& token, std::string_view name);
    void end_tag_in_html(std::string_view name);
    void html_end_tag(std::string_view name);
    int* html_open_count(std::uint64_t key);
    bool in_foreign_element() const { return !open_.empty() && open_.back().ns != space::html; }

    std::string_view text_;
    std::size_t at_ = 0;
    content content_ = content::data;
    // The elements open since the outermost svg or math element; empty in plain HTML.
    std::vector<open_element> open_;
    // How many elements of each name plain HTML holds open, as far as their start and end tags
    // tell: an end tag inside svg closes the svg when it closes such an element around it. A name
    // is kept as a number, in a table probed in line, so a tag costs a few comparisons of numbers.
    std::vector<std::uint64_t> open_names_;
    std::vector<int> open_counts_;
    std::size_t names_held_ = 0;
    std::vector<token_attribute> attributes_;

    // The first place at or after the last search's start where something the scanner looks for
    // stands, kept while the reading has not passed it: the reading only moves on, so the next
    // search for it starts past the last one's end, and each byte is searched over once. A comment
    // ended by "--!>" would otherwise look for "-->" through the rest of the page, and a raw-text
    // element left open for its end tag, each costing the page's length.
    struct next_place {
        std::size_t at = 0;
        bool known = false;
    };
    template <typename Search>
    std::size_t next_at(next_place& place, std::size_t from, Search search);

    // The scanner's element names whose content is raw text, in one order, and the next end tag of each.
    static constexpr std::size_t raw_text_names = 9;
    std::size_t raw_text_end_tag(std::size_t from);

    raw_text_left_open left_open_;
    next_place plain_close_;  // "-->"
    next_place bang_close_;   // "--!>"
    next_place end_tags_[raw_text_names];
    std::size_t raw_text_name_ = 0;  // of the element whose raw text is being read
};

// Right after a start tag whose content the scanner reads as text (a title, a style, a script),
// reads that text and the end tag that ends it into `token`: the end tag's "<", or nothing when
// the text runs to the end of the page.
std::optional<std::size_t> read_to_end_tag(page_scanner& scanner, page_token& token);

}  // namespace dravik
