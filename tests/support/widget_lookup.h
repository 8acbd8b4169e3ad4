// Finding a window's controls by name and acting on its lists as the user does.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace dravik::testing {

template <typename control>
control& child(QWidget& window, const char* name) {
    auto* found = window.findChild<control*>(QString::fromUtf8(name));
    if (!found) throw std::runtime_error(std::string("no control ") + name);
    return *found;
}

inline QStringList line_texts(const QListWidget& list) {
    QStringList texts;
    for (int row = 0; row < list.count(); ++row) texts << list.item(row)->text();
    return texts;
}

// Makes the first line of that text the chosen one; throws when there is none.
inline void choose_line(QListWidget& list, const QString& text) {
    QListWidgetItem* line = list.findItems(text, Qt::MatchExactly).value(0);
    if (!line) throw std::runtime_error("no line " + text.toStdString());
    list.setCurrentItem(line);
}

// A choice from a drop-down list, which tells the list's owner as a click does.
inline void choose_entry(QComboBox& list, const QString& text) {
    const int index = list.findText(text, Qt::MatchExactly);
    if (index < 0) throw std::runtime_error("no entry " + text.toStdString());
    list.setCurrentIndex(index);
    emit list.activated(index);
}

}  // namespace dravik::testing
