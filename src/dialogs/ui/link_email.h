// The e-mail link dialog ("Insert email link"): a mailto link with optional copy, blind copy,
// subject and body, by default printed by a script that keeps the address out of the page's
// source ("Use Anti Spam protection"). OK keeps what was typed for the next showing; Cancel and
// the close box forget it.
#pragma once

#include <functional>
#include <memory>

#include "commands/ui/dialog_interface.h"
#include "dialogs/email_link_markup.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace dravik {

class open_documents;

struct link_email_services {
    open_documents& documents;
    hand_over_values& hand_over;
    dialog_look look;
    std::function<void()> sync_caret_from_design_view;  // the caret to the design view's selection
    std::function<void()> show_editor;                  // the code editor shown
};

// What the dialog keeps from one showing to the next while the program runs.
struct email_dialog_memory {
    email_fields fields;
    bool protect = true;
};

class link_email : public insert_dialog_frame {
    Q_OBJECT
public:
    link_email(link_email_services services, std::shared_ptr<email_dialog_memory> memory, QWidget* owner);

    void done(int result) override;

protected:
    void load() override;

private:
    void ok();
    email_fields typed() const;

    link_email_services services_;
    std::shared_ptr<email_dialog_memory> memory_;
    std::string selection_;  // the markup the dialog opened over: the link's text unless retyped
    QLineEdit* txtemail_;
    QLineEdit* txttext_;
    QLineEdit* txtcc_;
    QLineEdit* txtbcc_;
    QLineEdit* txtsubject_;
    QPlainTextEdit* txtbody_;
    QCheckBox* chkspam_;
};

// Registers the dialog as "link_email": a fresh window at each showing over the one memory.
void register_email_link_dialog(dialog_interface& dialogs, std::function<link_email_services()> services);

}  // namespace dravik
