// The exit dialog ("Save changes to ?"): every open document with a tick for those to be saved
// before the program ends.
#pragma once

#include <QDialog>

#include <functional>
#include <vector>

#include "editor/exit_saving.h"
#include "shared/ui/customize_form.h"

class QListWidget;

namespace dravik {

class frm_exit : public QDialog {
    Q_OBJECT
public:
    // Saves the ticked documents of the list; false stops the exit.
    using saver = std::function<bool(const std::vector<exit_choice>&)>;

    frm_exit(QWidget* parent, const std::vector<exit_choice>& choices, saver save_ticked, const dialog_look& look);

    // The list as the ticks now stand.
    std::vector<exit_choice> choices() const;
    // Whether the program may end: after OK saved every ticked document, or after "Exit Without
    // Saving". Closing the dialog otherwise (its close box, Esc) keeps the program running.
    bool exit_confirmed() const { return exit_confirmed_; }

private:
    void tick_all(bool ticked);
    void save_and_exit();
    void exit_without_saving();

    QListWidget* lst_files_to_save_;
    saver save_ticked_;
    bool exit_confirmed_ = false;
};

// Shows the exit dialog for the open documents, modally, centred on `parent`. True when the
// shut-down may go on.
bool confirm_exit_dialog(QWidget* parent, open_documents& documents, document_files& files, prompts& asker,
                  const dialog_look& look);

}  // namespace dravik
