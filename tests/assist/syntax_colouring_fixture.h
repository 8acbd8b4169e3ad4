// What the colouring tests share: the built-in dictionary, syntax styles for a few tags, and the
// styles of a text written as one letter per byte, so a case reads as the text with its colours
// under it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>

#include "assist/syntax_colouring.h"
#include "platform/editor.h"
#include "shared/tag_dictionary.h"
#include "shell/syntax_styles.h"

namespace dravik::testing {

// "." plain, "=" attribute value, "#" a style no pass gives (what the text had before), and a
// letter per tag.
inline const std::map<char, std::string>& style_letters() {
    static const std::map<char, std::string> letters = {
        {'a', "a"}, {'b', "b"}, {'c', "!--"}, {'d', "td"}, {'e', "!--#template#editable#"},
        {'p', "p"}, {'r', "!--#template#repeat_entry#"}, {'s', "script"}, {'t', "table"},
    };
    return letters;
}

// Slot 200 is never looked up, so no pass paints its style.
inline constexpr style_number untouched = text_styles::tag(text_styles::last_tag);

inline std::string style_pattern(const std::vector<style_number>& styles, const tag_dictionary& dictionary) {
    // One letter per style number, worked out once: pages of megabytes are looked at whole.
    std::array<char, 256> letter_of;
    for (std::size_t s = 0; s < letter_of.size(); ++s) {
        const auto style = static_cast<style_number>(s);
        char letter = '?';
        if (style == text_styles::plain) letter = '.';
        if (style == text_styles::attribute_value) letter = '=';
        if (style == untouched) letter = '#';
        for (const auto& [l, name] : style_letters())
            if (style == text_styles::tag(dictionary.findtag(name))) letter = l;
        letter_of[s] = letter;
    }
    std::string out;
    out.reserve(styles.size());
    for (style_number s : styles) out += letter_of[s];
    return out;
}

inline std::string style_pattern(const editor& e, const tag_dictionary& dictionary) {
    return style_pattern(e.styles_in({0, e.length()}), dictionary);
}

// Styles for every lettered tag but "p", which keeps no colour.
inline syntax_style_tables lettered_styles(const tag_dictionary& dictionary) {
    syntax_style_tables styles;
    colour_value colour = 0x000080;
    for (const auto& [letter, name] : style_letters()) {
        if (name == "p") continue;
        auto slot = static_cast<std::size_t>(dictionary.findtag(name));
        styles.tag_text_colors[slot] = std::to_string(colour);
        styles.tag_back_colors[slot] = "16777215";
        colour += 0x010203;
    }
    styles.tag_bold[static_cast<std::size_t>(dictionary.findtag("b"))] = true;
    styles.tag_underline[static_cast<std::size_t>(dictionary.findtag("a"))] = true;
    styles.attr_value_text_color = 0x0000FF;
    styles.attr_value_back_color = 0x00FFFF;
    styles.attr_value_italic = true;
    return styles;
}

// A colouring over an editor of type E, with the lettered styles.
template <typename E>
struct colouring_fixture : ::testing::Test {
    std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    syntax_style_tables styles = lettered_styles(*dictionary);
    bool suppress_editor_events = false;
    E editbox;
    syntax_colouring colours{editbox, *dictionary, styles, suppress_editor_events};

    // The text with every byte in the untouched style.
    void open(const std::string& text) {
        editbox.set_rich_text({text, std::vector<style_number>(text.size(), untouched)});
    }
    std::string pattern() const { return style_pattern(editbox, *dictionary); }
    int tag(const char* name) const { return dictionary->findtag(name); }
};

}  // namespace dravik::testing
