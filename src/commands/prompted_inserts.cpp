/*
 * Wraps markup around the place of editing from a font choice or a typed answer. The face and size
 * come from the font choice kept in the services, the comment and the labels from prompts. Text
 * that goes into markup is converted for the place it lands in before the edit object receives it,
 * and a cancelled prompt yields no markup.
 */
#include "commands/prompted_inserts.h"

#include "editor/command_table.h"
#include "shared/attribute_escape.h"
#include "shared/comment_text.h"
#include "shared/element_content.h"

namespace dravik {

namespace {

constexpr const char* font_end = "</font>";

}  // namespace

void prompted_inserts::mnufont_click() {
    recordable_edit& edit = services_.edit;
    // Without a document there is nothing to insert into, so the menu lookup below is not made
    // either.
    if (!edit.has_document()) return;
    menu_bar_model& fonts = edit.documents().bars().SmartMenuXP2;
    // The choice is a number that leads to a menu item, whose caption is the face: font_list 3
    // looks up "mnufontlist_font3".
    const std::string key = "mnufontlist_font" + std::to_string(services_.font_choice.font_list);
    // The caption lands between double quotes in the tag, so a quote in it must be escaped or it
    // would end the attribute early.
    const std::string face = escape_attribute_value(fonts.at(fonts.position_of(key)).caption);
    edit.run("Insert Font", recordable_markup{"<font face=\"" + face + "\">", font_end});
}

void prompted_inserts::mnufontsize_click() {
    const std::string size = std::to_string(services_.font_choice.font_size);
    services_.edit.run("Font Size", recordable_markup{.opening = "<font size=\"" + size + "\">",
                                                      .closing = font_end,
                                                      .placement = {.colour = false, .remember = false},
                                                      .focus = false});
}

void prompted_inserts::mnucomment_Click() {
    recordable_edit& edit = services_.edit;
    if (!edit.has_document()) return;
    std::string& answer = edit.hand_over().last_inserted_text;
    // The answer comes back through a shared value that may still hold an earlier text. Emptying
    // it first makes a cancelled prompt look empty, instead of inserting the old text again.
    answer.clear();
    services_.comment_prompt();
    if (answer.empty()) return;
    edit.execute_menu_html_command({"Insert Comment", "<!-- " + comment_text(answer), " !-->"});
}

void prompted_inserts::insert_label(const std::string& caption, const std::string& prompt, bool fieldset) {
    services_.edit.run(caption, [&]() -> std::optional<recordable_markup> {
        const std::optional<std::string> label = services_.prompts.input_box(prompt, "Enter Label", "");
        // Only a missing answer stops the insert; an empty label that was confirmed still gives an
        // empty label element.
        if (!label) return std::nullopt;
        // A label holds the selection (the control it names); a fieldset's label stands before it.
        const std::string text = "<label>" + escape_element_content(*label);
        // For "Name" the fieldset form opens with "<fieldset><label>Name</label>" and closes with
        // "</fieldset>". The plain form opens with "<label>Name" and leaves the label open until
        // the closing part, so each tag is closed exactly once in both.
        return recordable_markup{.opening = fieldset ? "<fieldset>" + text + "</label>" : text,
                                 .closing = fieldset ? "</fieldset>" : "</label>",
                                 .placement = {.colour = false},
                                 .keep_selection = true,
                                 .caret_before_closing = false,
                                 .focus = false};
    });
}

void prompted_inserts::mnuformfieldset_click() {
    insert_label("Insert Fieldset", "Enter the Label for the Fieldset", true);
}

void prompted_inserts::mnuformlabel_click() { insert_label("Insert Label", "Enter the Label ", false); }

void prompted_inserts::register_in(command_registry& commands) {
    // The registered names are all lower case, also for mnucomment_Click, whose method name is
    // not.
    static constexpr command_row<prompted_inserts> rows[] = {
        {"mnufont_click", &prompted_inserts::mnufont_click},
        {"mnufontsize_click", &prompted_inserts::mnufontsize_click},
        {"mnucomment_click", &prompted_inserts::mnucomment_Click},
        {"mnuformfieldset_click", &prompted_inserts::mnuformfieldset_click},
        {"mnuformlabel_click", &prompted_inserts::mnuformlabel_click},
    };
    register_commands<prompted_inserts>(commands, *this, rows);
}

}  // namespace dravik
