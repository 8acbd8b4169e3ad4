#include "shared/ui/web_view_dialog_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include "shared/ui/escape_cancels.h"

namespace dravik {

namespace {

bool is_enter_key(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && !(key.modifiers() & ~Qt::KeypadModifier);
}

bool press_default_button(QWidget& window) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->window() == &window && button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

bool takes_tab_focus(const QWidget& w) {
    return w.isVisible() && w.isEnabled() && (w.focusPolicy() & Qt::TabFocus) && !w.focusProxy();
}

// A control Tab may stop at, hidden or not (a dialog's pages are filled before it is shown).
bool in_tab_order(const QWidget& w) { return w.focusPolicy() != Qt::NoFocus && !w.focusProxy(); }

// The renderer comes after every control of the window that existed before it, so Tab would reach
// the preview last and, from there, go on from where the view stands: round the few controls after
// it, never back to the fields. It takes the view's place instead.
void place_in_tab_order(QWidget& view, QWidget& renderer) {
    const QWidget* window = view.window();
    for (QWidget* at = view.previousInFocusChain(); at && at != window && at != &view; at = at->previousInFocusChain())
        if (!view.isAncestorOf(at) && in_tab_order(*at)) {
            QWidget::setTabOrder(at, &renderer);
            return;
        }
    for (QWidget* at = view.nextInFocusChain(); at && at != window && at != &view; at = at->nextInFocusChain())
        if (!view.isAncestorOf(at) && in_tab_order(*at)) {
            QWidget::setTabOrder(&renderer, at);
            return;
        }
}

class dialog_keys_filter : public QObject {
public:
    dialog_keys_filter(QWidget& view, own_page_key own) : QObject(&view), view_(&view), own_(std::move(own)) {
        view.installEventFilter(this);
        watch_renderer();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == view_ || (view_ && watched == view_->focusProxy())) {
            // The view makes its browser when it first shows a page, and the browser its
            // renderer, which it may make again.
            if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished) watch_renderer();
            return false;
        }
        if (event->type() == QEvent::ShortcutOverride) {
            // The dialog's keys are no page's shortcuts.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape || key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) event->accept();
            return false;
        }
        if (event->type() != QEvent::KeyPress || !view_) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (own_ && own_(key)) return true;
        QWidget& window = *view_->window();
        const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
        if (key.key() == Qt::Key_Escape && mods == Qt::NoModifier) {
            press_cancel(window);
            return true;
        }
        if ((key.key() == Qt::Key_Tab && mods == Qt::NoModifier) || key.key() == Qt::Key_Backtab) {
            const bool forward = key.key() == Qt::Key_Tab;
            if (QWidget* next = next_control_outside(*view_, forward))
                next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
        if (is_enter_key(key)) return press_default_button(window);
        return false;
    }

private:
    void watch_renderer() {
        // The keys land at the end of the view's chain of focus proxies: the view's browser, then
        // the browser's renderer.
        QWidget* browser = view_ ? view_->focusProxy() : nullptr;
        if (!browser) return;
        if (browser != browser_) {
            browser_ = browser;
            browser->installEventFilter(this);
        }
        QWidget* renderer = browser->focusProxy();
        if (!renderer || renderer == renderer_) return;
        renderer_ = renderer;
        renderer->installEventFilter(this);
        place_in_tab_order(*view_, *renderer);
        // The keyboard lands on the renderer, so a screen reader reads its name: the view's.
        if (renderer->accessibleName().isEmpty()) renderer->setAccessibleName(view_->accessibleName());
    }

    QPointer<QWidget> view_;
    QPointer<QWidget> browser_;
    QPointer<QWidget> renderer_;
    own_page_key own_;
};

}  // namespace

QWidget* next_control_outside(QWidget& from, bool forward) {
    QWidget* at = &from;
    for (;;) {
        at = forward ? at->nextInFocusChain() : at->previousInFocusChain();
        if (!at || at == &from) return nullptr;
        if (at->window() == from.window() && !from.isAncestorOf(at) && takes_tab_focus(*at)) return at;
    }
}

void hand_dialog_keys_back(QWidget& view, own_page_key own) { new dialog_keys_filter(view, std::move(own)); }

}  // namespace dravik
