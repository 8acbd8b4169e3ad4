#include "platform/ui/web_view.h"

#include <QEventLoop>
#include <QFile>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <cstdlib>
#include <unistd.h>

#include "platform/ui/page_events.h"
#include "platform/ui/page_scheme.h"

namespace dravik {

namespace {

// Attached to every new document, and again to a rewritten one (which loses its listeners): clicks,
// double-clicks and presses go to the program with the id of the element under the pointer, and a
// click does nothing in the page itself, so a link shown is never followed. It runs in a world of
// its own, out of reach of the page's scripts.
constexpr const char* attach_page_events = R"(
(function () {
  function id_of(e) { return (e.target && e.target.id) ? String(e.target.id) : ''; }
  function on_click(e) {
    e.preventDefault();
    if (window.__dravik_events) window.__dravik_events.click(id_of(e));
  }
  function on_press(e) { if (window.__dravik_events) window.__dravik_events.press(id_of(e)); }
  function on_double_click(e) { if (window.__dravik_events) window.__dravik_events.double_click(id_of(e)); }
  window.__dravik_attach = function () {
    document.addEventListener('click', on_click, true);
    document.addEventListener('mousedown', on_press, true);
    document.addEventListener('dblclick', on_double_click, true);
  };
  window.__dravik_attach();
  if (typeof qt !== 'undefined' && !window.__dravik_events)
    new QWebChannel(qt.webChannelTransport, function (channel) { window.__dravik_events = channel.objects.page_events; });
})();
)";

QString channel_library() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A string as a script literal; used for addresses only, never for page text.
QString script_literal(const std::string& text) {
    QString quoted = QStringLiteral("'");
    for (const QChar c : QString::fromStdString(text)) {
        if (c == u'\'' || c == u'\\') quoted += u'\\';
        quoted += c;
    }
    return quoted + u'\'';
}

// "x,y" as the page answers a position; nothing for any other answer.
std::optional<QPoint> point_from_text(const QString& text) {
    const QStringList parts = text.split(u',');
    bool x_ok = false;
    bool y_ok = false;
    if (parts.size() != 2) return std::nullopt;
    const double x = parts[0].toDouble(&x_ok);
    const double y = parts[1].toDouble(&y_ok);
    if (!x_ok || !y_ok) return std::nullopt;
    return QPoint(qRound(x), qRound(y));
}

// Runs an event loop until `done` is called or `limit` passes; answers whether `done` came first.
template <typename Start>
bool wait_for(std::chrono::milliseconds limit, Start&& start) {
    QEventLoop loop;
    bool finished = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    start([&] {
        finished = true;
        loop.quit();
    });
    if (finished) return true;
    timer.start(limit);
    loop.exec();
    return finished;
}

}  // namespace

web_view::web_view(QWidget* parent)
    : QWebEngineView(parent),
      channel_(new QWebChannel(this)),
      events_(new page_events(this)),
      page_key_("view" + std::to_string(reinterpret_cast<std::uintptr_t>(this))) {
    connect(this, &QWebEngineView::loadStarted, this, [this] { ready_ = false; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        ready_ = true;
        last_load_ok_ = ok;
        watch_renderer();
        emit document_complete(ok);
    });
    // The scheme must answer before the first page of it is asked for.
    page_scheme_handler::instance();
    channel_->registerObject(QStringLiteral("page_events"), events_);
    page()->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
    connect(events_, &page_events::clicked, this, &web_view::page_click);
    connect(events_, &page_events::pressed, this, &web_view::page_press);
    connect(events_, &page_events::double_clicked, this, &web_view::page_double_click);
    QWebEngineScript script;
    script.setName(QStringLiteral("dravik_page_events"));
    script.setSourceCode(channel_library() + QString::fromUtf8(attach_page_events));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    page()->scripts().insert(script);
}

web_view::~web_view() {
    *alive_ = false;
    page_scheme_handler::instance().forget(page_key_);
}

void web_view::navigate(const std::string& url) {
    ready_ = false;
    load(QUrl::fromUserInput(QString::fromStdString(url)));
}

bool web_view::load_and_wait(const std::string& url, std::chrono::milliseconds limit) {
    QMetaObject::Connection connection;
    bool in_time = wait_for(limit, [&](auto done) {
        connection = connect(this, &web_view::document_complete, this, [done](bool) { done(); });
        navigate(url);
    });
    disconnect(connection);
    return in_time && last_load_ok_;
}

std::optional<std::string> web_view::run_script_and_wait(const std::string& script,
                                                         std::chrono::milliseconds limit) {
    // The page may answer after the wait gave up; the shared flag keeps that late answer harmless.
    auto answer = std::make_shared<std::optional<std::string>>();
    auto alive = std::make_shared<bool>(true);
    bool in_time = wait_for(limit, [&](auto done) {
        page()->runJavaScript(QString::fromStdString(script), [answer, alive, done](const QVariant& result) {
            if (!*alive) return;
            *answer = result.toString().toStdString();
            done();
        });
    });
    *alive = false;
    if (!in_time) return std::nullopt;
    return *answer;
}

void web_view::show_file(const std::string& path) {
    ready_ = false;
    load(QUrl(QString::fromStdString(page_scheme_handler::address_of_file(path))));
}

std::string web_view::shown_file() const { return page_scheme_handler::file_of_address(url()); }

void web_view::write_document(const std::string& html) {
    ready_ = false;
    load(QUrl(QString::fromStdString(page_scheme_handler::instance().keep(page_key_, html))));
}

void web_view::rewrite_document(const std::string& html, std::chrono::milliseconds limit,
                                std::function<void(std::optional<QPoint>)> done) {
    const std::string address = page_scheme_handler::instance().keep(page_key_, html);
    // The text is fetched from the scheme by the page itself; the script carries only the address.
    const QString script = QStringLiteral(
                               "(function () {"
                               "  var request = new XMLHttpRequest();"
                               "  try { request.open('GET', %1, false); request.send(); } catch (e) { return ''; }"
                               "  if (request.status !== 200) return '';"
                               "  var left = window.scrollX, top = window.scrollY;"
                               "  document.open(); document.write(request.responseText); document.close();"
                               "  if (window.__dravik_attach) window.__dravik_attach();"
                               "  window.scrollTo(left, top);"
                               "  return left + ',' + top;"
                               "})()")
                               .arg(script_literal(address));
    auto pending = std::make_shared<std::function<void(std::optional<QPoint>)>>(std::move(done));
    const auto answer = [pending](std::optional<QPoint> kept) {
        if (!*pending) return;
        auto call = std::move(*pending);
        *pending = nullptr;
        call(kept);
    };
    QTimer::singleShot(limit, this, [answer] { answer(std::nullopt); });
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld, [answer, alive = alive_](const QVariant& result) {
        if (*alive) answer(point_from_text(result.toString()));
    });
}

void web_view::set_design_mode(bool on) {
    page()->runJavaScript(on ? QStringLiteral("document.designMode = 'on'") : QStringLiteral("document.designMode = 'off'"),
                          QWebEngineScript::ApplicationWorld);
}

std::optional<std::string> web_view::design_mode(std::chrono::milliseconds limit) {
    return run_script_and_wait("document.designMode", limit);
}

std::optional<QPoint> web_view::scroll_position(std::chrono::milliseconds limit) {
    const std::optional<std::string> answer = run_script_and_wait("window.scrollX + ',' + window.scrollY", limit);
    if (!answer) return std::nullopt;
    return point_from_text(QString::fromStdString(*answer));
}

void web_view::scroll_to(QPoint position) {
    page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(position.x()).arg(position.y()),
                          QWebEngineScript::ApplicationWorld);
}

std::optional<std::string> web_view::element_id_at(QPoint point, std::chrono::milliseconds limit) {
    return run_script_and_wait("(function () { var e = document.elementFromPoint(" + std::to_string(point.x()) + ", " +
                                   std::to_string(point.y()) + "); return e && e.id ? String(e.id) : ''; })()",
                               limit);
}

void web_view::watch_renderer() {
    QObject* renderer = focusProxy();
    if (!renderer || renderer == watched_renderer_) return;
    if (watched_renderer_) watched_renderer_->removeEventFilter(this);
    watched_renderer_ = renderer;
    renderer->installEventFilter(this);
    connect(renderer, &QObject::destroyed, this, [this, renderer] {
        if (watched_renderer_ == renderer) watched_renderer_ = nullptr;
    });
}

bool web_view::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_renderer_ && event->type() == QEvent::MouseMove)
        emit pointer_moved(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWebEngineView::eventFilter(watched, event);
}

std::string prepare_browser_environment() {
    register_page_scheme();
    if (std::getenv("QTWEBENGINE_CHROMIUM_FLAGS") == nullptr) ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    if (::geteuid() != 0 || std::getenv("QTWEBENGINE_DISABLE_SANDBOX") != nullptr) return "";
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    return "dravik: running as root, so the browser's sandbox is switched off";
}

}  // namespace dravik
