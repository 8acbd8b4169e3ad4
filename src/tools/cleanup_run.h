// One run of the clean-up: the ticked operations in their fixed order on one copy of the page,
// and the result put into the editor as one edit that one Undo takes back.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "editor/open_documents.h"
#include "tools/cleanup_removals.h"
#include "tools/cleanup_tag_table.h"
#include "tools/cleanup_watch.h"

namespace dravik {

// What the clean-up window's boxes say.
struct cleanup_choices {
    bool remove_empty_containers = false;
    bool remove_comments = false;
    bool remove_listed_tags = false;
    std::string tag_list;
    bool convert_tag_names = false;
    std::string tag_names_case = "UPPERCASE";
    bool convert_attributes = false;
    std::string attributes_case = "UPPERCASE";
    bool quote_with_apostrophes = false;
    bool quote_with_double_quotes = false;
};

// What a run made of the page and how it leaves the editor.
struct cleanup_result {
    std::string text;
    // A removal wrote the text back whole, so it stands uncoloured (also when nothing matched).
    bool rewritten = false;
    // The comment removal was the last removal to run: it coloured the lines in view again.
    bool visible_lines_coloured = false;
    // Where the last conversion or quoting left the caret; none when none replaced anything.
    std::optional<std::size_t> caret;
};

// Runs the ticked operations on `text`: removals of empty
// containers, comments and the listed tags, conversions of tag names and attribute names, quoting
// with apostrophes, then with double quotes. `tags` must be `choices.tag_list` compiled and valid.
// Nothing when `watch` was cancelled.
std::optional<cleanup_result> run_cleanup(std::string_view text, const cleanup_choices& choices, const tag_list& tags,
                                          const cleanup_tag_table& table, cleanup_watch* watch = nullptr);

// How many passes over the page a run of `choices` makes: its watch counts that many times the
// page's bytes.
std::size_t cleanup_passes(const cleanup_choices& choices, const tag_list& tags);

// Puts the result into the shown document as one edit, the document marked modified when its text
// changed, the colours and the caret as the run leaves them; the command that showed the window
// records the undo step and the macro step around it. A rewrite runs the editor's change handling
// once; conversions alone run with `suppress_editor_events` on. Nothing happens without a
// shown document.
void write_cleanup(open_documents& documents, const cleanup_result& result, bool& suppress_editor_events);

}  // namespace dravik
