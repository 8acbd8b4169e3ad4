// The form element wizard ("Insert Form Element"): a tree of the eleven kinds of form control, a
// page of fields for the kind chosen, the three shared pages, and OK, which puts the control in
// place of the editor's selection.
#pragma once

#include <array>
#include <string>

#include "builders/form_element_markup.h"
#include "builders/ui/form_builder_services.h"
#include "shared/common_file_dialog.h"
#include "shared/ui/insert_dialog_frame.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTreeWidget;

namespace dravik {

class common_attribute_pages;
class text_stepper;

class ins_form_obj : public insert_dialog_frame {
    Q_OBJECT
public:
    ins_form_obj(form_builder_services services, QWidget* owner);

    // Makes node `node` (1 to 11, in the tree's order) the selected one; any other number selects none.
    void select_node(int node);
    // Shows the page of the selected node's kind, as a click in the tree does.
    void tvobj_click();
    // The selected node's kind key; "" when none is selected.
    std::string kind() const;
    // Hides every kind's page, then, while "General" shows, shows the page of `kind` (none for a
    // kind that has none).
    void show_form_element_frame(const std::string& kind);
    form_element_fields fields() const;
    // The markup of the selected kind as the fields stand; it changes nothing.
    std::string calculate_form_html() const;

protected:
    void load() override;

private:
    enum frame : std::uint8_t { text_frame, check_frame, button_frame, image_frame, hidden_frame, file_frame,
                                textarea_frame, frame_count };
    QGroupBox* make_frame(QWidget& page, const char* name, frame which);
    text_stepper* number_field(QWidget* parent, const char* name);
    void build_text_frame(QWidget& page);
    void build_check_frame(QWidget& page);
    void build_button_frame(QWidget& page);
    void build_image_frame(QWidget& page);
    void build_hidden_frame(QWidget& page);
    void build_file_frame(QWidget& page);
    void build_textarea_frame(QWidget& page);
    void browse_image();
    void browse_file();
    void ok();

    form_builder_services services_;
    common_file_dialog cdfile_;
    QTreeWidget* tvobj_;
    QTabWidget* sstab1_;
    common_attribute_pages* common_pages_;
    std::array<QGroupBox*, frame_count> frames_{};
    QLineEdit* txttextname_;
    QLineEdit* txttextvalue_;
    text_stepper* txttextsize_;
    text_stepper* txttextmaxlength_;
    QCheckBox* chktextreadonly_;
    QCheckBox* chktextdisabled_;
    QLineEdit* txtchkname_;
    QLineEdit* txtchkvalue_;
    QCheckBox* chkchkchk_;
    QCheckBox* chkchkdisabled_;
    text_stepper* txtchksize_;
    QLineEdit* txtcomname_;
    QLineEdit* txtcomvalue_;
    QCheckBox* chkcomdisabled_;
    text_stepper* txtcomsize_;
    QLineEdit* txtimgname_;
    QLineEdit* txtimgvalue_;
    QLineEdit* txtimgsrc_;
    QLineEdit* txtimgalt_;
    QComboBox* cmbimagegen_;
    QLineEdit* txtimgusemap_;
    QCheckBox* chkimagedisabled_;
    QLineEdit* txthiddenname_;
    QLineEdit* txthiddenvalue_;
    text_stepper* txthiddensize_;
    QLineEdit* txtfilename_;
    QLineEdit* txtfilevalue_;
    text_stepper* txtfilesize_;
    QCheckBox* chkfiledisabled_;
    QLineEdit* txttextareaname_;
    text_stepper* txttextarearows_;
    text_stepper* txttextareacols_;
    QCheckBox* chktextareareadonly_;
    QCheckBox* chktextareadisabled_;
    QPlainTextEdit* txttextareacontent_;
};

}  // namespace dravik
