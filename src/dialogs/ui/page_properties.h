// The Page Properties dialog ("Page Properties"): the page's title, body colours, background and
// margins, language and direction, meta lines, scrollbar colours and icon file, read from the
// page as it opens and written back in place by OK.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "dialogs/page_icon.h"
#include "dialogs/page_properties_markup.h"
#include "dialogs/ui/insimg.h"
#include "shared/attribute_parsing.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace dravik {

class common_file_dialog;
class open_documents;
class prompts;
class scrollbar_section;
class tag_dictionary;
class text_stepper;

struct page_properties_services {
    open_documents& documents;  // the shown document, whose text the dialog rewrites
    hand_over_values& hand_over;
    prompts& asker;
    common_file_dialog& editdialog;  // for the icon file
    const tag_dictionary& tags;
    std::string program_folder;  // where colorcodes.xml lies
    dialog_look look;
    // The colour chooser, shown modally: true when a colour was chosen, left in the hand-over values.
    std::function<bool()> choose_colour;
    std::function<insimg_services()> image_picker;  // the image dialog, for the background image
};

class page_properties : public insert_dialog_frame {
    Q_OBJECT
public:
    page_properties(page_properties_services services, QWidget* owner);

    // The scrollbar part, so that a caller can reach its preview.
    scrollbar_section& scrollbar() const { return *scrollbar_; }

protected:
    void load() override;

private:
    std::string title_shown_;  // the title box as filled from the page
    QWidget* build_main_tab();
    QWidget* build_meta_tab();
    QWidget* build_international_tab();
    QWidget* build_effects_tab();

    void load_body_attributes();
    void show_colour(std::size_t colour, const std::string& text);
    void choose_colour(std::size_t colour);
    void copy_margin(const text_stepper& from, text_stepper& to);
    void browse_background();
    void choose_icon();
    void remove_icon();
    void ok();
    page_properties_fields fields() const;

    page_properties_services services_;
    tag_attribute_lists lists_;
    // What OK does with the icon file; Browse and Remove only decide it.
    page_icon_change icon_change_;

    QTabWidget* sstab1_;
    QLineEdit* txttitle_;
    QLineEdit* txtbackground_;
    // bgcolor, text, link, vlink, alink: the boxes and their buttons Command1 to Command5.
    std::array<QLineEdit*, 5> colour_boxes_{};
    std::array<QPushButton*, 5> colour_buttons_{};
    text_stepper* txtlmargin_;
    text_stepper* txttmargin_;
    text_stepper* txtmarginw_;
    text_stepper* txtmarginh_;
    QCheckBox* chk_same_margins_;
    QLineEdit* txtmetatitle_;
    QLineEdit* txtmetadescription_;
    QLineEdit* txtmetakeywords_;
    QComboBox* cmblang_;
    QComboBox* cmbtextdir_;
    QLineEdit* txtwbicon_;
    scrollbar_section* scrollbar_;
};

// Registers the dialog as "page_properties", made afresh at each showing.
void register_page_properties_dialog(dialog_interface& dialogs, std::function<page_properties_services()> services);

}  // namespace dravik
