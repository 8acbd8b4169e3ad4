#include "editor/case_changes.h"

#include <QChar>

#include "platform/utf8.h"

namespace dravik {

namespace {

char32_t upper(char32_t c) { return QChar::toUpper(c); }
char32_t lower(char32_t c) { return QChar::toLower(c); }

// Rebuilds `text` character by character through `convert`, which sees each code point in turn.
// For every source character, `placed` learns where it began and how many bytes replaced it.
template <typename Convert, typename Placed>
std::string map_characters(std::string_view text, Convert convert, Placed placed) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = utf8_sequence_length(text, pos);
        const std::size_t before = out.size();
        if (const std::optional<char32_t> code = utf8_decode(text, pos)) {
            utf8_append(out, convert(*code));
        } else {
            out += text[pos];
        }
        placed(pos, out.size() - before);
        pos += length;
    }
    return out;
}

template <typename Convert>
std::string map_characters(std::string_view text, Convert convert) {
    return map_characters(text, convert, [](std::size_t, std::size_t) {});
}

bool splits_words(char32_t c) { return c == 0 || (c >= 9 && c <= 13) || c == 32; }

bool ends_sentence(char32_t c) { return c == U'.' || c == U'?' || c == U'!'; }

}  // namespace

std::string to_upper_case(std::string_view text) { return map_characters(text, upper); }

std::string to_lower_case(std::string_view text) { return map_characters(text, lower); }

std::string to_title_case(std::string_view text) {
    bool word_start = true;
    return map_characters(text, [&word_start](char32_t c) {
        const char32_t converted = word_start ? upper(c) : lower(c);
        word_start = splits_words(c);
        return converted;
    });
}

std::string to_sentence_case(std::string_view text) {
    bool sentence_start = true;
    return map_characters(text, [&sentence_start](char32_t c) {
        if (ends_sentence(c)) {
            sentence_start = true;
        } else if (QChar::isLetter(c) && sentence_start) {
            sentence_start = false;
            return upper(c);
        }
        return lower(c);
    });
}

rich_text toggle_case(const rich_text& text) {
    rich_text out;
    out.styles.reserve(text.styles.size());
    const auto toggle = [](char32_t c) {
        if (upper(c) != c) return upper(c);
        return lower(c);
    };
    out.text = map_characters(text.text, toggle, [&](std::size_t source, std::size_t length) {
        const style_number style = source < text.styles.size() ? text.styles[source] : text_styles::plain;
        out.styles.insert(out.styles.end(), length, style);
    });
    return out;
}

}  // namespace dravik
