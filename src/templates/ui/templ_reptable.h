// The Insert Repeated Table dialog: a table for a page template whose rows From to To repeat, with
// a preview that paints those rows; modeless, so OK inserts at the editor's selection of that moment.
#pragma once

#include <functional>
#include <string>

#include "shared/ui/customize_form.h"
#include "shared/ui/dialog_without_cancel.h"
#include "templates/repeated_table.h"

class QComboBox;
class QLineEdit;

namespace dravik {

class dialog_interface;
class dialog_preview;
class open_documents;
class prompts;
class text_stepper;
struct hand_over_values;

struct repeated_table_services {
    open_documents& documents;
    hand_over_values& hand_over;
    prompts& asker;
    dialog_look look;
};

class templ_reptable : public dialog_without_cancel {
    Q_OBJECT
public:
    templ_reptable(repeated_table_services services, QWidget* owner = nullptr);

    // Checks the numbers (telling the first failure) and shows the plain table with the repeated rows painted.
    void calculate_repeated_table_preview();
    dialog_preview& preview() const { return *tablewb_; }

private:
    text_stepper* add_field(QWidget& parent, const char* name, const char* label, const std::string& text, int x, int y,
                            bool below_rows);
    repeated_table_fields read_fields() const;
    void write_counts(const repeated_table_fields& fields);
    void preview_once();
    void cmdok_Click();

    repeated_table_services services_;
    QLineEdit* txtregname_;
    text_stepper* txtrepfrom_ = nullptr;
    text_stepper* txtrepto_ = nullptr;
    text_stepper* rows_ = nullptr;
    text_stepper* columns_ = nullptr;
    text_stepper* width_ = nullptr;
    text_stepper* border_ = nullptr;
    text_stepper* padding_ = nullptr;
    text_stepper* spacing_ = nullptr;
    QComboBox* Combo1_;
    dialog_preview* tablewb_;
    bool computing_ = false;  // a change made by the computation itself runs it once more, after it
    bool again_ = false;
};

// Registers "templ_reptable", made afresh at each showing.
void register_repeated_table_dialog(dialog_interface& dialogs, std::function<repeated_table_services()> services);

}  // namespace dravik
