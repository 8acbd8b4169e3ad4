// The main window as the benchmarks drive it: its program folder a scratch copy of the shipped
// data (the previews write their copies there), its settings in a scratch folder, scripted
// prompts, a generated page of the given size open as a new document.
#pragma once

#include <QApplication>
#include <QTemporaryDir>

#include <filesystem>
#include <optional>
#include <string>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "page_generator.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"

namespace dravik::bench {

inline std::string copied_program_folder(const QTemporaryDir& scratch) {
    const std::string folder = scratch.filePath(QStringLiteral("program")).toStdString() + "/";
    std::filesystem::copy(DRAVIK_PROGRAM_DATA, folder, std::filesystem::copy_options::recursive);
    return folder;
}

struct window_with_page {
    QTemporaryDir scratch;
    std::string program_folder = copied_program_folder(scratch);
    settings_store settings{scratch.filePath(QStringLiteral("dravik.ini")).toStdString()};
    scripted_prompts prompts;
    main_window window{program_folder, prompts, settings};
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
