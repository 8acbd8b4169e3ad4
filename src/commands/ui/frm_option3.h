// The browser-list page "Edit Browser List": the external browsers with their names, programs and
// marks, edited as a working copy that only store_browser_list writes back. The options dialog
// shows it as its page "Preview in browser".
#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompts.h"
#include "shared/ui/customize_form.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace dravik {

class settings_store;

struct browser_list_services {
    settings_store& settings;
    prompts& ui;
    dialog_look look;
    // The External Preview items and their programs read again from the store.
    std::function<void()> load_external_browsers;
};

class frm_option3 : public QWidget {
    Q_OBJECT
public:
    // Form_Load: the list filled from the store.
    frm_option3(QWidget* parent, browser_list_services services);

    // Writes the list to the store, reloads the menu and closes the page.
    void store_browser_list();

    std::vector<std::string> entries() const;

private:
    void cmd_new_Click();
    void cmdadd_Click();
    void cmdedit_Click();
    void cmdremove_Click();
    void cmdbrowse_Click();
    void lstbrowsers_Click();
    std::string typed_entry() const;
    std::optional<std::size_t> selected() const;
    void set_entries(const std::vector<std::string>& list);

    browser_list_services services_;
    QListWidget* lstbrowsers_;
    QLineEdit* txtname_;
    QLineEdit* txtpath_;
    QRadioButton* chkbdefault_;
    QRadioButton* chkbsecondary_;
};

}  // namespace dravik
