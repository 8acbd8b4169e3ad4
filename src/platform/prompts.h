// Every message box, input box, file or folder picker and colour dialog goes through this
// interface: the real one shows Qt dialogs, tests install a scripted one.
#pragma once

#include <optional>
#include <string>

#include "platform/colour_value.h"
#include "platform/product.h"

namespace dravik {

// The program's title, which every message box carries.
inline constexpr const char* program_title = product_name;

enum class message_icon { none, information, warning, error, question };
// yes_all_no_cancel: a question asked about each of several items, where "Yes to All" answers it
// for the rest too. Enter answers Yes (Ok), but in the forms ending in _default_no or
// _default_cancel: every question whose Yes replaces, deletes or reloads something of the user's
// takes one of those, so two quick Enters never lose a page. A letter typed alone answers no box:
// a question may pop up while the user types; Alt with the button's letter does. On the forms with
// a safe answer no key of typing (letters, arrows, Tab) answers or leaves the safe answer, and
// Space presses only that.
enum class message_buttons {
    ok,
    ok_cancel,
    yes_no,
    yes_no_cancel,
    yes_all_no_cancel,
    yes_no_default_no,
    yes_no_cancel_default_cancel,
    yes_all_no_cancel_default_no,
};
enum class message_answer { ok, cancel, yes, no, yes_to_all };

struct file_dialog_request {
    std::string title;
    // Filter in the system's form: pairs of description and patterns joined by "|",
    // e.g. "HTML files (*.htm;*.html)|*.htm;*.html|All files|*.*".
    std::string filter;
    std::string folder;     // initial folder ("" = current)
    std::string file_name;  // initial file name
    int filter_index = 0;   // the pair shown first, counted from 1; 0 also means the first
    // Several files may be chosen in an open dialog: one chosen file answers its path, several
    // answer their folder and then their names, each part after a NUL character.
    bool multiple = false;
};

class prompts {
public:
    virtual ~prompts() = default;
    virtual message_answer message_box(const std::string& text, message_buttons buttons,
                                       message_icon icon, const std::string& title = program_title) = 0;
    // The typed text, or nothing on Cancel.
    virtual std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                                 const std::string& default_text) = 0;
    // The chosen path, or nothing on Cancel.
    virtual std::optional<std::string> open_file(const file_dialog_request& request) = 0;
    virtual std::optional<std::string> save_file(const file_dialog_request& request) = 0;
    // The chosen folder ending with "/", or nothing on Cancel.
    virtual std::optional<std::string> pick_folder(const std::string& title, const std::string& folder) = 0;
    virtual std::optional<colour_value> pick_colour(colour_value initial) = 0;

    // The common case: an OK box.
    void show(const std::string& text, message_icon icon = message_icon::warning) {
        message_box(text, message_buttons::ok, icon);
    }
};

}  // namespace dravik
