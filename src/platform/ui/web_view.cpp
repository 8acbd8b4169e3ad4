#include "platform/ui/web_view.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QOpenGLContext>
#include <QScreen>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>

#include <unistd.h>

#include "platform/ui/browser_library.h"
#include "platform/ui/plain_text.h"

#include <QtGui/private/qopenglcontext_p.h>

namespace dravik {

namespace {

// Each page is read out of sight before it takes the view (present), and the engine lowers the
// priority of a renderer whose pages are all out of sight: on a busy machine such a renderer got a
// small part of its share, and a long page took minutes to show, or never did. The program's pages
// are out of sight only while they are made ready for the view, so their renderers keep the
// program's own priority.
constexpr const char* renderer_priority_kept = "--disable-renderer-backgrounding";


// The browser's library starts with one OpenGL context shared between all windows, which tells its
// engine the system's OpenGL (the engine's own drawing through it is off, and the views draw
// without it, but without the context it says no graphics backend was found). Made with the
// application object, as Qt makes it when asked to share, it loads the system's OpenGL (on a
// machine without a GPU, a software renderer's), which was the larger part of a cold start with no
// browser in sight. So a context stands in its place unmade until the first view starts its
// browser: neither Qt nor the browser's library then makes one of its own, and nothing drawn
// through OpenGL exists before it is made. It lives as long as the program, as Qt's own would.
QOpenGLContext* unmade_shared_context = nullptr;

void defer_shared_opengl_context() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (qt_gl_global_share_context()) return;
    unmade_shared_context = new QOpenGLContext;
    qt_gl_set_global_share_context(unmade_shared_context);
}

void create_shared_opengl_context() {
    QOpenGLContext* context = std::exchange(unmade_shared_context, nullptr);
    if (!context || context != qt_gl_global_share_context()) return;
    // Made before the application object, it knows no screen yet.
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    context->setScreen(screen);
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
}

std::vector<std::string>& program_data() {
    static std::vector<std::string> places;
    return places;
}

std::vector<std::string>& private_places() {
    static std::vector<std::string> places;
    return places;
}

}  // namespace

web_view::renderer_limits& web_view::limits() {
    static renderer_limits process_limits;
    return process_limits;
}

void web_view::set_program_data(std::vector<std::string> places) { program_data() = std::move(places); }

void web_view::set_private_places(std::vector<std::string> places) { private_places() = std::move(places); }

web_view::web_view(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

web_view::~web_view() {
    // The browser goes first, while the view it tells of its pages is still whole.
    if (browser_) delete browser_->widget();
}

browser_control* web_view::start_browser() {
    if (std::exchange(started_, true)) return browser_;
    create_shared_opengl_context();
    const browser_library& library = load_browser_library(browser_setup{&limits(), &program_data(), &private_places()});
    if (!library.make) {
        QLabel* failure = plain_text(new QLabel(QString::fromStdString(library.failure), this));
        failure->setWordWrap(true);
        failure->setAlignment(Qt::AlignCenter);
        layout()->addWidget(failure);
        return nullptr;
    }
    browser_ = library.make(this);
    QWidget* shown = browser_->widget();
    browser_->set_reach(std::move(places_));
    browser_->set_file_answer(std::move(file_answer_));
    // What the browser tells of its pages is told by the view, under the same signal.
    for (const char* signal : {SIGNAL(document_complete(bool)), SIGNAL(page_click(QString)), SIGNAL(page_press(QString)),
                               SIGNAL(page_double_click(QString)), SIGNAL(pointer_moved(QPoint)), SIGNAL(script_stuck()),
                               SIGNAL(open_in_browser_asked())})
        connect(shown, signal, this, signal);
    // A screen reader names the page by the view's name.
    shown->setAccessibleName(accessibleName());
    shown->setAccessibleDescription(accessibleDescription());
    layout()->addWidget(shown);
    setFocusProxy(shown);
    return browser_;
}

void web_view::navigate(const std::string& url) {
    if (browser_control* browser = start_browser())
        browser->navigate(url);
    else
        tell_unloaded();
}

void web_view::tell_unloaded() {
    // Told from the event loop, as a browser tells it: a caller that waits for the page is
    // waiting by then.
    QMetaObject::invokeMethod(this, [this] { emit document_complete(false); }, Qt::QueuedConnection);
}

bool web_view::ready() const { return browser_ && browser_->ready(); }

bool web_view::last_load_ok() const { return browser_ && browser_->last_load_ok(); }

bool web_view::load_and_wait(const std::string& url, std::chrono::milliseconds limit) {
    browser_control* browser = start_browser();
    return browser && browser->load_and_wait(url, limit);
}

std::optional<std::string> web_view::run_script_and_wait(const std::string& script, std::chrono::milliseconds limit) {
    // A view never used has no page to ask.
    if (!browser_) return std::nullopt;
    return browser_->run_script_and_wait(script, limit);
}

void web_view::run_script(const std::string& script, browser_control::script_answer answer) {
    if (browser_) browser_->run_script(script, std::move(answer));
}

void web_view::set_reach(std::vector<std::string> places) {
    if (browser_)
        browser_->set_reach(std::move(places));
    else
        places_ = std::move(places);
}

void web_view::set_file_answer(page_file_answer answer) {
    if (browser_)
        browser_->set_file_answer(std::move(answer));
    else
        file_answer_ = std::move(answer);
}

void web_view::show_file(const std::string& path, shown_callback done) {
    if (browser_control* browser = start_browser())
        browser->show_file(path, std::move(done));
    else if (done)
        done(std::nullopt);
}

std::string web_view::shown_file() const { return browser_ ? browser_->shown_file() : std::string(); }

void web_view::refresh_file(const std::string& path, shown_callback done) {
    if (browser_control* browser = start_browser())
        browser->refresh_file(path, std::move(done));
    else if (done)
        done(std::nullopt);
}

void web_view::write_document(const std::string& html) {
    if (browser_control* browser = start_browser())
        browser->write_document(html);
    else
        tell_unloaded();
}

void web_view::rewrite_document(const std::string& html, shown_callback done) {
    if (browser_control* browser = start_browser())
        browser->rewrite_document(html, std::move(done));
    else if (done)
        done(std::nullopt);
}

void web_view::end_page() {
    if (browser_) browser_->end_page();
}

void web_view::set_design_mode(bool on) {
    if (browser_) browser_->set_design_mode(on);
}

std::optional<std::string> web_view::design_mode(std::chrono::milliseconds limit) {
    return run_script_and_wait("document.designMode", limit);
}

std::optional<QPoint> web_view::scroll_position(std::chrono::milliseconds limit) {
    if (!browser_) return std::nullopt;
    return browser_->scroll_position(limit);
}

void web_view::scroll_to(QPoint position) {
    if (browser_) browser_->scroll_to(position);
}

std::optional<std::string> web_view::element_id_at(QPoint point, std::chrono::milliseconds limit) {
    if (!browser_) return std::nullopt;
    return browser_->element_id_at(point, limit);
}

void web_view::showEvent(QShowEvent* event) {
    start_browser();
    QWidget::showEvent(event);
}

void web_view::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden itself, not with its window (minimised, or another desktop shown).
    if (ends_page_out_of_sight_ && isHidden()) end_page();
}

std::string prepare_browser_environment() {
    const char* given = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    std::string flags = given ? given : "--disable-gpu";
    if (flags.find(renderer_priority_kept) == std::string::npos) flags += std::string(" ") + renderer_priority_kept;
    ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.c_str(), 1);
    defer_shared_opengl_context();
    if (::geteuid() != 0 || std::getenv("QTWEBENGINE_DISABLE_SANDBOX") != nullptr) return "";
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    return "dravik: running as root, so the browser's sandbox is switched off";
}

}  // namespace dravik
