// The Table Autoformat dialog: a rounded-corner frame with a placeholder text, its four corner
// images drawn in the chosen colours. Modeless, so OK inserts at the editor's selection of that
// moment; one Undo takes the insertion back.
#pragma once

#include <functional>
#include <string>

#include "shared/ui/customize_form.h"
#include "shared/ui/dialog_without_cancel.h"

class QGridLayout;
class QLineEdit;
class QPushButton;

namespace dravik {

class open_documents;
class prompts;
struct hand_over_values;

struct table_autoformat_services {
    open_documents& documents;
    hand_over_values& hand_over;
    prompts& asker;
    std::string program_folder;  // ends with "/"
    dialog_look look;
    // The colour chooser: true when a colour was chosen, which it leaves in the hand-over values.
    std::function<bool()> choose_colour;
};

class table_autoformat : public dialog_without_cancel {
    Q_OBJECT
public:
    table_autoformat(table_autoformat_services services, QWidget* owner = nullptr);

    // The four corner images into the folder box's folder; false (after telling the user) when
    // the box is empty or an image could not be made.
    bool rounded_save_gifs();
    // The images, then the frame in place of the selection, then the dialog closes.
    void create_rounded();

private:
    QLineEdit* add_colour_row(QGridLayout& grid, int row, const char* label, const char* field, const char* button,
                              bool chooses);
    void choose_colour(QLineEdit& field, QPushButton& button);
    void choose_folder();

    table_autoformat_services services_;
    QLineEdit* txttbackcolor_ = nullptr;
    QLineEdit* txtwpbackcolor_ = nullptr;
    QLineEdit* txtroundbodir_ = nullptr;
};

}  // namespace dravik
