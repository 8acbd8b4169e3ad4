// The editor preferences the program applies: five background colours read from
// configuration/pref.xml. The editor, gutter, completion list and main window apply them when they
// are built and again on every change.
#pragma once

#include <QObject>

#include <string>

#include "platform/colour_value.h"
#include "shell/load_report.h"

namespace dravik {

struct editor_colours {
    colour_value editbox_back = 16777215;                   // EDITBOX_BACKCOLOR: the code editor
    colour_value editform_back = 16375236;                  // EDITFORM_BACKCOLOR: main window and dialogs
    colour_value gutter_back = 16248552;                    // EDITBOX_GUTTER_BACKCOLOR: line-number gutter
    colour_value autocomplete_back = 16777215;              // EDITBOX_AUTOCOMPLETE_BACKCOLOR: completion list
    colour_value autocomplete_explanation_back = 14811135;  // EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR

    bool operator==(const editor_colours&) const = default;
};

class editor_preferences : public QObject {
    Q_OBJECT
public:
    const editor_colours& colours() const { return colours_; }
    // The background of the dialog look: the main window's colour.
    colour_value dialog_back_color() const { return colours_.editform_back; }
    // Takes the new colours and tells every watcher, also when nothing changed, so a reload
    // repaints what a watcher may have painted over.
    void set_colours(const editor_colours& colours);

signals:
    void colours_changed();

private:
    editor_colours colours_;
};

// Reads the five colours from the attributes of the first EDITOR_PREF element of `path`. A missing
// or malformed file, or a missing element, changes nothing; a missing attribute or one that is no
// colour number keeps that colour. Either is reported.
load_report load_editor_preferences(const std::string& path, editor_preferences& preferences);

}  // namespace dravik
