// Every dialog and tool window of the editor, shown by its system name: the folders that build a
// window register a factory for it here, and commands (of any folder) show it by name, modal or
// modeless, with or without waiting for it to close. A name nobody registered answers as
// cancelled after telling the user that the dialog is not available yet.
//
// Registering a window (in the folder that builds it, from its ui wiring):
//
//     dialogs.register_dialog("tableins", [&services](QWidget* owner, const dialog_parameters& set) -> QWidget* {
//         auto* wizard = new tableins(services, owner);   // its load step runs here
//         for (const dialog_parameter& p : set)           // in the caller's order
//             if (p.name == "FORM_MODE") wizard->set_form_mode(std::stoi(p.value));
//         return wizard;                                  // not shown yet; null: it could not open
//     });
//
// The factory makes a fresh window at each showing; the window closes by hiding itself (accept(),
// reject(), close() or hide()) and is deleted afterwards, so keep what must outlive a showing in
// the factory's captured state. A modeless window may clear `wait_for_dialog()` as it closes.
//
// Showing one (`caption` is what the "not available yet" answer names):
//
//     dialog_outcome outcome = dialogs.show("linkins", "Insert Link", dialog_showing::modal,
//                                           {{"FORM_MODE", "2"}, {"caption", "Insert Flash"}});
//     if (outcome == dialog_outcome::closed) ... read the hand-over values ...
//
// Other folders reach the interface through whoever owns it (the main window's `dialogs()`).
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prompts.h"

namespace dravik {

// One parameter property set on a dialog before it shows: "FORM_MODE", "caption",
// "cmb_img_file", "tvobj" (a node number) with "tvobj_Click", "page" (an options page name).
struct dialog_parameter {
    std::string name;
    std::string value;
    bool operator==(const dialog_parameter&) const = default;
};
using dialog_parameters = std::vector<dialog_parameter>;

// Makes the window under `owner`, runs its load step and sets `parameters` in their order.
using dialog_factory = std::function<QWidget*(QWidget* owner, const dialog_parameters& parameters)>;
// Runs a wizard of several windows, which it shows and closes one after another itself, to its end.
using dialog_run = std::function<void(QWidget* owner, const dialog_parameters& parameters)>;

enum class dialog_showing {
    modal,             // blocks the other windows; show() returns once it has closed
    modeless,          // show() returns at once
    wait_while_shown,  // modeless; show() returns once it has closed
    wait_for_flag,     // modeless with `wait_for_dialog()` set; show() returns once the flag is
                       // cleared or the window has closed
};

enum class dialog_outcome {
    closed,           // shown and closed again (a waiting or modal showing), or it could not open
    shown,            // a modeless showing, still open
    brought_forward,  // it was open already: it only came to the front
    not_available,    // nobody registered it: the user was told, and it counts as cancelled
};

// The flag a command sets before it waits on a modeless dialog that clears it as it closes.
class dialog_wait_flag : public QObject {
    Q_OBJECT
public:
    bool is_set() const { return set_; }
    void set() { set_ = true; }
    void clear();

signals:
    void cleared();

private:
    bool set_ = false;
};

class dialog_interface : public QObject {
    Q_OBJECT
public:
    // Windows open in front of `owner`; the "not available yet" answer goes through `asker`.
    dialog_interface(QWidget* owner, prompts& asker);

    // A name is matched without regard to letter case; registering one twice is an error.
    void register_dialog(std::string_view name, dialog_factory factory);
    // A wizard is run in place of a window: show() returns once it has ended, as after a modal window.
    void register_run(std::string_view name, dialog_run run);
    bool is_registered(std::string_view name) const;

    dialog_outcome show(std::string_view name, std::string_view caption, dialog_showing showing,
                        const dialog_parameters& parameters = {});

    // The window of that name while it is open, else null.
    QWidget* open_window(std::string_view name) const;
    dialog_wait_flag& wait_for_dialog() { return wait_for_dialog_; }

signals:
    // A window of that (lower-case) name has closed.
    void closed(const QString& name);

private:
    void watch(const std::string& name, QWidget* window);
    // Handles events until the window has closed or gone, `flag` (when given) is cleared, or
    // the program quits.
    void wait_until_closed(const std::string& name, QWidget* window, const dialog_wait_flag* flag);

    QWidget* owner_;
    prompts& asker_;
    std::map<std::string, dialog_factory, std::less<>> factories_;  // by lower-case name
    std::map<std::string, dialog_run, std::less<>> runs_;  // by lower-case name
    std::map<std::string, QPointer<QWidget>, std::less<>> open_;
    dialog_wait_flag wait_for_dialog_;
};

}  // namespace dravik
