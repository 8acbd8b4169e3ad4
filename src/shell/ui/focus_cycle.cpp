/*
 * Installs the window's focus shortcuts and works out where each one leads. F6 and Shift+F6 ask
 * the stops for their controls at the moment of the press, find the one holding the focus and step
 * to the nearest that can take it. The document keys change the tab bar's current index instead.
 * The handlers keep copies of the parts, so whatever those functions refer to must last as long as
 * the window.
 */
#include "shell/ui/focus_cycle.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>
#include <QWidget>

namespace dravik {

namespace {

// A null control fails first, so an absent stop is skipped like a hidden one. isVisible() is also
// false when a parent is hidden.
bool takes_focus(const QWidget* w) { return w && w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus; }

// The stop the focused control belongs to (it may be a child of the stop, a tree's viewport), or -1.
int stop_holding(const std::vector<QWidget*>& controls, const QWidget* focused) {
    // Stops are the outer loop, so if one control lies inside another, the earlier stop in the
    // list wins, not the innermost.
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (const QWidget* at = focused; at; at = at->parentWidget())
            if (controls[i] && at == controls[i]) return static_cast<int>(i);
    return -1;
}

// The window owns the shortcut and is also the connection's context, so both end with it.
void add_key(QWidget& window, const QKeySequence& key, std::function<void()> run) {
    auto* shortcut = new QShortcut(key, &window);
    QObject::connect(shortcut, &QShortcut::activated, &window, std::move(run));
}

// Adding the count keeps the left side of % from going negative: with three tabs, step -1 from tab
// 0 gives (0 - 1 + 3) % 3 = 2.
void move_document(QTabBar* tabs, int step) {
    if (!tabs || tabs->count() < 2 || !tabs->isEnabled()) return;
    // The user's change of tab: the bar's own switch to the document follows it.
    tabs->setCurrentIndex((tabs->currentIndex() + step + tabs->count()) % tabs->count());
}

}  // namespace

QWidget* next_focus_stop(const std::vector<focus_stop>& stops, const QWidget* focused, bool forward) {
    // Asked again on each call, because a stop's control may come and go. Each stop must hold a
    // function, as calling an empty std::function throws.
    std::vector<QWidget*> controls;
    for (const focus_stop& stop : stops) controls.push_back(stop());
    const int n = static_cast<int>(controls.size());
    if (n == 0) return nullptr;
    const int at = stop_holding(controls, focused);
    const int step = forward ? 1 : -1;
    // When no stop holds the focus, going forward starts at the first stop and going back at the
    // last.
    int i = at < 0 ? (forward ? 0 : n - 1) : at + step;
    // At most n tries, so the search ends when nothing qualifies. The stop holding the focus comes
    // last and is returned if it alone can take it.
    for (int tried = 0; tried < n; ++tried, i += step) {
        // i may run past either end: with n = 4, -1 becomes 3 and 4 becomes 0.
        QWidget* candidate = controls[static_cast<std::size_t>((i % n + n) % n)];
        if (takes_focus(candidate)) return candidate;
    }
    return nullptr;
}

void add_focus_cycle_keys(QWidget& window, focus_cycle_parts parts) {
    const auto go = [&window, parts](bool forward) {
        QWidget* next = next_focus_stop(parts.stops, window.focusWidget(), forward);
        if (!next) return;
        // Reached by F6 as by its own key, the tag tree shows the page at once.
        if (parts.tag_tree && next == parts.tag_tree() && parts.show_tag_tree) parts.show_tag_tree();
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    };
    add_key(window, QKeySequence(Qt::Key_F6), [go] { go(true); });
    add_key(window, QKeySequence(Qt::SHIFT | Qt::Key_F6), [go] { go(false); });
    QTabBar* tabs = parts.documents;
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)})
        add_key(window, key, [tabs] { move_document(tabs, 1); });
    // Shift+Tab arrives as Backtab.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)})
        add_key(window, key, [tabs] { move_document(tabs, -1); });
    add_key(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), [parts] {
        // Showing comes first, since a tree that is still hidden would fail takes_focus.
        if (parts.show_tag_tree) parts.show_tag_tree();
        if (QWidget* tree = parts.tag_tree ? parts.tag_tree() : nullptr; takes_focus(tree)) tree->setFocus(Qt::ShortcutFocusReason);
    });
}

}  // namespace dravik
