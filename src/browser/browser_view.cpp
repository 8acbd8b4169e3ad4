#include "browser/browser_view.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QResizeEvent>
#include <QTimer>
#include <QUrl>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <sys/types.h>

#include "platform/address_paths.h"
#include "platform/shown_file_name.h"
#include "browser/page_events.h"
#include "browser/page_scheme.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/regular_qfile.h"
#include "browser/program_page.h"
#include "browser/first_paint_watch.h"
#include "browser/folder_wait_bubble.h"
#include "browser/swap_cover.h"

namespace dravik {

namespace {

// Holds the page read out of sight. Its page passes the keyboard on as it loads or is sent away,
// as the engine does for a page that takes no keys; it never held the keyboard, so it keeps it
// where the user left it.
class out_of_sight_view : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    bool focusNextPrevChild(bool) override { return false; }
};

// An id for a control of the program's own in a page: made anew for each showing from the
// system's random source, so no page can carry it and stand in for the control.
std::string unguessable_id() {
    return "dravik-" + QString::number(QRandomGenerator::system()->generate64(), 36).toStdString() + "-" +
           QString::number(QRandomGenerator::system()->generate64(), 36).toStdString();
}

constexpr const char* renderer_pid_property = "dravik_renderer_pid";
// The renderer a document of the program last came into the page in; none once a blank came.
constexpr const char* document_renderer_property = "dravik_document_renderer";

// A name of a document's text: the page read from `path` holding `text`. A page put back in the
// view shows the frame it left with, right when its document is unchanged.
std::string document_of_text(const std::string& path, std::string_view text) {
    return path + '\n' + std::to_string(text.size()) + '\n' + std::to_string(std::hash<std::string_view>{}(text));
}

std::string document_of_file(const std::string& path) {
    QFile file;
    if (!open_regular_qfile(file, path)) return std::string();
    const QByteArray text = file.readAll();
    return document_of_text(path, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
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

// Whether two addresses name the same page of the scheme: an escape is read as its byte, so two
// spellings of one path are one page.
bool same_page(const QUrl& one, const QUrl& other) {
    return one.scheme() == other.scheme() && one.host() == other.host() &&
           one.query(QUrl::FullyEncoded) == other.query(QUrl::FullyEncoded) && one.fragment() == other.fragment() &&
           file_path_of_address(one.path(QUrl::FullyEncoded).toStdString()) ==
               file_path_of_address(other.path(QUrl::FullyEncoded).toStdString());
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

browser_view::browser_view(QWidget* parent)
    : QWebEngineView(parent),
      watchdog_(new QTimer(this)),
      pulse_(new renderer_pulse([this] { return pulse_patient(); }, &browser_view::limits, this)),
      paint_watch_(new first_paint_watch([this] { return page(); }, this)),
      reading_holder_(new out_of_sight_view(this)),
      channel_(new QWebChannel(this)),
      events_(new page_events(this)),
      notice_(plain_text(new QLabel(this))),
      notice_beat_(new QTimer(this)),
      cover_(new swap_cover(this)) {
    channel_->registerObject(QStringLiteral("page_events"), events_);
    connect(events_, &page_events::clicked, this, &browser_view::program_click);
    connect(events_, &page_events::clicked, this, &browser_view::page_click);
    connect(events_, &page_events::pressed, this, &browser_view::page_press);
    connect(events_, &page_events::double_clicked, this, &browser_view::page_double_click);
    connect(events_, &page_events::link_clicked, this,
            [this] { tell(QStringLiteral("Links are not followed in the preview.")); });
    // A page that speaks without pause is shown a few times a second, not at every word: the
    // window and a screen reader keep up with the user's keys.
    notice_beat_->setSingleShot(true);
    notice_beat_->setInterval(250);
    connect(notice_beat_, &QTimer::timeout, this, [this] {
        if (std::exchange(notice_due_, false)) show_notice();
    });
    reading_holder_->hide();
    // The bar above the page that says what a page's dialogs said and what the view did; a click
    // puts it away. It never takes the keyboard, and the page is laid out below it.
    notice_->setObjectName(QStringLiteral("page_notice"));
    notice_->setWordWrap(true);
    notice_->setFocusPolicy(Qt::NoFocus);
    notice_->setAutoFillBackground(true);
    notice_->setStyleSheet(QStringLiteral("QLabel { background: #fff8c4; color: black; border-bottom: 1px solid #c8b860; padding: 4px; }"));
    notice_->hide();
    notice_->installEventFilter(this);
    // The beat at which a page being shown is asked whether it has been read: short, so the page is
    // shown soon after it is.
    watchdog_->setInterval(20);
    connect(watchdog_, &QTimer::timeout, this, &browser_view::check_renderer);
    connect(pulse_, &renderer_pulse::held, this, [this] { drop_renderer(stop_reason::script_did_not_finish); });
    host_ = page_scheme_handler::instance().add_view();
    new folder_wait_bubble(this, host_);
    setPage(make_page());
    reading_ = make_page();
    reading_holder_->setPage(reading_);
}

program_page* browser_view::make_page() {
    auto* made = new program_page(QWebEngineProfile::defaultProfile(), this);
    // Pages shown here read through the scheme only (page_scheme.cpp).
    made->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    made->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A page's script opens no window: a view has no place for one, and a page read out of sight
    // that asks for one leaves the view broken when it is shown.
    made->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    made->setWebChannel(channel_, QWebEngineScript::ApplicationWorld);
    QWebEngineScript script;
    script.setName(QStringLiteral("dravik_page_events"));
    script.setSourceCode(page_events_script());
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    // A link in a frame of the page is no more followed than one in the page.
    script.setRunsOnSubFrames(true);
    made->scripts().insert(script);
    connect(made, &program_page::page_said, this, [this, made](const QString& text) { page_said(made, text); });
    connect(made, &QWebEnginePage::loadStarted, this, [this, made] {
        if (made != page()) return;
        ready_ = false;
        shown_arriving_ = true;
        pulse_->forget_question();
    });
    connect(made, &QWebEnginePage::loadProgress, this, [this, made](int) {
        if (made == watched_page()) idle_watch_.sign_of_life();
    });
    connect(made, &QWebEnginePage::loadFinished, this, [this, made](bool ok) {
        if (made == page()) {
            shown_arriving_ = false;
            page_loaded(ok);
        } else if (made == reading_ && showing_ && showing_->navigated && !showing_->swapped && reading_state_ == page_state::reading)
            showing_->loaded = ok;
    });
    connect(made, &QWebEnginePage::urlChanged, this, [this, made](const QUrl& url) {
        if (!url.isEmpty())
            made->setProperty(document_renderer_property, url.scheme() == QLatin1String("about") ? 0 : made->renderProcessPid());
        // The question asked of the document before is void: the new one is asked anew.
        if (made == page() && std::exchange(shown_arriving_, false)) pulse_->forget_question();
        if (made == reading_ && showing_ && showing_->navigated && !showing_->swapped &&
            same_page(url, QUrl(QString::fromStdString(showing_->address))))
            showing_->committed = true;
    });
    connect(made, &QWebEnginePage::loadingChanged, this,
            [this, made](const QWebEngineLoadingInfo& info) { page_loading_changed(made, info); });
    // Known after the end too, when the page no longer tells it.
    connect(made, &QWebEnginePage::renderProcessPidChanged, made, [made](qint64 pid) {
        if (pid > 0) made->setProperty(renderer_pid_property, pid);
    });
    connect(made, &QWebEnginePage::renderProcessTerminated, this, [this, made] { renderer_gone(made); });
    return made;
}

void browser_view::move(page_state& which, page_signal signal) {
    if (const std::optional<page_state> next = next_page_state(which, signal)) which = *next;
}

void browser_view::give_up_reading(unread_reason reason) {
    move(reading_state_, page_signal::load_failed);
    reading_->send_to(QUrl(QStringLiteral("about:blank")));
    // What the view showed before, another page's words perhaps, gives way to the view's own. The
    // message first, then the last navigation has ended, unsuccessfully, and the caller is told,
    // who may ask for the next page at once.
    std::optional<showing> unread = std::exchange(showing_, std::nullopt);
    watchdog_->stop();
    const std::string name = shown_file_name(unread->file).toStdString();
    show_plain_message(reason == unread_reason::failed
                           ? "The preview could not read the page " + name + "."
                           : "The page " + name + " went to another address as it was read: the preview shows only the page itself.");
    page_loaded(false);
    if (unread->done) unread->done(std::nullopt);
}

void browser_view::page_loaded(bool ok) {
    ready_ = true;
    last_load_ok_ = ok;
    watch_renderer();
    emit document_complete(ok);
}

void browser_view::page_loading_changed(QWebEnginePage* from, const QWebEngineLoadingInfo& info) {
    if (from == reading_ && reading_state_ == page_state::leaving && info.status() != QWebEngineLoadingInfo::LoadStartedStatus &&
        info.url() == QUrl(QStringLiteral("about:blank"))) {
        move(reading_state_, page_signal::blank_landed);
        if (showing_ && showing_->navigated && !showing_->swapped && !dropping_) load_showing();
        return;
    }
    if (!showing_ || !showing_->navigated || showing_->swapped || from != reading_ || dropping_ ||
        reading_state_ != page_state::reading)
        return;
    // A page that could not be loaded at all never reports itself read. A navigation replaced by a
    // later one ends as stopped, not failed, so it does not end the later one.
    const QUrl asked(QString::fromStdString(showing_->address));
    if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && same_page(info.url(), asked)) {
        give_up_reading(unread_reason::failed);
        return;
    }
    // A page that sends itself elsewhere while it is read never brings the document asked for:
    // the caller is told so, and the next change tries again.
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus && !same_page(info.url(), asked) &&
        info.url() != QUrl(QStringLiteral("about:blank")) && showing_->new_document_seen)
        give_up_reading(unread_reason::left);
}

browser_view::~browser_view() {
    *alive_ = false;
    page_scheme_handler::instance().remove_view(host_);
}

void browser_view::navigate(const std::string& url) {
    before_sending_shown_page();
    static_cast<program_page*>(page())->send_to(QUrl::fromUserInput(QString::fromStdString(url)));
}

void browser_view::before_sending_shown_page() {
    // A page being shown is replaced by the one the shown page is sent to.
    forget_program_controls();
    paint_watch_->forget();
    clear_notice();
    if (showing_) finish(std::nullopt);
    cover_->uncover();
    if (shown_state_ == page_state::dead) replace_shown_page();
    ready_ = false;
}

bool browser_view::load_and_wait(const std::string& url, std::chrono::milliseconds limit) {
    QMetaObject::Connection connection;
    bool in_time = wait_for(limit, [&](auto done) {
        connection = connect(this, &browser_view::document_complete, this, [done](bool) { done(); });
        navigate(url);
    });
    disconnect(connection);
    return in_time && last_load_ok_;
}

std::optional<std::string> browser_view::run_script_and_wait(const std::string& script,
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

void browser_view::run_script(const std::string& script, script_answer answer) {
    if (!answer) {
        page()->runJavaScript(QString::fromStdString(script), QWebEngineScript::ApplicationWorld);
        return;
    }
    page()->runJavaScript(QString::fromStdString(script), QWebEngineScript::ApplicationWorld,
                          [answer = std::move(answer), alive = alive_](const QVariant& result) {
                              if (!*alive) return;
                              answer(result.typeId() == QMetaType::QString ? std::optional(result.toString().toStdString())
                                                                           : std::nullopt);
                          });
}

void browser_view::set_reach(std::vector<std::string> places) { places_ = std::move(places); }

void browser_view::show_file(const std::string& path, shown_callback done) { present_file(path, false, std::move(done)); }

std::string browser_view::shown_file() const {
    const std::string at = page_scheme_handler::file_of_address(url());
    return !at.empty() && at == shown_at_ ? shown_path_ : at;
}

void browser_view::refresh_file(const std::string& path, shown_callback done) { present_file(path, true, std::move(done)); }

void browser_view::present_file(const std::string& path, bool keep_scroll, shown_callback done, bool patient) {
    shown_path_ = path;
    shown_at_ = page_shown_path(file_answer_, path);
    std::vector<std::string> places = places_;
    places.push_back(path);
    std::error_code unknown_size;
    const std::uintmax_t bytes = std::filesystem::file_size(path, unknown_size);
    if (!unknown_size && bytes > large_page_bytes && !patient) {
        if (showing_) finish(std::nullopt);
        show_large_page_notice(path, bytes);
        if (done) done(std::nullopt);
        return;
    }
    // A refresh of the page shown keeps its host, whose pictures are shown again at once; any other
    // page is a showing of its own, which answers the page still shown nothing of it.
    showing_page page_shown{std::move(places), shown_at_, path, page_content_type(file_answer_)};
    if (!keep_scroll || showing_host_.empty() || page_shown != showing_page_)
        showing_host_ = page_scheme_handler::showing_host(host_, ++showings_);
    showing_page_ = page_shown;
    page_scheme_handler& scheme = page_scheme_handler::instance();
    scheme.set_showing(showing_host_, std::move(page_shown.places), shown_at_, path, file_answer_);
    scheme.keep_showings(host_, {page()->url().host().toStdString(), showing_host_});
    present(page_scheme_handler::address_of_file(showing_host_, shown_at_), path, document_of_file(path), unknown_size ? 0 : bytes,
            keep_scroll, std::move(done));
}

void browser_view::forget_program_controls() {
    show_anyway_id_.clear();
    open_in_browser_id_.clear();
    held_back_path_.clear();
}

void browser_view::write_document(const std::string& html) { write_kept(html, page_scheme_handler::kept_type::page); }

void browser_view::write_kept(const std::string& text, page_scheme_handler::kept_type type) {
    shown_bytes_ = text.size();
    shown_document_.clear();
    before_sending_shown_page();
    static_cast<program_page*>(page())->send_to(QUrl(QString::fromStdString(page_scheme_handler::instance().keep(host_, "/", text, type))));
}

void browser_view::rewrite_document(const std::string& html, shown_callback done) {
    const std::string path = shown_at_.empty() ? "/" : shown_at_;
    const std::size_t bytes = html.size();
    std::string document = document_of_text(path, html);
    present(page_scheme_handler::instance().keep(showing_host_.empty() ? host_ : showing_host_, path, std::move(html)), path,
            std::move(document), bytes, true, std::move(done));
}

void browser_view::present(const std::string& address, const std::string& file, std::string document, std::size_t bytes,
                           bool keep_scroll, shown_callback done) {
    page_ended_ = false;
    // A page still being shown is replaced: its caller hears nothing more of it.
    if (showing_) finish(std::nullopt);
    showing_ = showing{};
    showing_->serial = ++serial_;
    showing_->address = address;
    showing_->file = file;
    showing_->document = std::move(document);
    showing_->keep_scroll = keep_scroll;
    showing_->done = std::move(done);
    showing_->bytes = bytes;
    ready_ = false;
    idle_watch_.sign_of_life();
    watchdog_->start();
    // A renderer being dropped takes any navigation down with it; this one starts once it is gone.
    if (dropping_) return;
    // A page whose renderer ended has nothing to tell: the page asked for is read from its top.
    if (shown_state_ == page_state::dead) replace_shown_page();
    if (!keep_scroll) {
        navigate_to_showing();
        return;
    }
    // The old page tells where it stands; one that does not answer is stopped by the watchdog.
    page()->runJavaScript(QStringLiteral("Math.round(window.scrollX) + ',' + Math.round(window.scrollY)"),
                          QWebEngineScript::ApplicationWorld,
                          [this, alive = alive_, serial = showing_->serial](const QVariant& result) {
                              if (!*alive || !showing_ || showing_->serial != serial || showing_->navigated) return;
                              idle_watch_.sign_of_life();
                              showing_->scroll = point_from_text(result.toString());
                              navigate_to_showing();
                          });
}

void browser_view::navigate_to_showing() {
    showing_->navigated = true;
    if (reading_state_ == page_state::dead) replace_reading_page();
    // A page read before and no longer wanted is sent away first; the page asked for follows
    // once it has left (page_loading_changed).
    if (reading_state_ == page_state::shown) {
        move(reading_state_, page_signal::sent_away);
        reading_->send_to(QUrl(QStringLiteral("about:blank")));
    }
    if (reading_state_ != page_state::leaving) load_showing();
}

void browser_view::load_showing() {
    size_reading_page();
    reading_notice_.clear();
    showing_->asked_at = QDateTime::currentMSecsSinceEpoch();
    showing_->new_document_seen = false;
    showing_->committed = false;
    pulse_->forget_question();
    showing_->still_since.reset();
    showing_->first_said.reset();
    move(reading_state_, page_signal::asked_to_read);
    idle_watch_.sign_of_life();
    reading_->send_to(QUrl(QString::fromStdString(showing_->address)));
}

namespace {
const renderer_limits* program_limits = nullptr;
}  // namespace

void browser_view::set_limits(const renderer_limits* limits) { program_limits = limits; }

const renderer_limits& browser_view::limits() {
    static const renderer_limits defaults;
    return program_limits ? *program_limits : defaults;
}

QWebEnginePage* browser_view::watched_page() const {
    // The old page answers where it stands, then the new one is read, then laid out once shown.
    if (showing_ && showing_->navigated && !showing_->swapped) return reading_;
    return page();
}

std::optional<renderer_pulse::patient> browser_view::pulse_patient() const {
    // Only a page whose document has come in can answer, and a renderer being dropped is gone
    // already. A renderer still starting, before a document of the program came into the page
    // there, answers nothing while it works; that is not a loop, and a blank runs no script. A
    // page read before, still there since its script holds the renderer, keeps the page asked for
    // from coming: it is asked like any page, and stopped if it holds on.
    QWebEnginePage* watched = watched_page();
    const qint64 pid = watched->renderProcessPid();
    if (dropping_ || pid <= 0 || watched->property(document_renderer_property).toLongLong() != pid) return std::nullopt;
    return renderer_pulse::patient{watched, watched == page() ? shown_bytes_ : showing_->bytes};
}

void browser_view::end_page() {
    page_ended_ = true;
    if (reading_state_ == page_state::reading) {
        move(reading_state_, page_signal::sent_away);
        reading_->send_to(QUrl(QStringLiteral("about:blank")));
    }
    // The shown page leaves for an empty one, its scripts with it; one that cannot leave, since
    // its script holds the renderer, is stopped by the pulse. Its frame, which the view would show
    // until the empty page paints, and longer out of sight, never stands for the next page.
    write_document("");
    cover_->blank_out();
}

void browser_view::check_renderer() {
    if (!showing_) return;
    const auto now = std::chrono::steady_clock::now();
    // A renderer at work uses processor time as it gets it, however little a busy machine gives
    // it, and however long a long page takes: that is slow, not stuck, and only a script that
    // holds the renderer without end is stopped (the pulse).
    if (idle_watch_.idle_for(watched_page()->renderProcessPid(), page_scheme_handler::instance().bytes_read(host_),
                             limits().idle_limit)) {
        drop_renderer(stop_reason::took_too_long);
        return;
    }
    if (!showing_->navigated || reading_state_ != page_state::reading || dropping_) return;
    // A page that speaks while it is read may speak without pause, and its parser then answers
    // no question: it is shown as it stands once it has spoken a moment, its words on the bar.
    if (showing_->committed && showing_->first_said && now - *showing_->first_said >= progressive_pause) {
        take_view_for_read_page();
        return;
    }
    // The page's state, and whether its parser stands still at a script it waits for, or while a
    // style sheet it waits for has not come: the last node in the document, and the length of a
    // text node there, are the parser's place. A parser waiting for the page's own bytes waits
    // on neither. The sheets are looked for only where the parser stands still: a long page is
    // not searched whole at every beat while it is read.
    reading_->runJavaScript(
        QStringLiteral("(function () {"
                       "  if (!(window.__dravik_born >= %1)) return '';"
                       "  var last = document; while (last.lastChild) last = last.lastChild;"
                       "  var size = last.nodeType === 3 ? last.length : -1;"
                       "  var still = last === window.__dravik_last && size === window.__dravik_last_size &&"
                       "    ((last.nodeName === 'SCRIPT' && !!last.src) ||"
                       "     Array.prototype.some.call(document.querySelectorAll('link[rel~=\"stylesheet\" i]'),"
                       "       function (link) { return !link.sheet && !link.disabled; }));"
                       "  window.__dravik_last = last; window.__dravik_last_size = size;"
                       "  return document.readyState + (still ? ' still' : '') + '\\n' + location.href;"
                       "})()")
            .arg(showing_->asked_at),
        QWebEngineScript::ApplicationWorld, [this, alive = alive_, serial = showing_->serial](const QVariant& result) {
            if (!*alive || !showing_ || showing_->serial != serial || reading_state_ != page_state::reading) return;
            // The answer is the program's own question answered: no sign that the page lives.
            // A page whose navigation was under way before this one may be made after it was asked
            // for; only the page at the address asked for counts.
            const QString answer = result.toString();
            if (!answer.isEmpty()) showing_->new_document_seen = true;
            const qsizetype line_end = answer.indexOf(u'\n');
            const QString state = answer.left(line_end).section(u' ', 0, 0);
            if (line_end < 0) return;
            if (state == u"loading") {
                // Still loading: shown once its parser has stood still a moment (progressive_pause).
                const auto now = std::chrono::steady_clock::now();
                if (!answer.left(line_end).endsWith(u" still") || !showing_->still_since) showing_->still_since = now;
                if (now - *showing_->still_since < progressive_pause) return;
            }
            // The page's load may have ended before it was read: a document complete has.
            if (state == u"complete" && !showing_->loaded) showing_->loaded = true;
            const QUrl shown(answer.mid(line_end + 1));
            const QUrl asked(QString::fromStdString(showing_->address));
            if (!same_page(shown.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment), asked)) return;
            take_view_for_read_page();
        });
}

void browser_view::take_view_for_read_page() {
    // The swap waits for the page's own answer to be over: a page changed inside it fails.
    move(reading_state_, page_signal::document_read);
    QMetaObject::invokeMethod(this, [this, alive = alive_, serial = showing_->serial] {
        if (*alive && showing_ && showing_->serial == serial) show_read_page();
    }, Qt::QueuedConnection);
}

void browser_view::show_read_page() {
    const unsigned serial = showing_->serial;
    showing_->swapped = true;
    const bool had_focus = holds_keyboard();
    auto* left = static_cast<program_page*>(page());
    // The page read out of sight has drawn nothing yet: what the view showed stays in sight until
    // it has, unless the page has spoken, whose bar goes with it and never over the page before.
    if (reading_notice_.empty()) cover_->cover(shown_document_);
    else cover_->uncover();
    if (notice_->isVisible()) notice_->raise();
    setPage(reading_);
    reading_ = left;
    reading_holder_->setPage(reading_);
    shown_arriving_ = false;
    std::swap(reading_state_, shown_state_);
    // The page left behind is answered nothing more.
    page_scheme_handler::instance().keep_showings(host_, {page()->url().host().toStdString()});
    // The bar says what the new page said while it was read, and nothing of the old one.
    forget_program_controls();
    shown_bytes_ = showing_->bytes;
    shown_notice_ = std::exchange(reading_notice_, page_notice());
    notice_due_ = false;
    show_notice();
    // Nothing of the page left behind runs on out of sight; it leaves without asking.
    if (reading_state_ != page_state::dead) {
        move(reading_state_, page_signal::sent_away);
        reading_->send_to(QUrl(QStringLiteral("about:blank")));
    }
    watch_renderer();
    if (had_focus) setFocus();
    if (showing_->loaded) page_loaded(*showing_->loaded);
    paint_watch_->watch(page());
    idle_watch_.sign_of_life();
    const QString scroll_back = showing_->scroll ? QStringLiteral("window.scrollTo(%1, %2);")
                                                       .arg(showing_->scroll->x())
                                                       .arg(showing_->scroll->y())
                                                 : QString();
    page()->runJavaScript(scroll_back + QStringLiteral("Math.round(window.scrollX) + ',' + Math.round(window.scrollY)"),
                          QWebEngineScript::ApplicationWorld,
                          [this, alive = alive_, serial](const QVariant& result) {
                              if (!*alive || !showing_ || showing_->serial != serial) return;
                              finish(point_from_text(result.toString()).value_or(QPoint()));
                          });
    shown_document_ = showing_->document;
    cover_->until_painted(page(), shown_document_);
    // A page that spoke while it was read may speak without pause and answer nothing: it is shown
    // all the same, where it was asked to stand.
    if (showing_ && showing_->serial == serial && showing_->first_said) finish(showing_->scroll.value_or(QPoint()));
}

void browser_view::finish(std::optional<QPoint> shown) {
    watchdog_->stop();
    shown_callback done = std::move(showing_->done);
    showing_.reset();
    if (shown) {
        told_stuck_ = false;
        told_gone_ = false;
    }
    if (done) done(shown);
}

void browser_view::drop_renderer(stop_reason reason) {
    watchdog_->stop();
    if (!std::exchange(told_stuck_, true)) emit script_stuck();
    // Killing the process is the only way to stop a script that never yields; the next page gets
    // a new renderer once this one is gone.
    QWebEnginePage* stuck = watched_page();
    const qint64 renderer = stuck->renderProcessPid();
    if (renderer > 0 && ::kill(static_cast<pid_t>(renderer), SIGKILL) == 0) {
        killed_.push_back(renderer);
        dropping_ = stuck;
        dropping_reason_ = reason;
        // A renderer that hung before the new document answered may have hung on the page before
        // it (the shown page asked where it stands, or a page left reading), so the page asked
        // for is read once more in a new one; a page that hangs again is its own.
        const bool page_before =
            !showing_ || !showing_->navigated || (!showing_->swapped && !showing_->new_document_seen && !showing_->retried);
        dropped_serial_ = page_before ? 0 : showing_->serial;
        return;
    }
    stuck->triggerAction(QWebEnginePage::Stop);
    if (showing_) finish(std::nullopt);
}

void browser_view::replace_reading_page() {
    reading_->deleteLater();
    reading_ = make_page();
    reading_holder_->setPage(reading_);
    move(reading_state_, page_signal::replaced);
}

void browser_view::replace_shown_page() {
    QWebEnginePage* dead = page();
    cover_->uncover();
    setPage(make_page());
    dead->deleteLater();
    move(shown_state_, page_signal::replaced);
    move(shown_state_, page_signal::asked_to_read);
    move(shown_state_, page_signal::document_read);
    watch_renderer();
}

void browser_view::renderer_gone(QWebEnginePage* from) {
    const bool shown = from == page();
    if (!shown && from != reading_) return;
    move(shown ? shown_state_ : reading_state_, page_signal::renderer_ended);
    // The process this view killed may have rendered both its pages: each end was asked for.
    const qint64 pid = from->property(renderer_pid_property).toLongLong();
    const bool asked = from == dropping_ || std::find(killed_.begin(), killed_.end(), pid) != killed_.end();
    if (!asked) {
        // Out of memory, a crash, or killed from outside: the page is replaced at once, and the
        // view says why, once until a page is shown again.
        if (shown) {
            replace_shown_page();
            if (!std::exchange(told_gone_, true))
                show_message("<p>This page's renderer stopped: it ran out of memory or crashed.</p>"
                             "<p>The page is shown again after your next change.</p>");
        } else {
            replace_reading_page();
        }
        if (!showing_) return;
        if (!shown && showing_->navigated && !showing_->swapped) {
            // The page being read went with it: it is read once more in the new page, and gives up after that.
            if (std::exchange(showing_->retried, true)) {
                finish(std::nullopt);
                return;
            }
            idle_watch_.sign_of_life();
            navigate_to_showing();
        } else if (shown) {
            // The shown page was asked where it stands, or was being scrolled back: the page asked
            // for is read from its top.
            showing_->scroll.reset();
            if (showing_->swapped) {
                finish(std::nullopt);
            } else if (!showing_->navigated) {
                navigate_to_showing();
            }
        }
        return;
    }
    if (from != dropping_) {
        if (shown) replace_shown_page();
        else replace_reading_page();
        return;
    }
    dropping_ = nullptr;
    // A page whose renderer was killed while it read goes with it, late news of its navigation
    // and all: the next page is read into a new one.
    if (from == reading_) replace_reading_page();
    else replace_shown_page();
    if (showing_ && showing_->serial != dropped_serial_) {
        // The page that did not answer was the one before: the page asked for is read and shown
        // from its top.
        showing_->scroll.reset();
        showing_->retried = true;
        showing_->navigated = false;
        showing_->swapped = false;
        idle_watch_.sign_of_life();
        watchdog_->start();
        navigate_to_showing();
        return;
    }
    // The message first: the caller, told now, may already ask for the next page, which replaces it.
    std::optional<showing> stopped = std::exchange(showing_, std::nullopt);
    show_message(dropping_reason_ == stop_reason::script_did_not_finish
                     ? "<p>This page's script did not finish, so the preview stopped it.</p>"
                       "<p>The page is shown again after your next change.</p>"
                     : "<p>This page took too long to show, so the preview stopped it.</p>"
                       "<p>The page is shown again after your next change.</p>");
    if (stopped && stopped->done) stopped->done(std::nullopt);
}

void browser_view::show_message(const std::string& html) {
    write_document("<html><body style=\"font: 10pt sans-serif; margin: 12px\">" + html + "</body></html>");
}

void browser_view::show_plain_message(const std::string& text) {
    write_kept(text, page_scheme_handler::kept_type::plain_text);
}

void browser_view::show_large_page_notice(const std::string& path, std::uintmax_t bytes) {
    const std::uintmax_t megabytes = (bytes + 512u * 1024u) / (1024u * 1024u);
    std::string show_anyway = unguessable_id();
    std::string open_in_browser = unguessable_id();
    show_message("<p>This page is large (" + std::to_string(megabytes) + " MB): showing it takes long.</p><p>"
                 "<button id=\"" + show_anyway + "\">Show it anyway</button> "
                 "<button id=\"" + open_in_browser + "\">Open it in the browser</button></p>");
    // Known once the notice is the view's page: any page before it has no part in them.
    held_back_path_ = path;
    show_anyway_id_ = std::move(show_anyway);
    open_in_browser_id_ = std::move(open_in_browser);
}

void browser_view::program_click(const QString& element_id) {
    if (open_in_browser_id_.empty() || element_id.isEmpty()) return;
    const std::string clicked = element_id.toStdString();
    if (clicked == open_in_browser_id_) {
        emit open_in_browser_asked();
    } else if (clicked == show_anyway_id_ && !held_back_path_.empty()) {
        const std::string path = std::exchange(held_back_path_, std::string());
        present_file(path, false, nullptr, true);
    }
}

void browser_view::tell(const QString& text) {
    shown_notice_.remark(text);
    show_notice();
}

void browser_view::page_said(QWebEnginePage* from, const QString& text) {
    // A page that speaks is at work, not stuck: its renderer waits on the program's answer. A
    // page sent away that speaks on has not left: it holds its renderer, and the page asked for
    // after it (or the empty page of one ended).
    const bool leaving =
        (from == reading_ && reading_state_ == page_state::leaving) || (from == page() && shown_arriving_);
    if (from == watched_page() && !leaving) {
        pulse_->forget_question();
        if (showing_) idle_watch_.sign_of_life();
    }
    // What a page read out of sight says is its own: shown when it takes the view (read, and
    // about to take it, too).
    if (from == reading_ && (reading_state_ == page_state::reading || reading_state_ == page_state::shown)) {
        if (showing_ && !showing_->first_said) showing_->first_said = std::chrono::steady_clock::now();
        reading_notice_.page_said(text);
        return;
    }
    if (from != page()) return;
    // The bar speaks for the page shown: the still of the page before, held until this one
    // paints (which one that speaks without pause may never do), goes.
    cover_->uncover();
    shown_notice_.page_said(text);
    if (notice_beat_->isActive()) {
        notice_due_ = true;
        return;
    }
    show_notice();
    notice_beat_->start();
}

void browser_view::show_notice() {
    if (shown_notice_.empty()) {
        put_notice_away();
        return;
    }
    notice_->setText(shown_notice_.line());
    place_notice();
    notice_->show();
    notice_->raise();
}

void browser_view::place_notice() {
    // The bar stands above the page, which is laid out in the rest of the view: it covers no line of it.
    const int height = notice_->heightForWidth(width());
    notice_->setGeometry(0, 0, width(), height);
    setContentsMargins(0, height, 0, 0);
}

void browser_view::put_notice_away() {
    notice_beat_->stop();
    notice_due_ = false;
    notice_->hide();
    notice_->clear();
    setContentsMargins(0, 0, 0, 0);
}

void browser_view::clear_notice() {
    shown_notice_.clear();
    reading_notice_.clear();
    put_notice_away();
}

void browser_view::resizeEvent(QResizeEvent* event) {
    QWebEngineView::resizeEvent(event);
    size_reading_page();
    if (!notice_->isHidden()) place_notice();
}

void browser_view::set_design_mode(bool on) {
    page()->runJavaScript(on ? QStringLiteral("document.designMode = 'on'") : QStringLiteral("document.designMode = 'off'"),
                          QWebEngineScript::ApplicationWorld);
}

std::optional<QPoint> browser_view::scroll_position(std::chrono::milliseconds limit) {
    const std::optional<std::string> answer = run_script_and_wait("window.scrollX + ',' + window.scrollY", limit);
    if (!answer) return std::nullopt;
    return point_from_text(QString::fromStdString(*answer));
}

void browser_view::scroll_to(QPoint position) {
    page()->runJavaScript(QStringLiteral("window.scrollTo(%1, %2)").arg(position.x()).arg(position.y()),
                          QWebEngineScript::ApplicationWorld);
}

std::optional<std::string> browser_view::element_id_at(QPoint point, std::chrono::milliseconds limit) {
    return run_script_and_wait("(function () { var e = document.elementFromPoint(" + std::to_string(point.x()) + ", " +
                                   std::to_string(point.y()) + "); return e && e.id ? String(e.id) : ''; })()",
                               limit);
}

bool browser_view::holds_keyboard() const { return hasFocus() || (focusProxy() && focusProxy()->hasFocus()); }

bool browser_view::focusNextPrevChild(bool next) {
    // The page passes the keyboard on when Tab leaves it, and also as it is swapped in; the
    // keyboard held elsewhere (the menu row) stays there.
    return holds_keyboard() && QWebEngineView::focusNextPrevChild(next);
}

void browser_view::size_reading_page() {
    reading_holder_->setGeometry(rect());
    // A widget out of sight hears of its new size only when it is shown: the page being read is
    // told now, so it is laid out at the width it will be shown at.
    QWidget* drawn = reading_holder_->focusProxy();
    if (!drawn || drawn->size() == size()) return;
    QResizeEvent resized(size(), drawn->size());
    drawn->setGeometry(rect());
    QCoreApplication::sendEvent(drawn, &resized);
}

void browser_view::watch_renderer() {
    QObject* renderer = focusProxy();
    if (!renderer || renderer == watched_renderer_) return;
    if (watched_renderer_) watched_renderer_->removeEventFilter(this);
    watched_renderer_ = renderer;
    renderer->installEventFilter(this);
    connect(renderer, &QObject::destroyed, this, [this, renderer] {
        if (watched_renderer_ == renderer) watched_renderer_ = nullptr;
    });
}

bool browser_view::eventFilter(QObject* watched, QEvent* event) {
    if (watched == notice_ && event->type() == QEvent::MouseButtonPress) {
        shown_notice_.clear();
        put_notice_away();
        return true;
    }
    if (watched == watched_renderer_ && event->type() == QEvent::MouseMove)
        emit pointer_moved(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWebEngineView::eventFilter(watched, event);
}

}  // namespace dravik
