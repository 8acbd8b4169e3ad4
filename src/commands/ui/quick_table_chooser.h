// The Quick Table command: a grid dropped over the main window on which the user sweeps out a
// table size with the pointer or the keys; the empty table of that size goes in place of the
// selection as one recorded step, "Insert Quick Table".
#pragma once

#include <QPoint>
#include <QPointer>

#include <chrono>
#include <optional>

#include "commands/recordable_edit.h"
#include "commands/table_chooser.h"
#include "commands/ui/drop_down_tool_window.h"
#include "commands/ui/table_chooser_box.h"
#include "shell/command_registry.h"

namespace dravik {

class quick_table_chooser {
public:
    // The surface is a pop-up over `main_window`, created hidden.
    explicit quick_table_chooser(QWidget* main_window);
    ~quick_table_chooser();
    quick_table_chooser(const quick_table_chooser&) = delete;
    quick_table_chooser& operator=(const quick_table_chooser&) = delete;

    // Opens the chooser at its start size and waits, handling events, until it closes; the
    // size accepted, nothing when it was cancelled or left open past the wait's limit.
    std::optional<table_size> choose();
    // The shut-down's step: an open chooser closes as cancelled.
    void Destroy() { window_.Destroy(); }

    // Ten minutes unless a test wants less.
    void set_wait_limit(std::chrono::milliseconds limit) { wait_limit_ = limit; }

    cDropDownToolWindow& tool_window() { return window_; }
    table_chooser_box& picDropDown() { return *box_; }
    // The last drawing: what the status panel shows, and `quick_table_size`.
    const table_chooser_drawing& drawing() const { return drawing_; }

    // The pointer over the surface in pixels from its top-left corner, buttons as chooser_buttons.
    void picDropDown_MouseDown(int button, QPoint at);
    void picDropDown_MouseMove(int button, QPoint at);
    void picDropDown_MouseUp(int button, QPoint at);
    // The main window's key hand-over while the chooser is shown.
    void table_chooser_keydown(int key_code);

private:
    void draw_table_chooser(QPoint at, int button);

    cDropDownToolWindow window_;
    QPointer<table_chooser_box> box_;
    table_chooser_drawing drawing_;
    std::optional<table_size> accepted_;
    std::chrono::milliseconds wait_limit_ = std::chrono::minutes(10);
};

// Registers "mnuquicktable_click"; without a shown document it does nothing at all.
void register_quick_table_command(command_registry& commands, recordable_edit& edit, quick_table_chooser& chooser);

}  // namespace dravik
