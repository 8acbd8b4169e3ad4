// The main window as the program builds it, over a scratch copy of the program's data files (the
// previews write their copies into the program folder), with its settings in a scratch folder and
// scripted prompts: what the benchmarks that drive the real editor use.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "platform/scripted_prompts.h"
#include "platform/settings_store.h"
#include "platform/ui/code_editor.h"

namespace dravik::bench {

inline std::string copied_program_folder(const QTemporaryDir& scratch) {
    const std::string folder = scratch.filePath(QStringLiteral("program")).toStdString() + "/";
    std::filesystem::copy(DRAVIK_PROGRAM_DATA, folder, std::filesystem::copy_options::recursive);
    return folder;
}

struct bench_window {
    QTemporaryDir scratch;
    std::string program_folder = copied_program_folder(scratch);
    settings_store settings{scratch.filePath(QStringLiteral("dravik.ini")).toStdString()};
    scripted_prompts prompts;
    main_window window{program_folder, prompts, settings};

    bench_window() {
        window.resize(1280, 900);
        window.show();
    }
    code_editor& editor() { return window.documents_area().editor(); }
    // File > New with `page` as the new document's text.
    void new_document(const std::string& page) {
        window.documents_area().documents().hooks().new_document_chooser = [&page] {
            return std::optional<std::string>(page);
        };
        window.commands().run("mnunew_click");
        QApplication::processEvents();
    }
    // The start of the character that holds byte `at`, a CR LF line end taken as one character:
    // a caret between its CR and its LF would type a line of its own.
    std::size_t character_start(std::size_t at) {
        const auto byte = [this](std::size_t place) { return static_cast<unsigned char>(editor().bytes_in({place, 1}).front()); };
        while (at > 0 && at < editor().length() && (byte(at) & 0xC0) == 0x80) --at;
        if (at > 0 && at < editor().length() && byte(at) == '\n' && byte(at - 1) == '\r') --at;
        return at;
    }
    // The start of the character at `fraction` of the text.
    std::size_t character_at(double fraction) {
        return character_start(static_cast<std::size_t>(static_cast<double>(editor().length()) * fraction));
    }
};

// Whether the accessibility bridge is active, as under a screen reader: it comes on by itself once
// the program reaches the accessibility bus (under X, with QT_LINUX_ACCESSIBILITY_ALWAYS_ON set or a
// screen reader running), which takes a moment after the first window shows.
inline bool accessibility_bridge_active() {
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!QAccessible::isActive() && std::chrono::steady_clock::now() < give_up)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return QAccessible::isActive();
}

// Whether the program runs on a display (not the offscreen platform) with the accessibility bridge
// off: the reference of the benchmarks that run with it on.
inline bool on_display_without_bridge() {
    return QGuiApplication::platformName() != QLatin1String("offscreen") && !QAccessible::isActive();
}

inline constexpr const char* display_reference_missing =
    "a display reference runs on an X display without the accessibility bridge, as scripts/bench runs it";

inline constexpr const char* accessibility_bridge_missing =
    "the accessibility bridge is not active: run under X with the accessibility bus "
    "(QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, at-spi-bus-launcher)";

}  // namespace dravik::bench
