#include "views/ui/external_browser_commands.h"

#include <QProcess>

#include "editor/code_window.h"
#include "editor/ui/document_area.h"
#include "platform/prompts.h"
#include "platform/ui/code_editor.h"
#include "shared/page_files.h"

namespace dravik {

namespace {

void launch_external_browser(const external_browser_services& services, int slot) {
    const std::string& program = services.external_browser_paths[static_cast<std::size_t>(slot)];
    const std::string page = services.program_folder + external_browser_page;
    const clscodewindow* shown = services.documents.documents().shown_document();
    // The page as Save writes it, in the document's own encoding, so the browser reads it the same way.
    const file_write_result written = write_page_file(page, std::string(services.documents.editor().text()) + "\r\n",
                                                      shown ? shown->encoding : page_encoding{});
    if (!written.ok) {
        services.prompts.show("Error while executing " + program, message_icon::error);
        return;
    }
    QProcess::startDetached(QString::fromStdString(program), {QString::fromStdString("file://" + page)});
}

}  // namespace

void register_external_browser_commands(command_registry& commands, const external_browser_services& services) {
    for (int slot = 1; slot <= secondary_browser_count; ++slot)
        commands.add("mnuextsec" + std::to_string(slot) + "_click",
                     [services, slot] { launch_external_browser(services, slot); });
}

}  // namespace dravik
