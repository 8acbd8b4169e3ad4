// The main window's macro commands, reached by name only: record, stop, play, save the macro to a
// file and open one, with the Macro Editor they show; and the recorder wired to the editor.
#pragma once

#include <QPointer>

#include <functional>

#include "editor/editbox_hooks.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/common_file_dialog.h"
#include "shared/ui/customize_form.h"
#include "shell/command_registry.h"
#include "templates/macro_recorder.h"
#include "templates/ui/macro_editor_window.h"

class QWidget;

namespace dravik {

struct macro_services {
    QWidget* main_window;  // brought forward by the commands, owner of the Macro Editor
    QWidget* editbox;      // the code editor, which replayed keys are typed into
    open_documents& documents;
    editbox_hooks& keys;
    common_file_dialog& editdialog;
    dravik::prompts& prompts;
    std::function<dialog_look()> look;
};

class macro_commands {
public:
    // Registers the five commands and points the documents' and the key handling's macro hooks
    // at the recorder.
    macro_commands(macro_services services, command_registry& commands);
    macro_commands(const macro_commands&) = delete;
    macro_commands& operator=(const macro_commands&) = delete;

    macro_recorder& recorder() { return recorder_; }
    // The Macro Editor while it is open.
    frmeditmacro* macro_editor() const { return frmeditmacro_; }

    void mnucomrecord_Click();
    void mnucomstop_Click();
    void mnucomplay_Click();
    void mnucomsaveas_Click();
    void mnucomopen_Click();

private:
    void bring_main_window_forward();
    frmeditmacro& show_macro_editor();
    // The macro file dialog as both commands set it up; title and file name stay as last used.
    void prepare_editdialog();
    void play_from_macro_editor();

    macro_services services_;
    macro_recorder recorder_;
    macro_keyboard keyboard_;
    QPointer<frmeditmacro> frmeditmacro_;
};

}  // namespace dravik
