// Completion and automatic closing of tags in the code editor: the completion list and its
// explanation box over the editor, the completion state, the routines that fill and place the
// list, its keys, the acceptance of an item, and the end tag written when a start tag is closed.
// The editor's key handling calls these routines; they report nothing and never throw for bad
// markup.
#pragma once

#include <QObject>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assist/completion_acceptance.h"
#include "assist/completion_state.h"
#include "editor/editor_switches.h"
#include "editor/merged_edit.h"
#include "shared/attribute_classes.h"
#include "shared/attribute_parsing.h"
#include "shared/common_file_dialog.h"
#include "shared/tag_recognition.h"
#include "shell/editor_preferences.h"
#include "shell/ui/picture_lookup.h"

class QWidget;

namespace dravik {

class code_editor;
class completion_list;
class explanation_box;

struct completion_services {
    const tag_dictionary& dictionary;
    attribute_classes& classes;
    // The shared results of the last tag parse and of the last tag lookup at the caret.
    tag_attribute_lists& attribute_lists;
    completion_values& completion;
    // The main window's file dialog, for the browse entries.
    common_file_dialog& editdialog;
    // The pictures of the items, by key ("AUTOC_TAG" ...).
    picture_lookup icons;
    // Shows the colour chooser; the chosen colour code, "" when it was cancelled.
    std::function<std::string()> choose_color;
    // The shown document's file, which the addresses of chosen files are made relative to.
    std::function<std::string()> document_filename;
    // Puts one step on the shown document's undo stack.
    std::function<void(const merged_edit& step, const std::string& caption)> push_undo_record;
};

class code_completion : public QObject {
    Q_OBJECT
public:
    // The list and the box become children of `surface`, which holds the editor; they are placed
    // over it in its coordinates. `switches` are shared with the editor's key handling: the list
    // reads and sets `autocomplete_mode`, `caret_tag_index` and `skip_next_editor_keyup`.
    code_completion(code_editor& editbox, QWidget& surface, completion_services services, editor_switches& switches);
    ~code_completion() override;

    completion_list& autoclv() const { return *list_; }
    explanation_box& lbltagexp() const { return *box_; }

    // `autocomplete_mode`, shared with the editor's key handling.
    int autocomplete_mode() const { return switches_.autocomplete_mode; }
    void set_autocomplete_mode(int mode) { switches_.autocomplete_mode = mode; }

    bool list_visible() const;
    // Hides the list and the explanation box.
    void hide_list_and_explanation();
    // Shows the list in front of the editor where it was last placed.
    void show_list();
    // Empties the list and the explanation text.
    void clear_list();
    // The list's colours follow the editor preferences.
    void set_colours(const editor_colours& colours);

    // Moves the list under the caret without showing it: its top 500 twips below the caret's top,
    // 2415 × 1980 twips; where that would reach past the surface it stands above the caret line,
    // or further left.
    void place_at_caret();

    // The list fillings. Each empties the list and the explanation text first.
    void autoc_show_tags();
    void autoc_show_attributes(std::ptrdiff_t position);
    // The attribute list of tag `tag` where the list was last placed (state 2); shown also when
    // empty. The key handling's path after a space.
    void autoc_list_attributes(int tag);
    void autoc_show_values(std::ptrdiff_t position, int tag, const std::string& attribute_name);
    void autoc_show_values_at_caret();
    // Ctrl+Space: the list that the caret's position offers.
    void autoc_complete_at_caret();
    // Adds one item: with the source "tags" the tag name `text`, with the source "" the attribute
    // in slot `slot` of tag `tag`; any other source adds nothing.
    void autoc_add_item(const std::string& text, const std::string& source, int tag, int slot);

    // Puts `items` into the list, selecting the first, and empties the explanation text; the
    // list's visibility stays as it is. The member lists after a "." come in this way.
    void fill(std::vector<completion_item> items);

    // Gives the list the keyboard focus, selecting its first item when none is selected.
    void focus_list();

    // The list's own key events.
    void autoclv_KeyDown(int key_code, int shift);
    // True when the character was taken (Enter or space: the acceptance).
    bool autoclv_KeyPress(int character);
    void autoclv_KeyUp(int key_code, int shift);

    // Selects the first item that matches the word typed before caret offset `caret` and refreshes
    // the explanation box; answers where the word starts.
    std::size_t autocomplete_select_matching_item(std::size_t caret);

    // The tag the name before the caret names, no_tag for none.
    int get_tag_index_before_caret() const;
    // A ">" typed at the caret: writes it with the end tag of the start tag it closes, in that
    // tag's style, and hides the list; false when it wrote nothing.
    bool auto_close_tag();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Notes the word the caret stands in as the one the list was opened for.
    void note_followed_word();
    // False once the caret has left the word the list was opened for.
    bool caret_in_followed_word() const;
    // Hides the list when the caret has left its word.
    void close_if_caret_left_word();
    // The acceptance of the selected item.
    void accept_selected_item();
    // The value a value item stands for: the item, or what its chooser gives; "" when cancelled.
    std::optional<std::string> value_of(const std::string& item);
    void apply(const completion_edit& edit, const std::string& item);
    void refresh_explanation();
    void give_editor_the_focus();
    std::size_t caret() const;

    code_editor& editbox_;
    QWidget& surface_;
    completion_services services_;
    editor_switches& switches_;
    completion_list* list_;
    explanation_box* box_;
    std::vector<completion_item> items_;  // what the list shows, row by row
    // The tag whose attributes the list shows, for their explanations.
    int listed_tag_ = no_tag;
    // The word the shown list was opened for: where it starts, read as the list of that state
    // reads words. A list opened during a key is noted when the key's edits are done.
    std::optional<std::size_t> followed_start_;
    int followed_mode_ = completion_modes::tag_names;
    bool in_key_ = false;
    bool word_pending_ = false;
};

}  // namespace dravik
