// The New dialog: the catalogue from which File > New takes a new document's starting text, with
// the stock pages, framesets and layouts on its Main page and the user's templates on the other.
#pragma once


#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/document_hooks.h"
#include "shared/common_file_dialog.h"
#include "shared/ui/customize_form.h"
#include "shared/ui/dialog_without_cancel.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace dravik {

struct new_doc_services {
    std::string program_folder;  // ends with "/"
    dravik::prompts& prompts;
    common_file_dialog& editdialog;  // the main window's, which Add Template browses with
    dialog_look look;
};

class new_doc : public dialog_without_cancel {
    Q_OBJECT
public:
    new_doc(new_doc_services services, QWidget* owner);

    // What OK handed over; nothing after Cancel or the close box.
    const std::optional<new_document_start>& answer() const { return answer_; }
    // The category click for `caption`: the row of that text is selected, or, for a category the
    // list does not show, the click runs with that text.
    void choose_category(const std::string& caption);
    // The file OK would read, "" while none is chosen.
    const std::string& chosen_file_path() const { return chosen_file_path_; }
    // The frameset sketch the preview box shows, 0 for none.
    int shown_sketch() const { return shown_sketch_; }
    QListWidget& lstnewbasic() const { return *lstnewbasic_; }
    QListWidget& lstboptions() const { return *lstboptions_; }
    QListWidget& lstsites() const { return *lstsites_; }

private:
    void build_main_page(QWidget& page);
    void build_templates_page(QWidget& page);
    void category_click(const std::string& caption);
    void option_click();
    void show_sketch(int sketch);
    void show_custom_controls(bool shown);
    // Selects the row the focus highlights when nothing is chosen yet.
    void choose_highlighted();
    void cmdokbasic_Click();
    void cmd_add_template_Click();
    void cmd_remove_template_Click();
    void lstsites_Click();
    void cmdaddcustom_Click();

    new_doc_services services_;
    common_file_dialog customdlg_;
    std::optional<new_document_start> answer_;
    std::string chosen_file_path_;
    std::string category_;  // the category the option list belongs to
    // Slot 0 stays empty: the option at list position p has its file in slot p + 1.
    std::vector<std::string> custom_file_names_{""};
    int shown_sketch_ = 0;

    QTabWidget* tabnew_;
    QListWidget* lstnewbasic_;
    QListWidget* lstboptions_;
    QLabel* picpreviewmain_;
    QLabel* label3_;
    QLineEdit* txtcustom_;
    QPushButton* cmdaddcustom_;
    QListWidget* lstsites_;
};

// File > New asks the New dialog, made afresh each time over the window `owner`.
void connect_new_document_chooser(document_hooks& hooks, QWidget* owner, std::function<new_doc_services()> services);

}  // namespace dravik
