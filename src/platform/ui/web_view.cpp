#include "platform/ui/web_view.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <unistd.h>

namespace dravik {

web_view::web_view(QWidget* parent) : QWebEngineView(parent) {
    connect(this, &QWebEngineView::loadStarted, this, [this] { ready_ = false; });
    connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
        ready_ = true;
        last_load_ok_ = ok;
        emit document_complete(ok);
    });
}

void web_view::navigate(const std::string& url) {
    ready_ = false;
    load(QUrl(QString::fromStdString(url)));
}

namespace {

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

std::string prepare_browser_environment() {
    if (std::getenv("QTWEBENGINE_CHROMIUM_FLAGS") == nullptr) ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    if (::geteuid() != 0 || std::getenv("QTWEBENGINE_DISABLE_SANDBOX") != nullptr) return "";
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    return "dravik: running as root, so the browser's sandbox is switched off";
}

}  // namespace dravik
