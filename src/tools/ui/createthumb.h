// The thumbnail gallery wizard ("createthumb"): phase 1 collects the images from a folder browser,
// phase 2 holds the settings on four tabs, and "Finish" writes the thumbnails and pages. The
// window is registered with the dialog interface under its system name.
#pragma once

#include <QDialog>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "shared/hand_over_values.h"
#include "shared/ui/customize_form.h"
#include "tools/thumbnail_gallery.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class QTreeWidget;

namespace dravik {

class aside_picture_reader;
class text_stepper;
class work_progress;

inline constexpr const char* thumbnail_wizard = "createthumb";

struct createthumb_services {
    dravik::prompts& asker;
    dialog_look look;
    hand_over_values& hand_over;
    // Shows the colour chooser; true when a colour was chosen (it is then in the hand-over values).
    std::function<bool()> choose_colour;
    picture_loader load;
};

class createthumb : public QDialog {
    Q_OBJECT
public:
    explicit createthumb(createthumb_services services, QWidget* parent = nullptr);
    ~createthumb() override;

    // The folder the folder list and the file list show, as the bytes of its path.
    void set_folder(const std::string& folder);
    const std::string& folder() const { return folder_; }

    void cmdcreate_Click();
    void cmdadd_Click();
    void cmdadddir_Click();
    void cmdremove_Click();
    void Drive1_Change();
    void cmdchoose2_Click();
    void cmdhtmldir_Click();

    // The settings as the fields hold them now.
    gallery_settings read_settings() const;
    // A run started by Finish goes on until it ends or is cancelled.
    bool running() const;
    // Cancel, Escape and the close box, while a run goes on, cancel the run and keep the window.
    void reject() override;

private:
    QGroupBox* build_phase1();
    QGroupBox* build_phase2();
    QWidget* build_main_tab();
    QWidget* build_page_tab();
    QWidget* build_pages_tab();
    QWidget* build_folders_tab();
    void show_phase(int row);
    void fill_file_list();
    void preview_selected_file();
    void choose_colour(QLineEdit& field, QPushButton& button);
    void size_mode_changed();
    QWidget* field_of(gallery_field field) const;
    // Shows what the run did; closes the window once it has run to its end.
    void run_finished(const gallery_run_report& report, const gallery_settings& settings, bool cancelled);

    createthumb_services services_;
    // The preview's picture is read aside: one of thousands of scans, or a large one, takes long.
    std::unique_ptr<aside_picture_reader> preview_reader_;
    work_progress* run_ = nullptr;
    std::atomic<bool> stop_{false};
    std::atomic<int> done_{0};
    QTimer* progress_timer_ = nullptr;
    std::string folder_;
    QListWidget* List1_;
    QPushButton* cmdcreate_;
    QGroupBox* fr_phase1_;
    QGroupBox* fr_phase2_;
    QComboBox* Drive1_;
    QTreeWidget* Dir1_;
    QListWidget* File1_;
    QListWidget* lstimages_;
    QLabel* Image1_;
    QCheckBox* chkpreview_;
    QTabWidget* SSTab1_;
    QProgressBar* ProgressBar1_;
    text_stepper* txtquality_;
    QRadioButton* optpercent_;
    text_stepper* txtsize_;
    QLineEdit* txtwidth_;
    QLineEdit* txtheight_;
    QLabel* lblwidth_;
    QLabel* lblheight_;
    QLineEdit* txtthdir_;
    QRadioButton* optsuffix_;
    QLineEdit* txtprefix_;
    QLineEdit* txtsuffix_;
    QCheckBox* genhtml_;
    QLineEdit* txtfilename_;
    QLineEdit* txthtmldir_;
    text_stepper* txtimperrow_;
    QLineEdit* txttitle_;
    QLineEdit* txtbackg_;
    QLineEdit* txtcolor_;
    text_stepper* txtborder_;
    QCheckBox* genmultiple_;
    text_stepper* txtrowspage_;
    QRadioButton* optoriweb_;
    QRadioButton* optorirel_;
    QLineEdit* txtoriweb_;
    QLineEdit* txtorirel_;
    QRadioButton* optthumbweb_;
    QRadioButton* optthumbrel_;
    QLineEdit* txtthumbweb_;
    QLineEdit* txtthumbrel_;
};

// Registers the wizard as "createthumb"; each showing takes fresh services.
void register_thumbnail_wizard(dialog_interface& dialogs, std::function<createthumb_services()> services);

}  // namespace dravik
