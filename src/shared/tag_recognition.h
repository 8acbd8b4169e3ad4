// Which tag is open at a position, which word is being typed, and where a tag or line ends:
// the questions the key handling, completion, colouring and the tag parsers ask of the markup.
// Caret offsets are 0-based gaps (offset O lies just after byte O - 1); positions are 1-based
// byte numbers. Every scan stays inside the bytes the mirror holds, whatever the caller passes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "shared/editor_text_mirror.h"
#include "shared/tag_dictionary.h"
#include "shared/tag_name_index.h"

namespace dravik {

// What the completion context keeps between calls. find_tag_number_at sets both (to no_tag and
// -1) when it cannot read the mirror at the offset, and never touches them otherwise.
struct completion_values {
    int completion_tag_number = 0;
    int completion_context_position = 0;
};

// What a tag name that runs to the end of the text is. Completion reads the end of the text as
// the end of the name, so typing a new page at its end gets its lists; other recognition takes
// such a tag as unfinished.
enum class name_at_text_end { ends_the_name, no_tag };

// The number of the start tag open at caret offset `offset`: the last "<" before the offset with
// no ">" after it, its name ending at CR, LF, space, "=" or ">" (read past the offset if the
// caret is inside it) or as `at_end` says at the end of the text. no_tag when there is none. An
// offset outside the text or an empty text, and with name_at_text_end::no_tag a name that runs to
// the end of the text, answer no_tag and set `completion` to no_tag and -1.
int find_tag_number_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                       completion_values& completion, std::ptrdiff_t offset,
                       name_at_text_end at_end = name_at_text_end::ends_the_name);

// The same with the offset of the tag's "<" (npos with no_tag).
struct open_start_tag {
    int number = no_tag;
    std::size_t start = std::string_view::npos;
};
open_start_tag find_open_start_tag(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                   completion_values& completion, std::ptrdiff_t offset,
                                   name_at_text_end at_end = name_at_text_end::ends_the_name);

// The number of the end tag open at caret offset `offset` ("</table" before the caret gives
// table's number); no_tag otherwise, also inside a start tag and at any offset outside the text.
int find_endtag_number_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                          std::ptrdiff_t offset);

// The number of the start tag open at 1-based `position` of `text`; here the name ends only at
// space, ">", CR or LF. A name cut off by the end of the text is looked up as far as it goes.
int find_tag_number_in_text(const tag_dictionary& dictionary, std::string_view text,
                            std::ptrdiff_t position);
// The same through an index of the dictionary's names, for a pass over every tag of a page.
int find_tag_number_in_text(const tag_name_index& index, std::string_view text, std::ptrdiff_t position);

// The word being typed before caret offset `offset`: the text after the nearest space, "<", ">",
// CR, LF or tab; while an attribute value is typed after "=", the attribute name before it.
std::string get_word_before(const editor_text_mirror& mirror, std::ptrdiff_t offset);

// The 1-based position of the first ">" at or after 1-based `position`; 0 when there is none.
std::ptrdiff_t find_tag_end(const editor_text_mirror& mirror, std::ptrdiff_t position);

// The offset just past the first CR or ">" at or after the byte before caret offset `offset`;
// the text's length when there is none.
std::ptrdiff_t find_line_or_tag_end(const editor_text_mirror& mirror, std::ptrdiff_t offset);

// Brackets inside quoted values count as markup everywhere in the editor: no position is ever
// taken to be inside quotes.
template <typename position_type>
constexpr bool is_position_in_quotes(position_type /*position*/) {
    return false;
}

}  // namespace dravik
