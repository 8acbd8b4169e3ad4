// The image dialog ("Insert Image"): an image element from a local picture's address, its size and
// event scripts, optionally linked and framed by a border table, put in place of the editor's
// selection. The same window is the image picker that other dialogs open in a mode of their own:
// it then answers the chosen image and inserts nothing.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "commands/ui/dialog_interface.h"
#include "shared/event_scripts.h"
#include "shared/hand_over_values.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace dravik {

class prompts;

class common_file_dialog;
class open_documents;
class settings_store;
class text_stepper;

struct insimg_services {
    open_documents& documents;  // the shown document: its file name for addresses, its text for the image
    hand_over_values& hand_over;
    common_file_dialog& editdialog;
    settings_store& settings;  // the recent images and links
    event_scripts& scripts;    // the dialog's event scripts, kept from one use to the next
    dialog_look look;
    // The shared colour chooser: true when a colour was chosen, which it leaves in the hand-over values.
    std::function<bool()> choose_colour;
    std::function<void()> show_editor;  // the code editor shown, after an insertion
    prompts& asker;                     // says why an OK without a picture inserts nothing
};

// `FORM_MODE`: 0 (and any value but 2 to 10) inserts; 2 to 10 are the picker modes, one per
// caller's field: 2 to 5 the rollover and depressible images (address and file), 6 the list
// bullet (file), 7 the table wizard's picture frame, 8 the image button, 9 and 10 the style
// sheet's background and list images (address).
inline bool is_picker_mode(int form_mode) { return form_mode >= 2 && form_mode <= 10; }

class insimg : public insert_dialog_frame {
    Q_OBJECT
public:
    // The tabs, in order; a caller may hide the last three for one showing.
    enum tab : std::uint8_t { image_tab = 0, link_tab = 1, events_tab = 2, style_tab = 3 };

    insimg(insimg_services services, QWidget* owner);

    // Set before the window shows; both are back to 0 and false once it closes.
    void set_form_mode(std::int16_t mode) { form_mode_ = mode; }
    std::int16_t form_mode() const { return form_mode_; }
    // In insert mode only: OK leaves the address in `picked_image_path` instead of inserting.
    void set_do_not_paste(bool on) { do_not_paste_ = on; }
    bool do_not_paste() const { return do_not_paste_; }
    void set_tab_visible(tab which, bool visible);
    // The file box's text once the window has loaded, as though typed.
    void set_image_file(const std::string& path) { preset_file_ = QString::fromStdString(path); }

    // What OK answered in a picker mode; nothing before OK.
    const std::optional<picked_image>& picked() const { return picked_; }

    void done(int result) override;

protected:
    void load() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* build_image_tab();
    QWidget* build_link_tab();
    QWidget* build_events_tab();
    QWidget* build_style_tab();

    void recompute_image_address();
    void recompute_link_address();
    void measure();
    void browse();
    void browse_link();
    void choose_event();
    void choose_border_colour();
    void ok();
    void save_lists();
    bool inserts() const { return !is_picker_mode(form_mode_) && !do_not_paste_; }

    insimg_services services_;
    std::int16_t form_mode_ = 0;
    bool do_not_paste_ = false;
    QString preset_file_;
    std::optional<picked_image> picked_;
    // The scripts as the window opened, put back when it closes without OK.
    event_scripts scripts_at_opening_;
    // The file text last measured, so that OK measures a file typed just before it.
    QString measured_file_;

    QTabWidget* sstab1_;
    QComboBox* cmb_img_file_;
    QLineEdit* txt_img_url_;
    QComboBox* cmb_relative_;
    QCheckBox* chk_size_;
    text_stepper* txt_width_;
    text_stepper* txt_height_;
    QComboBox* cmb_filename_;
    QLineEdit* txt_link_url_;
    QComboBox* cmblinktarget_;
    QComboBox* cmblink_relativeto_;
    QLineEdit* txtlinktxt_;
    QListWidget* lstevents_;
    QPlainTextEdit* txteventaction_;
    QCheckBox* chk_table_border_;
    text_stepper* txt_table_border_width_;
    QLineEdit* txt_table_border_color_;
    QPushButton* cmd_table_border_color_;
};

// The picker for the dialogs of this folder and later ones: the image dialog shown modally over
// `owner` in `form_mode` (2 to 10), its Link, Events and Style tabs hidden unless `all_tabs`.
// The chosen image on OK; nothing after Cancel or the close box.
std::optional<picked_image> image_picker(const insimg_services& services, QWidget* owner, std::int16_t form_mode,
                                         bool all_tabs = false);

// Registers the dialog as "insimg", made afresh at each showing; it takes the parameters
// "FORM_MODE" and "cmb_img_file". In a picker mode it answers in `image_picker_answer`.
void register_image_dialog(dialog_interface& dialogs, std::function<insimg_services()> services);

}  // namespace dravik
