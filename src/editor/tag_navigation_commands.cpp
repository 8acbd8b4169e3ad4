#include "editor/tag_navigation_commands.h"

#include "shared/tag_navigation.h"

namespace dravik {

namespace {

using tag_finder = std::ptrdiff_t (*)(const editor&, const tag_dictionary&, std::ptrdiff_t);

void move_caret_to(editor& ed, const tag_dictionary& dictionary, tag_finder find) {
    const std::ptrdiff_t found = find(ed, dictionary, static_cast<std::ptrdiff_t>(ed.selection().start));
    if (found == no_position) return;
    ed.set_selection({static_cast<std::size_t>(found), 0});
}

}  // namespace

void register_tag_navigation_commands(command_registry& commands, open_documents& documents,
                                      const tag_dictionary& dictionary) {
    static constexpr std::pair<const char*, tag_finder> finders[] = {
        {"mnueditnexttag_click", find_next_tag},
        {"mnueditprevioustag_click", find_previous_tag},
        {"mnustart_click", find_matching_start_tag},
        {"mnuend_click", find_matching_end_tag},
    };
    // The finder is captured by an initialiser: a structured binding cannot be captured before
    // clang 16, which the fuzz build uses.
    for (const auto& finder : finders)
        commands.add(finder.first, [&documents, &dictionary, find = finder.second] {
            if (documents.shown_document()) move_caret_to(documents.text_editor(), dictionary, find);
        });
    commands.add("mnuselecttag_click", [&documents, &dictionary] {
        if (documents.shown_document()) select_current_element(documents.text_editor(), dictionary);
    });
}

}  // namespace dravik
