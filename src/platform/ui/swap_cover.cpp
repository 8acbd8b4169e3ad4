#include "platform/ui/swap_cover.h"

#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <algorithm>

namespace dravik {

namespace {

// The page counts its animation frames, in the program's world out of the page's reach: the
// second runs once the first was drawn. A count, not a clock, so a busy machine only makes it later.
constexpr int frames_counted = 12;
constexpr const char* count_frames =
    "window.__dravik_frames = 0;"
    "requestAnimationFrame(function count() {"
    "  if (++window.__dravik_frames < %1) requestAnimationFrame(count);"
    "});";

// Whether every pixel of `frame` is `blank`: the view shows nothing of the page yet.
bool only(const QImage& frame, QRgb blank) {
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    const QRgb opaque = blank | 0xff000000u;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        if (std::any_of(line, line + pixels.width(), [opaque](QRgb pixel) { return (pixel | 0xff000000u) != opaque; }))
            return false;
    }
    return true;
}

}  // namespace

swap_cover::swap_cover(QWebEngineView* view) : QLabel(view), view_(view), beat_(new QTimer(this)) {
    setObjectName(QStringLiteral("swap_cover"));
    setFocusPolicy(Qt::NoFocus);
    // Clicks and the pointer go to the page under it, which is the page the user sees next.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    hide();
    view->installEventFilter(this);
    // The beat at which the new page is asked whether it has painted: short, so the cover goes soon after.
    beat_->setInterval(20);
    connect(beat_, &QTimer::timeout, this, &swap_cover::ask_painted);
}

swap_cover::~swap_cover() { *alive_ = false; }

void swap_cover::cover() {
    if (!view_->isVisible()) return;
    if (isHidden()) {
        setPixmap(view_->grab());
        setGeometry(view_->rect());
        show();
    }
    raise();
}

void swap_cover::until_painted(QWebEnginePage* page) {
    if (isHidden()) return;
    page_ = page;
    ++serial_;
    asked_ = 0;
    page->runJavaScript(QString::fromUtf8(count_frames).arg(frames_counted), QWebEngineScript::ApplicationWorld);
    beat_->start();
}

void swap_cover::uncover() {
    beat_->stop();
    page_.clear();
    hide();
    clear();
}

void swap_cover::ask_painted() {
    // Out of sight nothing needs covering; a page replaced by another needs it no more.
    if (!page_ || page_ != view_->page() || !view_->isVisible()) {
        uncover();
        return;
    }
    if (asked_ == serial_) return;
    asked_ = serial_;
    page_->runJavaScript(QStringLiteral("window.__dravik_frames || 0"), QWebEngineScript::ApplicationWorld,
                         [this, alive = alive_, serial = serial_](const QVariant& answer) {
                             if (!*alive || serial != serial_) return;
                             asked_ = 0;
                             if (answer.toInt() < 2) return;
                             // A frame drawn by the renderer reaches the view a little later. Until
                             // then the view shows nothing but the page's blank; a page that is
                             // itself that blank looks no different once the frames have gone by.
                             QWidget* renderer = view_->focusProxy();
                             const bool blank = renderer && only(renderer->grab().toImage(), page_->backgroundColor().rgb());
                             if (!blank || answer.toInt() >= frames_counted) uncover();
                         });
}

bool swap_cover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize && !isHidden()) setGeometry(view_->rect());
    return QLabel::eventFilter(watched, event);
}

}  // namespace dravik
