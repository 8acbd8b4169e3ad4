// The rule the "Insert CSS" dialog writes: its selector, its place in the page (the end of the
// head's last style sheet, or a new block in the head), and its text. Every line ends with CR LF, the
// line end every opened page has.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

// The caption of a unit entry of the category pages as a CSS unit ("pixels" → "px"); the
// empty text for anything else. Letter case counts.
std::string css_translate_length(std::string_view description);

// A custom class as a selector: "." in front unless it starts with one.
std::string css_class_selector(std::string_view text);

// What the type page says the rule applies to: at most one box is ticked.
struct css_rule_type {
    bool selector_ticked = false;
    std::string selector;
    bool tag_ticked = false;
    std::string tag;
    bool custom_class_ticked = false;
    std::string custom_class;
};

// The selector of the ticked box, written as a CSS selector (shared/css_escape.h) so that typed text
// cannot end the style block or the rule, a custom class as one class name ("2col" gives
// ".\\32 col"); nothing when no box is ticked.
std::optional<std::string> css_rule_selector(const css_rule_type& type);

// The opening of the style block the dialog writes.
inline constexpr std::string_view css_style_opener = "<style type=\"text/css\">";

enum class css_block {
    existing,  // at the end of a style sheet of the head: the rule needs nothing around it
    new_style, // at the head insertion point: a new style block
};

struct css_rule_place {
    std::size_t offset = 0;
    css_block block = css_block::new_style;
    bool operator==(const css_rule_place&) const = default;
};

// Where a browser gives a new rule the last word: at the end of the last style sheet of the head
// that applies to the screen (not one inside a comment or a script, nor one typed for another
// language or medium), after its last rule and so after its @charset, @import and @namespace,
// and in front of a "-->" that closes it; else a new block at the head insertion point.
css_rule_place find_css_rule_place(std::string_view text);

// The inserted text: a CR LF, what a new block needs before the rule, `selector`, " {", CR LF,
// what `add_declarations` appends (the category pages' builders in their order), CR LF, "}", and
// what closes a new block.
std::string assemble_css_rule(css_block block, std::string_view selector,
                              const std::function<std::string(std::string)>& add_declarations);

}  // namespace dravik
