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

// Elements whose content the tokenizer reads as text up to their own end tag: the script, the two
// whose character references are read, then the rest.
constexpr std::string_view raw_text_owners[] = {"script",  "title",   "textarea", "style",   "xmp",
                                                "iframe",  "noembed", "noframes", "noscript"};
constexpr std::size_t first_rcdata_owner = 1;
constexpr std::size_t first_rawtext_owner = 3;

// Where markup resumes after `from`: the next "<" that starts a tag, an end tag, a comment or a
// declaration; the text's end when none does.
std::size_t next_markup_start(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('<', from); at != npos; at = text.find('<', at + 1)) {
        if (at + 1 >= text.size()) break;
        const char next = text[at + 1];
        if (is_ascii_alpha(next) || next == '!' || next == '?') return at;
        if (next == '/' && at + 2 < text.size() && is_ascii_alpha(text[at + 2])) return at;
    }
    return text.size();
}

bool is_one_of(std::string_view name, std::span<const std::string_view> names) {
    return std::any_of(names.begin(), names.end(), [name](std::string_view n) { return equals_ignoring_case(name, n); });
}

// How many names of open HTML elements are counted: real pages use a few dozen; a page of
// thousands of made-up names keeps the table small, its further names counted as never open.
constexpr std::size_t most_counted_names = 4096;

// How far down the open elements an end tag looks for its own: a browser nests elements no deeper
// than this, and a page nesting more cannot make each end tag walk back over all of them.
constexpr std::size_t end_tag_reach = 512;

// Start tags that end svg and math content wherever they stand in it, as a browser's tree builder
// lists them (font only with a color, face or size attribute).
constexpr std::string_view breakout_names[] = {
    "b",    "big",     "blockquote", "body", "br",     "center", "code",   "dd",     "div",   "dl",  "dt",
    "em",   "embed",   "h1",         "h2",   "h3",     "h4",     "h5",     "h6",     "head",  "hr",  "i",
    "img",  "li",      "listing",    "menu", "meta",   "nobr",   "ol",     "p",      "pre",   "ruby", "s",
    "small", "span",   "strong",     "strike", "sub",  "sup",    "table",  "tt",     "u",     "ul",  "var"};

// HTML elements past which an end tag looks no further for its own element.
constexpr std::string_view scope_names[] = {"applet", "caption", "html", "table", "td", "th", "marquee", "object", "template"};

constexpr std::string_view mathml_text_points[] = {"mi", "mo", "mn", "ms", "mtext"};
constexpr std::string_view svg_html_points[] = {"foreignobject", "desc", "title"};

// A tag name of up to ten letters, digits and hyphens, in any case, as one number (six bits a
// byte); 0 for any other name, which is then counted as never open.
constexpr std::uint64_t name_key(std::string_view name) {
    if (name.empty() || name.size() > 10) return 0;
    std::uint64_t key = 0;
    for (const char c : name) {
        std::uint64_t code = 0;
        if (c >= 'a' && c <= 'z') {
            code = static_cast<std::uint64_t>(c - 'a') + 1;
        } else if (c >= 'A' && c <= 'Z') {
            code = static_cast<std::uint64_t>(c - 'A') + 1;
        } else if (c >= '0' && c <= '9') {
            code = static_cast<std::uint64_t>(c - '0') + 27;
        } else if (c == '-') {
            code = 37;
        } else {
            return 0;
        }
        key = key << 6 | code;
    }
    return key;
}

// The slot where a table of `size` (a power of two) entries first looks for `key`: the key's bits
// mixed through all 64, so names that differ in one letter land far apart.
std::size_t key_slot(std::uint64_t key, std::size_t size) {
    key ^= key >> 30;
    key *= 0xBF58476D1CE4E5B9ULL;
    key ^= key >> 27;
    key *= 0x94D049BB133111EBULL;
    key ^= key >> 31;
    return static_cast<std::size_t>(key) & (size - 1);
}

constexpr std::uint64_t void_keys[] = {name_key("area"),  name_key("base"),   name_key("br"),    name_key("col"),
                                       name_key("embed"), name_key("hr"),     name_key("img"),   name_key("image"),
                                       name_key("input"), name_key("keygen"), name_key("link"),  name_key("meta"),
                                       name_key("param"), name_key("source"), name_key("track"), name_key("wbr")};

bool is_void(std::uint64_t key) { return std::find(std::begin(void_keys), std::end(void_keys), key) != std::end(void_keys); }

// The value of a token's attribute named `name`, without its quotes; nothing when it has none.
std::string_view attribute_value(std::string_view text, const page_token& token, std::string_view name) {
    for (const token_attribute& a : token.attributes) {
        if (!equals_ignoring_case(text.substr(a.name_begin, a.name_end - a.name_begin), name)) continue;
        std::string_view value = text.substr(a.value_begin, a.value_end - a.value_begin);
        if (a.quote) value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

bool has_attribute(std::string_view text, const page_token& token, std::string_view name) {
    return std::any_of(token.attributes.begin(), token.attributes.end(), [&](const token_attribute& a) {
        return equals_ignoring_case(text.substr(a.name_begin, a.name_end - a.name_begin), name);
    });
}

}  // namespace

int* page_scanner::html_open_count(std::uint64_t key) {
    if (key == 0) return nullptr;
    if (2 * (names_held_ + 1) > open_names_.size() && names_held_ < most_counted_names) {
        // Keep the table at most half full: move every name into one four times the size, so the
        // next move comes only once as many names again have come.
        std::vector<std::uint64_t> names(std::max<std::size_t>(64, 4 * open_names_.size()), 0);
        std::vector<int> counts(names.size(), 0);
        for (std::size_t i = 0; i < open_names_.size(); ++i) {
            if (open_names_[i] == 0) continue;
            std::size_t at = key_slot(open_names_[i], names.size());
            while (names[at] != 0) at = (at + 1) & (names.size() - 1);
            names[at] = open_names_[i];
            counts[at] = open_counts_[i];
        }
        open_names_ = std::move(names);
        open_counts_ = std::move(counts);
    }
    std::size_t at = key_slot(key, open_names_.size());
    while (open_names_[at] != 0 && open_names_[at] != key) at = (at + 1) & (open_names_.size() - 1);
    if (open_names_[at] == 0) {
        if (names_held_ >= most_counted_names) return nullptr;
        open_names_[at] = key;
        ++names_held_;
    }
    return &open_counts_[at];
}

bool page_scanner::html_rules_for(std::string_view name) const {
    if (open_.empty()) return true;
    const open_element& current = open_.back();
    if (current.ns == space::html || current.html_point) return true;
    if (current.text_point) return !equals_ignoring_case(name, "mglyph") && !equals_ignoring_case(name, "malignmark");
    return current.annotation_xml && equals_ignoring_case(name, "svg");
}

bool page_scanner::breaks_out(std::string_view name, const page_token& start_tag) const {
    if (equals_ignoring_case(name, "font"))
        return has_attribute(text_, start_tag, "color") || has_attribute(text_, start_tag, "face") ||
               has_attribute(text_, start_tag, "size");
    return is_one_of(name, breakout_names);
}

void page_scanner::close_foreign_to_boundary() {
    while (in_foreign_element() && !open_.back().html_point && !open_.back().text_point) open_.pop_back();
}

void page_scanner::start_tag_read(page_token& token, std::string_view name) {
    if (!html_rules_for(name)) {
        if (!breaks_out(name, token)) {
            // An svg or MathML element: its content is read as tags, and "/>" closes it at once.
            token.foreign = true;
            if (token.self_closing) return;
            const space ns = open_.back().ns;
            open_element element{name, ns};
            if (ns == space::svg) {
                element.html_point = is_one_of(name, svg_html_points);
            } else {
                element.text_point = is_one_of(name, mathml_text_points);
                element.annotation_xml = equals_ignoring_case(name, "annotation-xml");
                const std::string_view encoding = attribute_value(text_, token, "encoding");
                element.html_point = element.annotation_xml && (equals_ignoring_case(encoding, "text/html") ||
                                                                equals_ignoring_case(encoding, "application/xhtml+xml"));
            }
            open_.push_back(element);
            return;
        }
        close_foreign_to_boundary();
    }
    // HTML rules: the tag is read as an HTML element, or opens svg or math content.
    const bool svg = equals_ignoring_case(name, "svg");
    if (svg || equals_ignoring_case(name, "math")) {
        token.foreign = true;
        if (!token.self_closing) open_.push_back({name, svg ? space::svg : space::math});
        return;
    }
    enter_content_of(token);
    const std::uint64_t key = name_key(name);
    if (content_ != content::data || is_void(key)) return;
    if (open_.empty()) {
        if (int* count = html_open_count(key)) ++*count;
    } else {
        open_.push_back({name, space::html});
    }
}

void page_scanner::end_tag_read(page_token& token, std::string_view name) {
    if (open_.empty()) {
        end_tag_in_html(name);
        return;
    }
    if (in_foreign_element()) {
        if (equals_ignoring_case(name, "p") || equals_ignoring_case(name, "br")) {
            close_foreign_to_boundary();
            if (open_.empty()) end_tag_in_html(name);
            return;
        }
        // Its own element among the svg or MathML elements open up to the nearest HTML one.
        const std::size_t lowest = open_.size() - std::min(open_.size(), end_tag_reach);
        for (std::size_t i = open_.size(); i-- > lowest && open_[i].ns != space::html;) {
            if (equals_ignoring_case(open_[i].name, name)) {
                token.foreign = true;
                open_.resize(i);
                return;
            }
        }
    }
    html_end_tag(name);
}

// An end tag read by HTML rules: it closes the nearest open HTML element of its name, with every
// element inside it, unless an integration point or a table's part stands between.
void page_scanner::html_end_tag(std::string_view name) {
    const std::size_t lowest = open_.size() - std::min(open_.size(), end_tag_reach);
    for (std::size_t i = open_.size(); i-- > lowest;) {
        const open_element& element = open_[i];
        if (element.ns == space::html && equals_ignoring_case(element.name, name)) {
            open_.resize(i);
            return;
        }
        if (element.html_point || element.text_point || element.annotation_xml ||
            (element.ns == space::html && is_one_of(element.name, scope_names)))
            return;
    }
    if (lowest > 0) return;
    // The walk reached the plain HTML around the outermost svg or math element.
    int* count = html_open_count(name_key(name));
    if (!count || *count == 0) return;
    --*count;
    open_.clear();
}

void page_scanner::end_tag_in_html(std::string_view name) {
    if (int* count = html_open_count(name_key(name)); count && *count > 0) --*count;
}

bool page_scanner::next(page_token& token) {
    const std::size_t n = text_.size();
    if (at_ >= n) return false;
    token = page_token{};
    token.begin = at_;
    if (content_ != content::data && read_raw_text(token)) return true;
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
    // A CDATA section opens where the content is read as svg or MathML: the browser reads one at
    // an integration point, where HTML rules hold for text, as a bogus comment.
    const bool foreign_text = in_foreign_element() && !open_.back().html_point && !open_.back().text_point;
    if (foreign_text && text_.substr(lt, 9) == "<![CDATA[") {
        const std::size_t close = text_.find("]]>", lt + 9);
        token.kind = token_kind::other_markup;
        token.cdata = true;
        token.end = at_ = close == npos ? text_.size() : close + 3;
        return true;
    }
    return to_first_close(lt + 2);
}

template <typename Search>
std::size_t page_scanner::next_at(next_place& place, std::size_t from, Search search) {
    if (!place.known || (place.at != npos && place.at < from)) {
        place.at = search(from);
        place.known = true;
    }
    return place.at;
}

std::size_t page_scanner::raw_text_end_tag(std::size_t from) {
    const std::string_view name = raw_text_owners[raw_text_name_];
    return next_at(end_tags_[raw_text_name_], from, [this, name](std::size_t start) {
        for (std::size_t lt = text_.find("</", start); lt != npos; lt = text_.find("</", lt + 2))
            if (ends_raw_text(text_, lt, name)) return lt;
        return npos;
    });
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
    const std::size_t plain = next_at(plain_close_, body, [this](std::size_t from) { return text_.find("-->", from); });
    const std::size_t bang = next_at(bang_close_, body, [this](std::size_t from) { return text_.find("--!>", from); });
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
    const std::string_view name = text_.substr(token.name_begin, token.name_end - token.name_begin);
    if (end_tag) {
        end_tag_read(token, name);
    } else {
        start_tag_read(token, name);
    }
    return true;
}

void page_scanner::enter_content_of(const page_token& start_tag) {
    const std::string_view name = text_.substr(start_tag.name_begin, start_tag.name_end - start_tag.name_begin);
    if (equals_ignoring_case(name, "plaintext")) {
        content_ = content::plaintext;
        return;
    }
    const auto owner = std::find_if(std::begin(raw_text_owners), std::end(raw_text_owners),
                                    [name](std::string_view owner_name) { return equals_ignoring_case(name, owner_name); });
    if (owner == std::end(raw_text_owners)) return;
    raw_text_name_ = static_cast<std::size_t>(owner - std::begin(raw_text_owners));
    content_ = raw_text_name_ < first_rcdata_owner    ? content::script
               : raw_text_name_ < first_rawtext_owner ? content::rcdata
                                                      : content::rawtext;
}

bool page_scanner::read_raw_text(page_token& token) {
    const std::size_t n = text_.size();
    std::size_t end = n;
    bool left_open = false;
    if (content_ != content::plaintext) {
        const std::size_t end_tag = raw_text_end_tag(at_);
        left_open = end_tag == npos;
        if (left_open && left_open_ == raw_text_left_open::ends_where_markup_resumes) end = next_markup_start(text_, at_);
        else if (!left_open) end = content_ == content::script ? script_end(text_, at_) : end_tag;
    }
    if (end < n) content_ = content::data;
    if (end == at_) {
        // Markup resumes at once after an element left open: no text to read.
        if (left_open) return false;
        // An empty content: the end tag follows at once.
        read_tag(at_, true, token);
        return true;
    }
    token.kind = token_kind::text;
    token.raw_text = true;
    token.end = at_ = end;
    return true;
}

std::optional<std::size_t> read_to_end_tag(page_scanner& scanner, page_token& token) {
    if (!scanner.next(token)) return std::nullopt;
    if (token.kind == token_kind::text && !scanner.next(token)) return std::nullopt;
    if (token.kind != token_kind::end_tag) return std::nullopt;
    return token.begin;
}

}  // namespace dravik
