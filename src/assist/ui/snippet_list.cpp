#include "assist/ui/snippet_list.h"

#include <QKeyEvent>

#include <algorithm>

#include "assist/ui/completion_list.h"
#include "platform/twips.h"

namespace dravik {

snippet_list::snippet_list(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("lst_code_snippets"));
    setFixedSize(twips_to_pixels(5535), twips_to_pixels(2400));
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(0xFF, 0xF9, 0xE1));
    setPalette(colours);
    setFont(completion_font());
    setSelectionMode(QAbstractItemView::SingleSelection);
    hide();
}

void snippet_list::show_names(const std::vector<std::string>& names, QPoint top_left) {
    clear();
    for (const std::string& name : names) {
        // The name's own bytes travel with the item: a file name need not be valid UTF-8.
        auto* item = new QListWidgetItem(QString::fromStdString(name), this);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
    if (count() > 0) setCurrentRow(0);
    if (QWidget* area = parentWidget()) {
        top_left.setX(std::clamp(top_left.x(), 0, std::max(0, area->width() - width())));
        top_left.setY(std::clamp(top_left.y(), 0, std::max(0, area->height() - height())));
    }
    move(top_left);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void snippet_list::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        QListWidgetItem* item = currentItem();
        const std::string name = item && item->isSelected() ? item->data(Qt::UserRole).toByteArray().toStdString() : std::string();
        hide();
        emit chosen(name);
        emit closed();
        return;
    }
    // Every key that types a character closes the list, Backspace included; the keys that move
    // through it type none.
    if (key == Qt::Key_Escape || !event->text().isEmpty()) {
        hide();
        emit closed();
        return;
    }
    QListWidget::keyPressEvent(event);
}

}  // namespace dravik
