/*
 * Moves the tag at the caret past its neighbour on the shown page. Both commands share move_tag
 * and differ in the mover function and the caption that their table row supplies.
 */
#include "commands/tag_move_commands.h"

#include <string>

#include "editor/undo_commands.h"
#include "shared/tag_moving.h"

namespace dravik {

namespace {

using tag_mover = void (*)(editor&, const tag_dictionary&, std::ptrdiff_t);

void move_tag(open_documents& documents, const tag_dictionary& dictionary, tag_mover move, const char* caption) {
    if (!documents.shown_document()) return;
    editor& shown = documents.text_editor();
    // The record is built from the whole text before and after, so it holds exactly what moved.
    const std::string before(shown.text());
    // Only the start of the selection picks the tag; its length plays no part.
    move(shown, dictionary, static_cast<std::ptrdiff_t>(shown.selection().start));
    documents.hooks().colorize_visible();
    push_change_since(documents, before, caption);
}

}  // namespace

void register_tag_move_commands(command_registry& commands, open_documents& documents,
                                const tag_dictionary& dictionary) {
    static constexpr struct {
        const char* name;
        tag_mover move;
        const char* caption;
    } rows[] = {
        {"mnumoveright_click", move_tag_right, "Move Tag Right"},
        {"mnumoveleft_click", move_tag_left, "Move Tag Left"},
    };
    // The row is copied into the command, but the documents and the dictionary are held by
    // reference and must outlive the registry's use of them.
    for (const auto& row : rows)
        commands.add(row.name, [&documents, &dictionary, row] { move_tag(documents, dictionary, row.move, row.caption); });
}

}  // namespace dravik
