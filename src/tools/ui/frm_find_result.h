// The Search Results window: the tree of the last listing search, one row per line that holds
// matches, a click on a row going to its first match, and Replace and Replace All with the text of the "Replace With:" box. Modeless, owned
// by the main window, kept open across searches until Close.
#pragma once

#include <QWidget>

#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"
#include "tools/document_finder.h"
#include "tools/ui/search_results_model.h"

class QPlainTextEdit;
class QTreeView;

namespace dravik {

class frm_find_result : public QWidget {
    Q_OBJECT
public:
    frm_find_result(open_documents& documents, document_finder& finder, prompts& prompts, const dialog_look& look,
                    QWidget* owner);

    // Empties the tree and fills it with `results`, every node expanded.
    void show_results(search_results results);
    search_results_model& model() { return model_; }
    QTreeView& tree() const { return *tv_res_; }

    // A click on a node: a line goes to its first match; the root and documents do nothing.
    void tv_res_NodeClick(const QModelIndex& node);
    void cmd_replace_Click();
    void cmd_replace_all_Click();

private:
    std::string replacement() const;
    void expand_all();

    open_documents& documents_;
    document_finder& finder_;
    prompts& prompts_;
    search_results_model model_;
    QTreeView* tv_res_;
    QPlainTextEdit* txt_replace_;
    // Where Replace All plans its spans, kept between runs: see replace_all_listed.
    std::vector<text_range> planned_spans_;
};

}  // namespace dravik
