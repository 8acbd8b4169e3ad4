// "Edit Code Snippets": the snippet names on the left, the selected snippet's code and name in
// the middle, and New, Save, Remove and Close on the right.
#pragma once

#include <QDialog>

#include "assist/snippet_editor_model.h"
#include "shared/ui/customize_form.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace dravik {

class frm_code_snippet : public QDialog {
    Q_OBJECT
public:
    frm_code_snippet(const snippet_store& store, prompts& ui, const dialog_look& look, QWidget* parent = nullptr);

    QListWidget& lst_snippets() const { return *lst_snippets_; }
    QPlainTextEdit& rtb_code() const { return *rtb_code_; }
    QLineEdit& txt_name() const { return *txt_name_; }
    QPushButton& cmd_new() const { return *cmd_new_; }
    QPushButton& cmd_save() const { return *cmd_save_; }
    QPushButton& cmd_remove() const { return *cmd_remove_; }
    QPushButton& cmd_close() const { return *cmd_close_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lst_snippets_Click(int row);
    void cmd_new_Click();
    void cmd_save_Click();
    void cmd_remove_Click();
    // The name box is left for a control other than a button: a name that cannot name a snippet
    // is told and the focus goes back to the box.
    void txt_name_Validate();
    // Shows the model's names, selection, code and name.
    void show_names();
    void show_snippet();
    // Hands the boxes' text to the model.
    void take_boxes();

    snippet_editor_model model_;
    QListWidget* lst_snippets_;
    QPlainTextEdit* rtb_code_;
    QLineEdit* txt_name_;
    QPushButton* cmd_new_;
    QPushButton* cmd_save_;
    QPushButton* cmd_remove_;
    QPushButton* cmd_close_;
    QString shown_code_;  // the code box's text as last shown from the model
};

}  // namespace dravik
