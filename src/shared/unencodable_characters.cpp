#include "shared/unencodable_characters.h"

#include <cstdint>
#include <cstdio>

#include <algorithm>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/encoded_text.h"
#include "shared/page_tokens.h"

namespace dravik {

namespace {

// Script types a browser runs as JavaScript; any other is data the page reads.
bool is_javascript_type(std::string_view type) {
    while (!type.empty() && is_html_space(type.front())) type.remove_prefix(1);
    while (!type.empty() && is_html_space(type.back())) type.remove_suffix(1);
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
    switch (content_) {
    case file_content::stylesheet: return place::style;
    case file_content::script: return place::script;
    case file_content::text: return place::shown_as_written;
    case file_content::page:
    case file_content::xml: break;
    }
    if (!scanned_) {
        scanned_ = true;
        find_elements();
    }
    while (next_ < elements_.size() && elements_[next_].end <= offset) ++next_;
    if (next_ < elements_.size() && elements_[next_].start <= offset) return elements_[next_].kind;
    return place::markup;
}

// The text's tags read as the parser reads them, by the page scanner: comments hide tags, a tag's
// quoted values hide what they hold, a script's text runs to the end tag the tokenizer's script
// states find, and inside SVG and MathML a CDATA section holds text to its "]]>" (outside, it
// is a comment that ends at its first ">"). An element of raw text no end tag of its name follows
// would run to the page's end, so that one "<script>" typed at the top turned every character
// after it into an escape that the rest of the page shows as written: its text ends where markup
// resumes, and the page is read on from there, in the same pass.
void unencodable_writer::find_elements() {
    page_scanner scanner(text_, raw_text_left_open::ends_where_markup_resumes);
    page_token token;
    std::string_view owner;
    std::string type;
    while (scanner.next(token)) {
        if (token.cdata) {
            const bool closed = text_.substr(token.begin, token.end - token.begin).ends_with("]]>") && token.end - token.begin >= 12;
            elements_.push_back({token.begin + 9, closed ? token.end - 3 : token.end, place::cdata});
            continue;
        }
        if (token.kind == token_kind::start_tag) {
            owner = text_.substr(token.name_begin, token.name_end - token.name_begin);
            type.clear();
            for (const token_attribute& attribute : token.attributes) {
                if (!equals_ignoring_case(text_.substr(attribute.name_begin, attribute.name_end - attribute.name_begin), "type"))
                    continue;
                std::string_view value = text_.substr(attribute.value_begin, attribute.value_end - attribute.value_begin);
                if (attribute.quote) value = value.substr(1, value.size() - 2);
                type = to_ascii_lower(value);
                break;
            }
            continue;
        }
        if (token.kind != token_kind::text || !token.raw_text) continue;
        place kind = place::markup;
        if (equals_ignoring_case(owner, "style")) kind = place::style;
        if (equals_ignoring_case(owner, "script"))
            kind = is_markup_template_type(type) && !is_javascript_type(type) ? place::markup : place::script;
        if (equals_ignoring_case(owner, "xmp") || equals_ignoring_case(owner, "plaintext")) kind = place::shown_as_written;
        if (kind != place::markup) elements_.push_back({token.begin, token.end, kind});
    }
}

}  // namespace dravik
