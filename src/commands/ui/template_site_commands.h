// The template, site and file-list commands, which no menu offers: open the shown page's template,
// New Site, update every page of the page's site (with its log), update the page from its
// template, the automatic file lists and the file-name marker. The template engine answers
// through `template_services`; a service it lacks makes its command say it is not available yet.
#pragma once

#include <QPointer>

#include <functional>
#include <string>
#include <string_view>

#include "commands/recordable_edit.h"
#include "commands/template_services.h"
#include "commands/ui/dialog_interface.h"
#include "commands/ui/frmresultlog.h"
#include "editor/document_files.h"
#include "shared/ui/customize_form.h"
#include "shared/ui/work_progress.h"
#include "shell/command_registry.h"

namespace dravik {

struct template_site_command_services {
    QWidget* owner;  // the main window, which owns the log
    recordable_edit& edit;
    document_files& files;
    dravik::prompts& prompts;
    std::string program_folder;  // ends with "/"; its `sites.xml` lists the sites
    std::function<dialog_look()> look;
    template_services engine;
    dialog_interface& dialogs;  // shows `new_site`
};

class template_site_commands {
public:
    // Registers the commands in `commands`.
    template_site_commands(template_site_command_services services, command_registry& commands);
    template_site_commands(const template_site_commands&) = delete;
    template_site_commands& operator=(const template_site_commands&) = delete;

    void mnutopenattached_click();
    // Modeless; it needs no page.
    void mnunewsite_click();
    void mnuupdatetsite_click();
    // Leaves the page as it is when the template cannot be read or has no place for text the
    // page holds in an editable region.
    void mnuupdatetempl_click();
    // The dialog that would write an automatic file list does not exist: only the macro step.
    void mnuautofilelist_click();
    void mnuexautofilelist_click();
    void mnuautofilename_click();

    // The log window while it is open, else null.
    frmresultlog* result_log() const { return log_; }
    // A site-wide update started by mnuupdatetsite_click has not ended yet.
    bool site_update_running() const;

private:
    open_documents& documents() { return services_.edit.documents(); }
    void rebuild_from_template();
    void walk_site(const std::string& folder);
    // Puts `after` in place of the shown text as one undo step; an equal text changes nothing.
    void replace_shown_text(std::string_view after, const std::string& caption);

    template_site_command_services services_;
    QPointer<frmresultlog> log_;
    QPointer<work_progress> site_work_;
};

}  // namespace dravik
