// The Import Tabular Data dialog: a delimited text file, or a table or query of a database file,
// made into a table in the chosen style, with a sample table that shows the style. Modeless: the command that opened it waits until it unloads,
// and OK puts the table at the editor's selection of that moment.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "shared/common_file_dialog.h"
#include "shared/ui/customize_form.h"
#include "tables/database_import.h"
#include "tables/tabular_database.h"
#include "tables/text_import.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace dravik {

class dialog_preview;
class work_progress;
class open_documents;
class prompts;
struct hand_over_values;

struct tabular_data_services {
    open_documents& documents;
    hand_over_values& hand_over;
    prompts& asker;
    // The database opened last: it outlives the window, so a query typed after the dialog is shown
    // again runs against it.
    std::unique_ptr<tabular_database>& last_database;
    dialog_look look;
    // The colour chooser: true when a colour was chosen, which it leaves in the hand-over values.
    std::function<bool()> choose_colour;
    // Ends the wait of the command that opened the dialog.
    std::function<void()> unloaded;
};

class tabular_data : public QDialog {
    Q_OBJECT
public:
    tabular_data(tabular_data_services services, QWidget* owner = nullptr);

    // Shows the sample table in the chosen style.
    void refresh_table_preview();
    dialog_preview& preview() const { return *tabledhtml_; }
    // The file dialog both Browse buttons share while the window lives.
    common_file_dialog& editdialog() { return editdialog_; }

    void done(int result) override;
    // The import that OK started runs until it ends or is cancelled.
    bool importing() const;

private:
    void build_text_page(QWidget& page);
    void build_database_page(QWidget& page);
    void build_style_page(QWidget& page);
    import_table_style read_style() const;
    void cmdbrowse_Click();
    void cmddatabasesource_Click();
    // Opens the database file as the one to import from, then runs `then` if it opened; a failure
    // is told, naming the file.
    void open_database(const std::string& path, std::function<void()> then = {});
    void database_opened(opened_database opened);
    // Runs `work` on the database off the window's thread, the pages waiting meanwhile; `read` takes
    // its answer and tells whether an OK pressed meanwhile may run now.
    void read_database(std::function<void()> work, std::function<void()> stop, std::function<bool(bool cancelled)> read);
    // Runs `then` with the file named in "Source:" open, opening it first when it is not the one
    // open; tells why when none can be.
    void with_typed_database(std::function<void()> then);
    void cmbdatabase_Click();
    void set_busy(bool busy);
    // Tells why the work ended by throwing; false when it did not.
    bool tell_failure();
    void run_import(std::function<void()> work, std::function<void()> stop, std::function<text_import_answer()> answer);
    // What the import's end brings: the table put into the page, or what went wrong told.
    void import_ended(const std::function<text_import_answer()>& answer, bool cancelled);
    database_import_source read_database_source() const;
    void cmdtstylecol_Click();
    void show_colour_controls();
    void cmdok_Click();

    tabular_data_services services_;
    common_file_dialog editdialog_;
    work_progress* progress_ = nullptr;
    std::string opened_path_;  // the database file open, as its name was given
    std::string open_error_;   // why it could not be opened, when it could not
    bool ok_after_open_ = false;
    QPushButton* cmdok_ = nullptr;
    QTabWidget* SSTab1_ = nullptr;
    QCheckBox* chktxt_ = nullptr;
    QCheckBox* chkdatabase_ = nullptr;
    QLineEdit* txtfile_ = nullptr;
    QPushButton* cmdbrowse_ = nullptr;
    QComboBox* cmbdeli_ = nullptr;
    QLineEdit* txtother_ = nullptr;
    QLineEdit* txtdatabase_ = nullptr;
    QPushButton* cmddatabasesource_ = nullptr;
    QRadioButton* optdatabasetable_ = nullptr;
    QComboBox* cmbdatabase_ = nullptr;
    QListWidget* lstdatabaseallf_ = nullptr;
    QListWidget* lstdatabasefields_ = nullptr;
    QPushButton* cmdadddatabase_ = nullptr;
    QPushButton* cmdremdatabase_ = nullptr;
    QRadioButton* optdatabasequery_ = nullptr;
    QPlainTextEdit* txtdatabasequery_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QLineEdit* txtwidth_ = nullptr;
    QComboBox* cmdwidth_ = nullptr;
    QLineEdit* txtpadding_ = nullptr;
    QLineEdit* txtspacing_ = nullptr;
    QLineEdit* txtborder_ = nullptr;
    QComboBox* cmdformat_ = nullptr;
    QLabel* Label9_ = nullptr;
    QLineEdit* txtcolor_ = nullptr;
    QPushButton* cmdtstylecol_ = nullptr;
    dialog_preview* tabledhtml_ = nullptr;
};

}  // namespace dravik
