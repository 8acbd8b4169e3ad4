// The embedded browser: a QWebEngineView with the calls the editor makes of a browser control,
// and synchronous helpers whose every wait has a time limit. Pages written by the program reach
// the browser through the program's own URL scheme; clicks, double-clicks and presses in a page come back
// through one web channel, pointer moves from Qt's own events over the view.
#pragma once

#include <QPoint>
#include <QWebEngineView>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QWebChannel;
class QWebEngineLoadingInfo;
class QWebEnginePage;

namespace dravik {

// The scheme through which written pages reach the browser.
inline constexpr const char* page_scheme = "dravik-page";

class page_events;

class web_view : public QWebEngineView {
    Q_OBJECT
public:
    // How long a dialog's preview waits for its blank page before the dialog is shown.
    static constexpr std::chrono::seconds blank_page_limit{10};

    explicit web_view(QWidget* parent = nullptr);
    ~web_view() override;

    // Starts loading `url` (an address or a file path); the page is complete when ready() turns true.
    void navigate(const std::string& url);
    // True once the last navigation finished, successfully or not.
    bool ready() const { return ready_; }
    bool last_load_ok() const { return last_load_ok_; }

    // Loads `url` and processes window events until it is complete or `limit` has passed.
    // False when the page failed or the time ran out.
    bool load_and_wait(const std::string& url, std::chrono::milliseconds limit);
    // Runs `script` in the page and waits for its result as text; nothing when the page gave no
    // answer within `limit`.
    std::optional<std::string> run_script_and_wait(const std::string& script, std::chrono::milliseconds limit);

    // The files and folders (absolute) a page shown here may read, beside the file it was shown
    // from and the program's data (page_reach); nothing else on the disk.
    void set_reach(std::vector<std::string> places);

    // Every page below is shown as a new document with a new global scope, so its scripts run once
    // as on a fresh load and nothing of an earlier page keeps running. A page whose renderer gives
    // no answer for `stuck_limit` while it is shown (a script that never ends) is stopped: its
    // renderer is dropped, a short message takes its place and script_stuck() is emitted, once
    // until a page is shown again. `done`, when given, is called once: with the scroll position
    // the new page holds, or with nothing when it was stopped or replaced by a later one.
    using shown_callback = std::function<void(std::optional<QPoint>)>;
    struct renderer_limits {
        std::chrono::milliseconds stuck_limit{2000};
        // How much longer a page being read may go without answering, per megabyte of its text:
        // out of sight, the browser reads a long page in stretches that answer nothing meanwhile
        // (about half a second a megabyte on a fast machine).
        std::chrono::milliseconds reading_per_megabyte{2000};
        // How long a navigation may go without a new document before it counts as lost.
        std::chrono::milliseconds new_document_limit{10000};
    };
    // The limits every view of the process keeps to. The program keeps the defaults; the test
    // programs, whose machines may be busy enough to keep a healthy renderer from answering
    // within two seconds, lengthen them once at start.
    static renderer_limits& limits();

    // Shows the page in the file at `path` (absolute) from its top.
    void show_file(const std::string& path, shown_callback done = nullptr);
    std::string shown_file() const;
    // Shows the file at `path` again: the old rendering stays until the new one is read, which is
    // then scrolled to where the old one stood.
    void refresh_file(const std::string& path, shown_callback done);
    // Makes `html` (UTF-8) the browser's page, at an address of its own.
    void write_document(const std::string& html);
    // Shows `html` in place of the page now shown, at its address (so its relative addresses
    // resolve as before), scrolled to where the old one stood.
    void rewrite_document(const std::string& html, shown_callback done);

    // The page's design mode ("on" / "off"); set without waiting.
    void set_design_mode(bool on);
    std::optional<std::string> design_mode(std::chrono::milliseconds limit);
    // The page's scroll position in pixels; set without waiting.
    std::optional<QPoint> scroll_position(std::chrono::milliseconds limit);
    void scroll_to(QPoint position);
    // The id of the element at `point` (pixels in the view), "" for an element without one;
    // nothing when the page did not answer.
    std::optional<std::string> element_id_at(QPoint point, std::chrono::milliseconds limit);

signals:
    // The page of the last navigation is complete.
    void document_complete(bool ok);
    // A click or a mouse button pressed in the page, with the id of the element under the pointer;
    // the page's own handling of a click (following a link) is cancelled.
    void page_click(const QString& element_id);
    void page_press(const QString& element_id);
    // A double-click in the page; the browser has selected the word under the pointer by then.
    void page_double_click(const QString& element_id);
    // The pointer moved over the page, at `point` in the view's pixels.
    void pointer_moved(QPoint point);
    // A page's script did not let its renderer answer; the page was stopped.
    void script_stuck();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pointer moves arrive at the widget that renders the page, which the view creates and
    // replaces as pages load.
    void watch_renderer();
    // The one way a page is shown (see show_file): the page is read out of sight and then takes
    // the shown page's place; `keep_scroll` scrolls it to where the old one stood.
    // `bytes` is the page's size, which lengthens the time it may take to answer while it is read.
    void present(const std::string& address, std::size_t bytes, bool keep_scroll, shown_callback done);
    // The file at `path` shown so, readable with the places given to set_reach.
    void present_file(const std::string& path, bool keep_scroll, shown_callback done);
    void navigate_to_showing();
    // Starts the reading page's navigation to the page being shown.
    void load_showing();
    // A page of this view, shown or being read, set up as every page here is.
    QWebEnginePage* make_page();
    void page_loading_changed(QWebEnginePage* from, const QWebEngineLoadingInfo& info);
    void page_loaded(bool ok);
    // A page that could not be read ends its showing as a failed load.
    void give_up_reading();
    // The page read out of sight takes the shown one's place, which stops and becomes the next
    // page to read into; then the new page is scrolled back and the caller told.
    void show_read_page();
    // The watchdog's beat while a page is being shown: asks the renderer whether the new document
    // has been read, and stops the page when nothing has answered for limits().stuck_limit.
    void check_renderer();
    void finish(std::optional<QPoint> shown);
    void drop_renderer();
    void renderer_gone(QWebEnginePage* from);

    struct showing {
        unsigned serial = 0;
        std::string address;
        bool keep_scroll = false;
        std::optional<QPoint> scroll;
        bool navigated = false;
        std::chrono::steady_clock::time_point navigated_at;
        bool new_document_seen = false;
        qint64 asked_at = 0;  // when the navigation was asked for, in milliseconds of the epoch
        shown_callback done;
        bool read = false;          // the page has been read; it takes the shown page's place next
        bool swapped = false;       // the page read has taken the shown page's place
        std::optional<bool> loaded;  // how its load ended, when that came before the swap
        std::chrono::milliseconds reading_limit{};
        bool retried = false;  // read again after a renderer that hung was dropped
    };
    std::optional<showing> showing_;
    unsigned serial_ = 0;
    QTimer* watchdog_;
    std::chrono::steady_clock::time_point last_answer_;
    bool told_stuck_ = false;
    // The page whose renderer is being dropped, and which showing it held up: 0 for the page shown
    // before it.
    QWebEnginePage* dropping_ = nullptr;
    unsigned dropped_serial_ = 0;
    // A browser lays a visible page out and paints it again and again while reading it, a cost
    // that grows with the square of a long page; a page out of sight is laid out once, when shown.
    // So each page is read into this one, which then takes the shown page's place.
    QWebEnginePage* reading_ = nullptr;
    // The reading page is on its way to the blank page it was sent to when last shown. A page asked
    // for meanwhile is loaded once the blank page has landed: landing later, it would replace it.
    bool blanking_ = false;
    std::string host_;
    std::vector<std::string> places_;
    std::string shown_path_;

    bool ready_ = false;
    bool last_load_ok_ = false;
    QWebChannel* channel_;
    page_events* events_;
    QObject* watched_renderer_ = nullptr;
    // The page answers scripts still pending while it is destroyed, when their callers may be gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Switches that must be set before the application object exists: the program's page scheme,
// the browser's sandbox, which cannot run as root (it then exits at once), and without a GPU its
// probe only costs time. Answers a line to print once when the sandbox was switched off, else "".
std::string prepare_browser_environment();

}  // namespace dravik
