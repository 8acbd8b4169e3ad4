#include "shared/unencodable_characters.h"

#include <cstdint>
#include <cstdio>

#include <algorithm>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/encoded_text.h"

namespace dravik {

namespace {

bool is_tag_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool is_tag_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where the tag whose name ends at `at` ends, just after its ">", reading its attributes as the
// parser does: a ">" or "<" inside a quoted value belongs to the value. npos when it never ends.
std::size_t tag_end(std::string_view text, std::size_t at, std::string* type) {
    while (at < text.size()) {
        const char c = text[at];
        if (c == '>') return at + 1;
        if (is_tag_blank(c) || c == '/') {
            ++at;
            continue;
        }
        const std::size_t name_start = at;
        while (at < text.size() && !is_tag_blank(text[at]) && text[at] != '/' && text[at] != '>' &&
               (text[at] != '=' || at == name_start))
            ++at;
        const std::string_view name = text.substr(name_start, at - name_start);
        while (at < text.size() && is_tag_blank(text[at])) ++at;
        if (at >= text.size() || text[at] != '=') continue;
        ++at;
        while (at < text.size() && is_tag_blank(text[at])) ++at;
        std::size_t value_start = at;
        std::size_t value_end;
        if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
            value_start = at + 1;
            value_end = text.find(text[at], value_start);
            if (value_end == std::string_view::npos) return value_end;
            at = value_end + 1;
        } else {
            while (at < text.size() && !is_tag_blank(text[at]) && text[at] != '>') ++at;
            value_end = at;
        }
        if (type && equals_ignoring_case(name, "type")) *type = to_ascii_lower(text.substr(value_start, value_end - value_start));
    }
    return std::string_view::npos;
}

// Script types a browser runs as JavaScript; any other is data the page reads.
bool is_javascript_type(std::string_view type) {
    while (!type.empty() && is_tag_blank(type.front())) type.remove_prefix(1);
    while (!type.empty() && is_tag_blank(type.back())) type.remove_suffix(1);
    if (type.empty() || type == "module") return true;
    for (std::string_view javascript : {"text/javascript", "application/javascript", "application/ecmascript",
                                        "application/x-ecmascript", "application/x-javascript", "text/ecmascript",
                                        "text/javascript1.0", "text/javascript1.1", "text/javascript1.2",
                                        "text/javascript1.3", "text/javascript1.4", "text/javascript1.5", "text/jscript",
                                        "text/livescript", "text/x-ecmascript", "text/x-javascript"})
        if (type == javascript) return true;
    return false;
}

// Script types whose text a page's own code reads as markup (client-side templates).
bool is_markup_template_type(std::string_view type) {
    return type.find("html") != std::string_view::npos || type.find("template") != std::string_view::npos;
}

// Elements whose text runs to their own end tag whatever it holds; of them, only a style and a
// script read escapes, the others' text is markup or shown as written.
bool is_raw_text_element(std::string_view name) {
    for (std::string_view raw : {"style", "script", "title", "textarea", "xmp", "iframe", "noembed", "noframes"})
        if (equals_ignoring_case(name, raw)) return true;
    return false;
}

// The first end tag of `name` at or after `from`: "</", the name, then a blank, "/" or ">".
std::size_t end_tag_of(std::string_view text, std::string_view name, std::size_t from) {
    const std::string closing = "</" + std::string(name);
    for (std::size_t at = ascii_ifind(text, closing, from); at != std::string_view::npos;
         at = ascii_ifind(text, closing, at + 1)) {
        const std::size_t after = at + closing.size();
        if (after >= text.size() || is_tag_blank(text[after]) || text[after] == '/' || text[after] == '>') return at;
    }
    return std::string_view::npos;
}

// Where markup resumes after `from`: the next "<" that starts a tag, an end tag or a comment or
// declaration; the text's end when none does.
std::size_t next_tag_start(std::string_view text, std::size_t from) {
    for (std::size_t at = text.find('<', from); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at + 1);
        if (!rest.empty() && (is_tag_letter(rest[0]) || rest[0] == '!' || rest[0] == '?')) return at;
        if (rest.size() > 1 && rest[0] == '/' && is_tag_letter(rest[1])) return at;
    }
    return text.size();
}

}  // namespace

std::string css_character_escape(char32_t code_point) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\%X ", static_cast<unsigned>(code_point));
    return escape;
}

std::string script_character_escape(char32_t code_point) {
    std::string escape;
    for_each_utf16_unit(code_point, [&](char32_t unit) {
        char one[8];
        std::snprintf(one, sizeof one, "\\u%04X", static_cast<unsigned>(unit));
        escape += one;
    });
    return escape;
}

std::string cdata_character_stand_in(char32_t code_point) {
    return "]]>" + numeric_character_reference(code_point) + "<![CDATA[";
}

std::string unencodable_writer::operator()(std::size_t offset, char32_t code_point) {
    ++count_;
    switch (place_of(offset)) {
    case place::style: return css_character_escape(code_point);
    case place::script: return script_character_escape(code_point);
    case place::cdata: return cdata_character_stand_in(code_point);
    case place::shown_as_written: ++unreadable_; break;
    case place::markup: break;
    }
    return numeric_character_reference(code_point);
}

unencodable_writer::place unencodable_writer::place_of(std::size_t offset) {
    if (!scanned_) {
        scanned_ = true;
        find_elements();
    }
    while (next_ < elements_.size() && elements_[next_].end <= offset) ++next_;
    if (next_ < elements_.size() && elements_[next_].start <= offset) return elements_[next_].kind;
    return place::markup;
}

// The text's tags read as the parser reads them: comments hide tags, a tag's quoted values hide
// what they hold, and an element of raw text runs to its own end tag (one left open, to where
// markup resumes). Inside SVG and MathML a CDATA section holds text to its "]]>", and elements
// of those names hold markup; outside, "<![CDATA[" starts a comment that ends at the first ">".
void unencodable_writer::find_elements() {
    int foreign_depth = 0;
    for (std::size_t at = text_.find('<'); at != std::string_view::npos; at = text_.find('<', at)) {
        const std::string_view rest = text_.substr(at);
        if (rest.starts_with("<!--")) {
            const std::size_t close = text_.find("-->", at + 2);
            if (close == std::string_view::npos) return;
            at = close + 3;
            continue;
        }
        if (foreign_depth > 0 && rest.starts_with("<![CDATA[")) {
            const std::size_t close = text_.find("]]>", at + 9);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            elements_.push_back({at + 9, end, place::cdata});
            if (close == std::string_view::npos) return;
            at = close + 3;
            continue;
        }
        const bool end_tag = rest.size() > 2 && rest[1] == '/' && is_tag_letter(rest[2]);
        if (!end_tag && !(rest.size() > 1 && is_tag_letter(rest[1]))) {
            if (rest.starts_with("<!") || rest.starts_with("<?") || rest.starts_with("</")) {
                const std::size_t close = text_.find('>', at);
                if (close == std::string_view::npos) return;
                at = close + 1;
            } else {
                ++at;
            }
            continue;
        }
        const std::size_t name_start = at + (end_tag ? 2 : 1);
        std::size_t name_end = name_start;
        while (name_end < text_.size() && !is_tag_blank(text_[name_end]) && text_[name_end] != '/' && text_[name_end] != '>')
            ++name_end;
        const std::string_view name = text_.substr(name_start, name_end - name_start);
        std::string type;
        const std::size_t open_end = tag_end(text_, name_end, &type);
        if (open_end == std::string_view::npos) return;
        at = open_end;
        if (equals_ignoring_case(name, "svg") || equals_ignoring_case(name, "math")) {
            if (end_tag) foreign_depth = std::max(foreign_depth - 1, 0);
            else if (text_[open_end - 2] != '/') ++foreign_depth;
            continue;
        }
        const bool script = equals_ignoring_case(name, "script");
        const bool style = equals_ignoring_case(name, "style");
        if (end_tag || (foreign_depth > 0 && !script && !style)) continue;
        // Everything after a plaintext start tag is its text.
        if (equals_ignoring_case(name, "plaintext")) {
            elements_.push_back({open_end, text_.size(), place::shown_as_written});
            return;
        }
        if (!is_raw_text_element(name)) continue;
        // An element left open would run to the page's end, so that one "<script>" typed at the
        // top turned every character after it into an escape that the rest of the page shows
        // as written: its text ends where markup resumes.
        const std::size_t close = end_tag_of(text_, name, open_end);
        const std::size_t end = close == std::string_view::npos ? next_tag_start(text_, open_end) : close;
        place kind = place::markup;
        if (style) kind = place::style;
        if (script) kind = is_markup_template_type(type) && !is_javascript_type(type) ? place::markup : place::script;
        if (equals_ignoring_case(name, "xmp")) kind = place::shown_as_written;
        if (kind != place::markup) elements_.push_back({open_end, end, kind});
        at = end;
    }
}

}  // namespace dravik
