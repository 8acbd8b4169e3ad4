#include "shared/ui/distinct_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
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

QString group_title(const QWidget& control) {
    for (const QWidget* at = control.parentWidget(); at && !at->isWindow(); at = at->parentWidget())
        if (const auto* group = qobject_cast<const QGroupBox*>(at); group && !spoken_caption(group->title()).isEmpty())
            return spoken_caption(group->title());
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

// The field a button serves: the named control nearest left of it on its row.
QString field_of(const QWidget& button, const QWidget& window) {
    const QWidget* field = nearest_left<QWidget>(button, window, [](const QWidget& w) {
        return !w.isHidden() && !qobject_cast<const QAbstractButton*>(&w) && w.focusPolicy() != Qt::NoFocus && !w.accessibleName().isEmpty();
    });
    return field ? field->accessibleName() : QString();
}

// The caption nearest left of the control on its row, whatever it names.
QString row_caption(const QWidget& control, const QWidget& window) {
    const QLabel* label =
        nearest_left<QLabel>(control, window, [](const QLabel& l) { return !l.isHidden() && !spoken_caption(l.text()).isEmpty(); });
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

void qualify(const std::vector<QWidget*>& shared, const QString& name, const QWidget& window) {
    const std::vector<std::function<QString(const QWidget&)>> ways = {
        [&window](const QWidget& c) { return qobject_cast<const QAbstractButton*>(&c) ? field_of(c, window) : QString(); },
        [&window](const QWidget& c) { return row_caption(c, window); }, heading_above, group_title, tab_page};
    for (const auto& way : ways) {
        std::vector<QString> says;
        for (const QWidget* control : shared) says.push_back(way(*control));
        if (!tells_apart(says)) continue;
        for (std::size_t i = 0; i < shared.size(); ++i)
            shared[i]->setAccessibleName(QStringLiteral("%1 (%2)").arg(name, says[i]));
        return;
    }
    // The Tab order is the order a screen reader meets them in.
    int number = 0;
    for (QWidget* at = window.nextInFocusChain(); at && at != &window; at = at->nextInFocusChain())
        if (std::find(shared.begin(), shared.end(), at) != shared.end())
            at->setAccessibleName(QStringLiteral("%1 %2").arg(name).arg(++number));
}

}  // namespace

void tell_shared_names_apart(QWidget& window) {
    QHash<QString, std::vector<QWidget*>> by_name;
    std::vector<QString> names;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (control->window() != &window || control->focusPolicy() == Qt::NoFocus || control->focusProxy()) continue;
        const QString name = read_name(*control);
        if (name.isEmpty()) continue;
        if (!by_name.contains(name)) names.push_back(name);
        by_name[name].push_back(control);
    }
    // Fields first: a button is then told by its field's own name.
    for (bool buttons : {false, true})
        for (const QString& name : names) {
            std::vector<QWidget*> shared;
            for (QWidget* control : by_name[name])
                if (static_cast<bool>(qobject_cast<QAbstractButton*>(control)) == buttons) shared.push_back(control);
            if (shared.size() > 1) qualify(shared, name, window);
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
