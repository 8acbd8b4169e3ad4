// How a character the page's encoding cannot hold is written where it stands: element content and
// attribute values read a numeric character reference, but the text of a style or script element
// is not decoded by the markup reader, so there the character is written as CSS or script escape
// it; a CDATA section of SVG or MathML is closed around a reference, and is read on after it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shared/encoded_text.h"
#include "shared/file_content.h"

namespace dravik {

// "\1F600 ": the blank ends the escape, so a hexadecimal digit after it cannot join the number.
std::string css_character_escape(char32_t code_point);
// "\u00E9", "\uD83D\uDE00": read as the character in a script's strings, template literals,
// names and regular expressions with or without the u flag, and in JSON (application/ld+json,
// an import map). "\u{1F600}" would be the letter u repeated in a regular expression without it.
std::string script_character_escape(char32_t code_point);
// "]]>&#233;<![CDATA[": a CDATA section shows a reference as written, so it is closed around one.
std::string cdata_character_stand_in(char32_t code_point);

// Writes the stand-in for each character an encoder meets in `text`, the whole text being
// encoded: a reference in markup (and in a script whose type is a markup template), a CSS escape
// in a style element, a script escape in a script of any other type, a closed and reopened
// section in a CDATA section of foreign content. In the text of an xmp or plaintext element
// nothing reads a stand-in: a reference is written there and counted apart, for the caller to
// offer a charset that holds the character.
// The elements are found as the parser finds them the first time a character needs writing, and
// never for a page that needs none; offsets are asked in increasing order.
class unencodable_writer {
public:
    // A stylesheet is written with CSS escapes all through, a script with its escapes, and text,
    // which reads none, with references counted as shown as written.
    explicit unencodable_writer(std::string_view text, file_content content = file_content::page)
        : text_(text), content_(content) {}
    std::string operator()(std::size_t offset, char32_t code_point);
    // How many stand-ins were written, and of them where nothing reads one, into `encoded`.
    void count_into(encoded_text& encoded) const {
        encoded.stand_ins = count_;
        encoded.unreadable_stand_ins = unreadable_;
    }

private:
    enum class place { markup, style, script, cdata, shown_as_written };
    place place_of(std::size_t offset);
    void find_elements();

    std::string_view text_;
    file_content content_;
    bool scanned_ = false;
    struct element_text {
        std::size_t start, end;
        place kind;
    };
    std::vector<element_text> elements_;
    std::size_t next_ = 0;  // the first element that does not end before the last offset asked
    std::size_t count_ = 0;
    std::size_t unreadable_ = 0;
};

}  // namespace dravik
