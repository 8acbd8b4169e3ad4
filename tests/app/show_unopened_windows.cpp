// A program for looking at the windows that nothing in the editor opens: it starts the real main
// window, as the editor does, and shows "Find and Replace" or "Syntax Validation" over it, owned
// by it, or runs a command that no menu offers (the repeated table, table auto-format, the design
// view, the window in front of the style editor), so their layout can be checked on a display. Not
// part of the editor.
//
//   show_unopened_windows find|syntax|reptable|tableformat|design|precss
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string>

#include "app/ui/main_window.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/program_folder.h"
#include "platform/settings_store.h"
#include "platform/ui/qt_prompts.h"
#include "platform/ui/web_view.h"
#include "tools/ui/frm_find_replace.h"
#include "tools/ui/syntaxv.h"

int main(int argc, char* argv[]) {
    const std::string which = argc == 2 ? argv[1] : "";
    if (which != "find" && which != "syntax" && which != "reptable" && which != "tableformat" && which != "design" &&
        which != "precss") {
        std::fprintf(stderr, "usage: show_unopened_windows find|syntax|reptable|tableformat|design|precss\n");
        return 2;
    }
    if (std::string said = dravik::prepare_browser_environment(); !said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dravik"));

    dravik::qt_prompts prompts;
    const dravik::program_folder_result folder =
        dravik::resolve_program_folder(dravik::current_program_folder_places());
    dravik::settings_store settings;
    dravik::main_window window(folder.folder, prompts, settings);
    prompts.set_parent(&window);
    window.show_after_start_up();

    if (which == "design") {
        window.commands().run("mnuviewdesign_click");
        return QApplication::exec();
    }
    if (which == "reptable" || which == "tableformat" || which == "precss") {
        const char* command = which == "reptable"      ? "mnutreptable_click"
                              : which == "tableformat" ? "mnutableformat_click"
                                                       : "mnucssnewtag_click";
        QTimer::singleShot(0, &window, [&window, command] { window.commands().run(command); });
        return QApplication::exec();
    }
    const dravik::dialog_look look{window.windowIcon(), window.preferences().dialog_back_color()};
    QDialog* shown;
    if (which == "find") {
        dravik::document_area& area = window.documents_area();
        shown = new dravik::frmFindReplace({area.documents(), prompts, look, window.redraw_lock(), &area.editor()}, &window);
    } else {
        shown = new dravik::syntaxv(look, &window);
    }
    shown->move(window.geometry().center() - shown->rect().center());
    shown->show();
    return QApplication::exec();
}
