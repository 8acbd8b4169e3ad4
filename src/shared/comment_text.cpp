/*
 * Copies text while adding blanks so that it can stand inside an HTML comment.
 */
#include "shared/comment_text.h"

namespace dravik {

std::string comment_text(std::string_view text) {
    std::string written;
    written.reserve(text.size() + 2);
    if (!text.empty() && (text.front() == '>' || text.front() == '-')) written += ' ';
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks back in the source, not the output, so "a---b" becomes "a- - -b".
        if (text[i] == '-' && i > 0 && text[i - 1] == '-') written += ' ';
        written += text[i];
    }
    if (!text.empty() && text.back() == '-') written += ' ';
    return written;
}

}  // namespace dravik
