#include "browser/swap_cover.h"

#include <QChildEvent>
#include <QEvent>
#include <QImage>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include "platform/ui/plain_text.h"

#include <algorithm>

namespace dravik {

namespace {

// The page counts its animation frames, in the program's world out of the page's reach: the
// second runs once the first was drawn. A count, not a clock, so a busy machine only makes it later.
// A page of no colour of its own may look blank once painted, so a few frames answer for it; a page
// whose ground is a colour shows it in its first frame, and it may take many more frames than a few
// to reach the view on a busy machine: the larger count only bounds a page that never shows it.
constexpr int frames_counted = 12;
constexpr int frames_for_a_coloured_ground = 600;
constexpr const char* count_frames =
    "window.__dravik_frames = 0;"
    "window.__dravik_counting = true;"
    "requestAnimationFrame(function count() {"
    "  if (++window.__dravik_frames < %1 && window.__dravik_counting) requestAnimationFrame(count);"
    "});";
// The frames counted, then the page's ground as red, green and blue when it is an opaque colour:
// the root element's, else the body's, as the browser paints the canvas.
constexpr const char* frames_and_ground =
    "(function () {"
    "  var answer = [window.__dravik_frames || 0];"
    "  var roots = [document.documentElement, document.body];"
    "  for (var i = 0; i < roots.length; ++i) {"
    "    if (!roots[i]) continue;"
    "    var c = getComputedStyle(roots[i]).backgroundColor.match(/[0-9.]+/g);"
    "    if (c && c.length >= 3 && (c.length < 4 || Number(c[3]) >= 1))"
    "      return answer.concat([Number(c[0]), Number(c[1]), Number(c[2])]);"
    "  }"
    "  return answer;"
    "})()";

// The document a page holds: its address without the query that tells one showing from the next.
QUrl document_of(const QWebEnginePage& page) { return page.url().adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment); }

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
    plain_text(this);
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
        const QPixmap shown = view_->grab();
        // The view holds two pages that take turns; one replaced by a new page is gone.
        std::erase_if(left_frames_, [this](const left_frame& left) { return !left.page || left.page == view_->page(); });
        left_frames_.push_back({view_->page(), document_of(*view_->page()), shown.toImage().convertToFormat(QImage::Format_RGB32)});
        setPixmap(shown);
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
    page->runJavaScript(QString::fromUtf8(count_frames).arg(frames_for_a_coloured_ground), QWebEngineScript::ApplicationWorld);
    beat_->start();
}

void swap_cover::uncover() {
    beat_->stop();
    if (page_) page_->runJavaScript(QStringLiteral("window.__dravik_counting = false;"), QWebEngineScript::ApplicationWorld);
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
    page_->runJavaScript(QString::fromUtf8(frames_and_ground), QWebEngineScript::ApplicationWorld,
                         [this, alive = alive_, serial = serial_](const QVariant& answer) {
                             if (!*alive || serial != serial_ || !page_) return;
                             asked_ = 0;
                             const QVariantList parts = answer.toList();
                             const int frames = parts.isEmpty() ? 0 : parts[0].toInt();
                             if (frames < 2) return;
                             // A frame drawn by the renderer reaches the view a little later. Until
                             // then the view shows nothing but the page's blank.
                             const QRgb blank_colour = page_->backgroundColor().rgb();
                             const bool coloured_ground =
                                 parts.size() == 4 &&
                                 qRgb(parts[1].toInt(), parts[2].toInt(), parts[3].toInt()) != (blank_colour | 0xff000000u);
                             const QImage under = shown_under().toImage().convertToFormat(QImage::Format_RGB32);
                             const bool blank = only(under, blank_colour);
                             // A frame of the page this one showed before is no frame of its own.
                             // One of another document waits as long as a blank; the same document
                             // changed may look as it did then, and waits no longer than any page.
                             const left_frame* earlier = blank ? nullptr : frame_it_left_with(page_, under);
                             const bool other_document = earlier && earlier->document != document_of(*page_);
                             const int bound = (blank && coloured_ground) || other_document ? frames_for_a_coloured_ground
                                                                                            : frames_counted;
                             if ((!blank && !earlier) || frames >= bound) uncover();
                         });
}

QPixmap swap_cover::shown_under() {
    // The view as it is drawn without the cover: the widget of the page just put in may not be the
    // view's focus proxy yet, and the one that still is shows the page before. Hidden and shown
    // again with no turn of the event loop between, the cover never leaves the screen.
    hide();
    const QPixmap shown = view_->grab();
    show();
    return shown;
}

const swap_cover::left_frame* swap_cover::frame_it_left_with(const QWebEnginePage* page, const QImage& frame) const {
    const auto left = std::find_if(left_frames_.begin(), left_frames_.end(), [page](const left_frame& each) { return each.page == page; });
    return left != left_frames_.end() && left->frame.size() == frame.size() && left->frame == frame ? &*left : nullptr;
}

bool swap_cover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize && !isHidden()) setGeometry(view_->rect());
    // A page put into the view for the first time brings a widget of its own, which would lie on
    // top of the cover, blank until it has painted.
    if (watched == view_ && event->type() == QEvent::ChildAdded && !isHidden())
        if (auto* added = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()); added && added != this)
            added->stackUnder(this);
    return QLabel::eventFilter(watched, event);
}

}  // namespace dravik
