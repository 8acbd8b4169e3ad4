// The main window as the benchmarks drive it: its settings in a scratch folder, scripted
// prompts, a generated page of the given size open as a new document.
#pragma once

#include <QTemporaryDir>

#include <string>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "page_generator.h"
#include "platform/scripted_prompts.h"

namespace dravik::bench {

struct window_with_page {
    QTemporaryDir settings_folder;
    settings_store settings{settings_folder.filePath(QStringLiteral("dravik.ini")).toStdString()};
    scripted_prompts prompts;
    main_window window{std::string(DRAVIK_PROGRAM_DATA) + "/", prompts, settings};
    const std::string& page;

    explicit window_with_page(std::size_t bytes) : page(cached_page(bytes)) {
        window.resize(1280, 900);
        window.show();
        window.documents_area().documents().hooks().new_document_chooser = [this] {
            return std::optional<std::string>(page);
        };
        window.commands().run("mnunew_click");
    }
};

}  // namespace dravik::bench
