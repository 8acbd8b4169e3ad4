// The main window as the program builds it, shown, with a page open in its code editor: what
// the benchmarks of the editor's keys run on.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"

namespace dravik::bench {

struct main_window_page {
    QTemporaryDir settings_folder;
    settings_store settings{settings_folder.filePath(QStringLiteral("dravik.ini")).toStdString()};
    scripted_prompts prompts;
    main_window window{std::string(DRAVIK_PROGRAM_DATA) + "/", prompts, settings};

    // Opens `page` as a new document with the caret at `caret`.
    main_window_page(const std::string& page, std::size_t caret) {
        window.resize(1280, 900);
        window.show();
        window.documents_area().documents().hooks().new_document_chooser = [&page] {
            return std::optional<std::string>(page);
        };
        window.commands().run("mnunew_click");
        editor().set_selection({caret, 0});
        QApplication::processEvents();
    }
    code_editor& editor() { return window.documents_area().editor(); }
};

}  // namespace dravik::bench
