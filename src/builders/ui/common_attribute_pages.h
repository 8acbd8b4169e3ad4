// The three pages every form builder dialog shares after its own "General" page:
// "CSS/Accessibility" (class, id, title, style, and access key and tab index where the dialog
// has them), "Events" (the events list, its explanation and the action box, over an event store)
// and "International" (language and text direction). Each dialog says which fields, which events
// and which list entries it offers.
#pragma once

#include <QObject>

#include <span>
#include <string>
#include <vector>

#include "builders/attribute_pieces.h"
#include "builders/event_store.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace dravik {

struct common_pages_setup {
    bool access_key_and_tab_index = false;
    // The events list, in list order; empty leaves the list empty.
    std::span<const event_entry> events;
    // A click in the list and leaving the action box choose an event; off, the page only shows.
    bool choosing_events = true;
    // Leaving the "Events" page keeps the action box's text for its event, as leaving the box does.
    bool leaving_events_stores = false;
    // The entries of the two boxes, shown in this order; both start as " Default" whatever they hold.
    std::vector<std::string> languages;
    std::vector<std::string> directions;
};

class common_attribute_pages : public QObject {
    Q_OBJECT
public:
    // Adds the three pages to `tabs`, after the pages it holds already.
    common_attribute_pages(QTabWidget& tabs, common_pages_setup setup);

    common_attribute_values values() const;
    std::span<const event_entry> events() const { return setup_.events; }
    const event_scripts& actions() const { return store_.actions; }

    // The events list's selection step: with an event selected, the action box's text is kept
    // for the event it belonged to and the selected event's explanation and script are shown.
    // The dialog runs it before it builds its markup, so a script typed just before OK counts.
    void choose_event();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The page `index` of the tab control is shown, after leaving "Events" has kept its script.
    void page_changed(int index);

private:
    QWidget* build_css_page();
    QWidget* build_events_page();
    QWidget* build_international_page();
    void page_switched(int index);

    QTabWidget& tabs_;
    common_pages_setup setup_;
    event_store store_;
    int events_page_ = -1;
    int shown_page_ = 0;
    QLineEdit* txtallclass_ = nullptr;
    QLineEdit* txtallid_ = nullptr;
    QLineEdit* txtalltitile_ = nullptr;
    QLineEdit* txtallstyle_ = nullptr;
    QLineEdit* txtallaccesskey_ = nullptr;
    QLineEdit* txtalltabindex_ = nullptr;
    QListWidget* lstevents_ = nullptr;
    QPlainTextEdit* txteventaction_ = nullptr;
    QLabel* lbleventexpl_ = nullptr;
    QComboBox* cmblang_ = nullptr;
    QComboBox* cmbtextdir_ = nullptr;
};

}  // namespace dravik
