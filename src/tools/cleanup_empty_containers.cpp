// The removal of empty container elements in one pass over the page's tokens, with a stack of the
// open elements: an element goes when its end tag meets it holding only white space and elements
// that went, which is what removing the empty ones level by level, again and again, leaves.
#include <algorithm>
#include <vector>

#include "shared/ascii_case.h"
#include "shared/attribute_parsing.h"
#include "shared/page_tokens.h"
#include "tools/cleanup_removals.h"
#include "tools/removed_spans.h"

namespace dravik {

namespace {

struct byte_span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

bool is_listed(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [name](std::string_view n) { return equals_ignoring_case(name, n); });
}

// Elements without content or end tag: their start tag stands for something.
bool is_void(std::string_view name) {
    return is_listed(name, {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img", "input",
                            "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

// Elements whose emptiness has a meaning: a script or frame that loads, a box the reader fills or
// a cell that holds its place in the table.
bool empty_has_a_meaning(std::string_view name) {
    return is_listed(name, {"script", "iframe", "textarea", "canvas", "video", "audio", "td", "th", "option", "object",
                            "embed"});
}

// A start tag that makes its element a target or a loader: an id or a name other pages link to, or
// a source.
bool is_named_or_loads(std::string_view text, const page_token& tag) {
    return std::any_of(tag.attributes.begin(), tag.attributes.end(), [text](const token_attribute& a) {
        const std::string_view name = text.substr(a.name_begin, a.name_end - a.name_begin);
        return is_listed(name, {"id", "name", "src"});
    });
}

// Elements that stand on lines of their own: white space inside them parts nothing.
bool is_block_element(std::string_view name) {
    return is_listed(name, {"address", "article", "aside", "blockquote", "body", "center", "dd", "div", "dl", "dt",
                            "fieldset", "footer", "form", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "html",
                            "li", "main", "nav", "ol", "p", "pre", "section", "table", "tbody", "tfoot", "thead",
                            "title", "tr", "ul"});
}

// An open element, or the page itself at the bottom of the stack.
struct open_element {
    std::size_t begin = 0;  // its start tag's "<"
    std::string_view name;
    bool kept = false;      // its emptiness has a meaning
    bool block = false;
    bool content = false;   // it holds something that stays
    bool space = false;     // white space stands directly in it
    // Whether what stands before the next thing in it ends in white space (the page's start counts
    // as white space, an element's own start tag does not).
    bool after_space = false;
    // Where its waiting elements begin in the one list of them: inline elements holding only white
    // space, one after the other with nothing that stays between them and nothing but a start tag
    // or another such element before the first. Each stays only when what stands on both its sides
    // is no white space, so they wait for what follows them. An element's are settled before it
    // closes, so the list holds those of the open elements in their order.
    std::size_t waiting_from = 0;
};

class container_removal {
public:
    explicit container_removal(std::string_view text) : text_(text) { open_.push_back({.after_space = true}); }

    void take(const page_token& token) {
        switch (token.kind) {
        case token_kind::text:
            text_run(token);
            break;
        case token_kind::start_tag: {
            const std::string_view name = name_of(token);
            if (is_void(name)) {
                stays(open_.back());
                break;
            }
            open_.push_back({.begin = token.begin,
                             .name = name,
                             .kept = empty_has_a_meaning(name) || is_named_or_loads(text_, token),
                             .block = is_block_element(name),
                             .waiting_from = waiting_.size()});
            break;
        }
        case token_kind::end_tag:
            if (open_.size() > 1 && equals_ignoring_case(name_of(token), open_.back().name)) {
                close(token.end);
            } else {
                stays(open_.back());
            }
            break;
        default:
            stays(open_.back());
            break;
        }
    }

    // The spans to remove, in text order; an element inside a removed one is in its span.
    std::vector<byte_span> finish() {
        // The end of the page follows the innermost element, which never closed and so stays, as
        // every element under it does.
        settle(open_.back(), true);
        while (open_.size() > 1) {
            open_.pop_back();
            stays(open_.back());
        }
        std::sort(removed_.begin(), removed_.end(), [](const byte_span& a, const byte_span& b) { return a.begin < b.begin; });
        return std::move(removed_);
    }

private:
    std::string_view name_of(const page_token& token) const {
        return text_.substr(token.name_begin, token.name_end - token.name_begin);
    }

    void text_run(const page_token& token) {
        open_element& in = open_.back();
        const std::string_view run = text_.substr(token.begin, token.end - token.begin);
        if (std::all_of(run.begin(), run.end(), is_html_space)) {
            in.space = true;
            settle(in, true);
            in.after_space = true;
            return;
        }
        in.content = true;
        settle(in, is_html_space(run.front()));
        in.after_space = is_html_space(run.back());
    }

    // Something that stays follows in `in`.
    void stays(open_element& in) {
        in.content = true;
        settle(in, false);
        in.after_space = false;
    }

    // What follows the waiting elements is decided: white space lets them all go (the last one
    // has it beside it, and then the one before it), anything else keeps them all, since before
    // the first stands no white space either.
    void settle(open_element& in, bool space_follows) {
        if (waiting_.size() == in.waiting_from) return;
        const auto first = waiting_.begin() + static_cast<std::ptrdiff_t>(in.waiting_from);
        if (space_follows) {
            removed_.insert(removed_.end(), first, waiting_.end());
        } else {
            in.content = true;
        }
        waiting_.erase(first, waiting_.end());
    }

    void close(std::size_t end) {
        settle(open_.back(), false);
        const open_element closed = open_.back();
        open_.pop_back();
        open_element& parent = open_.back();
        const byte_span whole{closed.begin, end};
        if (closed.content || closed.kept) {
            stays(parent);
        } else if (closed.block || !closed.space || parent.after_space) {
            removed_.push_back(whole);
        } else {
            waiting_.push_back(whole);
        }
    }

    std::string_view text_;
    std::vector<open_element> open_;
    std::vector<byte_span> waiting_;
    std::vector<byte_span> removed_;
};

}  // namespace

void remove_empty_container_tags(std::string& text, cleanup_watch* watch) {
    if (watch) watch->begin_pass();
    container_removal removal(text);
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        if (watch) watch->reached(token.begin);
        removal.take(token);
    }
    removed_spans removed(text);
    for (const byte_span& s : removal.finish()) removed.remove(s.begin, s.end);
    removed.finish(text);
}

}  // namespace dravik
