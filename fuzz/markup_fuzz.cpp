// Markup and tag navigation: the finders, the tag recognisers and the document scans over any
// text, with the caret anywhere. The editor holds the text in a buffer of exactly its size, so a
// read past it is reported; every answer points at what it says it found.
#include <algorithm>

#include "fuzz_support.h"
#include "shared/attribute_parsing.h"
#include "shared/editor_text_mirror.h"
#include "shared/tag_moving.h"
#include "shared/tag_navigation.h"
#include "shared/tag_nodes.h"
#include "shared/tag_recognition.h"
#include "support/editor_fixtures.h"

using namespace dravik;
using fuzz::require;

namespace {

// -1, or the 1-based position of a "<".
bool is_bracket_answer(std::string_view text, std::ptrdiff_t answer) {
    // Zero is no valid answer here. In "a<b" the answer 2 passes, since the byte at index 1 is the
    // "<"; the range is tested before the byte is read.
    return answer == -1 ||
           (answer >= 1 && static_cast<std::size_t>(answer) <= text.size() && text[static_cast<std::size_t>(answer) - 1] == '<');
}

// Two texts sort alike exactly when they hold the same bytes equally often, whatever their order.
std::string sorted(std::string_view text) {
    std::string bytes(text);
    std::sort(bytes.begin(), bytes.end());
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The seed has to be taken before the remaining bytes, which use up the input; the offset
    // waits for the text because it depends on its size.
    const fuzz::caret_seed caret_seed = fuzz::take_caret(input);
    const std::string text = input.ConsumeRemainingBytesAsString();
    const std::ptrdiff_t offset = fuzz::offset_in(caret_seed, text.size());
    const tag_dictionary& dictionary = fuzz::builtin_dictionary();

    testing::exact_editor ed(text);
    require(is_bracket_answer(text, find_next_tag(ed, dictionary, offset)), "the next tag is a <", text);
    require(is_bracket_answer(text, find_previous_tag(ed, dictionary, offset)), "the previous tag is a <", text);
    require(is_bracket_answer(text, find_matching_end_tag(ed, dictionary, offset)), "the end tag is a <", text);
    require(is_bracket_answer(text, find_matching_start_tag(ed, dictionary, offset)), "the start tag is a <", text);
    // Zero and negative answers both count as no end found; a positive one is 1-based.
    const std::ptrdiff_t end = find_tag_end_outside_quotes(ed, offset);
    require(end <= 0 || (static_cast<std::size_t>(end) <= text.size() && text[static_cast<std::size_t>(end) - 1] == '>'),
            "a tag's end is a >", text);

    const editor_text_mirror mirror(ed);
    completion_values completion;
    const int tag = find_tag_number_at(mirror, dictionary, completion, offset);
    require(tag >= -1, "a tag number or none", text);
    // The answer is not checked; the call is made so that a crash or a read past the buffer shows.
    static_cast<void>(find_endtag_number_at(mirror, dictionary, offset));
    // An empty word passes, since an empty string is found in any text.
    const std::string word = get_word_before(mirror, offset);
    require(text.find(word) != std::string::npos, "the word before the caret is in the text", text);
    // Here only 0 may mean that there is no end, so -1 would fail.
    const std::ptrdiff_t tag_end = find_tag_end(mirror, offset);
    require(tag_end == 0 || (tag_end >= 1 && static_cast<std::size_t>(tag_end) <= text.size() &&
                             text[static_cast<std::size_t>(tag_end) - 1] == '>'),
            "find_tag_end answers a >", text);
    // One past the last byte is allowed, as the position is 1-based and a last line may have no
    // line break.
    require(find_line_or_tag_end(mirror, offset) <= static_cast<std::ptrdiff_t>(text.size()) + 1, "a line end within the text",
            text);

    tag_attribute_lists lists;
    // The offset's parity picks the last argument, so both of its values get tried without taking
    // more input.
    parse_tag_attributes_at(lists, mirror, dictionary, offset, offset % 2 == 0);
    for (std::size_t a = 0; a < lists.tag_attr_names.size(); ++a) {
        // These positions are 0-based, unlike the 1-based answers above. A negative one would turn
        // huge in the cast and fail the size test, which also keeps substr from throwing; a
        // position equal to the size passes only with an empty name or value.
        const auto name_at = static_cast<std::size_t>(lists.tag_attr_name_positions[a]);
        const auto value_at = static_cast<std::size_t>(lists.tag_attr_value_positions[a]);
        require(name_at <= text.size() && text.substr(name_at, lists.tag_attr_names[a].size()) == lists.tag_attr_names[a],
                "an attribute's name stands where it is said to", text);
        require(value_at <= text.size() && text.substr(value_at, lists.tag_attr_values[a].size()) == lists.tag_attr_values[a],
                "an attribute's value stands where it is said to", text);
    }

    // Positions are 1-based and the two optional ones mark absence differently: 0 for sepos, -1
    // for epos. For "<b>x</b>" spos 1, sepos 3 and epos 5 would pass.
    for (const clshtnode& node : build_tag_node_list(ed, dictionary)) {
        require(node.spos >= 1 && static_cast<std::size_t>(node.spos) <= text.size() &&
                    text[static_cast<std::size_t>(node.spos) - 1] == '<',
                "a node starts at a <", text);
        require(node.sepos == 0 || (static_cast<std::size_t>(node.sepos) <= text.size() &&
                                    text[static_cast<std::size_t>(node.sepos) - 1] == '>'),
                "a start tag ends at a >", text);
        require(node.epos == -1 || (node.epos > node.spos && static_cast<std::size_t>(node.epos) <= text.size() &&
                                    text[static_cast<std::size_t>(node.epos) - 1] == '<'),
                "an end tag starts at a < after its start tag", text);
    }

    // The selection needs an offset inside the text, so -1 becomes 0 and anything past the end
    // becomes the size. The lower bound is applied before the cast, or -1 would turn huge and land
    // at the end.
    const std::size_t caret = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(offset, 0)), text.size());
    ed.set_selection({caret, 0});
    select_current_element(ed, dictionary);
    const text_range chosen = ed.selection();
    // The empty selection is tested first, since with an end of 0 the index of the last byte would
    // wrap around.
    require(chosen.length == 0 || (chosen.end() <= text.size() && text[chosen.start] == '<' && text[chosen.end() - 1] == '>'),
            "a selected element runs from a < to a >", text);

    // Each direction gets its own editor, so the second move starts from the original text and not
    // from the first one's result. The selection holds the clamped caret while the move is passed
    // the raw offset.
    for (auto move : {move_tag_left, move_tag_right}) {
        testing::exact_editor moved(text);
        moved.set_selection({caret, 0});
        move(moved, dictionary, offset);
        require(sorted(moved.text()) == sorted(text), "moving a tag only reorders the bytes", text);
        require(moved.selection().start <= moved.length(), "the caret stays in the text", text);
    }
    return 0;
}
