// The options dialog: a list of pages on the left, the chosen page beside it, and Defaults, Save
// and Cancel below. Modeless; everything it edits lives in its session and goes with the window.
#pragma once

#include <QWidget>

#include <map>
#include <memory>

#include "options/options_pages.h"
#include "options/options_session.h"
#include "options/ui/options_page_services.h"

class QScrollArea;
class QTreeWidget;

namespace dravik {

class settings_store;

class frm_options : public QWidget {
    Q_OBJECT
public:
    // The browser-list page reads and writes `settings`.
    frm_options(QWidget* parent, std::string program_folder, prompts& ui, settings_store& settings,
                const dialog_look& look, options_reloads reloads);
    ~frm_options() override;

    // Shows the page whose list text equals `text` exactly, building it the first time; any
    // other text does nothing. Choosing "Syntax coloring", "Shortcuts" or "Custom Tags" marks
    // that page's copy to be saved; the browser list, once shown, is stored by Save too.
    void choose_page(const QString& text);

    // The page built for `page`, or null when it has not been chosen yet.
    QWidget* page(options_page page) const;
    options_session& session() { return *session_; }

private:
    QScrollArea* make_page(options_page page);
    void save();
    void restore_defaults();
    // Tells what could not be done; the window stays open when a file could not be written, so
    // the edits are not lost.
    void finish(const options_outcome& outcome);

    std::unique_ptr<options_session> session_;
    prompts& ui_;
    settings_store& settings_;
    dialog_look look_;
    options_reloads reloads_;
    QTreeWidget* lvoptions_;
    QWidget* page_area_;
    std::map<options_page, QScrollArea*> pages_;  // each page in the room it is given
};

}  // namespace dravik
