// "Validate Project Links": the tool window that collects the links of the listed pages (or of
// one page on a web server), checks them over HTTP and lists each link with its status.
#pragma once

#include <QWidget>

#include <QIcon>

#include <array>
#include <atomic>
#include <functional>
#include <string>

#include "editor/document_files.h"
#include "editor/open_documents.h"
#include "platform/background_task.h"
#include "platform/prompts.h"
#include "platform/running_transfer.h"
#include "publish/link_check_run.h"
#include "publish/link_connections.h"
#include "publish/link_report_export.h"
#include "publish/link_row_colours.h"
#include "publish/link_sources.h"
#include "shared/attribute_parsing.h"
#include "shared/common_file_dialog.h"
#include "shared/tag_dictionary.h"
#include "shared/ui/customize_form.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace dravik {

struct link_validator_services {
    open_documents& documents;
    document_files& files;
    const tag_dictionary& dictionary;
    dravik::prompts& prompts;
    dialog_look look;
    // Ends with "/"; holds linksverify.conf.
    std::string program_folder;
    // Kept by the caller while the program runs.
    link_check_settings& settings;
    link_connections::limits limits;
    // Brings the main window forward with its editor visible and focused.
    std::function<void()> show_editor;
    page_file_reader read_page = read_document_file;
    std::chrono::milliseconds page_time_limit = web_page_time_limit;
};

class linkvalidate : public QWidget, public running_transfer {
    Q_OBJECT
public:
    linkvalidate(link_validator_services services, QWidget* parent);
    ~linkvalidate() override;

    // The window's buttons and menu item, as their clicks run them.
    void cmdadd_click();
    void cmdremove_click();
    void cmdvalidate_click();
    // Stops the fetch of the page and the checks under way.
    void cmdcancel_click();
    void mnusettings_click();
    // The double click on result row `row` (0-based).
    void jump_to_row(int row);
    // Export Data: the workbook items, and the database export that opening its submenu runs.
    void export_workbook(report_rows which);
    void export_database();

    const link_check_run& run() const { return run_; }
    // Whether the page on the web server is being fetched now.
    bool fetching() const { return fetch_.running(); }
    bool transfer_running() const override;
    void stop_transfer() override;
    const link_row_colours& colours() const { return colours_; }
    const link_connections& connections() const { return *connections_; }
    // The window's one file dialog, shared by Add Files and the exports.
    common_file_dialog& file_dialog() { return CommonDialog1_; }
    QMenuBar& menu_bar() const { return *menu_bar_; }

private:
    void build_menus();
    void build_controls();
    void show_rows();
    void refresh_row(int row);
    void set_web_option(bool web);
    // Starts the fetch of the typed page off the interface thread (Cancel stops it); its links
    // are checked once it has come.
    void fetch_page();
    void page_fetched(collected_links collected);
    // Tells what the collection could not read and starts the checks of its links.
    void check_collected(collected_links collected);
    void show_progress();
    // The save dialog's choice, once the user agreed to replace an existing file; "" otherwise.
    std::string choose_export_target();
    void report_export(const std::string& path, const file_write_result& written);

    link_validator_services services_;
    common_file_dialog CommonDialog1_;
    tag_attribute_lists attribute_lists_;
    link_row_colours colours_;
    link_check_run run_;
    link_connections* connections_ = nullptr;
    QMenuBar* menu_bar_ = nullptr;
    QListWidget* List1_ = nullptr;
    QRadioButton* Option1_ = nullptr;
    QRadioButton* Option2_ = nullptr;
    QLabel* lbladdress_ = nullptr;
    QLineEdit* txtaddress_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QPushButton* cmdvalidate_ = nullptr;
    QPushButton* cmdcancel_ = nullptr;
    // The fetch of a page on the web server; the window's end stops it.
    background_task fetch_;
    QTreeWidget* ListView1_ = nullptr;
    // The row pictures by icon number - 1.
    std::array<QIcon, 3> row_pictures_;
};

}  // namespace dravik
