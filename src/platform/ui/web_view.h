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

class QWebChannel;

namespace dravik {

// The scheme through which written pages reach the browser.
inline constexpr const char* page_scheme = "dravik-page";

class page_events;

class web_view : public QWebEngineView {
    Q_OBJECT
public:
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

    // Shows the page in the file at `path` (absolute), as a new navigation, so that it can be
    // rewritten in place; the file shown, "" when the page is none.
    void show_file(const std::string& path);
    std::string shown_file() const;
    // Makes `html` (UTF-8) the browser's page, as a new navigation.
    void write_document(const std::string& html);
    // Rewrites the page now shown with `html` without a navigation, scrolls the new page back to
    // where the old one stood and attaches the page events to it. `done` is called once, with the
    // scroll position kept, or with nothing when the page could not be rewritten or gave no answer
    // within `limit` (a script that never ends); a later answer is dropped.
    void rewrite_document(const std::string& html, std::chrono::milliseconds limit,
                          std::function<void(std::optional<QPoint>)> done);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pointer moves arrive at the widget that renders the page, which the view creates and
    // replaces as pages load.
    void watch_renderer();

    bool ready_ = false;
    bool last_load_ok_ = false;
    QWebChannel* channel_;
    page_events* events_;
    QObject* watched_renderer_ = nullptr;
    std::string page_key_;
    // The page answers scripts still pending while it is destroyed, when their callers may be gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Switches that must be set before the application object exists: the program's page scheme,
// the browser's sandbox, which cannot run as root (it then exits at once), and without a GPU its
// probe only costs time. Answers a line to print once when the sandbox was switched off, else "".
std::string prepare_browser_environment();

}  // namespace dravik
