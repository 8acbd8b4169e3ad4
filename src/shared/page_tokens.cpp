#include "shared/page_tokens.h"

#include <algorithm>
#include <cstring>

#include "shared/ascii_case.h"

namespace dravik {

namespace {

constexpr std::size_t npos = std::string_view::npos;


// The end of the run of ASCII letters that starts at `at`.
std::size_t letters_end(std::string_view text, std::size_t at) {
    while (at < text.size() && is_ascii_alpha(text[at])) ++at;
    return at;
}

// Whether the letters at `at` are `name` (any case) and what follows them ends a tag name the way
// the tokenizer's raw-text states want: white space, "/" or ">".
bool names_at(std::string_view text, std::size_t at, std::string_view name) {
    const std::size_t end = letters_end(text, at);
    return end - at == name.size() && end < text.size() && ascii_istarts_at(text, at, name) &&
           (is_html_space(text[end]) || text[end] == '/' || text[end] == '>');
}

// Whether an end tag of `owner` that ends its raw text begins at the "<" at `lt`.
bool ends_raw_text(std::string_view text, std::size_t lt, std::string_view owner) {
    return lt + 1 < text.size() && text[lt + 1] == '/' && names_at(text, lt + 2, owner);
}

// The "<" of the end tag that ends a script's content starting at `from`, following the script
// states of the tokenizer: inside "<!--" a "<script" starts a stretch in which "</script" ends
// nothing until its own "</script" or "-->"; text.size() when nothing ends it.
std::size_t script_end(std::string_view text, std::size_t from) {
    enum class stretch { plain, escaped, doubled };
    constexpr std::string_view script = "script";
    stretch s = stretch::plain;
    int dashes = 0;  // the dashes just read in an escaped or doubled stretch, up to the two a ">" ends it after
    std::size_t i = from;
    const std::size_t n = text.size();
    // At the end of a tag name inside an escaped or doubled stretch: a name "script" followed by
    // white space, "/" or ">" switches to `then`, past that byte; any other name is passed over.
    const auto script_name = [&](std::size_t name, stretch then) {
        const std::size_t end = letters_end(text, name);
        if (names_at(text, name, script)) {
            s = then;
            i = end + 1;
        } else {
            i = end;
        }
    };
    while (i < n) {
        if (s == stretch::plain) {
            const void* lt = std::memchr(text.data() + i, '<', n - i);
            if (!lt) return n;
            i = static_cast<std::size_t>(static_cast<const char*>(lt) - text.data());
            if (ends_raw_text(text, i, script)) return i;
            if (text.substr(i, 4) == "<!--") {
                s = stretch::escaped;
                dashes = 2;
                i += 4;
            } else {
                ++i;
            }
            continue;
        }
        const char c = text[i];
        if (c == '-') {
            dashes = std::min(dashes + 1, 2);
            ++i;
            continue;
        }
        if (c == '>' && dashes == 2) {
            s = stretch::plain;
            dashes = 0;
            ++i;
            continue;
        }
        dashes = 0;
        if (c != '<') {
            ++i;
        } else if (s == stretch::escaped) {
            if (ends_raw_text(text, i, script)) return i;
            if (i + 1 < n && is_ascii_alpha(text[i + 1])) {
                script_name(i + 1, stretch::doubled);
            } else {
                ++i;
            }
        } else if (i + 1 < n && text[i + 1] == '/') {
            script_name(i + 2, stretch::escaped);
        } else {
            ++i;
        }
    }
    return n;
}

// Elements whose content the tokenizer reads as text up to their own end tag.
constexpr std::string_view rcdata_owners[] = {"title", "textarea"};
constexpr std::string_view rawtext_owners[] = {"style", "xmp", "iframe", "noembed", "noframes", "noscript"};

bool is_one_of(std::string_view name, std::span<const std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [name](std::string_view n) { return equals_ignoring_case(name, n); });
}

bool is_foreign_root(std::string_view name) { return equals_ignoring_case(name, "svg") || equals_ignoring_case(name, "math"); }

}  // namespace

bool page_scanner::next(page_token& token) {
    const std::size_t n = text_.size();
    if (at_ >= n) return false;
    token = page_token{};
    token.begin = at_;
    if (content_ != content::data) {
        read_raw_text(token);
        return true;
    }
    // Text runs up to the next "<" that opens markup: one followed by a letter, "!", "?", or "/"
    // and one more byte.
    for (std::size_t lt = at_;;) {
        const void* found = std::memchr(text_.data() + lt, '<', n - lt);
        if (!found) break;
        lt = static_cast<std::size_t>(static_cast<const char*>(found) - text_.data());
        const bool opens = lt + 1 < n && (is_ascii_alpha(text_[lt + 1]) || text_[lt + 1] == '!' || text_[lt + 1] == '?' ||
                                          (text_[lt + 1] == '/' && lt + 2 < n));
        if (opens) {
            if (lt > at_) {
                token.kind = token_kind::text;
                token.end = at_ = lt;
                return true;
            }
            return read_markup(lt, token);
        }
        ++lt;
    }
    token.kind = token_kind::text;
    token.end = at_ = n;
    return true;
}

bool page_scanner::read_markup(std::size_t lt, page_token& token) {
    const char after = text_[lt + 1];
    const auto to_first_close = [&](std::size_t from) {
        const std::size_t gt = text_.find('>', from);
        token.kind = token_kind::other_markup;
        token.end = at_ = gt == npos ? text_.size() : gt + 1;
        return true;
    };
    if (is_ascii_alpha(after)) return read_tag(lt, false, token);
    if (after == '/') {
        if (is_ascii_alpha(text_[lt + 2])) return read_tag(lt, true, token);
        if (text_[lt + 2] == '>') {
            token.kind = token_kind::other_markup;
            token.end = at_ = lt + 3;
            return true;
        }
        return to_first_close(lt + 2);
    }
    if (after == '?') return to_first_close(lt + 2);
    // "<!"
    if (text_.substr(lt, 4) == "<!--") {
        read_comment(lt, token);
        return true;
    }
    if (foreign_depth_ > 0 && text_.substr(lt, 9) == "<![CDATA[") {
        const std::size_t close = text_.find("]]>", lt + 9);
        token.kind = token_kind::other_markup;
        token.cdata = true;
        token.end = at_ = close == npos ? text_.size() : close + 3;
        return true;
    }
    return to_first_close(lt + 2);
}

void page_scanner::read_comment(std::size_t lt, page_token& token) {
    const std::size_t body = lt + 4;
    token.kind = token_kind::comment;
    token.closed = true;
    // "<!-->" and "<!--->" are whole, empty comments.
    if (body < text_.size() && text_[body] == '>') {
        token.end = at_ = body + 1;
        return;
    }
    if (text_.substr(body, 2) == "->") {
        token.end = at_ = body + 2;
        return;
    }
    const std::size_t plain = text_.find("-->", body);
    if (!bang_close_known_ || (bang_close_ != npos && bang_close_ < body)) {
        bang_close_ = text_.find("--!>", body);
        bang_close_known_ = true;
    }
    const std::size_t bang = bang_close_;
    const std::size_t end = std::min(plain == npos ? npos : plain + 3, bang == npos ? npos : bang + 4);
    token.closed = end != npos;
    token.end = at_ = token.closed ? end : text_.size();
}

bool page_scanner::read_tag(std::size_t lt, bool end_tag, page_token& token) {
    const std::size_t n = text_.size();
    const auto unfinished = [&] {
        token.kind = token_kind::unfinished;
        token.end = at_ = n;
        token.attributes = {};
        return true;
    };
    std::size_t i = lt + (end_tag ? 2 : 1);
    token.kind = end_tag ? token_kind::end_tag : token_kind::start_tag;
    token.name_begin = i;
    while (i < n && !is_html_space(text_[i]) && text_[i] != '/' && text_[i] != '>') ++i;
    token.name_end = i;
    attributes_.clear();
    const auto skip_space = [&] {
        while (i < n && is_html_space(text_[i])) ++i;
    };
    for (;;) {
        skip_space();
        if (i >= n) return unfinished();
        if (text_[i] == '>') break;
        if (text_[i] == '/') {
            ++i;
            if (i >= n) return unfinished();
            if (text_[i] == '>') {
                token.self_closing = true;
                break;
            }
            continue;
        }
        // A name may begin with "=", and holds quotes and "<" as written.
        token_attribute attribute;
        attribute.name_begin = i++;
        while (i < n && !is_html_space(text_[i]) && text_[i] != '/' && text_[i] != '>' && text_[i] != '=') ++i;
        attribute.name_end = attribute.value_begin = attribute.value_end = i;
        skip_space();
        if (i < n && text_[i] == '=') {
            ++i;
            skip_space();
            if (i >= n) return unfinished();
            attribute.has_value = true;
            attribute.value_begin = i;
            const char c = text_[i];
            if (c == '"' || c == '\'') {
                const std::size_t closing = text_.find(c, i + 1);
                if (closing == npos) return unfinished();
                attribute.quote = c;
                i = closing + 1;
            } else {
                while (i < n && !is_html_space(text_[i]) && text_[i] != '>') ++i;
            }
            attribute.value_end = i;
        }
        attributes_.push_back(attribute);
    }
    token.end = at_ = i + 1;
    token.attributes = attributes_;
    // Inside svg and math "/>" closes an element at once, so it holds no content.
    if (!end_tag && !(token.self_closing && foreign_depth_ > 0)) enter_content_of(token);
    const std::string_view name = text_.substr(token.name_begin, token.name_end - token.name_begin);
    if (is_foreign_root(name)) {
        if (end_tag && foreign_depth_ > 0) --foreign_depth_;
        if (!end_tag && !token.self_closing) ++foreign_depth_;
    }
    return true;
}

void page_scanner::enter_content_of(const page_token& start_tag) {
    const std::string_view name = text_.substr(start_tag.name_begin, start_tag.name_end - start_tag.name_begin);
    if (equals_ignoring_case(name, "script")) {
        content_ = content::script;
    } else if (is_one_of(name, rcdata_owners)) {
        content_ = content::rcdata;
    } else if (is_one_of(name, rawtext_owners)) {
        content_ = content::rawtext;
    } else if (equals_ignoring_case(name, "plaintext")) {
        content_ = content::plaintext;
    } else {
        return;
    }
    raw_text_owner_ = name;
}

void page_scanner::read_raw_text(page_token& token) {
    const std::size_t n = text_.size();
    std::size_t end = n;
    if (content_ == content::script) {
        end = script_end(text_, at_);
    } else if (content_ != content::plaintext) {
        for (std::size_t lt = text_.find("</", at_); lt != npos; lt = text_.find("</", lt + 2)) {
            if (ends_raw_text(text_, lt, raw_text_owner_)) {
                end = lt;
                break;
            }
        }
    }
    if (end < n) content_ = content::data;
    if (end == at_) {
        // An empty content: the end tag follows at once.
        read_tag(at_, true, token);
        return;
    }
    token.kind = token_kind::text;
    token.raw_text = true;
    token.end = at_ = end;
}

}  // namespace dravik
