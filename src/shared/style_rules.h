// Reading and changing one rule of the page's text/css style elements in place: find a rule by
// one of its selectors, read a property's value, set a value or add the declaration.
//
// Positions are 1-based byte positions in the editor's text, the way tag nodes give them; -1
// means "not found". Every search stops at the end tag of the style element it reads, so text
// after "</style>" (a script, say) is never read as a rule nor rewritten.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// One pair of a selector and a declaration of a rule.
struct clscssat {
    std::string tag;              // the selector, without spaces, CR and LF
    std::int32_t tagpos = -1;     // its first byte
    std::string atname;           // the property, without spaces, CR and LF
    std::int32_t atnamepos = -1;  // where the declaration begins, past spaces
    std::int32_t atvalpos = -1;   // the value's first byte: after the ":", past spaces
    std::string atvalue;          // the value without the spaces at its ends, then without CR and LF
    std::int32_t atvallen = 0;    // the bytes css_set_property replaces: the value without its end spaces
    bool operator==(const clscssat&) const = default;
};

// A parsed rule: every declaration of its first selector, then of its second, and so on.
using css_declarations = std::vector<clscssat>;

// The answers that mean "nothing found".
inline constexpr std::string_view css_no_rule = "-1";
inline constexpr std::string_view css_no_property = "888NONE888";

// The rule's text begins after the last "}" at or before `rule_position` (when that lies at or
// after `style_start`), else right after the style element's start tag; it runs to its "{", and
// its body to the first "}" after that. A "}" before the "{" closes no rule and is skipped: the
// text begins after it. A "{" without a "}" in the element gives no records.
css_declarations css_parse_rule(std::string_view text, std::int32_t rule_position, std::int32_t style_start,
                                std::int32_t style_tag_end);

// From `start`, past spaces, CR and LF, then `index` times past the next "," and the spaces after it.
std::int32_t css_selector_position(std::string_view text, int index, std::int32_t start);
// From `start`, past spaces, then `index` times past the next ";" and the spaces after it.
std::int32_t css_declaration_position(std::string_view text, int index, std::int32_t start);
// Past the first ":" at or after `name_position` and the spaces after it.
std::int32_t css_value_position(std::string_view text, std::int32_t name_position);

// "tagpos|spos|sepos" of the first rule, in the first text/css style element that has one, with
// a selector equal to `selector` without regard to case; css_no_rule when there is none. A rule
// needs a declaration (a piece of its body holding ":") to be found. Without an end tag only an
// element's first rule is read.
std::string css_find_selector_rule(const editor& ed, const tag_dictionary& dictionary, std::string_view selector);

// The value of the first declaration called `name` (any case) of the rule around `rule_position`;
// css_no_property when it has none or the positions do not fit the text.
std::string css_get_property(const editor& ed, std::int32_t rule_position, std::int32_t style_start,
                             std::int32_t style_tag_end, std::string_view name);

// Gives the first declaration called `name` (any case) the value `value`, or adds
// CR LF, ";" when the text before lacks one, `name`, " : ", `value`, ";" right before the rule's
// "}" (else before the next ";"). Only those bytes change: the caret, shifted by a change before
// it, the colours of the rest and the first visible line stay. A value equal to the old one, a
// rule without a selector, or no place to add the declaration, changes nothing.
void css_set_property(editor& ed, std::string_view name, std::string_view value, std::int32_t rule_position,
                      std::int32_t style_start, std::int32_t style_tag_end);

}  // namespace dravik
