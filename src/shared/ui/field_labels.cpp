#include "shared/ui/field_labels.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace dravik {

namespace {

// How far a label may stand from its field, in pixels.
constexpr int nearest_reach = 240;

bool is_text_field(const QWidget& widget) {
    // A combo box's own line edit belongs to the box.
    if (qobject_cast<const QComboBox*>(widget.parentWidget())) return false;
    // A spin box's own line edit belongs to the spin box.
    if (qobject_cast<const QAbstractSpinBox*>(widget.parentWidget())) return false;
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QPlainTextEdit*>(&widget) ||
           qobject_cast<const QTextEdit*>(&widget);
}

bool names_something(const QLabel& label) {
    return label.buddy() == nullptr && label.pixmap().isNull() && !label.text().trimmed().isEmpty() &&
           !label.text().contains(QLatin1Char('<'));
}

// The label's distance from the field, or none when it does not stand left of it on its row or
// above it.
int distance(const QRect& label, const QRect& field) {
    const bool same_row = std::abs(label.center().y() - field.center().y()) <= std::max(label.height(), field.height()) / 2;
    if (same_row && label.right() <= field.left() + 4) return field.left() - label.right();
    if (label.bottom() <= field.top() + 4 && std::abs(label.left() - field.left()) <= 16)
        return field.top() - label.bottom() + nearest_reach / 2;
    return std::numeric_limits<int>::max();
}

QRect in_window(const QWidget& widget, const QWidget& window) {
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

QString spoken(QString caption) {
    caption.remove(QLatin1Char('&'));
    caption = caption.trimmed();
    while (caption.endsWith(QLatin1Char(':'))) caption.chop(1);
    return caption.trimmed();
}

class pair_on_show : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the window's own show step, which may still fill in or hide labels.
        if (event->type() == QEvent::Show && watched == parent()) {
            QMetaObject::invokeMethod(this, [this] {
                pair_fields_with_labels(*static_cast<QWidget*>(parent()));
                deleteLater();
            }, Qt::QueuedConnection);
        }
        return false;
    }
};

}  // namespace

void pair_fields_with_labels(QWidget& window) {
    std::vector<QLabel*> labels;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (names_something(*label)) labels.push_back(label);
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if (!is_text_field(*field) || !field->accessibleName().isEmpty()) continue;
        bool has_buddy = false;
        for (QLabel* label : window.findChildren<QLabel*>()) has_buddy = has_buddy || label->buddy() == field;
        if (has_buddy) continue;
        // Only a label on the same page: a tab page's label never names a field on another page.
        const QWidget* page = field->parentWidget();
        const QRect place = in_window(*field, window);
        QLabel* nearest = nullptr;
        int nearest_distance = nearest_reach;
        for (QLabel* label : labels) {
            if (label->buddy() || label->parentWidget() != page) continue;
            const int d = distance(in_window(*label, window), place);
            if (d < nearest_distance) {
                nearest_distance = d;
                nearest = label;
            }
        }
        if (!nearest) continue;
        nearest->setBuddy(field);
        field->setAccessibleName(spoken(nearest->text()));
    }
}

void pair_fields_with_labels_when_shown(QWidget& window) { window.installEventFilter(new pair_on_show(&window)); }

}  // namespace dravik
