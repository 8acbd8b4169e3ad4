/*
 * Shows one host's file waits, as the scheme handler reports them, in a label over the view. The
 * handler's change signal and the label's own timer both lead to the same update, which reads the
 * wait afresh and decides between words, a later look and hiding. An event filter on the view
 * keeps a showing label in place and on top.
 */
#include "browser/folder_wait_bubble.h"

#include <QEvent>

#include "browser/page_scheme.h"
#include "platform/ui/plain_text.h"

namespace dravik {

folder_wait_bubble::folder_wait_bubble(QWidget* view, std::string host) : QLabel(view), host_(std::move(host)) {
    plain_text(this);
    setObjectName(QStringLiteral("folder_wait"));
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("QLabel { background: #f2f2f2; color: black; border: 1px solid #a0a0a0; padding: 3px 6px; }"));
    // The page's own clicks go through where it stands.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden explicitly, so that showing the view does not show an empty bubble with it.
    hide();
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &folder_wait_bubble::update_words);
    connect(&page_scheme_handler::instance(), &page_scheme_handler::neighbour_reads_changed, this,
            &folder_wait_bubble::update_words);
    // The view lays its page's widgets out anew as pages come and go, over the bubble.
    view->installEventFilter(this);
}

void folder_wait_bubble::update_words() {
    const page_scheme_handler::neighbour_wait wait = page_scheme_handler::instance().neighbour_wait_of(host_);
    QString words;
    due_.stop();
    // Having given up outranks a wait still running.
    if (wait.given_up) {
        words = QString::fromUtf8(given_up_words);
    } else if (wait.waiting_since) {
        // A wait 400 ms old starts the timer for the remaining 600 ms; when it fires, the wait is
        // measured again.
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - *wait.waiting_since);
        if (waited >= said_after)
            words = QString::fromUtf8(waiting_words);
        else
            due_.start(said_after - waited);
    }
    if (words.isEmpty()) {
        hide();
        return;
    }
    setText(words);
    // Placed after the text is set, since the size hint follows from the words.
    place();
    show();
    raise();
}

void folder_wait_bubble::place() {
    QWidget* view = parentWidget();
    const QSize size = sizeHint().boundedTo(view->size());
    // At the foot of the view, on the side its lines start from.
    const int x = view->layoutDirection() == Qt::RightToLeft ? view->width() - size.width() : 0;
    setGeometry(x, view->height() - size.height(), size.width(), size.height());
}

bool folder_wait_bubble::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && !isHidden()) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange) place();
        // ChildAdded can arrive before the child is fully constructed, so raising waits for the
        // event loop, by when the bubble may be hidden.
        if (event->type() == QEvent::ChildAdded) QTimer::singleShot(0, this, [this] {
                if (!isHidden()) raise();
            });
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace dravik
