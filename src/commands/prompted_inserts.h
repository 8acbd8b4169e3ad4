// The commands that take part of their markup from elsewhere: the font lists and sizes of the
// Format menu, and the comment, fieldset and label that the user is asked for.
#pragma once

#include <functional>

#include "commands/recordable_edit.h"
#include "platform/prompts.h"
#include "shell/command_registry.h"
#include "shell/menu_dispatch.h"

namespace dravik {

struct prompted_insert_services {
    recordable_edit& edit;
    const menu_font_choice& font_choice;
    dravik::prompts& prompts;
    // The comment prompt: `last_inserted_text` holds the typed text after OK, "" after Cancel,
    // and is left alone by the close box.
    std::function<void()> comment_prompt;
};

class prompted_inserts {
public:
    explicit prompted_inserts(prompted_insert_services services) : services_(std::move(services)) {}

    // The font list of the clicked Format > Font item as the face of a font element.
    void mnufont_click();
    // The clicked size of Format > Font Size; uncoloured, and `last_inserted_text` kept.
    void mnufontsize_click();
    // Nothing is inserted or recorded when the prompt answers nothing.
    void mnucomment_Click();
    // Cancel inserts nothing; the macro still gets its step.
    void mnuformfieldset_click();
    void mnuformlabel_click();

    void register_in(command_registry& commands);

private:
    // Asks for a label through the input box, then wraps it (and the selection, for a fieldset).
    void insert_label(const std::string& caption, const std::string& prompt, bool fieldset);

    prompted_insert_services services_;
};

}  // namespace dravik
