// The one way the editing commands change the shown document: macro snapshot, the markup in place
// of the selection or at a point of the command's own, the colouring of exactly that range, the
// macro step and one undo record, then the caret and the focus.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editor/open_documents.h"
#include "shared/hand_over_values.h"
#include "shell/menu_html_command.h"

namespace dravik {

// Where markup goes and what goes with it.
struct markup_placement {
    // Nothing: in place of the selection. An offset: there, the selection dropped and its text
    // left where it stands.
    std::optional<std::size_t> at;
    bool colour = true;    // colour exactly the inserted range
    bool remember = true;  // store the markup as `last_inserted_text`
    // For text put into the head while the user works in the body: the selection stays where the
    // user left it, moved on by the markup's length when it lies at or behind `at`.
    bool keep_caret = false;
};

// What the insertion step did: where the markup starts and the text it replaced.
struct placed_markup {
    std::size_t start = 0;
    std::string replaced;
    std::string inserted;  // the markup with the page's line ends
};

// The insertion step alone, for dialogs that put their markup in themselves: the markup's line
// ends become the page's own (a box's lone LF included); the caret ends after the markup unless
// the placement keeps it. No snapshot, no record.
placed_markup insert_markup(open_documents& documents, hand_over_values& hand_over, std::string_view markup,
                            const markup_placement& placement = {});

// A recordable command's text: opening, the selection's text (when kept) and closing.
struct recordable_markup {
    std::string opening;
    std::string closing;
    markup_placement placement;
    bool keep_selection = true;         // false: the selected text gives way to the markup
    bool caret_before_closing = true;   // else the caret stays after the whole markup
    bool focus = true;                  // give the editor the keyboard focus afterwards
};

struct recordable_services {
    open_documents& documents;
    hand_over_values& hand_over;
    std::function<void()> focus_editor;
};

class recordable_edit {
public:
    explicit recordable_edit(recordable_services services) : services_(std::move(services)) {}

    // Whether a document is shown: without one every command here does nothing at all.
    bool has_document() { return services_.documents.shown_document() != nullptr; }

    // The whole transaction under `caption`. `ask` runs after the snapshot; when it answers
    // nothing (a cancelled prompt) the macro still gets its step, and no record is pushed.
    void run(const std::string& caption, const std::function<std::optional<recordable_markup>()>& ask);
    void run(const std::string& caption, const recordable_markup& markup);

    // Opening, selection and closing in place of the selection; the caret before the closing text.
    void execute_menu_html_command(const html_wrap& wrap);
    // Opening and closing right after the first "</head>" (any case), else after "<html>" (this
    // case only), else at the caret; the selection's text stays where it is.
    void execute_menu_htmlframe_command(const html_wrap& wrap);

    open_documents& documents() { return services_.documents; }
    hand_over_values& hand_over() { return services_.hand_over; }
    editor& shown() { return services_.documents.text_editor(); }

private:
    recordable_services services_;
};

}  // namespace dravik
