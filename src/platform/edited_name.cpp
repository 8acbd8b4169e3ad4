#include "platform/edited_name.h"

#include <vector>

#include "platform/utf8.h"

namespace dravik {

namespace {

constexpr std::string_view replacement_mark = "\xEF\xBF\xBD";
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// One character of a name: the bytes it stands for and the text it is shown as.
struct shown_piece {
    std::string_view bytes;
    std::string_view text;
};

std::vector<shown_piece> pieces_of(std::string_view bytes) {
    std::vector<shown_piece> pieces;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t length = utf8_sequence_length(bytes, at);
        const bool valid = utf8_decode(bytes, at).has_value();
        const std::string_view piece = bytes.substr(at, valid ? length : 1);
        // A U+FEFF that starts a name shows as nothing, and Qt drops it from the start of any
        // text it is given: it shows as a mark, so the box's text keeps it in sight and in place.
        const bool hidden_start = at == 0 && piece == byte_order_mark;
        pieces.push_back({piece, valid && !hidden_start ? piece : replacement_mark});
        at += piece.size();
    }
    return pieces;
}

}  // namespace

std::string name_as_text(std::string_view bytes) {
    std::string text;
    for (const shown_piece& piece : pieces_of(bytes)) text += piece.text;
    return text;
}

std::optional<std::string> name_from_edited_text(std::string_view bytes, std::string_view answer) {
    const std::vector<shown_piece> pieces = pieces_of(bytes);
    // The characters the answer starts with as shown, then those it ends with, never the same
    // character twice.
    std::size_t head = 0;
    std::size_t head_text = 0;
    while (head < pieces.size() && answer.substr(head_text).starts_with(pieces[head].text))
        head_text += pieces[head++].text.size();
    std::size_t tail = pieces.size();
    std::size_t tail_text = answer.size();
    while (tail > head && tail_text - head_text >= pieces[tail - 1].text.size() &&
           answer.substr(0, tail_text).ends_with(pieces[tail - 1].text))
        tail_text -= pieces[--tail].text.size();
    const std::string_view typed = answer.substr(head_text, tail_text - head_text);
    if (typed.find(replacement_mark) != std::string_view::npos) {
        // A mark the name really holds as a character is typed back as that character; one that
        // stood for a stray byte is not.
        bool marks_stray_bytes = false;
        for (const shown_piece& piece : pieces) marks_stray_bytes = marks_stray_bytes || piece.bytes != piece.text;
        if (marks_stray_bytes) return std::nullopt;
    }
    std::string meant;
    for (std::size_t i = 0; i < head; ++i) meant += pieces[i].bytes;
    meant += typed;
    for (std::size_t i = tail; i < pieces.size(); ++i) meant += pieces[i].bytes;
    return meant;
}

}  // namespace dravik
