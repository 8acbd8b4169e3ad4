// Find and replace in the open documents, put together for the main window: the searches, the
// find dialog that the Edit menu's Find, Replace and Find Next drive, and the Search Results
// window that the searches open.
#pragma once

#include <QPointer>

#include <functional>

#include "tools/document_finder.h"
#include "tools/ui/frm_find_query.h"
#include "tools/ui/frm_find_result.h"

namespace dravik {

struct find_tool_services {
    QWidget* owner;  // the main window, which owns both windows
    open_documents& documents;
    dravik::prompts& prompts;
    std::function<dialog_look()> look;
    std::function<void()> bring_editor_forward;
};

class find_tools {
public:
    explicit find_tools(find_tool_services services);
    find_tools(const find_tools&) = delete;
    find_tools& operator=(const find_tools&) = delete;

    // The find dialog, for the Edit menu's search commands.
    find_query_dialog* dialog() { return &dialog_; }
    find_query_window& query_window() { return dialog_; }
    // The Search Results window while it is open, else null.
    frm_find_result* results_window() const { return results_; }

private:
    void show_results(search_results results);

    find_tool_services services_;
    document_finder finder_;
    find_query_window dialog_;
    QPointer<frm_find_result> results_;
};

}  // namespace dravik
