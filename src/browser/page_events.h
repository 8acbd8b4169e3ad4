// What a page reports to the program through the web channel: clicks, double-clicks and presses
// with the id of the element under the pointer, and a click on a link. Only what the user did
// comes here: the page's own synthetic events do not.
#pragma once

#include <QObject>
#include <QString>

namespace dravik {

class page_events : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE void click(const QString& element_id) { emit clicked(element_id); }
    Q_INVOKABLE void press(const QString& element_id) { emit pressed(element_id); }
    Q_INVOKABLE void double_click(const QString& element_id) { emit double_clicked(element_id); }
    Q_INVOKABLE void link() { emit link_clicked(); }

signals:
    void clicked(const QString& element_id);
    void pressed(const QString& element_id);
    void double_clicked(const QString& element_id);
    // The click was on a link, which the view does not follow.
    void link_clicked();
};

// The script attached to every new document of a view, in the program's own world, that tells
// the program through the web channel's object "page_events" of one of these.
QString page_events_script();

}  // namespace dravik
