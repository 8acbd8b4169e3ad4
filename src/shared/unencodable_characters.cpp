#include "shared/unencodable_characters.h"

#include <cstdint>
#include <cstdio>

#include "shared/ascii_case.h"
#include "shared/encoded_text.h"

namespace dravik {

namespace {

// Whether `name` follows the "<" at `at` as a whole tag name.
bool opens_element_named(std::string_view text, std::size_t at, std::string_view name) {
    if (text.size() - at < name.size() + 2 || !ascii_istarts_at(text, at + 1, name)) return false;
    const char after = text[at + 1 + name.size()];
    return after == '>' || after == '/' || after == ' ' || after == '\t' || after == '\r' || after == '\n' ||
           after == '\f';
}

}  // namespace

std::string css_character_escape(char32_t code_point) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\%X ", static_cast<unsigned>(code_point));
    return escape;
}

std::string script_character_escape(char32_t code_point) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u{%X}", static_cast<unsigned>(code_point));
    return escape;
}

std::string unencodable_writer::operator()(std::size_t offset, char32_t code_point) {
    switch (place_of(offset)) {
    case place::style: return css_character_escape(code_point);
    case place::script: return script_character_escape(code_point);
    case place::markup: break;
    }
    return numeric_character_reference(code_point);
}

unencodable_writer::place unencodable_writer::place_of(std::size_t offset) {
    if (!scanned_) {
        scanned_ = true;
        // Comments hide tags; a style or script element's text runs to its own end tag, whatever
        // it holds.
        for (std::size_t at = text_.find('<'); at != std::string_view::npos; at = text_.find('<', at + 1)) {
            if (text_.substr(at).starts_with("<!--")) {
                at = text_.find("-->", at + 4);
                if (at == std::string_view::npos) break;
                continue;
            }
            const place kind = opens_element_named(text_, at, "style")    ? place::style
                               : opens_element_named(text_, at, "script") ? place::script
                                                                       : place::markup;
            if (kind == place::markup) continue;
            const std::size_t open_end = text_.find('>', at);
            if (open_end == std::string_view::npos) break;
            const std::size_t close = ascii_ifind(text_, kind == place::style ? "</style" : "</script", open_end);
            const std::size_t end = close == std::string_view::npos ? text_.size() : close;
            elements_.push_back({open_end + 1, end, kind});
            if (close == std::string_view::npos) break;
            at = close;
        }
    }
    while (next_ < elements_.size() && elements_[next_].end <= offset) ++next_;
    if (next_ < elements_.size() && elements_[next_].start <= offset) return elements_[next_].kind;
    return place::markup;
}

}  // namespace dravik
