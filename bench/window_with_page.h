// The benchmarks' main window with a generated page of the given size open as a new document.
#pragma once

#include <QElapsedTimer>

#include <string>

#include "bench_window.h"
#include "editor/ui/editbox_handling.h"
#include "platform/ui/web_view.h"
#include "page_generator.h"

namespace dravik::bench {

struct window_with_page : bench_window {
    const std::string& page;

    // The page is new, so its preview copy goes to the program folder: its pictures are put there.
    explicit window_with_page(std::size_t bytes) : page(cached_page(bytes)) {
        write_page_pictures(program_folder + "images/");
        new_document(page);
    }

    code_editor& editbox() { return editor(); }
    // Where a cost that grows with the offset shows most.
    std::size_t offset_at_95_percent() { return character_at(0.95); }

    // The split view opened on a small page, then `text` put into the editor quietly, so the
    // large page reaches the browser as a refresh brings it, without the wait for every picture
    // of a first load. Answers whether the small page loaded.
    bool split_view_then(const std::string& text) {
        code_editor& editbox = editor();
        bool& quiet = window.code_editing().switches().suppress_editor_events;
        quiet = true;
        editbox.set_text("<p>start</p>");
        window.commands().run("mnuviewboth_click");
        web_view& browser = window.hidden_browser();
        QElapsedTimer loading;
        loading.start();
        while (!browser.ready() && loading.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        editbox.set_text(text);
        quiet = false;
        return browser.last_load_ok();
    }
};

}  // namespace dravik::bench
