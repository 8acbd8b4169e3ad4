// The project commands, which no menu offers: new, open and save a project, add the shown page to
// its file list (two forms) or remove it, and the project map, which does not exist.
#pragma once

#include <optional>
#include <string>

#include "commands/project.h"
#include "editor/document_files.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/common_file_dialog.h"
#include "shared/hand_over_values.h"
#include "shell/command_registry.h"

namespace dravik {

inline constexpr const char* project_file_filter = "Project Files(*.prj)|*.prj";

struct project_command_services {
    open_documents& documents;
    document_files& files;
    // Its filter alone is set for a project: title and file name stay as the last use left them.
    common_file_dialog& editdialog;
    dravik::prompts& prompts;
    hand_over_values& hand_over;
};

class project_commands {
public:
    // Registers the commands in `commands`.
    project_commands(project_command_services services, command_registry& commands);
    project_commands(const project_commands&) = delete;
    project_commands& operator=(const project_commands&) = delete;

    // Cancel keeps the project as it is.
    void mnuprojnew_click();
    // A file that is no project file is reported before anything changes; a listed page that
    // cannot be opened is reported by Open and the next one still opens.
    void mnuopenproj_click();
    void mnuprojsave_click();
    // Appends the path and ";" unless the list holds it already.
    void mnuaddproj_click();
    // Appends ";" and the path, listed or not.
    void mnuadproj_click();
    void mnuremproj_click();
    void mnupmap_click();
    void mnuprojmap_click();

    const project_state& project() const { return project_; }

private:
    // The shown page's file; a page never saved is saved first when the user agrees.
    std::optional<std::string> saved_page_path();
    // The file the user chose in `editdialog`, nothing when cancelled.
    std::optional<std::string> chosen_project_file(bool save);

    project_command_services services_;
    project_state project_;
};

}  // namespace dravik
