/*
 * Connects the macro recorder to the editor, the document and key hooks, the menu commands and the
 * macro window. While recording is on, the hooks feed the recorder; playing sends its steps back
 * through keyboard_, and saving and opening turn them into file text and back. The recorder's
 * steps are the shared state, and the macro window has to be told to list them again after they
 * change.
 */
#include "templates/ui/macro_commands.h"

#include <QWidget>

#include "platform/ui/key_sender.h"
#include "shared/file_replace.h"
#include "shared/text_files.h"
#include "templates/macro_file.h"

namespace dravik {

macro_commands::macro_commands(macro_services services, command_registry& commands)
    : services_(std::move(services)), recorder_(services_.documents) {
    // The main window is activated before the edit box takes the focus, because a widget in an
    // inactive window receives no keys.
    keyboard_.focus_editor = [this] {
        bring_main_window_forward();
        services_.editbox->setFocus();
    };
    keyboard_.send_key = [this](char32_t code) { send_key(code, *services_.editbox); };

    // The hooks and commands hold `this`, so the object must stay alive and in place while they
    // can be called. They read the recording flag at each call, so a stop takes effect at once.
    document_hooks& document_events = services_.documents.hooks();
    document_events.macro_recording = [this] { return recorder_.macro_recording; };
    document_events.take_macro_snapshot = [this](const std::string& caption) { recorder_.begin_macro_step(caption); };
    document_events.record_macro_step = [this] { recorder_.record_macro_step(); };
    services_.keys.macro_recording = [this] { return recorder_.macro_recording; };
    services_.keys.record_macro_keypress = [this](const std::string& typed) { recorder_.record_macro_keypress(typed); };

    commands.add("mnucomrecord_click", [this] { mnucomrecord_Click(); });
    commands.add("mnucomstop_click", [this] { mnucomstop_Click(); });
    commands.add("mnucomplay_click", [this] { mnucomplay_Click(); });
    commands.add("mnucomsaveas_click", [this] { mnucomsaveas_Click(); });
    commands.add("mnucomopen_click", [this] { mnucomopen_Click(); });
}

// Starting a recording discards the steps held so far; nothing is appended to an earlier macro.
void macro_commands::mnucomrecord_Click() {
    recorder_.clear_macro();
    recorder_.macro_recording = true;
    bring_main_window_forward();
}

void macro_commands::mnucomstop_Click() {
    bring_main_window_forward();
    recorder_.macro_recording = false;
    show_macro_editor().list_steps();
}

// A failed step passes to whoever runs the command, which tells the user.
void macro_commands::mnucomplay_Click() {
    recorder_.play_macro(keyboard_);
    bring_main_window_forward();
}

void macro_commands::mnucomsaveas_Click() {
    prepare_editdialog();
    if (!services_.editdialog.show_save()) return;  // a cancel is no failure
    if (!write_file_replacing(services_.editdialog.file_name, macro_file_text(recorder_)).ok)
        services_.prompts.message_box("ERROR", message_buttons::ok, message_icon::none);
}

void macro_commands::mnucomopen_Click() {
    prepare_editdialog();
    // A cancel returns before clear_macro, so the macro in memory survives it.
    if (!services_.editdialog.show_open()) return;
    frmeditmacro& window = show_macro_editor();
    recorder_.clear_macro();
    const file_read_result file = read_whole_file(services_.editdialog.file_name);
    if (file.ok) recorder_.steps() = read_macro_file_text(file.bytes);
    // The list is refreshed even when the read failed, so the window shows the emptied macro and
    // not the former steps.
    window.list_steps();
}

void macro_commands::bring_main_window_forward() {
    QWidget& window = *services_.main_window;
    window.show();
    window.raise();
    window.activateWindow();
    // An owned window stays above its owner, also where no window manager keeps it there.
    if (frmeditmacro_) frmeditmacro_->raise();
}

// The window is made at first use and kept. This only shows it, so callers whose steps have
// changed call list_steps themselves.
frmeditmacro& macro_commands::show_macro_editor() {
    if (!frmeditmacro_)
        frmeditmacro_ = new frmeditmacro(recorder_, [this] { play_from_macro_editor(); }, services_.look(),
                                         services_.main_window);
    frmeditmacro_->show();
    return *frmeditmacro_;
}

// Saving and opening share one dialog object, so both set the filter before showing it.
void macro_commands::prepare_editdialog() {
    services_.editdialog.filter = "Dravik Excellent Velmora Macro Files (*.dvkm)|*.dvkm";
    services_.editdialog.filter_index = 1;
}

// The macro window calls this directly, not through a registered command, so a failed step is
// caught and shown here: an exception must not escape into Qt's event handling.
void macro_commands::play_from_macro_editor() {
    try {
        recorder_.play_macro(keyboard_);
    } catch (const std::exception& error) {
        services_.prompts.show(error.what());
    }
}

}  // namespace dravik
