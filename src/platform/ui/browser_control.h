// What the program asks of the browser a view shows its pages in (web_view says what each call
// does). The browser and its engine live in a library of their own, loaded when the first view
// starts (browser_library): the engine's libraries take longer to load than the rest of the
// program, which then starts without them. Only this header passes between the two, so nothing
// of the engine is named on the program's side.
#pragma once

#include <QPoint>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/page_file_answer.h"

class QWidget;

namespace dravik {

// The scheme through which written pages reach the browser.
inline constexpr const char* page_scheme = "dravik-page";

// When a page's renderer is taken for stuck. A renderer at work is never stopped however long it
// takes, on however busy a machine; one whose script holds it without end, or that neither works
// nor gives a sign of life for idle_limit, is.
struct renderer_limits {
    // Processor time for each megabyte of the page: the engine reads and lays out a long page
    // in stretches that answer nothing meanwhile. Counted in the renderer's own time, it does
    // not grow with the processes that share its cores, but it does with those that share
    // its caches and memory: a long list's first layout is one stretch of about 2 s a
    // megabyte on a quiet machine and took 5.2 s beside six other browsers at work.
    std::chrono::milliseconds busy_per_megabyte{15000};
    // A renderer that uses no processor time and answers nothing waits on something that
    // does not come.
    std::chrono::milliseconds idle_limit{60000};
    // A page that has not answered for this long of the wall clock while its renderer's main
    // thread, where its scripts run, used at least unanswered_processor of processor time (and
    // busy_per_megabyte for each megabyte of the page, which a renderer may spend laying a
    // long page out at once) holds the processor in a loop: it is stopped, however busy the
    // machine, in sight or not, loaded or still loading. A renderer is asked only once a
    // document of the page has come into it: one still starting answers nothing either.
    std::chrono::milliseconds unanswered_limit{1000};
    std::chrono::milliseconds unanswered_processor{100};
};

// A page larger than this is not read until the user asks for it.
inline constexpr std::uintmax_t large_page_bytes = 20u * 1024u * 1024u;

class browser_control {
public:
    using shown_callback = std::function<void(std::optional<QPoint>)>;
    using script_answer = std::function<void(std::optional<std::string>)>;

    virtual ~browser_control() = default;

    // The browser's widget, made a child of the view.
    virtual QWidget* widget() = 0;

    virtual void navigate(const std::string& url) = 0;
    virtual bool ready() const = 0;
    virtual bool last_load_ok() const = 0;
    virtual bool load_and_wait(const std::string& url, std::chrono::milliseconds limit) = 0;
    virtual std::optional<std::string> run_script_and_wait(const std::string& script, std::chrono::milliseconds limit) = 0;
    virtual void run_script(const std::string& script, script_answer answer) = 0;
    virtual void set_reach(std::vector<std::string> places) = 0;
    virtual void set_file_answer(page_file_answer answer) = 0;
    virtual void show_file(const std::string& path, shown_callback done) = 0;
    virtual std::string shown_file() const = 0;
    virtual void refresh_file(const std::string& path, shown_callback done) = 0;
    virtual void write_document(const std::string& html) = 0;
    virtual void rewrite_document(const std::string& html, shown_callback done) = 0;
    virtual void end_page() = 0;
    virtual void set_design_mode(bool on) = 0;
    virtual std::optional<QPoint> scroll_position(std::chrono::milliseconds limit) = 0;
    virtual void scroll_to(QPoint position) = 0;
    virtual std::optional<std::string> element_id_at(QPoint point, std::chrono::milliseconds limit) = 0;
};

// What the library is given once, as it is loaded, before any browser is made: the program's own
// limits every view of the process keeps to, the program's data folders every page may read
// (page_reach's program_data_places) and its private folders no page is ever shown. All stay the
// program's, which may change them at any time on the window's thread; the library reads them
// there as it needs them.
struct browser_setup {
    const renderer_limits* limits = nullptr;
    const std::vector<std::string>* program_data = nullptr;
    const std::vector<std::string>* private_places = nullptr;
};

// The library's two entry points, found by these names.
inline constexpr const char* browser_set_up_name = "dravik_browser_set_up";
inline constexpr const char* make_browser_name = "dravik_make_browser";
using browser_set_up_function = void (*)(const browser_setup& setup);
using make_browser_function = browser_control* (*)(QWidget* parent);

}  // namespace dravik
