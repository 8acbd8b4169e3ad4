// The template and file-list commands that reach the shown page: the site-wide update with its
// log, and the expansion of automatic file lists.
#pragma once

#include <QPointer>

#include <functional>
#include <string>

#include "editor/open_documents.h"
#include "shared/ui/customize_form.h"
#include "shell/command_registry.h"
#include "templates/auto_file_lists.h"
#include "templates/ui/frmresultlog.h"

namespace dravik {

struct template_command_services {
    QWidget* owner;  // the main window, which owns the log
    open_documents& documents;
    dravik::prompts& prompts;
    std::string program_folder;  // ends with "/"
    std::function<dialog_look()> look;
};

class template_commands {
public:
    // Registers "mnuupdatetsite_click" and "mnuexautofilelist_click".
    template_commands(template_command_services services, command_registry& commands);

    void mnuupdatetsite_click();
    void mnuexautofilelist_click();

    // The log window while it is open, else null.
    frmresultlog* result_log() const { return log_; }

private:
    // The site folder the program's site list gives for the page's path, "" for none.
    std::string site_folder_of(const std::string& page_folder);

    template_command_services services_;
    QPointer<frmresultlog> log_;
    autofilelist_pending pending_;
};

}  // namespace dravik
