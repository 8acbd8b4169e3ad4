// The second find-and-replace window of the code editor, "Find and Replace": Find Next, Replace
// and Replace All in the shown document or over the open documents. Nothing in the program shows
// it; it keeps its lists, options and walk while it is hidden.
#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"
#include "shared/window_update_lock.h"
#include "tools/find_replace_search.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace dravik {

inline constexpr const char* not_found_title = "Not Found";
inline constexpr const char* replace_all_title = "Replace All";

struct find_replace_services {
    open_documents& documents;
    dravik::prompts& prompts;
    dialog_look look;
    window_update_lock& redraw_lock;
    QObject* code_editor;  // the window whose redrawing Replace All holds
};

class frmFindReplace : public QDialog {
    Q_OBJECT
public:
    frmFindReplace(find_replace_services services, QWidget* owner);

    void cmdFindNext_Click();
    void cmdReplace_Click();
    void cmdReplaceAll_Click();
    // Empties both boxes and hides the window, which keeps everything else.
    void cmdcancel_Click();

    // Whether the last Find Next selected a match.
    bool found() const { return found_; }
    // The walk over the open documents, once one has begun.
    const std::optional<document_walk>& walk() const { return walk_; }

protected:
    // Esc and the close box cancel.
    void reject() override;

private:
    std::string find_text() const;
    std::string replace_text() const;
    find_replace_scope scope() const;
    find_replace_options options() const;
    // Find Next as the button runs it; a walk over the open documents goes on from its last match
    // when `go_on_walking`, else begins at the caret.
    void find_next(bool go_on_walking);
    void find_in_shown_document(const find_replace_options& options);
    void find_in_open_documents(bool backwards, bool go_on_walking);
    // Whether the shown document still has the walk's last match selected.
    bool walk_stands_at_its_match() const;
    void not_found(const std::string& find);
    // The replace text in place of the selection, the caret after it, as one undo step.
    void replace_selection(const std::string& replacement);
    // The number of replacements made.
    std::size_t replace_all_in_shown_document(const std::string& find, const std::string& replacement);
    // Goes from match to match over the open documents, quietly, to the end of a walk begun at
    // the caret.
    void walk_every_match(const std::string& find);

    find_replace_services services_;
    QComboBox* cboFindWhat_;
    QComboBox* cboReplaceWith_;
    QRadioButton* chkwhere_[3];
    QCheckBox* chkOption_[4];
    bool found_ = false;
    bool quiet_ = false;
    std::optional<document_walk> walk_;
    std::optional<walk_match> walk_match_;  // where the walk selected its last match
};

}  // namespace dravik
