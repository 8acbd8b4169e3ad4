// "Edit Menu Fonts": composes the font lists of Format > Font from the screen fonts and stores
// them on Apply, after which the menu shows them; Cancel and the close box store nothing.
#pragma once

#include <QDialog>

#include <functional>

#include "commands/ui/dialog_interface.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "shared/ui/customize_form.h"

class QLineEdit;
class QListWidget;

namespace dravik {

struct font_list_dialog_services {
    settings_store& settings;
    prompts& ui;
    std::function<dialog_look()> look;
    std::function<void()> load_font_list;  // shows the stored lists on the Font menu again
};

class frmeditfontlist : public QDialog {
    Q_OBJECT
public:
    // Starts afresh from the settings store and the screen fonts.
    frmeditfontlist(const font_list_dialog_services& services, QWidget* parent);

    // Every screen font, in the order the platform lists them.
    void fill_all_fonts_list();

private:
    void cmd_select_Click();
    void cmd_clear_Click();
    void cmd_add_Click();
    void cmdnotdisplay_Click();
    void cmdapply_Click();

    font_list_dialog_services services_;
    QListWidget* lstdisplayed_;
    QListWidget* lstnotdisplayed_;
    QLineEdit* txt_fontlist_;
};

// Registers the dialog under its name; the Edit Menu Fonts command shows it modally.
void register_font_list_dialog(dialog_interface& dialogs, font_list_dialog_services services);

}  // namespace dravik
