// The list wizard ("List Wizard"): lines of text made into an unordered, ordered or definition list,
// or a definition list whose items begin with a bullet image copied into an images folder, with a
// preview that follows every change.
#pragma once

#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "builders/bullet_catalogue.h"
#include "builders/list_markup.h"
#include "commands/ui/dialog_interface.h"
#include "dialogs/ui/insimg.h"
#include "platform/ui/aside_picture_reader.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace dravik {

class dialog_preview;
class open_documents;
class prompts;

struct list_wizard_services {
    open_documents& documents;  // the shown document: its selection, folders and the insertion
    hand_over_values& hand_over;
    prompts& asker;
    dialog_look look;
    std::string program_folder;
    std::function<insimg_services()> image_picker;  // the image dialog, shown as a picker
};

// What outlasts a showing: the last bullet image OK copied, for the program's run.
struct list_wizard_memory {
    std::string copied_bullet_path;
};

class listfrm : public insert_dialog_frame {
    Q_OBJECT
public:
    listfrm(list_wizard_services services, std::shared_ptr<list_wizard_memory> memory, QWidget* owner);

    dialog_preview& preview() const { return *wblist_; }
    // The list markup; `pressedok` forms the bullet's address from the copy rather than the source.
    std::string calculate_list_html(bool pressedok);
    // The chosen predefined bullet's image; nothing when no entry is chosen.
    std::optional<std::string> get_custom_bullet_filename() const;

protected:
    void load() override;

private:
    void build_frames();
    void load_bullet_list();
    void choose_list_type(list_type type);
    list_type chosen_type() const;
    // A predefined entry chosen: shown and used when its file is there.
    void choose_bullet(int entry);
    void bullet_text_edited();
    void browse_custom_image();
    void browse_images_folder();
    // The preview follows typing once it pauses.
    void refresh_soon();
    void refresh_preview();
    void ok();

    list_wizard_services services_;
    std::shared_ptr<list_wizard_memory> memory_;
    bullet_catalogue catalogue_;
    QTimer typing_pause_;
    std::string selection_;  // the markup the box started with, CR LF line ends
    aside_picture_reader bullet_reader_{*this};  // the bullet's picture is read off the window's thread

    QRadioButton* optbullets_;
    QRadioButton* optnumbers_;
    QRadioButton* optdefinition_;
    QRadioButton* optcb_;
    QGroupBox* frmbullets_;
    QGroupBox* frmnum_;
    QGroupBox* frmcount_;
    QGroupBox* frcustomb_;
    QLineEdit* txtcountstart_;
    QPlainTextEdit* txtlist_;
    dialog_preview* wblist_;
    QCheckBox* chk_predefined_image_;
    QComboBox* cmbcustomb_;
    QLabel* piccustomb_;
    QCheckBox* chk_custom_image_;
    QLineEdit* txtcbfilename_;
    QLineEdit* txt_images_dir_;
};

// Registers the wizard as "listfrm", made afresh at each showing; the memory lives with the registration.
void register_list_wizard(dialog_interface& dialogs, std::function<list_wizard_services()> services);

}  // namespace dravik
