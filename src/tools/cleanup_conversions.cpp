#include "tools/cleanup_conversions.h"

#include "shared/ascii_case.h"

namespace dravik {

letter_case case_chosen_by(std::string_view combo_text) {
    return combo_text == "UPPERCASE" ? letter_case::upper : letter_case::lower;
}

void change_case(char* begin, char* end, letter_case chosen) {
    for (char* c = begin; c != end; ++c) *c = chosen == letter_case::upper ? ascii_upper(*c) : ascii_lower(*c);
}

void last_replacement::note(int slot, int phase, std::size_t end) {
    const int order = slot * 2 + phase;
    if (order > order_ || (order == order_ && end > *caret_)) {
        order_ = order;
        caret_ = end;
    }
}

// Every replacement puts back the entry's own letters in another case, so what the searches of
// later entries find does not change, and they can all be made in one pass.
std::optional<std::size_t> convert_tag_names_to_upperlower(std::string& text, const cleanup_tag_table& table,
                                                           letter_case chosen) {
    last_replacement last;
    for_each_tag_stretch(text, table, [&](const tag_stretch& stretch) {
        for (const tag_opening& opening : stretch.openings) {
            if (table.is_comment_marker(opening.slot)) continue;
            // After white space the pattern needs a ">" further on.
            if (text[opening.name_end] != '>' && stretch.close == std::string::npos) continue;
            change_case(&text[opening.lt + 1], &text[opening.name_end], chosen);
            last.note(opening.slot, 0, opening.name_end);
        }
    });
    const std::size_t longest = table.longest_entry();
    std::size_t close = 0;
    for (std::size_t lt = text.find("</"); lt != std::string::npos; lt = text.find("</", lt + 2)) {
        // Each ">" is looked for once, however many "</" stand before it.
        if (close < lt + 2) close = text.find('>', lt + 2);
        if (close == std::string::npos) break;
        if (close - lt - 2 > longest) continue;
        const int slot = table.find(std::string_view(text).substr(lt + 2, close - lt - 2));
        if (slot == no_tag || table.is_comment_marker(slot)) continue;
        change_case(&text[lt + 2], &text[close], chosen);
        last.note(slot, 1, close);
    }
    return last.caret();
}

std::optional<std::size_t> convert_tag_attributes_to_upperlower(std::string& text, const cleanup_tag_table& table,
                                                                letter_case chosen) {
    last_replacement last;
    for_each_tag_stretch(text, table, [&](const tag_stretch& stretch) {
        for (const tag_opening& opening : stretch.openings) {
            if (!opens_attribute_tag(text, opening, stretch.close)) continue;
            const std::string_view tag = std::string_view(text).substr(opening.lt, stretch.close - opening.lt + 1);
            for (const attribute_run& run : find_attributes(tag, attribute_value_rule::any)) {
                change_case(&text[opening.lt + run.begin], &text[opening.lt + run.value_begin], chosen);
                last.note(opening.slot, 0, opening.lt + run.value_begin);
            }
        }
    });
    return last.caret();
}

}  // namespace dravik
