#include "platform/ui/web_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWebEngineScript>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <functional>
#include <string>
#include <vector>

#include <QWebEnginePage>

#include "platform/process_time.h"
#include "browser/page_scheme.h"
#include "kept_renderer_limits.h"
#include "support/browser_engine.h"
#include "support/event_wait.h"
#include "support/frame_samples.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

TEST(web_view, loads_blank_page_within_the_limit) {
    web_view view;
    EXPECT_FALSE(view.ready());
    ASSERT_TRUE(view.load_and_wait("about:blank", dravik::testing::hang_limit));
    EXPECT_TRUE(view.ready());
    EXPECT_EQ(view.run_script_and_wait("document.readyState", dravik::testing::hang_limit), "complete");
}

TEST(web_view, script_answers_as_text) {
    web_view view;
    ASSERT_TRUE(view.load_and_wait("about:blank", dravik::testing::hang_limit));
    EXPECT_EQ(view.run_script_and_wait("document.write('<p id=x>hi</p>'); document.getElementById('x').textContent", dravik::testing::hang_limit),
              "hi");
}

TEST(web_view, a_wait_that_runs_out_answers_and_returns) {
    web_view view;
    ASSERT_TRUE(view.load_and_wait("about:blank", dravik::testing::hang_limit));
    // A script that never ends: the wait gives up at its limit instead of hanging, however busy
    // the machine, since no answer ever comes.
    EXPECT_EQ(view.run_script_and_wait("for (;;) {} 1", 300ms), std::nullopt);
    ::kill(static_cast<pid_t>(testing::engine_of(view).page()->renderProcessPid()), SIGKILL);
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

using namespace std::chrono_literals;

// A shown view at a known size, for pages that are laid out, clicked and scrolled.
struct shown_view : ::testing::Test {
    web_view view;
    shown_view() {
        view.resize(400, 300);
        view.show();
    }
    // Starts a navigation and waits until it completes; answers whether it loaded. The limit only
    // ends a wait that would otherwise hang, and says so, so that a page stopped by the view and a
    // wait given up are told apart.
    bool complete_after(const std::function<void()>& start, std::chrono::milliseconds limit = testing::hang_limit) {
        QEventLoop loop;
        bool answered = false;
        bool ok = false;
        const auto connection = QObject::connect(&view, &web_view::document_complete, [&](bool done) {
            answered = true;
            ok = done;
            loop.quit();
        });
        QTimer::singleShot(limit, &loop, &QEventLoop::quit);
        start();
        loop.exec();
        QObject::disconnect(connection);
        EXPECT_TRUE(answered) << "no answer within " << limit.count() << " ms";
        return ok;
    }
    bool write_and_wait(const std::string& html, std::chrono::milliseconds limit = testing::hang_limit) {
        return complete_after([&] { view.write_document(html); }, limit);
    }
    bool show_and_wait(const std::string& path, std::chrono::milliseconds limit = testing::hang_limit) {
        return complete_after([&] { view.show_file(path); }, limit);
    }
    // Starts showing a page through `start` and waits for its answer: the scroll position kept,
    // or nothing.
    std::optional<QPoint> shown_after(const std::function<void(web_view::shown_callback)>& start,
                                      std::chrono::milliseconds limit = testing::hang_limit) {
        std::optional<QPoint> answer;
        int calls = 0;
        start([&](std::optional<QPoint> kept) {
            ++calls;
            answer = kept;
        });
        EXPECT_TRUE(testing::wait_until([&] { return calls > 0; }, limit));
        return answer;
    }
    std::optional<QPoint> rewrite_and_wait(const std::string& html, std::chrono::milliseconds limit = testing::hang_limit) {
        return shown_after([&](web_view::shown_callback done) { view.rewrite_document(html, std::move(done)); }, limit);
    }
    std::string script(const std::string& text) { return view.run_script_and_wait(text, dravik::testing::hang_limit).value_or("<no answer>"); }
};

const std::string tall_page = "<html><body style='margin:0'><div id='top' style='height:3000px;width:2000px'>x</div></body></html>";

TEST_F(shown_view, a_written_document_arrives_whole_through_the_scheme_never_as_a_script) {
    // Quotes, backslashes, a closing script tag and characters beyond ASCII would break a page
    // text put into a script; through the scheme they arrive as written.
    const std::string html = "<p id='p'>it's \\ \"quoted\" </script> caf\xC3\xA9 \xE2\x82\xAC</p>";
    ASSERT_TRUE(write_and_wait(html));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "it's \\ \"quoted\"  caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(script("location.protocol"), std::string(page_scheme) + ":");
}

TEST_F(shown_view, a_five_megabyte_page_arrives_whole) {
    std::string html = "<html><body>";
    const std::string row = "<p class='r'>0123456789 abcdefghij 0123456789 abcdefghij</p>\r\n";
    std::size_t rows = 0;
    for (; html.size() < 5 * 1024 * 1024; ++rows) html += row;
    html += "<p id='last'>end</p></body></html>";
    // Each showing reads and lays out some 80,000 paragraphs: minutes where many runs share two
    // cores, more than the wait on a page of ordinary size is given before it counts as a hang.
    constexpr auto page_limit = 4 * testing::hang_limit;
    ASSERT_TRUE(write_and_wait(html, page_limit));
    EXPECT_EQ(script("document.getElementById('last').textContent"), "end");
    EXPECT_EQ(script("String(document.querySelectorAll('p.r').length)"), std::to_string(rows));
    // Rewritten in place, the same page again arrives whole.
    html.insert(html.size() - 14, "<p id='added'>more</p>");
    ASSERT_EQ(rewrite_and_wait(html, page_limit), std::optional<QPoint>(QPoint(0, 0)));
    EXPECT_EQ(script("document.getElementById('added').textContent"), "more");
    EXPECT_EQ(script("String(document.querySelectorAll('p.r').length)"), std::to_string(rows));
    // Shown from a file, as the previews show their copy, it arrives whole too.
    testing::temp_folder folder;
    std::ofstream(folder.file("big.html"), std::ios::binary) << html;
    ASSERT_TRUE(show_and_wait(folder.file("big.html"), page_limit));
    EXPECT_EQ(script("document.getElementById('last').textContent"), "end");
    EXPECT_EQ(script("String(document.querySelectorAll('p.r').length)"), std::to_string(rows));
}

TEST_F(shown_view, a_rewrite_in_place_keeps_the_scroll_position_and_the_page_events) {
    ASSERT_TRUE(write_and_wait(tall_page));
    view.scroll_to({40, 300});
    EXPECT_EQ(view.scroll_position(dravik::testing::hang_limit), std::optional<QPoint>(QPoint(40, 300)));
    ASSERT_EQ(rewrite_and_wait("<html><body style='margin:0'><div id='new' style='height:3000px;width:2000px'>y</div></body></html>"),
              std::optional<QPoint>(QPoint(40, 300)));
    EXPECT_EQ(script("document.getElementById('new') ? 'new' : 'old'"), "new");
    EXPECT_EQ(view.scroll_position(dravik::testing::hang_limit), std::optional<QPoint>(QPoint(40, 300)));
    // The rewritten document still reports the user's click, with the element's id. A busy
    // machine may drop a click that comes before the renderer takes input: click until one is heard.
    QString clicked;
    QObject::connect(&view, &web_view::page_click, [&](const QString& id) { clicked = id; });
    for (int tries = 0; tries < 10 && clicked.isEmpty(); ++tries) {
        QTest::mouseClick(testing::renderer_of(view), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        testing::wait_until([&] { return !clicked.isEmpty(); }, 2s);
    }
    EXPECT_EQ(clicked, QStringLiteral("new"));
}

// The nice value of a process's main thread, where a renderer reads and lays out its page.
std::optional<int> nice_of(qint64 pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t after_name = text.rfind(')');
    if (after_name == std::string::npos) return std::nullopt;
    std::istringstream fields(text.substr(after_name + 2));
    std::string field;
    // The state is the third field of the line and the nice value the nineteenth.
    for (int n = 3; n <= 19 && fields >> field; ++n)
        if (n == 19) return std::stoi(field);
    return std::nullopt;
}

TEST_F(shown_view, a_page_read_out_of_sight_is_read_at_the_views_size_and_priority) {
    // A page's own script says how wide it was laid out while it was read, before it was shown.
    const std::string measured = "<script>document.title = innerWidth + 'x' + innerHeight + ' ' + document.visibilityState;</script>";
    for (const QSize size : {QSize(400, 300), QSize(530, 260)}) {
        view.resize(size);
        ASSERT_TRUE(rewrite_and_wait(measured));
        EXPECT_EQ(script("document.title"), std::to_string(size.width()) + "x" + std::to_string(size.height()) + " hidden");
    }
    // Every renderer of the view, the one that reads the next page out of sight too, keeps the
    // program's priority: on a busy machine a lowered one is given a small part of its share.
    const int own = ::getpriority(PRIO_PROCESS, 0);
    const QList<QWebEnginePage*> pages = view.findChildren<QWebEnginePage*>();
    ASSERT_GE(pages.size(), 2);
    for (QWebEnginePage* page : pages) {
        if (page->renderProcessPid() <= 0) continue;
        EXPECT_EQ(nice_of(page->renderProcessPid()), own)
            << "renderer " << page->renderProcessPid() << " runs at nice " << nice_of(page->renderProcessPid()).value_or(-99)
            << (page == testing::engine_of(view).page() ? " (shown)" : " (out of sight)");
    }
}

TEST_F(shown_view, the_page_shown_stays_and_answers_while_the_next_one_is_read) {
    ASSERT_TRUE(write_and_wait("<title>old</title><p>old</p>"));
    // The next page keeps its renderer busy for a while as it is read: longer than a loop may hold
    // a renderer before it is stopped, which here stands for a long read.
    const testing::kept_renderer_limits kept;
    web_view::limits().unanswered_limit = testing::hang_limit;
    bool done = false;
    view.rewrite_document("<title>new</title><script>var t = Date.now(); while (Date.now() - t < 3000) {}</script><p>new</p>",
                          [&](std::optional<QPoint>) { done = true; });
    EXPECT_EQ(script("document.title"), "old");
    EXPECT_FALSE(done);
    ASSERT_TRUE(testing::wait_until([&] { return done; }));
    EXPECT_EQ(script("document.title"), "new");
}

TEST_F(shown_view, a_page_refreshed_again_and_again_never_shows_a_white_frame) {
    // Pages with no white in them, in two colours by turns: a white frame is one the view showed
    // before the new page had painted, and the new colour says the new page has.
    const QRgb colours[] = {qRgb(0x2a, 0x6f, 0x97), qRgb(0x8a, 0x3b, 0x12)};
    testing::temp_folder folder;
    view.set_reach({folder.path()});
    const auto page = [&](int n) {
        return folder.write("page.html", "<html><body style='margin:0;background:" + QColor(colours[n % 2]).name().toStdString() +
                                             ";color:#fd0'><p>refresh " + std::to_string(n) + "</p></body></html>");
    };
    ASSERT_TRUE(show_and_wait(page(0)));
    const auto corner = [](const QImage& frame) { return frame.pixel(frame.width() - 1, frame.height() - 1); };
    ASSERT_TRUE(testing::wait_until([&] { return corner(view.grab().toImage()) == colours[0]; }));
    // Sampled at every turn of the event loop while the page is refreshed, swap after swap.
    testing::frame_sampler frames(view);
    constexpr int refreshes = 24;
    for (int n = 1; n <= refreshes; ++n) {
        ASSERT_TRUE(shown_after([&](web_view::shown_callback done) { view.refresh_file(page(n), std::move(done)); }));
        ASSERT_TRUE(testing::wait_until([&] { return corner(frames.sample()) == colours[n % 2]; })) << "refresh " << n;
    }
    EXPECT_GE(frames.frames(), 2 * refreshes);
    EXPECT_EQ(frames.white(), 0) << "white frames among " << frames.frames();
}

TEST_F(shown_view, a_page_that_cannot_be_read_ends_as_a_failed_load_and_is_named_in_place_of_the_shown_page) {
    ASSERT_TRUE(write_and_wait("<title>old</title>"));
    testing::temp_folder folder;
    EXPECT_EQ(shown_after([&](web_view::shown_callback done) { view.show_file(folder.file("missing.html"), std::move(done)); }),
              std::nullopt);
    EXPECT_TRUE(view.ready());
    EXPECT_FALSE(view.last_load_ok());
    EXPECT_TRUE(testing::wait_until([&] { return script("document.title") != "old"; }));
    EXPECT_EQ(script("document.body.innerText.trim()"), "The preview could not read the page " + folder.file("missing.html") + ".");
}

TEST_F(shown_view, a_page_asked_for_as_the_one_before_is_shown_is_read_and_shown_too) {
    // The page left behind at each showing is sent to a blank page. A page asked for at once, as a
    // dialog's preview asks for the change it held back, must not be replaced by that blank page.
    testing::temp_folder folder;
    view.set_reach({folder.path()});
    constexpr int pages = 12;
    for (int n = 0; n < pages; ++n) folder.write("p" + std::to_string(n) + ".html", "<title>" + std::to_string(n) + "</title>");
    std::vector<bool> shown;
    std::function<void(int)> show = [&](int n) {
        view.show_file(folder.file("p" + std::to_string(n) + ".html"), [&, n](std::optional<QPoint> kept) {
            shown.push_back(kept.has_value());
            if (n + 1 < pages) show(n + 1);
        });
    };
    show(0);
    ASSERT_TRUE(testing::wait_until([&] { return shown.size() == pages; }));
    EXPECT_EQ(shown, std::vector<bool>(pages, true));
    EXPECT_EQ(script("document.title"), std::to_string(pages - 1));
}

TEST_F(shown_view, a_file_shown_through_the_scheme_brings_its_neighbours_and_rewrites_in_place) {
    // A page shown from a file finds the pictures and pages beside it, and is rewritten in place
    // as a page of the scheme is.
    testing::temp_folder folder;
    std::ofstream(folder.file("page one.html"), std::ios::binary) << "<p id='p'>file</p><iframe id='f' src='side.html'></iframe>";
    std::ofstream(folder.file("side.html"), std::ios::binary) << "<p id='s'>beside</p>";
    view.set_reach({folder.path()});
    ASSERT_TRUE(show_and_wait(folder.file("page one.html")));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "file");
    EXPECT_EQ(script("document.getElementById('f').contentDocument.getElementById('s').textContent"), "beside");
    EXPECT_EQ(view.shown_file(), folder.file("page one.html"));
    ASSERT_EQ(rewrite_and_wait("<p id='p'>rewritten</p>"), std::optional<QPoint>(QPoint(0, 0)));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "rewritten");
}

TEST_F(shown_view, design_mode_turns_on_and_off) {
    ASSERT_TRUE(write_and_wait("<p>x</p>"));
    EXPECT_EQ(view.design_mode(dravik::testing::hang_limit), "off");
    view.set_design_mode(true);
    EXPECT_EQ(view.design_mode(dravik::testing::hang_limit), "on");
    view.set_design_mode(false);
    EXPECT_EQ(view.design_mode(dravik::testing::hang_limit), "off");
}

TEST_F(shown_view, the_element_at_a_point_is_named_by_its_id) {
    ASSERT_TRUE(write_and_wait("<body style='margin:0'><div id='a' style='height:100px'>a</div><div style='height:100px'>b</div></body>"));
    EXPECT_EQ(view.element_id_at({10, 50}, dravik::testing::hang_limit), "a");
    EXPECT_EQ(view.element_id_at({10, 150}, dravik::testing::hang_limit), "");
}

TEST_F(shown_view, clicks_and_presses_of_the_user_reach_the_program_and_pointer_moves_are_told) {
    ASSERT_TRUE(write_and_wait("<body style='margin:0'><div id='target' style='height:200px'>click</div></body>"));
    QStringList heard;
    QObject::connect(&view, &web_view::page_click, [&](const QString& id) { heard << "click " + id; });
    QObject::connect(&view, &web_view::page_press, [&](const QString& id) { heard << "press " + id; });
    QList<QPoint> moves;
    QObject::connect(&view, &web_view::pointer_moved, [&](QPoint p) { moves << p; });
    QWidget* renderer = testing::renderer_of(view);
    ASSERT_NE(renderer, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 40), renderer->mapToGlobal(QPointF(100, 40)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(renderer, &move);
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last(), QPoint(100, 40));
    // A busy machine may drop a click that comes before the renderer takes input: click again
    // until one is heard, then expect that click to be heard whole.
    for (int tries = 0; tries < 10 && heard.isEmpty(); ++tries) {
        QTest::mouseClick(renderer, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        testing::wait_until([&] { return !heard.isEmpty(); }, 2s);
    }
    testing::wait_until([&] { return heard.size() >= 2; });
    EXPECT_EQ(heard, (QStringList{"press target", "click target"}));
}

TEST_F(shown_view, a_page_whose_script_never_ends_is_stopped_told_once_and_the_next_page_shows) {
    testing::temp_folder folder;
    const std::string looping = folder.write("loop.html", "<p>x</p><script>for (;;) {}</script>");
    int told = 0;
    QObject::connect(&view, &web_view::script_stuck, [&] { ++told; });
    EXPECT_EQ(shown_after([&](web_view::shown_callback done) { view.show_file(looping, std::move(done)); }), std::nullopt);
    // Shown again while it still loops: stopped again, not told again.
    EXPECT_EQ(shown_after([&](web_view::shown_callback done) { view.refresh_file(looping, std::move(done)); }),
              std::nullopt);
    EXPECT_EQ(told, 1);
    // The stopped renderer is gone: a new one shows the message, and then the next page.
    EXPECT_TRUE(testing::wait_until([&] {
        return view.run_script_and_wait("document.body ? document.body.textContent : ''", 2s)
                   .value_or("")
                   .find("did not finish") != std::string::npos;
    }));
    const std::string fine = folder.write("fine.html", "<p id='p'>fine</p>");
    // Each change tries again; on a busy machine the new renderer may lose the first navigation.
    std::optional<QPoint> shown;
    for (int change = 0; change < 3 && !shown; ++change)
        shown = shown_after([&](web_view::shown_callback done) { view.refresh_file(fine, std::move(done)); });
    EXPECT_EQ(shown, std::optional<QPoint>(QPoint(0, 0)));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "fine");
    // After a page that was shown, a page that loops again is told again.
    EXPECT_EQ(shown_after([&](web_view::shown_callback done) { view.show_file(looping, std::move(done)); }), std::nullopt);
    EXPECT_EQ(told, 2);
}

// The page the view reads out of sight whose title is `title`, if any.
QWebEnginePage* out_of_sight_page_titled(web_view& view, const QString& title) {
    for (QWebEnginePage* page : view.findChildren<QWebEnginePage*>())
        if (page != testing::engine_of(view).page() && page->title() == title) return page;
    return nullptr;
}

TEST_F(shown_view, a_page_asked_for_while_the_one_read_before_loops_is_not_held_up_by_it) {
    testing::temp_folder folder;
    // The title reaches the view while the script that set it loops: the renderer's main thread
    // is held by the loop from then on, not by its own start on a busy machine.
    const std::string looping = folder.write("loop.html", "<p>x</p><script>document.title = 'looping'; for (;;) {}</script>");
    ASSERT_TRUE(write_and_wait("<p>before</p>"));
    int told = 0;
    QObject::connect(&view, &web_view::script_stuck, [&] { ++told; });
    // The looping page is read out of sight and left to loop: only what comes after it may stop it.
    const testing::kept_renderer_limits kept;
    web_view::limits().unanswered_limit = 10 * testing::hang_limit;
    web_view::limits().idle_limit = 10 * testing::hang_limit;
    bool first_done = false;
    view.refresh_file(looping, [&](std::optional<QPoint>) { first_done = true; });
    // Its script runs once its title comes, and holds its renderer's main thread from then on.
    QWebEnginePage* reading = nullptr;
    ASSERT_TRUE(testing::wait_until([&] { return (reading = out_of_sight_page_titled(view, "looping")) != nullptr; }));
    const auto at_start = main_thread_processor_time(reading->renderProcessPid());
    ASSERT_TRUE(at_start.has_value());
    ASSERT_TRUE(testing::wait_until([&] {
        const auto now = main_thread_processor_time(reading->renderProcessPid());
        return now && *now - *at_start >= 500ms;
    }));
    EXPECT_EQ(told, 0);
    // The next page, the same file changed as a page being typed is, asked for at the same address,
    // cannot come while the loop holds the renderer: the loop is stopped and told, and the page
    // after it is shown.
    web_view::limits().unanswered_limit = kept.kept.unanswered_limit;
    const std::string fine = folder.write("loop.html", "<p id='p'>fine</p>");
    std::optional<std::optional<QPoint>> second;
    view.refresh_file(fine, [&](std::optional<QPoint> kept_scroll) { second = kept_scroll; });
    EXPECT_TRUE(testing::wait_until([&] { return told > 0 && second.has_value(); }));
    EXPECT_TRUE(first_done);
    EXPECT_EQ(told, 1);
    std::optional<QPoint> shown;
    for (int change = 0; change < 3 && !shown; ++change)
        shown = shown_after([&](web_view::shown_callback done) { view.refresh_file(fine, std::move(done)); });
    EXPECT_TRUE(shown.has_value());
    EXPECT_EQ(script("document.getElementById('p').textContent"), "fine");
}

TEST_F(shown_view, every_page_shown_is_a_new_document_whose_timers_of_before_are_gone) {
    testing::temp_folder folder;
    const std::string page = folder.write(
        "page.html", "<script>let n = 0; n++; document.title = 'ran ' + n; "
                     "window.ticks = 0; setInterval(function () { window.ticks++; }, 10); "
                     "window.addEventListener('message', function () { window.heard = (window.heard || 0) + 1; });</script>");
    ASSERT_TRUE(shown_after([&](web_view::shown_callback done) { view.show_file(page, std::move(done)); }));
    for (int n = 0; n < 3; ++n) {
        ASSERT_TRUE(shown_after([&](web_view::shown_callback done) { view.refresh_file(page, std::move(done)); }));
        EXPECT_EQ(script("document.title"), "ran 1");
    }
    // Only the newest document's listener hears a message.
    testing::engine_of(view).page()->runJavaScript(QStringLiteral("window.postMessage('x', '*')"));
    EXPECT_TRUE(testing::wait_until([&] { return script("String(window.heard)") != "undefined"; }));
    EXPECT_EQ(script("String(window.heard)"), "1");
    const std::string rewritten = "<script>document.title = 'rewritten'; window.ticks = 0;</script>";
    ASSERT_TRUE(rewrite_and_wait(rewritten));
    EXPECT_EQ(script("document.title"), "rewritten");
    // A rewrite is a new document too: no interval of the page before it counts on.
    QElapsedTimer pause;
    pause.start();
    testing::wait_until([&] { return pause.elapsed() > 300; });
    EXPECT_EQ(script("String(window.ticks)"), "0");
}

// A picture of one pixel.
const std::string one_pixel_gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
                                "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                                43);

TEST_F(shown_view, a_page_reads_the_files_beside_it_and_nothing_else_on_the_disk) {
    testing::temp_folder root;
    root.write("site/pic.gif", one_pixel_gif);
    root.write("outside.txt", "outside");
    const std::string page = root.write(
        "site/page.html",
        "<img id='pic' src='pic.gif'><script>"
        "function read(address) { try { var r = new XMLHttpRequest(); r.open('GET', address, false); r.send();"
        " return r.status === 200 ? 'read:' + r.responseText.length : 'status:' + r.status; }"
        " catch (e) { return 'refused'; } }</script>");
    view.set_reach({root.file("site/")});
    ASSERT_TRUE(shown_after([&](web_view::shown_callback done) { view.show_file(page, std::move(done)); }));
    EXPECT_EQ(script("read('pic.gif')"), "read:43");
    EXPECT_TRUE(testing::wait_until([&] { return script("String(document.getElementById('pic').naturalWidth)") == "1"; }));
    const std::string encoded_root = QUrl::fromLocalFile(QString::fromStdString(root.path())).path(QUrl::FullyEncoded).toStdString();
    for (const std::string& address :
         {std::string("../outside.txt"), std::string("%2e%2e/outside.txt"), std::string("/etc/passwd"),
          encoded_root + "outside.txt", std::string("file:///etc/passwd"),
          std::string("file://") + encoded_root + "outside.txt"}) {
        const std::string answer = script("read('" + address + "')");
        EXPECT_TRUE(answer == "refused" || answer.rfind("status:", 0) == 0) << address << " gave " << answer;
    }
    // Another view's host does not serve this view's files.
    web_view other;
    const std::string other_address = QUrl(QString::fromStdString(script("location.href"))).path().toStdString();
    EXPECT_NE(script("read('" + std::string(page_scheme) + "://vnone" + other_address + "')").rfind("read:", 0), 0u);
}

TEST_F(shown_view, the_pages_own_scripts_never_reach_the_programs_channel) {
    ASSERT_TRUE(write_and_wait("<p>x</p>"));
    // The page's scripts run in the main world, where neither the transport nor the program's
    // objects exist; the program's own script sees them in its world.
    const QString probe = QStringLiteral("typeof qt + ',' + typeof window.__dravik_events + ',' + typeof QWebChannel");
    QString main_world;
    testing::engine_of(view).page()->runJavaScript(probe, QWebEngineScript::MainWorld, [&](const QVariant& v) { main_world = v.toString(); });
    ASSERT_TRUE(testing::wait_until([&] { return !main_world.isEmpty(); }));
    EXPECT_EQ(main_world, QStringLiteral("undefined,undefined,undefined"));
    QString own_world;
    testing::engine_of(view).page()->runJavaScript(probe, QWebEngineScript::ApplicationWorld, [&](const QVariant& v) { own_world = v.toString(); });
    ASSERT_TRUE(testing::wait_until([&] { return !own_world.isEmpty(); }));
    EXPECT_EQ(own_world, QStringLiteral("object,object,function"));
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

using namespace std::chrono_literals;

TEST(web_view_lifetime, a_view_destroyed_with_a_rewrite_pending_calls_nobody_back) {
    bool called = false;
    {
        web_view view;
        ASSERT_TRUE(view.load_and_wait("about:blank", dravik::testing::hang_limit));
        testing::engine_of(view).page()->runJavaScript(QStringLiteral("var t = Date.now(); while (Date.now() - t < 1000) {}"));
        view.rewrite_document("<p>late</p>", [&](std::optional<QPoint>) { called = true; });
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

using namespace std::chrono_literals;

// A page's own dialogs, clicks and leaving: nothing of them takes the program hostage.
struct hostile_page : ::testing::Test {
    web_view view;
    testing::temp_folder folder;
    hostile_page() {
        view.resize(400, 300);
        view.show();
        view.set_reach({folder.path()});
    }
    std::optional<QPoint> show(const std::string& name, const std::string& html, bool refresh = false) {
        const std::string path = folder.write(name, html);
        std::optional<QPoint> answer;
        bool called = false;
        auto done = [&](std::optional<QPoint> kept) {
            called = true;
            answer = kept;
        };
        if (refresh) view.refresh_file(path, done);
        else view.show_file(path, done);
        EXPECT_TRUE(testing::wait_until([&] { return called; }));
        return answer;
    }
    std::string script(const std::string& text) { return view.run_script_and_wait(text, testing::hang_limit).value_or("<no answer>"); }
    QString notice() const {
        const auto* bar = view.findChild<QLabel*>(QStringLiteral("page_notice"));
        return bar && bar->isVisible() ? bar->text() : QString();
    }
};

TEST_F(hostile_page, alert_confirm_and_prompt_in_a_loop_put_up_no_window_and_are_answered_at_once) {
    bool modal_seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { modal_seen = modal_seen || QApplication::activeModalWidget() != nullptr; });
    watch.start(1);
    ASSERT_TRUE(show("dialogs.html", "<script>window.rounds = 0; setInterval(function () {"
                                     " alert('a < & \u00e9'); window.c = confirm('sure?'); window.p = prompt('name', 'x');"
                                     " window.rounds++; }, 5);</script>"));
    ASSERT_TRUE(testing::wait_until([&] { return std::stoi(script("String(window.rounds)")) >= 50; }));
    EXPECT_FALSE(modal_seen);
    EXPECT_EQ(script("String(window.c) + ',' + String(window.p)"), "false,null");
    EXPECT_TRUE(notice().startsWith(QStringLiteral("The page says: "))) << notice().toStdString();
}

TEST_F(hostile_page, synthetic_clicks_and_presses_of_a_page_reach_nothing_of_the_program) {
    int heard = 0;
    QObject::connect(&view, &web_view::page_click, [&] { ++heard; });
    QObject::connect(&view, &web_view::page_press, [&] { ++heard; });
    ASSERT_TRUE(show("slides.html", "<button id='next'>next</button><a id='link' href='elsewhere.html'>link</a><script>"
                                    "window.clicks = 0; document.getElementById('next').addEventListener('click', function () { window.clicks++; });"
                                    "setInterval(function () { document.getElementById('next').click();"
                                    " document.getElementById('link').click();"
                                    " document.getElementById('next').dispatchEvent(new MouseEvent('mousedown', {bubbles: true})); }, 5);"
                                    "</script>"));
    ASSERT_TRUE(testing::wait_until([&] { return std::stoi(script("String(window.clicks)")) >= 50; }));
    EXPECT_EQ(heard, 0);
    // The link clicked by the page's script was not followed.
    EXPECT_NE(script("location.href").find("slides.html"), std::string::npos);
}

TEST_F(hostile_page, a_page_that_asks_to_stay_is_left_without_asking) {
    ASSERT_TRUE(show("stay.html", "<body style='margin:0'><div id='d' style='height:200px'>stay</div><script>"
                                  "window.onbeforeunload = function (e) { e.preventDefault(); e.returnValue = 'stay'; return 'stay'; };"
                                  "</script></body>"));
    // The user's own click arms the page's question.
    QTest::mouseClick(testing::renderer_of(view), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    for (int refresh = 0; refresh < 3; ++refresh) EXPECT_TRUE(show("next.html", "<title>next</title>", true));
    EXPECT_EQ(script("document.title"), "next");
}

TEST_F(hostile_page, a_renderer_killed_from_outside_is_replaced_said_once_and_the_next_refresh_shows_the_page) {
    ASSERT_TRUE(show("page.html", "<title>first</title>"));
    for (int death = 0; death < 2; ++death) {
        const qint64 pid = testing::engine_of(view).page()->renderProcessPid();
        ASSERT_GT(pid, 0);
        ::kill(static_cast<pid_t>(pid), SIGKILL);
        ASSERT_TRUE(testing::wait_until([&] { return testing::engine_of(view).page()->renderProcessPid() != pid && view.ready(); }));
        const std::string said = script("document.body ? document.body.textContent : ''");
        if (death == 0) EXPECT_NE(said.find("renderer stopped"), std::string::npos) << said;
        else EXPECT_EQ(said.find("renderer stopped"), std::string::npos) << "said twice: " << said;
    }
    EXPECT_EQ(show("page.html", "<title>again</title>", true), std::optional<QPoint>(QPoint(0, 0)));
    EXPECT_EQ(script("document.title"), "again");
}

TEST_F(hostile_page, a_page_without_a_charset_reads_in_the_charset_it_was_written_in) {
    view.set_file_answer({.charset = "utf-8"});
    ASSERT_TRUE(show("utf8.html", "<p id='p'>\xC3\xBC" "ber</p>"));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "\xC3\xBC" "ber");
    view.set_file_answer({.charset = "windows-1252"});
    ASSERT_TRUE(show("latin.html", "<p id='p'>\xFC" "ber</p>"));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "\xC3\xBC" "ber");
}

TEST_F(hostile_page, a_large_page_waits_for_the_user_who_may_show_it_anyway) {
    std::string html = "<p id='first'>first</p>";
    while (html.size() <= web_view::large_page_bytes) html += "<p>0123456789 abcdefghij 0123456789 abcdefghij 0123456789</p>\n";
    html += "<p id='last'>end</p>";
    EXPECT_EQ(show("large.html", html), std::nullopt);
    EXPECT_TRUE(testing::wait_until([&] {
        return script("document.body ? document.body.textContent : ''").find("This page is large (20 MB): showing it takes long") !=
               std::string::npos;
    }));
    int opened = 0;
    QObject::connect(&view, &web_view::open_in_browser_asked, [&] { ++opened; });
    // The user's own click on the button.
    // The button's id is made anew for each notice: it is found by its place.
    const std::string at = script("var r = document.querySelectorAll('button')[1].getBoundingClientRect();"
                                  " Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2)");
    const QPoint button(std::stoi(at), std::stoi(at.substr(at.find(',') + 1)));
    for (int tries = 0; tries < 10 && opened == 0; ++tries) {
        QTest::mouseClick(testing::renderer_of(view), Qt::LeftButton, Qt::NoModifier, button);
        testing::wait_until([&] { return opened > 0; }, 2s);
    }
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace dravik
