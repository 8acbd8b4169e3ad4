#include "browser/first_paint_watch.h"

#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <utility>

namespace dravik {

namespace {

// A style sheet that has not come holds up the page's painting, and its scripts after it: each
// is let go by a media it does not match, and given its own back once it has come.
constexpr const char* release_style_sheets = R"(
document.querySelectorAll('link[rel~="stylesheet" i]').forEach(function (link) {
  if (link.sheet || link.disabled || link.__dravik_released) return;
  link.__dravik_released = true;
  var media = link.getAttribute('media');
  link.addEventListener('load', function () {
    if (media === null) link.removeAttribute('media'); else link.setAttribute('media', media);
  }, { once: true });
  link.setAttribute('media', 'not all');
});
)";

}  // namespace

first_paint_watch::first_paint_watch(std::function<QWebEnginePage*()> shown_page, QObject* parent)
    : QObject(parent), shown_page_(std::move(shown_page)), beat_(new QTimer(this)) {
    beat_->setInterval(100);
    connect(beat_, &QTimer::timeout, this, &first_paint_watch::check);
}

first_paint_watch::~first_paint_watch() { *alive_ = false; }

void first_paint_watch::watch(QWebEnginePage* page) {
    watched_ = watched{page, std::chrono::steady_clock::now()};
    page->runJavaScript(QStringLiteral("window.__dravik_drawn = false;"
                                       "requestAnimationFrame(function () { window.__dravik_drawn = true; });"),
                        QWebEngineScript::ApplicationWorld);
    beat_->start();
}

void first_paint_watch::forget() {
    watched_.reset();
    beat_->stop();
}

void first_paint_watch::check() {
    QWebEnginePage* page = watched_ ? watched_->page.data() : nullptr;
    if (!page || page != shown_page_()) {
        forget();
        return;
    }
    if (watched_->asked) return;
    watched_->asked = true;
    // A frame is drawn at the first turn the renderer is free, unless the page blocks its
    // painting; a page out of sight draws none and is not judged. Found blank twice, a beat
    // apart, the renderer was free in between.
    page->runJavaScript(
        QStringLiteral("window.__dravik_drawn ? 'drawn' : document.visibilityState"), QWebEngineScript::ApplicationWorld,
        [this, alive = alive_, page](const QVariant& answer) {
            if (!*alive || !watched_ || watched_->page != page || page != shown_page_()) return;
            watched_->asked = false;
            const QString state = answer.toString();
            if (state == u"drawn") {
                forget();
                return;
            }
            const auto now = std::chrono::steady_clock::now();
            if (state != u"visible") {
                watched_->since = now;
                watched_->found_blank = false;
                return;
            }
            if (now - watched_->since < paint_pause) return;
            if (!std::exchange(watched_->found_blank, true)) return;
            // First the style sheets it waits for are let go: each applies once it comes. A page
            // that still draws nothing then waits on something else, and its loading is stopped.
            if (!std::exchange(watched_->released, true)) {
                watched_->since = now;
                watched_->found_blank = false;
                page->runJavaScript(QString::fromUtf8(release_style_sheets), QWebEngineScript::ApplicationWorld);
                return;
            }
            forget();
            page->triggerAction(QWebEnginePage::Stop);
        });
}

}  // namespace dravik
