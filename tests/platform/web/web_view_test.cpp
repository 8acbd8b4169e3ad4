#include "platform/ui/web_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>

#include "platform/ui/page_scheme.h"
#include "support/event_wait.h"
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
    QElapsedTimer clock;
    clock.start();
    // A script that keeps the page busy past the limit: the wait gives up instead of hanging,
    // and the late answer lands nowhere.
    EXPECT_EQ(view.run_script_and_wait("var t = Date.now(); while (Date.now() - t < 1500) {} 1", 300ms),
              std::nullopt);
    EXPECT_LT(clock.elapsed(), 5000);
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
    // Starts a navigation and waits until it completes; answers whether it loaded.
    bool complete_after(const std::function<void()>& start) {
        QEventLoop loop;
        bool ok = false;
        const auto connection = QObject::connect(&view, &web_view::document_complete, [&](bool done) {
            ok = done;
            loop.quit();
        });
        // A loaded machine takes tens of seconds over a page of several megabytes; the limit only
        // ends a wait that would otherwise hang.
        QTimer::singleShot(testing::hang_limit, &loop, &QEventLoop::quit);
        start();
        loop.exec();
        QObject::disconnect(connection);
        return ok;
    }
    bool write_and_wait(const std::string& html) { return complete_after([&] { view.write_document(html); }); }
    bool show_and_wait(const std::string& path) { return complete_after([&] { view.show_file(path); }); }
    // Rewrites in place and waits for the answer: the scroll position kept, or nothing.
    std::optional<QPoint> rewrite_and_wait(const std::string& html, std::chrono::milliseconds limit) {
        QEventLoop loop;
        std::optional<QPoint> answer;
        bool called = false;
        view.rewrite_document(html, limit, [&](std::optional<QPoint> kept) {
            EXPECT_FALSE(called) << "answered twice";
            called = true;
            answer = kept;
            loop.quit();
        });
        QTimer::singleShot(limit + 500ms, &loop, &QEventLoop::quit);
        loop.exec();
        return answer;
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
    ASSERT_TRUE(write_and_wait(html));
    EXPECT_EQ(script("document.getElementById('last').textContent"), "end");
    EXPECT_EQ(script("String(document.querySelectorAll('p.r').length)"), std::to_string(rows));
    // Rewritten in place, the same page again arrives whole.
    html.insert(html.size() - 14, "<p id='added'>more</p>");
    ASSERT_EQ(rewrite_and_wait(html, testing::hang_limit), std::optional<QPoint>(QPoint(0, 0)));
    EXPECT_EQ(script("document.getElementById('added').textContent"), "more");
    EXPECT_EQ(script("String(document.querySelectorAll('p.r').length)"), std::to_string(rows));
    // Shown from a file, as the previews show their copy, it arrives whole too.
    testing::temp_folder folder;
    std::ofstream(folder.file("big.html"), std::ios::binary) << html;
    ASSERT_TRUE(show_and_wait(folder.file("big.html")));
    EXPECT_EQ(script("document.getElementById('last').textContent"), "end");
    EXPECT_EQ(script("String(document.querySelectorAll('p.r').length)"), std::to_string(rows));
}

TEST_F(shown_view, a_rewrite_in_place_keeps_the_scroll_position_and_the_page_events) {
    ASSERT_TRUE(write_and_wait(tall_page));
    view.scroll_to({40, 300});
    EXPECT_EQ(view.scroll_position(dravik::testing::hang_limit), std::optional<QPoint>(QPoint(40, 300)));
    ASSERT_EQ(rewrite_and_wait("<html><body style='margin:0'><div id='new' style='height:3000px;width:2000px'>y</div></body></html>", testing::hang_limit),
              std::optional<QPoint>(QPoint(40, 300)));
    EXPECT_EQ(script("document.getElementById('new') ? 'new' : 'old'"), "new");
    EXPECT_EQ(view.scroll_position(dravik::testing::hang_limit), std::optional<QPoint>(QPoint(40, 300)));
    // The rewritten document still reports a click, with the element's id.
    QString clicked;
    QObject::connect(&view, &web_view::page_click, [&](const QString& id) { clicked = id; });
    EXPECT_EQ(script("document.getElementById('new').click(); 'clicked'"), "clicked");
    testing::wait_until([&] { return !clicked.isEmpty(); });
    EXPECT_EQ(clicked, QStringLiteral("new"));
}

TEST_F(shown_view, a_file_shown_through_the_scheme_brings_its_neighbours_and_rewrites_in_place) {
    // A page shown from a file finds the pictures and pages beside it, and is rewritten in place
    // as a page of the scheme is.
    testing::temp_folder folder;
    std::ofstream(folder.file("page one.html"), std::ios::binary) << "<p id='p'>file</p><iframe id='f' src='side.html'></iframe>";
    std::ofstream(folder.file("side.html"), std::ios::binary) << "<p id='s'>beside</p>";
    ASSERT_TRUE(show_and_wait(folder.file("page one.html")));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "file");
    EXPECT_EQ(script("document.getElementById('f').contentDocument.getElementById('s').textContent"), "beside");
    EXPECT_EQ(view.shown_file(), folder.file("page one.html"));
    ASSERT_EQ(rewrite_and_wait("<p id='p'>rewritten</p>", testing::hang_limit), std::optional<QPoint>(QPoint(0, 0)));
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
    QWidget* renderer = view.focusProxy();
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

TEST_F(shown_view, a_page_that_never_stops_holds_up_no_caller) {
    ASSERT_TRUE(write_and_wait("<p>x</p>"));
    // Busy far longer than the limits below.
    view.page()->runJavaScript(QStringLiteral("var t = Date.now(); while (Date.now() - t < 3000) {}"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(rewrite_and_wait("<p>y</p>", 500ms), std::nullopt);
    EXPECT_EQ(view.scroll_position(300ms), std::nullopt);
    EXPECT_LT(clock.elapsed(), 5000);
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
        view.page()->runJavaScript(QStringLiteral("var t = Date.now(); while (Date.now() - t < 1000) {}"));
        view.rewrite_document("<p>late</p>", 10s, [&](std::optional<QPoint>) { called = true; });
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace dravik
