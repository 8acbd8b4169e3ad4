// The embedded browser: a view with the calls the editor makes of a browser control, and
// synchronous helpers whose every wait has a time limit. Pages written by the program reach the
// browser through the program's own URL scheme; clicks, double-clicks and presses in a page come
// back through one web channel, pointer moves from Qt's own events over the view.
//
// The browser itself starts with the view's first use: when it is shown, or asked to show or run
// anything. Its engine is a library of its own (browser_control), loaded then, so a program that
// shows no page never loads it, and none waits for it to start. A view never used answers its
// questions with nothing and ends no page.
#pragma once

#include <QPoint>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/page_file_answer.h"
#include "platform/ui/browser_control.h"

namespace dravik {

class web_view : public QWidget {
    Q_OBJECT
public:
    // How long a dialog's preview waits for its blank page before the dialog is shown.
    static constexpr std::chrono::seconds blank_page_limit{10};

    explicit web_view(QWidget* parent = nullptr);
    ~web_view() override;

    // Starts loading the address `url` (a file's made by the one rule, address_paths, never a bare
    // path, whose bytes text would change); the page is complete when ready() turns true.
    void navigate(const std::string& url);
    // True once the last navigation finished, successfully or not.
    bool ready() const;
    bool last_load_ok() const;

    // Loads `url` and processes window events until it is complete or `limit` has passed.
    // False when the page failed or the time ran out.
    bool load_and_wait(const std::string& url, std::chrono::milliseconds limit);
    // Runs `script` in the page and waits for its result as text; nothing when the page gave no
    // answer within `limit`.
    std::optional<std::string> run_script_and_wait(const std::string& script, std::chrono::milliseconds limit);
    // Runs `script` in the page, in a world of the program's own out of the page's scripts' reach,
    // without waiting; `answer`, when given, is called with its result when that is text, with
    // nothing when it is not. An answer that comes after the view is gone is dropped.
    void run_script(const std::string& script, browser_control::script_answer answer = nullptr);

    // The files and folders (absolute) a page shown here may read, beside the file it was shown
    // from and the program's data (page_reach); nothing else on the disk.
    void set_reach(std::vector<std::string> places);

    // Every page below is shown as a new document with a new global scope, so its scripts run once
    // as on a fresh load and nothing of an earlier page keeps running. While a page is shown its
    // renderer is watched: one at work is never stopped however long it takes, on however busy a
    // machine; one whose script holds it without end (limits()), or that neither works nor gives a
    // sign of life (load progress, answers) for limits().idle_limit, is stopped: its renderer is
    // dropped, a short message saying which happened takes its place
    // and script_stuck() is emitted, once until a page is shown again. A renderer that ends
    // unasked (out of memory, a crash) is replaced and the view says so, once likewise. A page
    // larger than large_page_bytes is not read until the user asks for it. `done`, when given, is
    // called once: with the scroll position the new page holds, or with nothing when it was
    // stopped, not shown or replaced by a later one.
    using shown_callback = browser_control::shown_callback;
    using renderer_limits = dravik::renderer_limits;
    // The limits every view of the process keeps to.
    static renderer_limits& limits();
    static constexpr std::uintmax_t large_page_bytes = dravik::large_page_bytes;

    // The program's data folders every page may read (page_reach's program_data_places); set
    // before any view shows a page.
    static void set_program_data(std::vector<std::string> places);
    // The program's private folders (the copies of open pages among them), whose files no page is
    // ever shown, though a page is shown files of other folders its addresses name (page_reach's
    // showable_file); set before any view shows a page.
    static void set_private_places(std::vector<std::string> places);

    // How the files shown next (show_file, refresh_file) are answered: their charset, as HTML or
    // XHTML, and in which folder (page_file_answer).
    void set_file_answer(page_file_answer answer);

    // Shows the page in the file at `path` (absolute) from its top. A file that cannot be read
    // gives way to a word of the view's naming it.
    void show_file(const std::string& path, shown_callback done = nullptr);
    // The file whose page the view shows.
    std::string shown_file() const;
    // Shows the file at `path` again: the old rendering stays until the new one is read, which is
    // then scrolled to where the old one stood.
    void refresh_file(const std::string& path, shown_callback done);
    // Makes `html` (UTF-8) the browser's page, at an address of its own.
    void write_document(const std::string& html);
    // Shows `html` in place of the page now shown, at its address (so its relative addresses
    // resolve as before), scrolled to where the old one stood.
    void rewrite_document(const std::string& html, shown_callback done);

    // Ends the page now shown or being read, at once: the view shows an empty page of its own.
    void end_page();
    // Whether the view ends its page when its owner hides it (a preview put away, whose owner
    // shows the page anew when it brings the view back); off at first.
    void set_ends_page_out_of_sight(bool on) { ends_page_out_of_sight_ = on; }

    // The page's design mode ("on" / "off"); set without waiting.
    void set_design_mode(bool on);
    std::optional<std::string> design_mode(std::chrono::milliseconds limit);
    // The page's scroll position in pixels; set without waiting.
    std::optional<QPoint> scroll_position(std::chrono::milliseconds limit);
    void scroll_to(QPoint position);
    // The id of the element at `point` (pixels in the view), "" for an element without one;
    // nothing when the page did not answer.
    std::optional<std::string> element_id_at(QPoint point, std::chrono::milliseconds limit);

    // The browser's own widget, which fills the view once its browser has started; null before,
    // and when the browser could not be started.
    QWidget* browser() const { return browser_ ? browser_->widget() : nullptr; }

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
    // A page's script did not let its renderer answer, or the page took too long to show; the
    // page was stopped.
    void script_stuck();
    // The user asked to open the large page the preview did not show in the external browser.
    void open_in_browser_asked();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Makes the view's browser the first time it is asked for; null when it cannot be made, the
    // view then saying why in its place.
    browser_control* start_browser();
    // Without a browser, a page asked for is over at once, not loaded.
    void tell_unloaded();
    // The browser, when started; nothing is started for a question.
    browser_control* browser_ = nullptr;
    bool started_ = false;
    // Kept for the browser until it starts.
    std::vector<std::string> places_;
    page_file_answer file_answer_;
    bool ends_page_out_of_sight_ = false;
};

// Switches that must be set before the application object exists: the browser's sandbox, which
// cannot run as root (it then exits at once), without a GPU its probe only costs time, renderers
// keep the program's priority while their pages are read out of sight, and OpenGL contexts shared
// between windows, through one context made when the first view starts its browser. Answers a
// line to print once when the sandbox was switched off, else "".
std::string prepare_browser_environment();

}  // namespace dravik
