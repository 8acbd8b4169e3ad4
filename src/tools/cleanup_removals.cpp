#include "tools/cleanup_removals.h"

#include <algorithm>

#include "shared/ascii_case.h"
#include "shared/attribute_parsing.h"
#include "tools/cleanup_markup.h"

namespace dravik {

namespace {

// Copies `text` into `out` leaving out the spans it is told of, in text order. Until the first
// span `out` is left alone, so a round that finds nothing copies nothing.
class span_dropper {
public:
    span_dropper(std::string_view text, std::string& out) : text_(text), out_(out) {}
    void drop(std::size_t begin, std::size_t end) {
        if (dropped_ == 0) {
            out_.clear();
            out_.reserve(text_.size());
        }
        out_.append(text_, copied_, begin - copied_);
        copied_ = end;
        ++dropped_;
    }
    // How many spans were dropped; `out` holds the result only when there were any.
    std::size_t finish() {
        if (dropped_ > 0) out_.append(text_.substr(copied_));
        return dropped_;
    }

private:
    std::string_view text_;
    std::string& out_;
    std::size_t copied_ = 0;
    std::size_t dropped_ = 0;
};

// The first ">" at or after an offset, for offsets that only grow: each ">" is found once.
class next_close {
public:
    explicit next_close(std::string_view text) : text_(text) {}
    std::size_t at_or_after(std::size_t from) {
        if (!known_ || (found_ != std::string_view::npos && found_ < from)) {
            found_ = text_.find('>', from);
            known_ = true;
        }
        return found_;
    }

private:
    std::string_view text_;
    std::size_t found_ = std::string_view::npos;
    bool known_ = false;
};

// Elements whose emptiness has a meaning: a script or frame that loads, a box the reader fills or
// a cell that holds its place in the table.
bool empty_has_a_meaning(std::string_view name) {
    static constexpr std::string_view kept[] = {"script", "iframe", "textarea", "canvas", "video", "audio",
                                                "td",     "th",     "option",   "object", "embed"};
    for (const std::string_view k : kept)
        if (equals_ignoring_case(name, k)) return true;
    return false;
}

// Whether the start tag text[lt, gt] is a target or a loader: an id or a name other pages link
// to, or a source.
bool is_named_or_loads(std::string_view text, std::size_t lt, std::size_t gt) {
    const std::string_view tag = text.substr(lt, gt + 1 - lt);
    bool found = false;
    for_each_tag_attribute(tag, 1, [&](const attribute_span& a) {
        const std::string_view name = tag.substr(a.name_at, a.name_length);
        found = found || equals_ignoring_case(name, "id") || equals_ignoring_case(name, "name") ||
                equals_ignoring_case(name, "src");
    });
    return found;
}

// Elements that stand on lines of their own: white space inside them parts no words.
bool is_block_element(std::string_view name) {
    static constexpr std::string_view blocks[] = {
        "address", "article", "aside", "blockquote", "body", "center", "dd", "div", "dl", "dt", "fieldset", "footer",
        "form", "h1", "h2", "h3", "h4", "h5", "h6", "head", "header", "html", "li", "main", "nav", "ol", "p",
        "pre", "section", "table", "tbody", "tfoot", "thead", "title", "tr", "ul"};
    for (const std::string_view b : blocks)
        if (equals_ignoring_case(name, b)) return true;
    return false;
}

// Whether the white space that the inline element text[lt, end) holds is all that parts the
// words on its two sides ("class<span> </span>signal").
bool parts_two_words(std::string_view text, std::string_view name, std::size_t lt, std::size_t gt, std::size_t end_tag,
                     std::size_t end) {
    if (end_tag == gt + 1 || is_block_element(name) || lt == 0 || end >= text.size()) return false;
    return !is_pattern_space(text[lt - 1]) && !is_pattern_space(text[end]);
}

// One round of "<([A-Z][A-Z0-9]*)[^>]*>[\s]*</\1>": the start tag runs to the first ">" after
// its "<"; white space; then "</", a name of the same letters (case ignored) that is a leading
// part of the start tag's name, and ">". At most one name fits, the one that ends at that ">".
std::size_t remove_empty_containers_once(std::string_view text, std::string& out) {
    span_dropper kept(text, out);
    next_close close(text);
    std::size_t spaced_close = std::string_view::npos;  // the ">" whose following white space was measured
    std::size_t after_space = 0;
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
        if (lt + 1 >= text.size() || !is_ascii_letter(text[lt + 1])) continue;
        const std::size_t gt = close.at_or_after(lt + 1);
        if (gt == std::string_view::npos) break;
        std::size_t name_end = lt + 1;
        while (is_ascii_alnum(text[name_end])) ++name_end;
        if (spaced_close != gt) {
            spaced_close = gt;
            after_space = gt + 1;
            while (after_space < text.size() && is_pattern_space(text[after_space])) ++after_space;
        }
        const std::size_t end_tag = after_space;
        if (end_tag + 1 >= text.size() || text[end_tag] != '<' || text[end_tag + 1] != '/') continue;
        const std::size_t longest = name_end - lt - 1;
        std::size_t end_name = end_tag + 2;
        while (end_name < text.size() && end_name - end_tag - 2 <= longest && is_ascii_alnum(text[end_name]))
            ++end_name;
        const std::size_t length = end_name - end_tag - 2;
        if (length == 0 || length > longest || end_name >= text.size() || text[end_name] != '>') continue;
        if (!ascii_istarts_at(text, lt + 1, text.substr(end_tag + 2, length))) continue;
        const std::string_view name = text.substr(lt + 1, name_end - lt - 1);
        if (empty_has_a_meaning(name) || is_named_or_loads(text, lt, gt) ||
            parts_two_words(text, name, lt, gt, end_tag, end_name + 1))
            continue;
        kept.drop(lt, end_name + 1);
        lt = end_name;
    }
    return kept.finish();
}

// One round of "<!--[\W\w]*?!-->". When a "<!--" has no "!-->" after it, no later one has
// either: the search ends there instead of trying each of them.
std::size_t remove_comments_once(std::string_view text, std::string& out) {
    span_dropper kept(text, out);
    for (std::size_t open = text.find("<!--"); open != std::string_view::npos;) {
        const std::size_t close = text.find("!-->", open + 4);
        if (close == std::string_view::npos) break;
        kept.drop(open, close + 4);
        open = text.find("<!--", close + 4);
    }
    return kept.finish();
}

// One round of the start tags of `piece`: "<", the name, then ">" or white space and all up to the next ">".
std::size_t remove_start_tags_once(std::string_view text, std::string_view piece, std::string& out) {
    span_dropper kept(text, out);
    next_close close(text);
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
        const std::size_t after = lt + 1 + piece.size();
        if (after >= text.size() || !ascii_istarts_at(text, lt + 1, piece)) continue;
        std::size_t gt = std::string_view::npos;
        if (text[after] == '>') {
            gt = after;
        } else if (is_pattern_space(text[after])) {
            gt = close.at_or_after(after + 1);
            if (gt == std::string_view::npos) break;
        } else {
            continue;
        }
        kept.drop(lt, gt + 1);
        lt = gt;
    }
    return kept.finish();
}

// One round of the end tags "</" piece ">".
std::size_t remove_end_tags_once(std::string_view text, std::string_view piece, std::string& out) {
    span_dropper kept(text, out);
    for (std::size_t lt = text.find("</"); lt != std::string_view::npos; lt = text.find("</", lt + 1)) {
        const std::size_t gt = lt + 2 + piece.size();
        if (gt >= text.size() || text[gt] != '>' || !ascii_istarts_at(text, lt + 2, piece)) continue;
        kept.drop(lt, gt + 1);
        lt = gt;
    }
    return kept.finish();
}

// Runs `once(text, scratch)` round after round until a round removes nothing; with
// `rounds_found_first`, also stops after as many rounds as the first round found matches. The
// two strings take turns, so the rounds allocate nothing after the first.
template <typename Round>
void remove_in_rounds(std::string& text, std::string& scratch, Round&& once, bool rounds_found_first) {
    std::size_t found_first = 0;
    for (std::size_t round = 0; !(rounds_found_first && round > 0 && round >= found_first); ++round) {
        const std::size_t found = once(text, scratch);
        if (found == 0 || scratch.size() == text.size()) return;
        if (round == 0) found_first = found;
        text.swap(scratch);
    }
}

bool is_tag_name_character(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == ':';
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view piece) {
    while (!piece.empty() && is_blank(piece.front())) piece.remove_prefix(1);
    while (!piece.empty() && is_blank(piece.back())) piece.remove_suffix(1);
    return piece;
}

}  // namespace

void remove_empty_container_tags(std::string& text) {
    std::string scratch;
    remove_in_rounds(text, scratch, remove_empty_containers_once, false);
}

void remove_comments(std::string& text) {
    std::string scratch;
    remove_in_rounds(text, scratch, remove_comments_once, false);
}

tag_list compile_tag_list(std::string_view list) {
    tag_list compiled;
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const std::string_view typed = list.substr(from, comma - from);
        from = comma + 1;
        const std::string_view name = trimmed(typed);
        if (name.empty()) continue;
        for (const char c : name) {
            if (is_tag_name_character(c)) continue;
            compiled.invalid_piece = std::string(typed);
            compiled.reason = "a tag name holds only letters, digits, \"-\" and \":\"";
            compiled.pieces.clear();
            return compiled;
        }
        compiled.pieces.push_back({std::string(name)});
    }
    return compiled;
}

void remove_specific_tags(std::string& text, const tag_list& list) {
    std::string scratch;
    for (const listed_tag& tag : list.pieces) {
        remove_in_rounds(text, scratch, [&](std::string_view in, std::string& out) {
            return remove_start_tags_once(in, tag.piece, out);
        }, true);
        remove_in_rounds(text, scratch, [&](std::string_view in, std::string& out) {
            return remove_end_tags_once(in, tag.piece, out);
        }, true);
    }
}

}  // namespace dravik
