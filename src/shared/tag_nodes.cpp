#include "shared/tag_nodes.h"

#include <algorithm>
#include <array>

#include "shared/markup_scan.h"

namespace dravik {

namespace {

// The slots of tag_names or closing_tags by hash, so each "<" of a large page is looked up in a
// few comparisons. It answers what findtag and findendtag answer: the first slot 0..199 equal
// to the text without regard to ASCII case.
class slot_index {
public:
    explicit slot_index(const std::array<std::string, tag_slot_count>& slots) : slots_(slots) {
        for (int i = 0; i < searched_tag_slot_count; ++i) {
            const std::string& text = slots[static_cast<std::size_t>(i)];
            if (text.empty()) continue;
            buckets_[bucket_of(text)].push_back(i);
            longest_ = std::max(longest_, text.size());
        }
    }

    std::size_t longest() const { return longest_; }

    int find(std::string_view text) const {
        if (text.empty() || text.size() > longest_) return no_tag;
        for (int i : buckets_[bucket_of(text)]) {
            if (equals_ignoring_case(slots_[static_cast<std::size_t>(i)], text)) return i;
        }
        return no_tag;
    }

private:
    static constexpr std::size_t bucket_count = 256;
    static unsigned char folded(char c) { return static_cast<unsigned char>(c | 0x20); }
    static std::size_t bucket_of(std::string_view text) {
        return (text.size() * 37 + folded(text.front()) * 7 + folded(text.back()) * 3 +
                folded(text[text.size() / 2])) % bucket_count;
    }

    const std::array<std::string, tag_slot_count>& slots_;
    std::array<std::vector<int>, bucket_count> buckets_;
    std::size_t longest_ = 0;
};

// The first ">" at or after an index, for indexes that never decrease: each byte is searched
// once however many tags lack their ">".
class tag_end_finder {
public:
    explicit tag_end_finder(std::string_view text) : text_(text) {}

    std::size_t at_or_after(std::size_t from) {
        if (!searched_ || (gt_ != no_index && gt_ < from)) {
            gt_ = text_.find('>', from);
            searched_ = true;
        }
        return gt_;
    }

private:
    std::string_view text_;
    std::size_t gt_ = no_index;
    bool searched_ = false;
};

// The end tag from `lt` through its ">" at `gt` as a closing text ("</", a name, ">"): white
// space between the name and the ">" is left out, as HTML reads it ("</TITLE\n>" in pages made by
// documentation tools). Empty when it is no such text or longer than `longest`.
std::string_view as_closing_text(std::string_view text, std::size_t lt, std::size_t gt, std::size_t longest,
                                 std::string& buffer) {
    if (gt - lt + 1 <= longest) {
        if (gt < 2 || !is_markup_space(text[gt - 1])) return text.substr(lt, gt - lt + 1);
    }
    if (lt + 1 >= text.size() || text[lt + 1] != '/') return {};
    std::size_t name_end = lt + 2;
    while (name_end < gt && !is_markup_space(text[name_end])) ++name_end;
    if (name_end - lt + 1 > longest) return {};
    for (std::size_t at = name_end; at < gt; ++at)
        if (!is_markup_space(text[at])) return {};
    buffer.assign(text.substr(lt, name_end - lt));
    buffer += '>';
    return buffer;
}

std::int32_t position_of(std::size_t index) {
    return index == no_index ? 0 : static_cast<std::int32_t>(index + 1);
}

}  // namespace

std::vector<clshtnode> build_tag_node_list(const editor& ed, const tag_dictionary& dictionary) {
    std::string_view text = ed.text();
    const slot_index names(dictionary.tag_names);
    // Every closing text is "<", "/", a name and ">", its only ">": an end tag begins at a "<"
    // exactly when the bytes from it through the next ">" are a closing text.
    const slot_index closings(dictionary.closing_tags);
    tag_end_finder tag_end(text);
    std::string closing_buffer;
    std::vector<clshtnode> nodes;
    // The nodes still waiting for their end tag, by tag number, innermost last.
    std::array<std::vector<std::size_t>, searched_tag_slot_count> open;

    for (std::size_t lt = text.find('<'); lt != no_index; lt = text.find('<', lt + 1)) {
        std::size_t gt = tag_end.at_or_after(lt);

        // The name as tag recognition reads it; one that runs to the end of the text is none.
        std::size_t limit = std::min(text.size(), lt + 2 + names.longest());
        std::size_t name_end = lt + 1;
        while (name_end < limit && !ends_tag_name(text[name_end])) ++name_end;
        int number = name_end < text.size() && ends_tag_name(text[name_end])
                         ? names.find(text.substr(lt + 1, name_end - lt - 1))
                         : no_tag;
        if (number != no_tag) {
            auto slot = static_cast<std::size_t>(number);
            if (!dictionary.closing_tags[slot].empty()) open[slot].push_back(nodes.size());
            nodes.push_back({position_of(lt), position_of(gt), -1, 0, static_cast<std::int16_t>(number),
                             dictionary.tag_names[slot]});
        }

        if (gt == no_index) continue;
        const std::string_view closing = as_closing_text(text, lt, gt, closings.longest(), closing_buffer);
        if (closing.empty()) continue;
        int closed = closings.find(closing);
        if (closed == no_tag || open[static_cast<std::size_t>(closed)].empty()) continue;
        clshtnode& node = nodes[open[static_cast<std::size_t>(closed)].back()];
        open[static_cast<std::size_t>(closed)].pop_back();
        node.epos = position_of(lt);
        node.eepos = position_of(gt);
    }
    return nodes;
}

std::vector<clshtnode> find_tag_nodes(const editor& ed, const tag_dictionary& dictionary, std::string_view name) {
    std::vector<clshtnode> found;
    for (clshtnode& node : build_tag_node_list(ed, dictionary)) {
        if (equals_ignoring_case(node.tstr, name)) found.push_back(std::move(node));
    }
    return found;
}

}  // namespace dravik
