#include "shared/attribute_parsing.h"

#include <optional>

#include "shared/markup_scan.h"
#include "shared/tag_recognition.h"

namespace dravik {

namespace {

// The two parses differ in three rules; see parse_tag_attributes_in_text.
enum class parse_rules { editor, text };

struct found_attribute {
    std::string_view name;
    std::string_view value;
    std::size_t name_at = 0;   // indexes in the tag span
    std::size_t value_at = 0;
};

struct tag_span {
    std::size_t start = 0;   // index of the "<"
    std::string_view text;   // from the "<" on
};

// The span of the tag around caret offset `caret` (at least 1, at most text.size()): from the
// last "<" before the caret through the first "<" at or after it or the first ">" at or after
// the byte before it, whichever comes first, else through the end of the text.
std::optional<tag_span> tag_span_at(std::string_view text, std::size_t caret) {
    std::size_t lt = last_before(text, caret, '<');
    if (lt == no_index) return std::nullopt;
    std::size_t end = std::min(text.find('<', caret), text.find('>', caret - 1));
    if (end == no_index) end = text.size() - 1;
    return tag_span{lt, text.substr(lt, end - lt + 1)};
}

// Calls `add` for every attribute written with "=" in `tag` (which begins with its "<").
template <typename callback>
void split_attributes(std::string_view tag, parse_rules rules, callback&& add) {
    std::size_t eq = tag.find('=');
    while (eq != no_index) {
        // Only blanks separate a name from its "="; tab, CR and LF belong to the name.
        std::size_t name_last = eq - 1;
        while (name_last > 0 && tag[name_last] == ' ') --name_last;
        std::size_t name_at = name_last;
        if (rules == parse_rules::editor) {
            while (name_at > 1 && tag[name_at - 1] != ' ') --name_at;
        } else {
            std::size_t blank = last_before(tag, name_last, ' ');
            if (blank == no_index) return;
            name_at = blank + 1;
        }
        std::string_view name = tag.substr(name_at, name_last - name_at + 1);

        std::size_t value_start = tag.find_first_not_of(' ', eq + 1);
        if (value_start == no_index) {
            if (rules == parse_rules::editor) return;
            add(found_attribute{name, {}, name_at, tag.size()});
            eq = tag.find('=', eq + 1);
            continue;
        }
        std::size_t value_at = value_start;
        std::size_t value_end;
        char first = tag[value_start];
        if (first == '"' || first == '\'') {
            value_at = value_start + 1;
            value_end = std::min(tag.find(first, value_at), tag.size());
        } else {
            // The first byte of a bare value is its own, whatever it is; a line end does not
            // end it.
            value_end = std::min(tag.find_first_of(" <>", value_start + 1), tag.size());
        }
        add(found_attribute{name, tag.substr(value_at, value_end - value_at), name_at, value_at});
        eq = tag.find('=', rules == parse_rules::editor ? value_end : eq + 1);
    }
}

}  // namespace

void for_each_tag_attribute(std::string_view text, std::ptrdiff_t offset,
                            const std::function<void(const attribute_span&)>& visit) {
    if (offset <= 0 || static_cast<std::size_t>(offset) > text.size()) return;
    auto tag = tag_span_at(text, static_cast<std::size_t>(offset));
    if (!tag) return;
    split_attributes(tag->text, parse_rules::editor, [&](const found_attribute& a) {
        visit({tag->start + a.name_at, a.name.size(), tag->start + a.value_at, a.value.size()});
    });
}

void parse_tag_attributes_at(tag_attribute_lists& lists, const editor_text_mirror& mirror,
                             const tag_dictionary& dictionary, std::ptrdiff_t offset, bool force) {
    lists = {};
    if (offset <= 0 || static_cast<std::size_t>(offset) > mirror.editor_text_length()) return;
    if (!force && start_tag_number_at(mirror, dictionary, offset) == no_tag) return;
    const text_window window = mirror.tag_window(static_cast<std::size_t>(offset));
    const std::string_view text = window.bytes;
    const auto at = [&window](std::size_t index) { return static_cast<std::int32_t>(window.start + index); };
    for_each_tag_attribute(text, offset - static_cast<std::ptrdiff_t>(window.start), [&](const attribute_span& a) {
        lists.tag_attr_names.emplace_back(text.substr(a.name_at, a.name_length));
        lists.tag_attr_values.emplace_back(text.substr(a.value_at, a.value_length));
        lists.tag_attr_name_positions.push_back(at(a.name_at));
        lists.tag_attr_value_positions.push_back(at(a.value_at));
    });
}

void parse_tag_attributes_in_text(tag_attribute_lists& lists, const tag_dictionary& dictionary,
                                  std::string_view text, std::ptrdiff_t position) {
    lists.tag_attr_names.clear();
    lists.tag_attr_values.clear();
    if (position <= 0 || static_cast<std::size_t>(position) > text.size()) return;
    if (find_tag_number_in_text(dictionary, text, position) == no_tag) return;
    auto tag = tag_span_at(text, static_cast<std::size_t>(position));
    if (!tag) return;
    split_attributes(tag->text, parse_rules::text, [&](const found_attribute& a) {
        lists.tag_attr_names.emplace_back(a.name);
        lists.tag_attr_values.emplace_back(a.value);
    });
}

std::string get_attribute_value(const tag_attribute_lists& lists, std::string_view name) {
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        if (equals_ignoring_case(lists.tag_attr_names[i], name)) return lists.tag_attr_values[i];
    }
    return std::string(no_attribute);
}

std::string get_attribute_name_at(tag_attribute_lists& lists, const editor_text_mirror& mirror,
                                  const tag_dictionary& dictionary, std::ptrdiff_t offset) {
    parse_tag_attributes_at(lists, mirror, dictionary, offset, false);
    std::string name(no_attribute);
    std::int32_t kept = 0;
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        std::int32_t at = lists.tag_attr_name_positions[i];
        if (at > kept && at <= offset) {
            kept = at;
            name = lists.tag_attr_names[i];
        }
    }
    return name;
}

int find_property_entry(const tag_dictionary& dictionary, int tag_number, int attribute_slot) {
    for (std::size_t i = 0; i < dictionary.attribute_value_lists.size(); ++i) {
        const attribute_value_list& list = dictionary.attribute_value_lists[i];
        if (list.tag_index == tag_number && list.attribute_index == attribute_slot) return static_cast<int>(i);
    }
    return no_tag;
}

}  // namespace dravik
