// An options dialog over a copy of the program folder, with scripted prompts and counted reloads.
#pragma once

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

#include <memory>
#include <string>

#include "options/ui/frm_options.h"
#include "platform/scripted_prompts.h"
#include "platform/settings_store.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik::testing {

// Gives each test an options dialog already open over its own program folder and settings, and
// counts the reloads the dialog asks for. The dialog is built by open in its member initialiser,
// so it must stay below every member that open uses.
struct options_dialog_fixture : ::testing::Test {
    testing::program_folder_copy program;
    scripted_prompts prompts;
    testing::temp_folder settings_folder;
    settings_store settings{settings_folder.file("dravik.ini")};
    int preferences_applied = 0;
    int styles_read = 0;
    int custom_tag_menus_built = 0;
    int shortcuts_applied = 0;
    int browser_menus_loaded = 0;
    std::unique_ptr<frm_options> dialog = open();

    // Leaves the dialog member alone, so a test can open another over the same folder, settings
    // and counters. The callbacks go in by position, in another order than the counters are
    // declared.
    std::unique_ptr<frm_options> open() {
        return std::make_unique<frm_options>(
            nullptr, program.folder(), prompts, settings, dialog_look{},
            options_reloads{[this] { ++custom_tag_menus_built; }, [this] { ++styles_read; },
                            [this] { ++shortcuts_applied; }, [this] { ++preferences_applied; },
                            [this] { ++browser_menus_loaded; }});
    }
    // No separator is added between folder and name.
    std::string path(const char* name) const { return program.folder() + name; }
    std::string bytes(const char* name) const { return read_file_bytes(path(name)); }

    template <typename Control>
    Control& control(const char* name) const {
        return child<Control>(*dialog, name);
    }
    void press(const char* name) { control<QPushButton>(name).click(); }
    void choose_group(const char* group) {
        QListWidget& list = control<QListWidget>("lstcolhtags");
        choose_line(list, QString::fromUtf8(group));
        // Choosing a line from code does not make Qt send itemClicked, so it is sent here as a
        // mouse click would.
        emit list.itemClicked(list.currentItem());
    }
    // The colour of the preview's text at the first place `text` occurs.
    QColor preview_colour_of(const QString& text) const {
        QTextEdit& preview = control<QTextEdit>("txtcolpreview");
        QTextCursor at = preview.document()->find(text);
        if (at.isNull()) return {};
        // A cursor's charFormat is that of the character before it: for a match starting at 10,
        // position 11 reads character 10, while position 10 would read the one before the match.
        at.setPosition(at.selectionStart() + 1);
        const QTextCharFormat format = at.charFormat();
        // Without a colour set, foreground() would still give black, so an invalid colour is
        // returned instead, as for text not found.
        return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
    }
};

}  // namespace dravik::testing
