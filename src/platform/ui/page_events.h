// What a page reports to the program through the web channel: clicks, double-clicks and presses
// with the id of the element under the pointer.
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

signals:
    void clicked(const QString& element_id);
    void pressed(const QString& element_id);
    void double_clicked(const QString& element_id);
};

}  // namespace dravik
