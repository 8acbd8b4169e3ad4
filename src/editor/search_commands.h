// The Edit menu's search commands, which drive the document tools' find dialog: Find and
// Replace open it, Find Next repeats the last search forward from the caret.
#pragma once

#include <functional>
#include <string>

#include "platform/prompts.h"
#include "shell/command_registry.h"

namespace dravik {

// What the search commands use of the find dialog. It stays loaded between uses (its Find and
// Cancel buttons only hide it); closing it by its close box unloads it and forgets the last search.
class find_query_dialog {
public:
    virtual ~find_query_dialog() = default;
    // Loads the dialog when it is not loaded, leaving it hidden.
    virtual void load() = 0;
    // Shows it modally and returns when it is hidden again.
    virtual void show_modal() = 0;
    // `SHOW_REPLACE`: whether replacing is wanted; the search hands it on to its results.
    virtual void set_show_replace(bool wanted) = 0;
    // `PREVIOUS_QUERY`: the text of the last search since the dialog was loaded, "" before one.
    virtual std::string previous_query() const = 0;
    // The controls: the scope option `opt_current` ("Current Document"), the direction list
    // `cmb_direction`, the search box `txt_findstr` and the check box `chk_findnext`
    // ("Get Transfered to First Match").
    virtual void select_current_document() = 0;
    virtual void set_direction(const std::string& direction) = 0;
    virtual void set_search_text(const std::string& text) = 0;
    virtual void set_go_to_first_match(bool ticked) = 0;
    // The Find button's action.
    virtual void find_next_Click() = 0;
};

// The find dialog, or null while the program has none; the commands then say it is not there yet.
using find_dialog_source = std::function<find_query_dialog*()>;

void mnufind_Click(find_query_dialog& dialog);
void mnueditreplace_click(find_query_dialog& dialog);
// Inert until a search was made: then the first match of the same text after the caret in the
// shown document.
void mnueditfindnext_Click(find_query_dialog& dialog);

// "mnufind_click", "mnueditreplace_click" and "mnueditfindnext_click".
void register_search_commands(command_registry& commands, find_dialog_source dialog, prompts& asker);

}  // namespace dravik
