#include "platform/bracket_free_stretch.h"

namespace dravik {

std::size_t bracket_free_stretch::bracket_before(std::size_t before, const read_back& read) {
    std::size_t bracket = none;
    if (kept_ && (kept_->bracket == none || kept_->bracket < before) && before <= kept_->clear_to) {
        bracket = kept_->bracket;
    } else if (kept_ && before > kept_->clear_to) {
        bracket = read(before, kept_->clear_to);
        if (bracket == none) bracket = kept_->bracket;
    } else {
        bracket = read(before, 0);
    }
    kept_ = stretch{bracket, before};
    return bracket;
}

void bracket_free_stretch::inserted(std::size_t at, std::string_view bytes) {
    if (!kept_ || at >= kept_->clear_to) return;
    if (kept_->bracket != none && at <= kept_->bracket) {
        kept_->bracket += bytes.size();
        kept_->clear_to += bytes.size();
    } else if (bytes.find_first_of("<>") != std::string_view::npos) {
        kept_->clear_to = at;
    } else {
        kept_->clear_to += bytes.size();
    }
}

void bracket_free_stretch::deleted(std::size_t at, std::size_t length) {
    if (!kept_ || at >= kept_->clear_to) return;
    const std::size_t end = at + length;
    if (kept_->bracket != none && end <= kept_->bracket) {
        kept_->bracket -= length;
        kept_->clear_to -= length;
    } else if (kept_->bracket != none && at <= kept_->bracket) {
        kept_.reset();
    } else {
        kept_->clear_to = end <= kept_->clear_to ? kept_->clear_to - length : at;
    }
}

}  // namespace dravik
