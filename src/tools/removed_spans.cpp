/*
 * Cuts spans out of a text in one forward pass, keeping those whose removal would change how the
 * remaining text reads. Touching or overlapping spans merge into one waiting run; the next
 * separate span, or finish, makes take_run settle that run against the text already kept and the
 * text behind it. Because the left side of that check is kept_, earlier removals count in it too.
 */
#include "tools/removed_spans.h"

#include "shared/ascii_case.h"
#include "shared/character_references.h"

namespace dravik {

namespace {

constexpr bool is_reference_byte(char c) { return is_ascii_alpha(c) || (c >= '0' && c <= '9') || c == '#'; }

// No character reference is longer than this ("&CounterClockwiseContourIntegral;" and numbers).
constexpr std::size_t longest_reference = 40;

// The part of `left` from its last "&" when only letters, digits and "#" follow it; empty when
// there is none.
std::string_view open_reference(std::string_view left) {
    const std::size_t from = left.size() > longest_reference ? left.size() - longest_reference : 0;
    for (std::size_t i = left.size(); i-- > from;) {
        if (left[i] == '&') return left.substr(i);
        if (!is_reference_byte(left[i])) return {};
    }
    return {};
}

}  // namespace

bool joining_changes_reading(std::string_view left, std::string_view right) {
    if (left.empty() || right.empty()) return false;
    const char l = left.back();
    const char r = right.front();
    if (l == '<' && (is_ascii_alpha(r) || r == '/' || r == '!' || r == '?')) return true;
    if (l == '\r' && r == '\n') return true;
    if (!is_reference_byte(r) && r != ';') return false;
    const std::string_view reference = open_reference(left);
    if (reference.empty()) return false;
    std::size_t head = 0;
    while (head < right.size() && head < longest_reference && (is_reference_byte(right[head]) || right[head] == ';'))
        if (right[head++] == ';') break;
    const std::string_view continuation = right.substr(0, head);
    // With "&am" on the left and "p;" on the right, the joined text decodes to "&" while the parts
    // give "&amp;", so the answer is true.
    return decode_character_references(std::string(reference).append(continuation), reference_place::element_content) !=
           decode_character_references(reference, reference_place::element_content).append(continuation);
}

void removed_spans::remove(std::size_t begin, std::size_t end) {
    if (in_run_ && begin <= run_end_) {
        if (end > run_end_) run_end_ = end;
        return;
    }
    take_run();
    run_begin_ = begin;
    run_end_ = end;
    in_run_ = true;
}

void removed_spans::take_run() {
    if (!in_run_) return;
    in_run_ = false;
    if (removed_ == 0 && kept_.empty()) kept_.reserve(text_.size());
    kept_.append(text_, copied_, run_begin_ - copied_);
    copied_ = run_begin_;
    // A refused run leaves copied_ at its start, so its own text is copied along with the next
    // stretch; a removed run moves copied_ past it.
    if (joining_changes_reading(kept_, text_.substr(run_end_))) return;
    copied_ = run_end_;
    ++removed_;
}

std::size_t removed_spans::finish(std::string& out) {
    take_run();
    if (removed_ == 0) return 0;
    kept_.append(text_, copied_);
    out.swap(kept_);
    return removed_;
}

}  // namespace dravik
