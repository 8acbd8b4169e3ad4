#include "shared/ui/field_labels.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QPushButton>
#include <QComboBox>
#include <QBoxLayout>
#include <QCheckBox>
#include <QTabWidget>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "shared/ui/distinct_names.h"
#include "shared/ui/field_label_keys.h"
#include "shared/ui/row_places.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// How far a label may stand from its field, in pixels.
constexpr int nearest_reach = 240;

bool is_text_field(const QWidget& widget) {
    // A combo box's own line edit belongs to the box.
    if (qobject_cast<const QComboBox*>(widget.parentWidget())) return false;
    // A spin box's own line edit belongs to the spin box.
    if (qobject_cast<const QAbstractSpinBox*>(widget.parentWidget())) return false;
    // A combo box's drop-down list lives in a pop-up of its own.
    if (widget.window()->windowType() == Qt::Popup) return false;
    // A button without a caption (a colour swatch) says nothing of itself, nor does a list.
    if (const auto* button = qobject_cast<const QPushButton*>(&widget))
        return button->text().trimmed().isEmpty() && button->focusPolicy() != Qt::NoFocus;
    if (qobject_cast<const QAbstractItemView*>(&widget) && !qobject_cast<const QComboBox*>(widget.parentWidget()))
        return widget.focusPolicy() != Qt::NoFocus;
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


// The page a widget stands on: the tab page or stacked page holding it, or else the window.
const QWidget* page_of(const QWidget& widget, const QWidget& window) {
    const QWidget* at = &widget;
    while (at != &window && at->parentWidget() && !qobject_cast<const QStackedWidget*>(at->parentWidget()))
        at = at->parentWidget();
    return at;
}

void name_by(QWidget& field, QLabel& label) {
    if (field.accessibleName().isEmpty()) field.setAccessibleName(spoken_caption(label.text()));
    if (!label.buddy()) label.setBuddy(&field);
}

// The text field a layout cell holds: the field itself, the only field of a compound control, or
// the first field of a row laid out in the cell.
QWidget* field_in(QLayoutItem* item) {
    if (!item) return nullptr;
    if (QWidget* widget = item->widget()) {
        if (is_text_field(*widget)) return widget;
        QWidget* only = nullptr;
        for (QWidget* inner : widget->findChildren<QWidget*>()) {
            if (!is_text_field(*inner)) continue;
            if (only) return nullptr;
            only = inner;
        }
        return only;
    }
    if (QLayout* row = item->layout())
        for (int i = 0; i < row->count(); ++i)
            if (QWidget* found = field_in(row->itemAt(i))) return found;
    return nullptr;
}

QLabel* label_in(QLayoutItem* item) {
    QLabel* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    return label && !label->text().trimmed().isEmpty() && label->pixmap().isNull() ? label : nullptr;
}

// Pairs by the layouts: a form row's label, the label in the grid cell left of a field, the label
// just before a field in a row or column. Laid out this way, a page not yet shown pairs as well.
void pair_by_layouts(QWidget& window) {
    for (QLayout* layout : window.findChildren<QLayout*>()) {
        if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            for (int row = 0; row < form->rowCount(); ++row) {
                QLabel* label = label_in(form->itemAt(row, QFormLayout::LabelRole));
                QWidget* field = field_in(form->itemAt(row, QFormLayout::FieldRole));
                if (label && field) name_by(*field, *label);
            }
        } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            for (int i = 0; i < grid->count(); ++i) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                QWidget* field = field_in(grid->itemAt(i));
                QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
                QLabel* label = label_in(left);
                if (label && field) name_by(*field, *label);
                // A box a check box switches on (a width, a border) is named by the check box.
                auto* switch_box = left ? qobject_cast<QCheckBox*>(left->widget()) : nullptr;
                if (switch_box && field && field->accessibleName().isEmpty())
                    field->setAccessibleName(spoken_caption(switch_box->text()));
            }
        } else if (qobject_cast<QBoxLayout*>(layout)) {
            for (int i = 1; i < layout->count(); ++i) {
                QLabel* label = label_in(layout->itemAt(i - 1));
                QWidget* field = field_in(layout->itemAt(i));
                if (label && field) name_by(*field, *label);
            }
        }
    }
}

QString joined_captions(const QStringList& captions) {
    QStringList spoken_ones;
    for (const QString& caption : captions)
        if (!spoken_caption(caption).isEmpty()) spoken_ones << spoken_caption(caption);
    return spoken_ones.join(QStringLiteral(", "));
}

// What a control no caption names shows of itself: a tab control its pages, a picture button the
// field it fills or its tip, a browser's renderer the browser's name.
QString shown_name(QWidget& control) {
    if (auto* tabs = qobject_cast<QTabWidget*>(&control)) {
        QStringList pages;
        for (int page = 0; page < tabs->count(); ++page) pages << tabs->tabText(page);
        return joined_captions(pages);
    }

    if (auto* button = qobject_cast<QAbstractButton*>(&control); button && button->text().trimmed().isEmpty()) {
        // A picture button made right after a field fills that field (a colour swatch).
        QWidget* before = button->previousInFocusChain();
        while (before && before != button && before->focusPolicy() == Qt::NoFocus) before = before->previousInFocusChain();
        if (auto* field = qobject_cast<QLineEdit*>(before); field && !field->accessibleName().isEmpty())
            return QStringLiteral("Choose ") + field->accessibleName();
        return button->toolTip();
    }
    if (QWidget* owner = control.parentWidget(); owner && owner->focusProxy() == &control) return owner->accessibleName();
    return {};
}

// A field an option or check box on its left switches on ("Import Table" and the table to import)
// is named by that box's caption.
QString switch_caption(const QWidget& field, const QWidget& window) {
    const QAbstractButton* nearest = nearest_left<QAbstractButton>(
        field, window,
        [&window](const QAbstractButton& box) {
            return box.isCheckable() && !qobject_cast<const QPushButton*>(&box) && box.window() == &window;
        },
        nearest_reach);
    return nearest ? spoken_caption(nearest->text()) : QString();
}

void name_by_what_they_show(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->focusPolicy() == Qt::NoFocus || !control->accessibleName().isEmpty()) continue;
        bool has_buddy = false;
        for (QLabel* label : window.findChildren<QLabel*>()) has_buddy = has_buddy || label->buddy() == control;
        if (has_buddy) continue;
        QString name = shown_name(*control);
        if (name.isEmpty() && is_text_field(*control)) name = switch_caption(*control, window);
        control->setAccessibleName(name);
    }
}

// A screen reader on Linux reads a combo box's name as what it holds and learns its caption only
// from a label that has it as its buddy. A box whose caption is no such label (a check box that
// switches it on, a group's title) gets a label of its own, never shown, holding its name; a label
// showing less than the box's name (the part of the window that tells it from another) reads it.
void label_combo_boxes(QWidget& window) {
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (box->accessibleName().isEmpty() || !box->parentWidget()) continue;
        bool labelled = false;
        for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() != box) continue;
            labelled = true;
            // A name told apart from another box's (two "Alignment:" captions) is read from the label.
            if (spoken_caption(label->text()) != box->accessibleName()) label->setAccessibleName(box->accessibleName());
        }
        if (labelled) continue;
        auto* caption = plain_text(new QLabel(box->accessibleName(), box->parentWidget()));
        caption->setObjectName(box->objectName() + QStringLiteral("_caption"));
        caption->setBuddy(box);
        caption->hide();
    }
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
    pair_by_layouts(window);
    // A label already bound to a compound control names the field inside it, and its key goes
    // there when the control itself takes no focus.
    for (QLabel* label : window.findChildren<QLabel*>())
        if (QWidget* buddy = label->buddy(); buddy && !is_text_field(*buddy)) {
            QWidgetItem cell(buddy);
            QWidget* inner = field_in(&cell);
            if (!inner) continue;
            if (inner->accessibleName().isEmpty()) inner->setAccessibleName(spoken_caption(label->text()));
            if (buddy->focusPolicy() == Qt::NoFocus && !buddy->focusProxy()) label->setBuddy(inner);
        }
    std::vector<QLabel*> labels;
    for (QLabel* label : window.findChildren<QLabel*>())
        if (names_something(*label)) labels.push_back(label);
    for (QWidget* field : window.findChildren<QWidget*>()) {
        if (!is_text_field(*field) || !field->accessibleName().isEmpty()) continue;
        bool has_buddy = false;
        for (QLabel* label : window.findChildren<QLabel*>()) has_buddy = has_buddy || label->buddy() == field;
        if (has_buddy) continue;
        // Only a label on the same page: a tab page's label never names a field on another page.
        const QWidget* page = page_of(*field, window);
        const QRect place = in_window(*field, window);
        QLabel* nearest = nullptr;
        int nearest_distance = nearest_reach;
        for (QLabel* label : labels) {
            if (label->buddy() || page_of(*label, window) != page) continue;
            const int d = distance(in_window(*label, window), place);
            if (d < nearest_distance) {
                nearest_distance = d;
                nearest = label;
            }
        }
        if (!nearest) continue;
        nearest->setBuddy(field);
        field->setAccessibleName(spoken_caption(nearest->text()));
    }
    name_by_what_they_show(window);
    tell_shared_names_apart(window);
    give_field_labels_keys(window);
    label_combo_boxes(window);
}

void pair_fields_with_labels_when_shown(QWidget& window) { window.installEventFilter(new pair_on_show(&window)); }

}  // namespace dravik
