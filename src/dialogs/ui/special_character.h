// The special character picker ("Insert special character"): four tables of characters in an
// embedded browser, one per tab; a double-click on a row answers that row's character reference
// through `last_inserted_text` and closes the picker. The Special Character command inserts it.
#pragma once

#include <functional>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "shared/ui/insert_dialog_frame.h"

class QTabBar;

namespace dravik {

class web_view;

struct special_character_services {
    prompts& ui;  // the warning of a table that cannot be read
    hand_over_values& hand_over;
    std::string program_folder;  // holds configuration/ with the four tables
    dialog_look look;
};

class special_character : public insert_dialog_frame {
    Q_OBJECT
public:
    special_character(special_character_services services, QWidget* owner);

    // True from the load step until the window closes.
    bool formvisibility() const { return formvisibility_; }
    // Shows the table in the file at `path`, read afresh; a blank page when it cannot be read or
    // is empty. Answers once the page is complete or its time ran out.
    void load_character_map(const std::string& path);
    web_view& browser() const { return *wbspecial_; }

    void done(int result) override;

protected:
    void load() override;

private:
    void show_table_of_tab(int index);
    void choose_from_selection();

    special_character_services services_;
    QTabBar* tabstrip1_;
    web_view* wbspecial_;
    bool formvisibility_ = false;
};

// Registers the picker as "special_character", made afresh at each showing.
void register_special_character_dialog(dialog_interface& dialogs,
                                       std::function<special_character_services()> services);

}  // namespace dravik
