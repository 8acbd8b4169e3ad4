#include "tools/cleanup_markup.h"

#include <algorithm>

namespace dravik {

namespace {

// The characters an attribute name goes on with: word characters, white space, ":", "-" and ".".
constexpr bool continues_name(char c) {
    return is_word_byte(c) || is_pattern_space(c) || c == ':' || c == '-' || c == '.';
}

// A value in `quote` with at least one other character inside: the offset after its closing
// quote, or none.
std::size_t quoted_value_end(std::string_view tag, std::size_t at, char quote) {
    if (tag[at] != quote || at + 1 >= tag.size() || tag[at + 1] == quote) return std::string_view::npos;
    const std::size_t closing = tag.find(quote, at + 2);
    return closing == std::string_view::npos ? std::string_view::npos : closing + 1;
}

std::size_t bare_value_end(std::string_view tag, std::size_t at, bool quotes_end_it) {
    std::size_t end = at;
    while (end < tag.size() && !is_pattern_space(tag[end]) && tag[end] != '>' &&
           !(quotes_end_it && (tag[end] == '"' || tag[end] == '\'')))
        ++end;
    return end;
}

// The first '"' at or after an offset, for offsets that only grow: each is looked for once.
class next_double_quote {
public:
    explicit next_double_quote(std::string_view tag) : tag_(tag) {}
    std::size_t at_or_after(std::size_t from) {
        if (!looked_ || found_ < from) found_ = std::min(tag_.find('"', from), tag_.size());
        looked_ = true;
        return found_;
    }

private:
    std::string_view tag_;
    std::size_t found_ = 0;
    bool looked_ = false;
};

// "'" followed by as many characters other than '"' as possible and then "'": backtracking from
// the next '"' (or the end of the tag) finds the last "'" before it.
std::size_t greedy_single_quoted_end(std::string_view tag, std::size_t at, next_double_quote& double_quote) {
    if (tag[at] != '\'') return std::string_view::npos;
    const std::size_t stop = double_quote.at_or_after(at + 1);
    if (stop < at + 3) return std::string_view::npos;
    const std::size_t closing = tag.substr(0, stop).rfind('\'');
    return closing >= at + 2 ? closing + 1 : std::string_view::npos;
}

// The value read at `at` by `rule`, with the part inside its quotes; false when none is there.
bool read_value(std::string_view tag, std::size_t at, attribute_value_rule rule, next_double_quote& double_quote,
                attribute_run& run) {
    if (at >= tag.size()) return false;
    std::size_t end = std::string_view::npos;
    bool quoted = true;
    switch (rule) {
    case attribute_value_rule::any:
        end = quoted_value_end(tag, at, '"');
        if (end == std::string_view::npos) end = quoted_value_end(tag, at, '\'');
        if (end == std::string_view::npos) {
            quoted = false;
            end = bare_value_end(tag, at, false);
            if (end == at) end = std::string_view::npos;
        }
        break;
    case attribute_value_rule::double_quoted:
        end = quoted_value_end(tag, at, '"');
        break;
    case attribute_value_rule::single_quoted_greedy:
        end = greedy_single_quoted_end(tag, at, double_quote);
        break;
    case attribute_value_rule::bare:
        quoted = false;
        end = bare_value_end(tag, at, true);
        if (end == at) end = std::string_view::npos;
        break;
    }
    if (end == std::string_view::npos) return false;
    run.value_begin = at;
    run.value_end = end;
    run.inner_begin = quoted ? at + 1 : at;
    run.inner_end = quoted ? end - 1 : end;
    return true;
}

}  // namespace

cleanup_tag_table::cleanup_tag_table(const tag_dictionary& tags) : tags_(tags), index_(tags) {
    while (walked_ < tag_slot_count && !tags_.tag_names[static_cast<std::size_t>(walked_)].empty()) {
        longest_ = std::max(longest_, tags_.tag_names[static_cast<std::size_t>(walked_)].size());
        ++walked_;
    }
}

int cleanup_tag_table::find(std::string_view name) const {
    if (name.size() > longest_) return no_tag;
    const int slot = index_.findtag(name);
    return slot < walked_ ? slot : no_tag;
}

// The attribute pattern is white space, a word character, a run of name characters, white space,
// "=", white space and the value. The name run can hold neither "=" nor the white space before
// "=" apart from its own, so every start inside one run of name characters reaches the same
// "=" and the same value: either the first start in the run matches or none does.
std::vector<attribute_run> find_attributes(std::string_view tag, attribute_value_rule rule) {
    std::vector<attribute_run> runs;
    next_double_quote double_quote(tag);
    std::size_t at = 0;
    while (at + 1 < tag.size()) {
        if (!is_pattern_space(tag[at]) || !is_word_byte(tag[at + 1])) {
            ++at;
            continue;
        }
        std::size_t equals = at + 1;
        while (equals < tag.size() && continues_name(tag[equals])) ++equals;
        if (equals == tag.size() || tag[equals] != '=') {
            at = equals;
            continue;
        }
        std::size_t value = equals + 1;
        while (value < tag.size() && is_pattern_space(tag[value])) ++value;
        attribute_run run;
        run.begin = at;
        if (!read_value(tag, value, rule, double_quote, run)) {
            at = equals + 1;
            continue;
        }
        runs.push_back(run);
        at = run.value_end;
    }
    return runs;
}

}  // namespace dravik
