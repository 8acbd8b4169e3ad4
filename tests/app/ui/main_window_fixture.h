// A main window over the program's data files, with its settings in a temporary folder and
// scripted prompts.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "shell/ui/menu_bar_views.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"

namespace dravik::testing {

struct main_window_fixture : ::testing::Test {
    program_folder_copy program;
    temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    main_window window{program.folder(), prompts, settings};

    // Chooses the menu item `key` of the main menu bar as a click on it would.
    void click(const std::string& key) {
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(window.bars().SmartMenuXP1.position_of(key))->trigger();
    }
    // The caption of the newest Undo step, "-" when there is none.
    std::string newest_undo() {
        const menu_item& newest = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
        return newest.visible ? newest.caption : "-";
    }
};

// The same window, noting each range its syntax colouring is asked for before colouring it.
struct colour_noting_window_fixture : main_window_fixture {
    std::vector<text_range> coloured;

    colour_noting_window_fixture() {
        document_hooks& hooks = window.documents_area().documents().hooks();
        hooks.set_color_syntax_range = [this, colour = hooks.set_color_syntax_range](std::size_t from, std::size_t to) {
            coloured.push_back({from, to - from});
            colour(from, to);
        };
    }
};

// Once the exit dialog runs, presses its button `name`, or its close box for "".
inline void answer_exit_dialog(const char* name) {
    QTimer::singleShot(0, [name] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("frm_exit"));
        if (*name)
            dialog->findChild<QPushButton*>(QString::fromUtf8(name))->click();
        else
            dialog->close();
    });
}

}  // namespace dravik::testing
