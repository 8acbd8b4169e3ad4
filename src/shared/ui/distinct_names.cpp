#include "shared/ui/distinct_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "shared/ui/field_label_keys.h"
#include "shared/ui/row_places.h"

namespace dravik {

namespace {

// What a screen reader reads as the control's name: its own, or what the toolkit finds for it (a
// button's caption, the title of the group it stands in). A combo box is read by the label its
// name is given to (its own name being what it holds).
QString read_name(QWidget& control) {
    if (qobject_cast<const QComboBox*>(&control)) return control.accessibleName().trimmed();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&control);
    return reader ? reader->text(QAccessible::Name).trimmed() : control.accessibleName().trimmed();
}

// The caption nearest above the control in its own box that names no field: the heading of the
// rows the control stands in.
QString heading_above(const QWidget& control) {
    const QWidget* box = control.parentWidget();
    if (!box) return {};
    const QRect place = control.geometry();
    const QLabel* nearest = nullptr;
    int nearest_gap = std::numeric_limits<int>::max();
    for (const QLabel* label : box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() || label->isHidden() || spoken_caption(label->text()).isEmpty()) continue;
        const QRect at = label->geometry();
        if (at.bottom() > place.top() || at.left() > place.right() || at.right() < place.left()) continue;
        if (place.top() - at.bottom() < nearest_gap) {
            nearest_gap = place.top() - at.bottom();
            nearest = label;
        }
    }
    return nearest ? spoken_caption(nearest->text()) : QString();
}

// A group's caption: its title or, for a group without one, the caption of the check box at its
// top that switches it ("Top Row").
QString group_caption(const QGroupBox& group, const QWidget& control) {
    if (const QString title = spoken_caption(group.title()); !title.isEmpty()) return title;
    const QCheckBox* top = nullptr;
    for (const QCheckBox* box : group.findChildren<QCheckBox*>())
        if (!box->isHidden() && (!top || box->y() < top->y())) top = box;
    return top && top != &control ? spoken_caption(top->text()) : QString();
}

QString group_title(const QWidget& control) {
    for (const QWidget* at = control.parentWidget(); at && !at->isWindow(); at = at->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(at))
            if (const QString caption = group_caption(*group, control); !caption.isEmpty()) return caption;
    return {};
}

QString tab_page(const QWidget& control) {
    for (const QWidget* at = &control; at && !at->isWindow(); at = at->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(at->parentWidget());
        const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tabs) return spoken_caption(tabs->tabText(tabs->indexOf(const_cast<QWidget*>(at))));
    }
    return {};
}

// The page of a stack (a tab page) `widget` stands on, or the window: what stands on another page
// is never beside it.
const QWidget* page_of(const QWidget& widget) {
    const QWidget* at = &widget;
    while (!at->isWindow() && at->parentWidget() && !qobject_cast<const QStackedWidget*>(at->parentWidget())) at = at->parentWidget();
    return at;
}

// The field a button serves: the named control nearest left of it on its row.
const QWidget* field_of(const QWidget& button, const QWidget& window) {
    return nearest_left<QWidget>(button, window, [&button](const QWidget& w) {
        return !w.isHidden() && !qobject_cast<const QAbstractButton*>(&w) && w.focusPolicy() != Qt::NoFocus &&
               !w.accessibleName().isEmpty() && page_of(w) == page_of(button);
    });
}

// The caption nearest left of the control on its row, whatever it names.
QString row_caption(const QWidget& control, const QWidget& window) {
    const QLabel* label = nearest_left<QLabel>(control, window, [&control](const QLabel& l) {
        return !l.isHidden() && !spoken_caption(l.text()).isEmpty() && page_of(l) == page_of(control);
    });
    return label ? spoken_caption(label->text()) : QString();
}

// Whether `says` gives each control of `shared` a different, non-empty qualifier.
bool tells_apart(const std::vector<QString>& says) {
    for (std::size_t i = 0; i < says.size(); ++i) {
        if (says[i].isEmpty()) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (says[i] == says[j]) return false;
    }
    return true;
}

// What told each field apart from others of its name ("Top Row"), for the buttons beside them.
using qualifiers = QHash<const QWidget*, QString>;

void qualify(const std::vector<QWidget*>& shared, const QString& name, const QWidget& window, qualifiers& told) {
    // A button is told as its field was ("Browse (Image after click)"), or by the field's name.
    const auto by_field = [&](const QWidget& c) {
        const QWidget* field = qobject_cast<const QAbstractButton*>(&c) ? field_of(c, window) : nullptr;
        return field ? told.value(field, field->accessibleName()) : QString();
    };
    const std::vector<std::function<QString(const QWidget&)>> ways = {
        by_field, [&window](const QWidget& c) { return row_caption(c, window); }, heading_above, group_title, tab_page};
    for (const auto& way : ways) {
        std::vector<QString> says;
        for (const QWidget* control : shared) says.push_back(way(*control));
        if (!tells_apart(says)) continue;
        for (std::size_t i = 0; i < shared.size(); ++i) {
            shared[i]->setAccessibleName(QStringLiteral("%1 (%2)").arg(name, says[i]));
            told.insert(shared[i], says[i]);
        }
        return;
    }
    // The Tab order is the order a screen reader meets them in.
    int number = 0;
    for (QWidget* at = window.nextInFocusChain(); at && at != &window; at = at->nextInFocusChain())
        if (std::find(shared.begin(), shared.end(), at) != shared.end())
            at->setAccessibleName(QStringLiteral("%1 %2").arg(name).arg(++number));
}

// The window's boxes laid out as they will be shown, each within the box around it: a window named
// before it is first shown has only its outer rows placed, every box inside still at its first
// place and size, where no caption stands above or beside any control.
void lay_out_now(QWidget& window) {
    const auto depth = [&window](const QWidget* box) {
        int steps = 0;
        for (const QWidget* at = box; at && at != &window; at = at->parentWidget()) ++steps;
        return steps;
    };
    std::vector<QWidget*> boxes{&window};
    for (QWidget* box : window.findChildren<QWidget*>())
        if (box->layout() && box->window() == &window) boxes.push_back(box);
    std::stable_sort(boxes.begin(), boxes.end(), [&](const QWidget* a, const QWidget* b) { return depth(a) < depth(b); });
    for (QWidget* box : boxes)
        if (QLayout* rows = box->layout()) rows->activate();
}

// Whether `control` is shown with the window: nothing hides it but a page of a stack (a tab page)
// that is not in front now. A control hidden with its part of the window (the rows of another kind
// of form element) shares no name with those shown.
bool shown_with_window(const QWidget& control, const QWidget& window) {
    for (const QWidget* at = &control; at && at != &window; at = at->parentWidget())
        if (at->isHidden() && !qobject_cast<const QStackedWidget*>(at->parentWidget())) return false;
    return true;
}

}  // namespace

void tell_shared_names_apart(QWidget& window) {
    lay_out_now(window);
    QHash<QString, std::vector<QWidget*>> by_name;
    std::vector<QString> names;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || control->focusPolicy() == Qt::NoFocus || control->focusProxy() ||
            !shown_with_window(*control, window))
            continue;
        const QString name = read_name(*control);
        if (name.isEmpty()) continue;
        if (!by_name.contains(name)) names.push_back(name);
        by_name[name].push_back(control);
    }
    // Fields first: a button is then told as its field was.
    qualifiers told;
    for (bool buttons : {false, true})
        for (const QString& name : names) {
            std::vector<QWidget*> shared;
            for (QWidget* control : by_name[name])
                if (static_cast<bool>(qobject_cast<QAbstractButton*>(control)) == buttons) shared.push_back(control);
            if (shared.size() > 1) qualify(shared, name, window, told);
        }
    // A field named by the button beside it (a box a check box switches on, a Find box beside Find)
    // is told as the box.
    for (const QString& name : names) {
        const std::vector<QWidget*>& shared = by_name[name];
        const bool with_button = std::any_of(shared.begin(), shared.end(), [](QWidget* c) { return qobject_cast<QAbstractButton*>(c); });
        if (!with_button) continue;
        for (QWidget* control : shared)
            if (!qobject_cast<QAbstractButton*>(control) && read_name(*control) == name)
                control->setAccessibleName(name + QStringLiteral(" box"));
    }
}

}  // namespace dravik
