#include "views/ui/external_browser_commands.h"

#include <QProcess>

#include "editor/code_window.h"
#include "editor/ui/document_area.h"
#include "platform/prompts.h"
#include "platform/ui/code_editor.h"
#include "shared/paths_and_urls.h"
#include "views/preview_copy.h"

namespace dravik {

namespace {

void launch_external_browser(const external_browser_services& services, int slot) {
    const std::string& program = services.external_browser_paths[static_cast<std::size_t>(slot)];
    clscodewindow* shown = services.documents.documents().shown_document();
    if (!shown) return;
    // The copy for a browser of the desktop, with the line end Save writes, in the document's own encoding.
    const preview_copy_result written =
        write_preview_copy(*shown, services.documents.editor().text(), copy_reader::outside_browser, services.program_folder);
    if (!written.error_message.empty()) {
        services.prompts.show("Error while executing " + program, message_icon::error);
        return;
    }
    QProcess browser;
    browser.setProgram(QString::fromStdString(program));
    // The copy's address keeps its path's bytes, in whatever charset its folders are named.
    browser.setArguments({QString::fromStdString(create_url_from_path(written.path))});
    if (!browser.startDetached())
        services.prompts.message_box("Web Page not Opened: " + program + " could not be started (" +
                                         browser.errorString().toStdString() + ").",
                                     message_buttons::ok, message_icon::warning, "URL Failed");
}

}  // namespace

void register_external_browser_commands(command_registry& commands, const external_browser_services& services) {
    for (int slot = 1; slot <= secondary_browser_count; ++slot)
        commands.add("mnuextsec" + std::to_string(slot) + "_click",
                     [services, slot] { launch_external_browser(services, slot); });
}

}  // namespace dravik
