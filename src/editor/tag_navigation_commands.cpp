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

void mnueditnexttag_click(editor& ed, const tag_dictionary& dictionary) {
    move_caret_to(ed, dictionary, find_next_tag);
}

void mnueditprevioustag_click(editor& ed, const tag_dictionary& dictionary) {
    move_caret_to(ed, dictionary, find_previous_tag);
}

void register_tag_navigation_commands(command_registry& commands, editor& ed, const tag_dictionary& dictionary) {
    commands.add("mnueditnexttag_click", [&ed, &dictionary] { mnueditnexttag_click(ed, dictionary); });
    commands.add("mnueditprevioustag_click", [&ed, &dictionary] { mnueditprevioustag_click(ed, dictionary); });
}

}  // namespace dravik
