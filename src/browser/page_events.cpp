#include "browser/page_events.h"

#include <QFile>

namespace dravik {

namespace {

// Attached to every new document: clicks, double-clicks and presses go to the program with the id
// of the element under the pointer, and a click does nothing in the page itself, so a link shown is
// never followed. It runs in a world of its own, out of reach of the page's scripts.
constexpr const char* attach_page_events = R"(
(function () {
  function id_of(e) { return (e.target && e.target.id) ? String(e.target.id) : ''; }
  // Only what the user did is told of clicks and presses: a page's own synthetic ones move no
  // keyboard focus and raise no box of the program.
  function on_click(e) {
    e.preventDefault();
    if (!e.isTrusted || !window.__dravik_events) return;
    window.__dravik_events.click(id_of(e));
    var link = e.target && e.target.closest ? e.target.closest('a[href]') : null;
    if (link && document.designMode !== 'on') window.__dravik_events.link();
  }
  function on_press(e) { if (e.isTrusted && window.__dravik_events) window.__dravik_events.press(id_of(e)); }
  // A double-click moves no focus and raises no box; it chooses in the program's own pages.
  function on_double_click(e) { if (window.__dravik_events) window.__dravik_events.double_click(id_of(e)); }
  // When the document was made, by the clock the program reads: tells a new document from the old.
  window.__dravik_born = Date.now();
  document.addEventListener('click', on_click, true);
  document.addEventListener('mousedown', on_press, true);
  document.addEventListener('dblclick', on_double_click, true);
  if (typeof qt !== 'undefined' && !window.__dravik_events)
    new QWebChannel(qt.webChannelTransport, function (channel) { window.__dravik_events = channel.objects.page_events; });
})();
)";

QString channel_library() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

QString page_events_script() { return channel_library() + QString::fromUtf8(attach_page_events); }

}  // namespace dravik
