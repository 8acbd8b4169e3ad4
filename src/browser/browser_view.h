// The browser a view shows its pages in (web_view, through browser_control): a QWebEngineView
// whose every wait has a time limit. Pages written by the program reach it through the program's
// own URL scheme; clicks, double-clicks and presses in a page come back through one web channel,
// pointer moves from Qt's own events over the view. It lives in the browser's own library.
#pragma once

#include <QPoint>
#include <QWebEngineView>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/page_file_answer.h"
#include "platform/page_notice.h"
#include "browser/page_scheme.h"
#include "browser/renderer_watchdogs.h"
#include "platform/ui/browser_control.h"
#include "platform/ui/page_life.h"

class QLabel;
class QTimer;
class QWebChannel;
class QWebEngineLoadingInfo;
class QWebEnginePage;

namespace dravik {

class first_paint_watch;
class page_events;
class program_page;
class swap_cover;

class browser_view : public QWebEngineView, public browser_control {
    Q_OBJECT
public:
    // A page still loading is shown once its parser has stood still this long at a script, or
    // while a style sheet has not come (either may never come), as a browser paints what it has
    // meanwhile. A page whose parser keeps reading is shown once read:
    // laid out in sight while it grows, a long page would cost a layout per stretch read.
    static constexpr std::chrono::milliseconds progressive_pause{300};

    explicit browser_view(QWidget* parent = nullptr);
    ~browser_view() override;

    // The limits every view keeps to, the program's (browser_setup).
    static void set_limits(const renderer_limits* limits);
    static const renderer_limits& limits();

    QWidget* widget() override { return this; }

    // What each call does is said by web_view, whose browser this is.
    void navigate(const std::string& url) override;
    bool ready() const override { return ready_; }
    bool last_load_ok() const override { return last_load_ok_; }
    bool load_and_wait(const std::string& url, std::chrono::milliseconds limit) override;
    std::optional<std::string> run_script_and_wait(const std::string& script, std::chrono::milliseconds limit) override;
    void run_script(const std::string& script, script_answer answer) override;
    void set_reach(std::vector<std::string> places) override;
    void set_file_answer(page_file_answer answer) override { file_answer_ = std::move(answer); }
    void show_file(const std::string& path, shown_callback done) override;
    std::string shown_file() const override;
    void refresh_file(const std::string& path, shown_callback done) override;
    void write_document(const std::string& html) override;
    void rewrite_document(const std::string& html, shown_callback done) override;
    void end_page() override;
    void set_design_mode(bool on) override;
    std::optional<QPoint> scroll_position(std::chrono::milliseconds limit) override;
    void scroll_to(QPoint position) override;
    std::optional<std::string> element_id_at(QPoint point, std::chrono::milliseconds limit) override;

signals:
    // What each tells is said by web_view, which tells its own the same.
    void document_complete(bool ok);
    void page_click(const QString& element_id);
    void page_press(const QString& element_id);
    void page_double_click(const QString& element_id);
    void pointer_moved(QPoint point);
    void script_stuck();
    void open_in_browser_asked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Pointer moves arrive at the widget that renders the page, which the view creates and
    // replaces as pages load.
    void watch_renderer();
    // The keyboard is in the page shown.
    bool holds_keyboard() const;
    // Gives the page being read out of sight the view's size.
    void size_reading_page();
    // The one way a page is shown (see show_file): the page is read out of sight and then takes
    // the shown page's place; `keep_scroll` scrolls it to where the old one stood. `bytes` is the
    // page's size; `file` names the page in a word of the view's when it cannot be read.
    // `document` names the page's text (swap_cover).
    void present(const std::string& address, const std::string& file, std::string document, std::size_t bytes, bool keep_scroll,
                 shown_callback done);
    // The file at `path` shown so, readable with the places given to set_reach; `patient`, the
    // user's own asking, shows a large page too.
    void present_file(const std::string& path, bool keep_scroll, shown_callback done, bool patient = false);
    void navigate_to_showing();
    // Starts the reading page's navigation to the page being shown.
    void load_showing();
    // A page of this view, shown or being read, set up as every page here is.
    program_page* make_page();
    void page_loading_changed(QWebEnginePage* from, const QWebEngineLoadingInfo& info);
    void page_loaded(bool ok);
    // A page that could not be read, or left for another address as it was read, ends its showing
    // as a failed load: the view says so, naming it, in place of what it showed before.
    enum class unread_reason { failed, left };
    void give_up_reading(unread_reason reason);
    // The page read out of sight takes the shown one's place, which stops and becomes the next
    // page to read into; then the new page is scrolled back and the caller told.
    // The page read takes the view once its own answer is over.
    void take_view_for_read_page();
    void show_read_page();
    // The beat while a page is being shown: asks the renderer whether the new document has been
    // read, and stops the page whose renderer shows no sign of life (see limits()).
    void check_renderer();
    QWebEnginePage* watched_page() const;
    // The page the pulse asks, of every page of the view, shown or not (renderer_pulse).
    std::optional<renderer_pulse::patient> pulse_patient() const;
    void finish(std::optional<QPoint> shown);
    enum class stop_reason { script_did_not_finish, took_too_long };
    void drop_renderer(stop_reason reason);
    void renderer_gone(QWebEnginePage* from);
    // Moves the state of `which` (the shown page or the reading one) by `signal`.
    void move(page_state& which, page_signal signal);
    // A new page in place of the reading page whose renderer ended.
    void replace_reading_page();
    // A new page in place of the shown page whose renderer ended.
    void replace_shown_page();
    // A message of the program's in place of the page, asking nothing of a renderer that may be gone.
    void show_message(const std::string& html);
    // The same as plain text, which may hold any name, nothing of it read as markup.
    void show_plain_message(const std::string& text);
    // What the shown page leaves behind as it is sent to another address, which takes the place
    // of any page being shown.
    void before_sending_shown_page();
    // Makes `text` the page, kept by the scheme as a page or as plain text.
    void write_kept(const std::string& text, page_scheme_handler::kept_type type);
    void show_large_page_notice(const std::string& path, std::uintmax_t bytes);
    // The bar above the page: the view's remark, and what the page `from` said (shown_notice_).
    void tell(const QString& text);
    void page_said(QWebEnginePage* from, const QString& text);
    void show_notice();
    void place_notice();
    void put_notice_away();
    // A new page in the view: the bar said what the old one said, so it goes with it.
    void clear_notice();
    void program_click(const QString& element_id);
    // The program's controls of the page left behind (the large page notice's) no longer answer.
    void forget_program_controls();

    struct showing {
        unsigned serial = 0;
        std::string address;
        std::string file;
        std::string document;
        bool keep_scroll = false;
        std::optional<QPoint> scroll;
        bool navigated = false;
        bool new_document_seen = false;
        // The reading page's navigation has brought its document in: a question asked before goes
        // to no document and is never answered.
        bool committed = false;
        // Since when the new document's parser has not moved.
        std::optional<std::chrono::steady_clock::time_point> still_since;
        // Since when the page read has spoken (its alerts).
        std::optional<std::chrono::steady_clock::time_point> first_said;
        qint64 asked_at = 0;  // when the navigation was asked for, in milliseconds of the epoch
        shown_callback done;
        bool swapped = false;        // the page read has taken the shown page's place
        std::optional<bool> loaded;  // how its load ended, when that came before the swap
        bool retried = false;        // read again after a renderer that hung was dropped
        std::size_t bytes = 0;
    };
    std::optional<showing> showing_;
    unsigned serial_ = 0;
    QTimer* watchdog_;
    renderer_idle_watch idle_watch_;
    renderer_pulse* pulse_;
    // The page shown, watched until it paints.
    first_paint_watch* paint_watch_;
    // The shown page navigates and its new document has not come in: a question asked of the
    // document before is answered by it, or void once the new one comes.
    bool shown_arriving_ = false;
    // The page was ended and its empty page not yet shown: watched all the same.
    bool page_ended_ = false;
    // The size of the page shown.
    std::size_t shown_bytes_ = 0;
    bool told_stuck_ = false;
    bool told_gone_ = false;
    // The renderers this view killed, by process id: their pages' ends were asked for.
    std::vector<qint64> killed_;
    // The page whose renderer is being dropped, and which showing it held up: 0 for the page shown
    // before it.
    QWebEnginePage* dropping_ = nullptr;
    unsigned dropped_serial_ = 0;
    stop_reason dropping_reason_ = stop_reason::script_did_not_finish;
    // A browser lays a visible page out and paints it again and again while reading it, a cost
    // that grows with the square of a long page; a page out of sight is laid out once, when shown.
    // So each page is read into this one, which then takes the shown page's place.
    program_page* reading_ = nullptr;
    // The page being read is held by a view that is never shown, kept at this view's size: a page
    // without a view is laid out at no width at all, every word on a line of its own (seconds of
    // a renderer's time for a long list), and then laid out again at the view's width.
    QWebEngineView* reading_holder_;
    page_state shown_state_ = page_state::shown;
    page_state reading_state_ = page_state::idle;
    std::string host_;
    // The host the file shown last is addressed at: the view's own followed by the number of that
    // showing. The browser keeps what it read through the scheme for as long as it runs, so a
    // picture drawn again under its old name (a preview's corners in a new colour) showed as it was;
    // a page shown anew is an address space of its own and reads its pictures again, while a
    // refresh of the same page keeps them and shows them at once.
    std::string showing_host_;
    unsigned long showings_ = 0;
    // The page of the last showing: what it reaches, where it is shown, the file it is read from
    // and how that is answered.
    struct showing_page {
        std::vector<std::string> places;
        std::string shown_at;
        std::string file;
        std::string type;
        bool operator==(const showing_page&) const = default;
    };
    showing_page showing_page_;
    std::vector<std::string> places_;
    // The file shown last, and the path it is shown at (page_shown_path).
    std::string shown_path_;
    std::string shown_at_;
    page_file_answer file_answer_;
    // The large page last held back, shown when the user asks for it.
    std::string held_back_path_;

    bool ready_ = false;
    bool last_load_ok_ = false;
    QWebChannel* channel_;
    page_events* events_;
    QLabel* notice_;
    QTimer* notice_beat_;
    bool notice_due_ = false;
    page_notice shown_notice_;
    page_notice reading_notice_;
    // The ids of the buttons of the large page notice now shown ("" for none).
    std::string show_anyway_id_;
    std::string open_in_browser_id_;
    // Over the view from a swap until the new page has painted.
    swap_cover* cover_;
    // The name of the text of the document the shown page holds, "" for a page of the view's own.
    std::string shown_document_;
    QObject* watched_renderer_ = nullptr;
    // The page answers scripts still pending while it is destroyed, when their callers may be gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dravik
