// Insert Code Snippet and Edit Code Snippets on the main window: the expansion at the caret of
// the code editor, the snippet list it opens, and the snippet editor window.
#pragma once

#include <QObject>

#include <functional>
#include <string>

#include "assist/snippet_store.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"
#include "shell/command_registry.h"

namespace dravik {

class code_editor;
class snippet_list;

class code_snippets : public QObject {
    Q_OBJECT
public:
    // The snippet list opens over `editor`'s window. `look` gives the snippet editor the current
    // dialog look. Registers "mnusnippet_click" and "mnuedit_snippets_click".
    code_snippets(code_editor& editor, open_documents& documents, const std::string& program_folder,
                  prompts& ui, std::function<dialog_look()> look, command_registry& commands);

    void mnusnippet_click();
    void mnuedit_snippets_click();

    snippet_list& lst_code_snippets() const { return *list_; }

private:
    code_editor& editor_;
    open_documents& documents_;
    snippet_store store_;
    prompts& ui_;
    std::function<dialog_look()> look_;
    snippet_list* list_;
};

}  // namespace dravik
