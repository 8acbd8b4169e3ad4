// The line wizard ("Insert Line"): a dotted or solid, horizontal or vertical line drawn by a small
// image in the line colour, which the wizard writes into a folder of the user's, with a preview.
#pragma once

#include <QTimer>

#include <functional>
#include <string>

#include "builders/line_markup.h"
#include "commands/ui/dialog_interface.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dravik {

class dialog_preview;
class open_documents;
class prompts;
class text_stepper;

struct line_wizard_services {
    open_documents& documents;  // the shown document: its folders and the insertion
    hand_over_values& hand_over;
    prompts& asker;
    dialog_look look;
    std::string program_folder;
    // The shared colour chooser: true when a colour was chosen, which it leaves in the hand-over values.
    std::function<bool()> choose_colour;
};

class frmdotline : public insert_dialog_frame {
    Q_OBJECT
public:
    frmdotline(line_wizard_services services, QWidget* owner);

    // True from the load step until the window closes; the opening command waits on it.
    bool visibility() const { return visibility_; }
    dialog_preview& preview() const { return *wbline_; }
    line_fields fields() const;
    // The page the preview showed last, in the scratch folder.
    const std::string& preview_page() const { return preview_page_; }

    void setVisible(bool visible) override;
    void done(int result) override;

protected:
    void load() override;

private:
    void choose_alignment();
    void choose_style();
    void show_line_preview();
    void choose_colour();
    void browse_folder();
    void show_folder_url();
    void ok();

    line_wizard_services services_;
    bool visibility_ = false;
    QTimer typing_pause_;
    std::string preview_page_;

    QRadioButton* opthoriz_;
    QRadioButton* optverti_;
    QRadioButton* optdotted_;
    QRadioButton* optsolid_;
    QLabel* width_label_;
    text_stepper* txtwidth_;
    QLabel* height_label_;
    text_stepper* txtheight_;
    QLineEdit* txtdotcol_;
    QPushButton* cmddotcol_;
    QLineEdit* txtdoth_imgdir_;
    QLineEdit* txt_url_;
    QComboBox* cmburl_relativeto_;
    QCheckBox* chkpreview_;
    dialog_preview* wbline_;
};

// Registers the wizard as "frmdotline", made afresh at each showing.
void register_line_wizard(dialog_interface& dialogs, std::function<line_wizard_services()> services);

}  // namespace dravik
