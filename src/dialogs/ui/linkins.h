// The link dialog ("Insert Link"): a link element from a local file's address, a description, a
// target and three attributes, put in place of the editor's selection. The same window serves as
// the link picker (`FORM_MODE` 1), which only answers an address and a description, and inserts a
// Flash movie (`FORM_MODE` 2).
#pragma once

#include <cstdint>
#include <functional>

#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/file_address_rows.h"
#include "shared/ui/insert_dialog_frame.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace dravik {

class common_file_dialog;
class open_documents;

struct linkins_services {
    open_documents& documents;  // the shown document: its file name for addresses, its text for the link
    hand_over_values& hand_over;
    common_file_dialog& editdialog;
    dialog_look look;
    std::function<void()> show_editor;  // the code editor shown, after an insertion
};

class linkins : public insert_dialog_frame {
    Q_OBJECT
public:
    enum mode : std::uint8_t { insert_link = 0, link_picker = 1, flash_insert = 2 };

    linkins(linkins_services services, QWidget* owner);

    // Set before the window shows: its load step reads it. It is 0 again once the window closes.
    void set_form_mode(std::uint8_t mode) { form_mode_ = mode; }
    std::uint8_t form_mode() const { return form_mode_; }

    void done(int result) override;

protected:
    void load() override;

private:
    void recompute_address();
    void browse();
    void ok();

    linkins_services services_;
    std::uint8_t form_mode_ = insert_link;
    std::string selection_;  // the markup the dialog opened over: the link's text unless retyped
    file_address_rows address_rows_{};
    QLabel* description_label_;
    QLineEdit* txtlinktxt_;
    QLabel* target_label_;
    QComboBox* cmblinktarget_;
    QGroupBox* frame2_;
    QLineEdit* txtlinktitle_;
    QLineEdit* txtlinkkey_;
    QLineEdit* txtlinktabindex_;
};

// Registers the dialog as "linkins", made afresh at each showing; it takes the parameters
// "FORM_MODE" and "caption".
void register_link_dialog(dialog_interface& dialogs, std::function<linkins_services()> services);

}  // namespace dravik
