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

void swap_cover::cover(const std::string& document) {
    if (!view_->isVisible()) return;
    const bool covered = !isHidden();
    const QImage shown = note_frame_left(document);
    if (!covered) show_over_view(QPixmap::fromImage(shown));
    raise();
}

void swap_cover::blank_out() {
    note_frame_left(std::string());
    beat_->stop();
    page_.clear();
    blank_ = true;
    QPixmap blank(view_->size().expandedTo(QSize(1, 1)));
    blank.fill(view_->page()->backgroundColor());
    show_over_view(blank);
    raise();
}

QImage swap_cover::note_frame_left(const std::string& document) {
    // The view holds two pages that take turns; one replaced by a new page is gone. The frame the
    // page leaves with is what the view shows beneath a cover already up; out of sight it is
    // not known.
    std::erase_if(left_frames_, [this](const left_frame& left) { return !left.page || left.page == view_->page(); });
    if (!view_->isVisible()) return QImage();
    QImage shown = shown_under();
    left_frames_.push_back({view_->page(), document, shown});
    return shown;
}

void swap_cover::show_over_view(const QPixmap& still) {
    setPixmap(still);
    setGeometry(view_->rect());
    show();
}

void swap_cover::until_painted(QWebEnginePage* page, const std::string& document) {
    if (isHidden()) return;
    page_ = page;
    document_ = document;
    ++serial_;
    asked_ = 0;
    grabbed_at_.reset();
    // The page put back shows the frame it left the view with: when that frame shows the document
    // it holds now, unchanged, it is the page's own and nothing needs covering.
    if (view_->isVisible())
        if (const left_frame* earlier = frame_it_left_with(page, shown_under()); earlier && shows_document(*earlier)) {
            uncover();
            return;
        }
    page->runJavaScript(QString::fromUtf8(count_frames).arg(frames_for_a_coloured_ground), QWebEngineScript::ApplicationWorld);
    beat_->start();
}

void swap_cover::uncover() {
    beat_->stop();
    if (page_) page_->runJavaScript(QStringLiteral("window.__dravik_counting = false;"), QWebEngineScript::ApplicationWorld);
    page_.clear();
    blank_ = false;
    hide();
    clear();
}

void swap_cover::ask_painted() {
    // A page replaced by another needs it no more; out of sight nothing needs covering, but a view
    // blanked for a document that ended stays blank until a page of a document has painted.
    if (!page_ || page_ != view_->page()) {
        uncover();
        return;
    }
    if (!view_->isVisible()) {
        if (blank_) beat_->stop();
        else uncover();
        return;
    }
    if (asked_ == serial_) return;
    asked_ = serial_;
    page_->runJavaScript(QString::fromUtf8(frames_and_ground), QWebEngineScript::ApplicationWorld,
                         [this, alive = alive_, serial = serial_](const QVariant& answer) {
                             // A page that goes, with its view perhaps, answers nothing.
                             if (!*alive || serial != serial_ || !page_ || !answer.isValid() || page_ != view_->page()) return;
                             asked_ = 0;
                             const QVariantList parts = answer.toList();
                             const int frames = parts.isEmpty() ? 0 : parts[0].toInt();
                             // A grab when the page has drawn a frame since the last one, not at
                             // each answer: a grab of a large view copies the whole window, and
                             // while the browser's compositor is still drawing a frame of the page
                             // before, which for a page of heavy effects takes many seconds, nothing
                             // new can reach the view.
                             if (grabbed_at_ && frames == *grabbed_at_) return;
                             grabbed_at_ = frames;
                             const QImage under = shown_under();
                             const left_frame* earlier = frame_it_left_with(page_, under);
                             // The page shows the frame it left the view with, of the document it holds now.
                             if (earlier && shows_document(*earlier)) {
                                 uncover();
                                 return;
                             }
                             // The second frame begins once the first was drawn.
                             if (frames < 2) return;
                             // A frame drawn by the renderer reaches the view a little later. Until
                             // then the view shows the page's blank, or the frame the page left the
                             // view with, which may be of another document.
                             const QRgb blank_colour = page_->backgroundColor().rgb();
                             const bool coloured_ground =
                                 parts.size() == 4 &&
                                 qRgb(parts[1].toInt(), parts[2].toInt(), parts[3].toInt()) != (blank_colour | 0xff000000u);
                             const bool blank = only(under, blank_colour);
                             // A frame of the page's own is in the view.
                             if (!blank && !earlier) {
                                 uncover();
                                 return;
                             }
                             // A page of no colour of its own looks blank once painted: a few
                             // frames answer for it. A coloured ground shows in the first frame,
                             // and a frame the page left the view with, of another document, stays
                             // until the page's own reaches the view, which may take many more
                             // frames on a busy machine: the larger count only bounds a page that
                             // never shows it, or draws exactly the frame it left with.
                             const bool waits_long = blank ? coloured_ground : earlier != nullptr;
                             const int bound = waits_long ? frames_for_a_coloured_ground : frames_counted;
                             if (frames >= bound) uncover();
                         });
}

QImage swap_cover::shown_under() {
    // The view as it is drawn without the cover: the widget of the page just put in may not be the
    // view's focus proxy yet, and the one that still is shows the page before. Hidden and shown
    // again with no turn of the event loop between, the cover never leaves the screen.
    const bool covered = !isHidden();
    if (covered) hide();
    const QImage shown = view_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (covered) show();
    return shown;
}

bool swap_cover::shows_document(const left_frame& left) const { return !document_.empty() && left.document == document_; }

const swap_cover::left_frame* swap_cover::frame_it_left_with(const QWebEnginePage* page, const QImage& frame) const {
    const auto left = std::find_if(left_frames_.begin(), left_frames_.end(), [page](const left_frame& each) { return each.page == page; });
    return left != left_frames_.end() && left->frame.size() == frame.size() && left->frame == frame ? &*left : nullptr;
}

bool swap_cover::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize && !isHidden()) setGeometry(view_->rect());
    // A blank cover of a view put out of sight waits on for the page to paint once it is back.
    if (watched == view_ && event->type() == QEvent::Show && page_ && !isHidden()) beat_->start();
    // A page put into the view for the first time brings a widget of its own, which would lie on
    // top of the cover, blank until it has painted.
    if (watched == view_ && event->type() == QEvent::ChildAdded && !isHidden())
        if (auto* added = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()); added && added != this)
            added->stackUnder(this);
    return QLabel::eventFilter(watched, event);
}

}  // namespace dravik
