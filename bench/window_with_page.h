// The main window as the program builds it, showing a generated page as a new document: what the
// benchmarks that time a command or a key in the real editor start from.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "page_generator.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"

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
        QApplication::processEvents();
    }

    code_editor& editbox() { return window.documents_area().editor(); }

    // The start of the character at 95 % of the text, where a cost that grows with the offset
    // shows most.
    std::size_t offset_at_95_percent() {
        const std::string_view text = editbox().text();
        std::size_t at = text.size() * 95 / 100;
        while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
        return at;
    }
};

}  // namespace dravik::bench
