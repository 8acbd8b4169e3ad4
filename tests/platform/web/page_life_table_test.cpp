// The life of a page in a view, the hostile ways: what is shown, refused and stopped, and the bar
// above the page that says what the page said.
#include "platform/ui/web_view.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWebEnginePage>

#include <algorithm>
#include <csignal>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "kept_renderer_limits.h"
#include "platform/page_notice.h"
#include "support/browser_engine.h"
#include "support/event_wait.h"
#include "support/hostile_text.h"
#include "support/local_http_server.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

// Any text as a script's string literal: every character escaped.
std::string script_literal(const std::string& text) {
    std::string literal = "'";
    for (const char16_t unit : QString::fromStdString(text).toStdU16String()) literal += QStringLiteral("\\u%1").arg(unsigned(unit), 4, 16, QChar(u'0')).toStdString();
    return literal + "'";
}

bool process_exists(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

struct preview_life : ::testing::Test {
    web_view view;
    testing::temp_folder folder;
    preview_life() {
        view.resize(500, 400);
        view.show();
        view.set_reach({folder.path()});
    }
    // Shows the page and answers whether it was shown (the callback's scroll position).
    bool show(const std::string& name, const std::string& html) {
        const std::string path = folder.write(name, html);
        bool called = false;
        bool shown = false;
        view.show_file(path, [&](std::optional<QPoint> kept) {
            called = true;
            shown = kept.has_value();
        });
        EXPECT_TRUE(testing::wait_until([&] { return called; }));
        return shown;
    }
    std::string script(const std::string& text) { return view.run_script_and_wait(text, testing::hang_limit).value_or("<no answer>"); }
    QLabel& bar() const { return *view.findChild<QLabel*>(QStringLiteral("page_notice")); }
    QLabel& cover() const { return *view.findChild<QLabel*>(QStringLiteral("swap_cover")); }
    bool bar_shown() const { return !bar().isHidden(); }
};

// The page's words between the isolate marks of the bar.
QString bar_words(const QLabel& bar) {
    const QString line = bar.text();
    const qsizetype start = line.indexOf(u'\u2068');
    const qsizetype end = line.lastIndexOf(u'\u2069');
    return start < 0 || end < start ? QString() : line.mid(start + 1, end - start - 1);
}

TEST_F(preview_life, a_pages_words_reach_the_bar_as_plain_text_above_the_page_and_go_with_the_page) {
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& text : testing::hostile_outside_texts(fifo)) {
        SCOPED_TRACE(text.substr(0, 60));
        ASSERT_TRUE(show("alert.html", "<body style='margin:0'><p id='first' style='margin:0'>first line</p><script>alert(" + script_literal(text) + ")</script>"));
        ASSERT_TRUE(testing::wait_until([&] { return bar_shown(); }));
        // Over the page that spoke, never over the still of the page before.
        EXPECT_TRUE(cover().isHidden());
        EXPECT_EQ(bar().textFormat(), Qt::PlainText);
        const QString said = QString::fromStdString(text);
        EXPECT_EQ(bar_words(bar()), said.size() > page_notice::shown_characters
                                        ? said.left(page_notice::shown_characters) + QStringLiteral("\u2026")
                                        : said);
        // The page is laid out below the bar: its first line is in sight.
        EXPECT_LE(bar().geometry().bottom(), testing::renderer_of(view)->geometry().top());
        EXPECT_EQ(script("document.getElementById('first').getBoundingClientRect().top"), "0");
    }
    // The next page said nothing: the bar goes, and the page has the whole view.
    ASSERT_TRUE(show("quiet.html", "<p>quiet</p>"));
    EXPECT_FALSE(bar_shown());
    EXPECT_EQ(testing::renderer_of(view)->geometry().top(), 0);
}

// The share of the pixels of `frame` that are `colour`.
double share_of(const QImage& frame, QRgb colour) {
    const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
    long long found = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        found += std::count(line, line + pixels.width(), colour | 0xff000000u);
    }
    return pixels.isNull() ? 0.0 : static_cast<double>(found) / (static_cast<double>(pixels.width()) * pixels.height());
}

TEST_F(preview_life, a_page_read_in_a_view_that_showed_an_earlier_page_never_shows_that_page) {
    // The view reads each page out of sight and puts it in place of the one shown, which is read
    // into next; the earlier page's last frame stays with it until a new one is drawn. A page whose
    // first frame takes long to draw (large blurred shadows and filters) shows the page shown until
    // then, or its own frame: never the green page of two pages before.
    ASSERT_TRUE(show("green.html", "<body style='background: #00ff00'>"));
    ASSERT_TRUE(show("blue.html", "<body style='background: #0000ff'>"));
    ASSERT_TRUE(testing::wait_until([&] { return cover().isHidden() && share_of(view.grab().toImage(), qRgb(0, 0, 255)) > 0.5; }));
    std::string boxes;
    for (int n = 0; n < 10; ++n) boxes += "<div class='b' style='left:" + std::to_string(n * 50) + "px'></div>";
    const std::string heavy = folder.write(
        "heavy.html", "<style>.b { position: absolute; top: 0; width: 40px; height: 40px; background: #c00080;"
                      " box-shadow: 0 0 100px 60px rgba(200, 0, 100, .6); filter: blur(8px) drop-shadow(0 0 60px red);"
                      " backdrop-filter: blur(30px); animation: s 1s linear infinite }"
                      " @keyframes s { to { transform: rotate(360deg) } }</style>" + boxes);
    bool called = false;
    view.show_file(heavy, [&](std::optional<QPoint>) { called = true; });
    // Watched until the cover over the blue page is gone: what the view shows then is the new page.
    double most_green = 0;
    ASSERT_TRUE(testing::wait_until([&] {
        const QImage shown = view.grab().toImage();
        most_green = std::max(most_green, share_of(shown, qRgb(0, 255, 0)));
        return called && cover().isHidden() && share_of(shown, qRgb(0, 0, 255)) < 0.5;
    }));
    EXPECT_LT(most_green, 0.5);
}

TEST_F(preview_life, a_pages_element_with_the_id_of_a_control_of_the_program_is_no_such_control) {
    int opened = 0;
    QString heard;
    QObject::connect(&view, &web_view::open_in_browser_asked, [&] { ++opened; });
    // The program hears the click, with the element's id, right after it has answered it itself.
    QObject::connect(&view, &web_view::page_click, [&](const QString& id) { heard = id; });
    ASSERT_TRUE(show("imitation.html", "<body style='margin:0'>"
                                       "<button id='dravik-open-in-browser' style='width:200px;height:100px'>open</button>"));
    // The user's own click on it; a busy machine may drop one that comes before the renderer takes input.
    for (int tries = 0; tries < 10 && heard.isEmpty(); ++tries) {
        QTest::mouseClick(testing::renderer_of(view), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        testing::wait_until([&] { return !heard.isEmpty(); }, 2s);
    }
    ASSERT_EQ(heard, QStringLiteral("dravik-open-in-browser"));
    EXPECT_EQ(opened, 0);
}

// Servers of the pages' parts: a script and a style sheet that come late, and one that never answers.
struct part_servers {
    testing::local_http_server slow{"document.title = 'arrived';", testing::local_http_server::behaviour::answer_late};
    testing::local_http_server slow_sheet{"p { color: rgb(1, 2, 3) }", testing::local_http_server::behaviour::answer_late, "text/css"};
    testing::local_http_server silent{"", testing::local_http_server::behaviour::stay_silent};
};

TEST_F(preview_life, a_page_whose_alerts_never_end_holds_up_no_page_after_it) {
    // Its renderer answers the page's alerts and nothing else: it cannot leave for an empty page.
    ASSERT_TRUE(show("flood.html", "<p>flood</p>"));
    testing::engine_of(view).page()->runJavaScript(QStringLiteral("setTimeout(function () { for (var i = 0;; i++) alert('flood ' + i); }, 0);"));
    ASSERT_TRUE(testing::wait_until([&] { return bar_shown() && bar().text().contains(QStringLiteral("messages")); }));
    EXPECT_TRUE(show("after.html", "<p id='after'>after</p>"));
    EXPECT_EQ(script("document.getElementById('after') ? 'after' : 'other'"), "after");
    EXPECT_TRUE(show("again.html", "<p id='again'>again</p>"));
    EXPECT_EQ(script("document.getElementById('again') ? 'again' : 'other'"), "again");
}

TEST_F(preview_life, a_page_whose_alerts_never_end_while_it_is_read_is_shown_with_their_count) {
    ASSERT_TRUE(show("before.html", "<p>before</p>"));
    // Its parser never gets past the script, and answers no question.
    EXPECT_TRUE(show("flood.html", "<p>flood</p><script>for (var i = 0;; i++) alert('flood ' + i);</script>"));
    EXPECT_TRUE(testing::wait_until([&] { return bar_shown() && bar().text().contains(QStringLiteral("messages")); }));
    EXPECT_TRUE(bar().text().contains(QStringLiteral("flood "))) << bar().text().toStdString();
    // Nothing of the page before stands over it.
    EXPECT_TRUE(cover().isHidden());
    EXPECT_TRUE(show("after.html", "<p id='after'>after</p>"));
    EXPECT_EQ(script("document.getElementById('after') ? 'after' : 'other'"), "after");
    EXPECT_TRUE(testing::wait_until([&] { return !bar_shown(); }));
}

struct life_case {
    const char* name;
    std::function<std::string(const part_servers&)> page;
    // What the view does with it, after it was shown: nothing, hide it, end its page.
    std::function<void(web_view&)> then;
    bool shown;
    // A script that answers "yes" once the outcome holds.
    const char* outcome;
    // The renderer of the page is stopped (its process ends).
    bool stopped;
};

// A renderer starting works before it can answer anything: however strict the loop's limits, it
// is not taken for a loop before a document of the page has come into it.
TEST_F(preview_life, a_renderer_still_starting_is_not_taken_for_a_loop) {
    const testing::kept_renderer_limits kept;
    // Shown, the view starts its browser; its renderer starts with the page written.
    web_view fresh;
    fresh.show();
    web_view::limits().unanswered_limit = 0ms;
    web_view::limits().unanswered_processor = 0ms;
    web_view::limits().busy_per_megabyte = 0ms;
    // Once the document is in, the question is answered as soon as the page is read: the usual
    // limits keep a slow reading from counting here.
    QObject::connect(testing::engine_of(fresh).page(), &QWebEnginePage::urlChanged, [&] { web_view::limits() = kept.kept; });
    bool stuck = false;
    bool complete = false;
    QObject::connect(&fresh, &web_view::script_stuck, [&] { stuck = true; });
    QObject::connect(&fresh, &web_view::document_complete, [&](bool) { complete = true; });
    fresh.write_document("<p>first</p>");
    EXPECT_TRUE(testing::wait_until([&] { return complete || stuck; }));
    EXPECT_FALSE(stuck);
    EXPECT_EQ(fresh.run_script_and_wait("document.body.textContent", testing::hang_limit).value_or(""), "first");
}

TEST_F(preview_life, each_page_is_shown_refused_or_stopped_as_a_browser_would) {
    const part_servers servers;
    const std::string ticking = "<p id='p'>ticking</p><script>var n = 0; setInterval(function () { document.title = 'tick ' + n++; }, 10);</script>";
    // The view's own empty page has taken the page's place, with nothing of it running.
    const char* ended = "location.pathname === '/' && document.title === '' && !(document.body && document.body.textContent) ? 'yes' : ''";
    const std::string loop_later = "<p id='p'>looping</p><script>setTimeout(function () { for (;;) {} }, 300);</script>";
    const life_case cases[] = {
        {"a slow script: the page before it is shown, and then the script runs",
         [](auto& s) { return "<p id='p'>before</p><script src='" + s.slow.url("/slow.js") + "'></script><p>after</p>"; },
         nullptr, true, "document.title === 'arrived' ? 'yes' : ''", false},
        {"a script that never arrives: what is before it is shown",
         [](auto& s) { return "<p id='p'>before</p><script src='" + s.silent.url("/never.js") + "'></script><p>after</p>"; },
         nullptr, true, "document.getElementById('p') && document.readyState === 'loading' ? 'yes' : ''", false},
        {"a style sheet in the head that never arrives: the page is painted without it",
         [](auto& s) { return "<html><head><link rel='stylesheet' href='" + s.silent.url("/never.css") + "'></head><body><p id='p'>text</p></body></html>"; },
         nullptr, true, "document.getElementById('p') ? 'yes' : ''", false},
        {"a script after a style sheet that never arrives: the script runs, and the page after it is painted",
         [](auto& s) {
             return "<html><head><link rel='stylesheet' href='" + s.silent.url("/never.css") +
                    "'><script>window.ran = true;</script></head><body><p id='p'>text</p></body></html>";
         },
         nullptr, true, "window.ran && document.getElementById('p') ? 'yes' : ''", false},
        {"a style sheet in the body that never arrives: what is before it is shown",
         [](auto& s) { return "<p id='p'>before</p><link rel='stylesheet' href='" + s.silent.url("/never.css") + "'><p>after</p>"; },
         nullptr, true, "document.getElementById('p') ? 'yes' : ''", false},
        {"a style sheet imported by a style that never arrives: the page is painted without it",
         [](auto& s) { return "<html><head><style>@import url(" + s.silent.url("/never.css") + ");</style></head><body><p id='p'>text</p></body></html>"; },
         nullptr, true, "document.getElementById('p') ? 'yes' : ''", false},
        {"a picture that never arrives: the page around it is shown",
         [](auto& s) { return "<p>before</p><img src='" + s.silent.url("/never.png") + "' width='20' height='20'><p id='p'>after</p>"; },
         nullptr, true, "document.getElementById('p') ? 'yes' : ''", false},
        {"a slow style sheet: the page is shown, and styled once the sheet comes",
         [](auto& s) { return "<html><head><link rel='stylesheet' href='" + s.slow_sheet.url("/slow.css") + "'></head><body><p id='p'>text</p></body></html>"; },
         nullptr, true, "getComputedStyle(document.getElementById('p')).color === 'rgb(1, 2, 3)' ? 'yes' : ''", false},
        {"an alert flood: one line with its count",
         [](auto&) { return std::string("<p id='p'>flood</p><script>for (var i = 1; i <= 10000; i++) alert('alert ' + i);</script>"); },
         nullptr, true, "document.getElementById('p') ? 'yes' : ''", false},
        {"a frame's link: not followed",
         [](auto&) { return std::string("<iframe id='f' src='frame.html' style='position:absolute;left:0;top:0;width:300px;height:200px;border:0'></iframe>"); },
         nullptr, true, "window.frames[0].location.pathname.endsWith('frame.html') && window.prevented === true ? 'yes' : ''", false},
        {"a loop after the page was shown: stopped", [&](auto&) { return loop_later; }, nullptr, true, nullptr, true},
        {"a loop while the page shown still loads: stopped",
         [](auto& s) { return "<p id='p'>before</p><script src='" + s.silent.url("/never.js") + "'></script><p>after</p>"; },
         [](web_view& v) { testing::engine_of(v).page()->runJavaScript(QStringLiteral("setTimeout(function () { for (;;) {} }, 0);")); }, true, nullptr, true},
        {"a loop while the page is read: stopped, and nothing shown",
         [](auto&) { return std::string("<p>looping</p><script>for (;;) {}</script>"); }, nullptr, false, nullptr, true},
        {"a page put away: ended", [&](auto&) { return ticking; }, [](web_view& v) { v.hide(); }, true, ended, false},
        {"the page of a closed document: ended", [&](auto&) { return ticking; }, [](web_view& v) { v.end_page(); }, true, ended, false},
    };
    folder.write("frame.html", "<a id='a' href='elsewhere.html' style='display:block;height:150px'>go</a><script>"
                               "document.addEventListener('click', function (e) { window.parent.prevented = e.defaultPrevented; });</script>");
    folder.write("elsewhere.html", "<p>elsewhere</p>");
    view.set_ends_page_out_of_sight(true);
    // Only the question the page leaves unanswered may stop a loop here, never the wait for a
    // renderer that does nothing.
    const testing::kept_renderer_limits kept;
    web_view::limits().idle_limit = 10 * testing::hang_limit;
    int stopped = 0;
    QObject::connect(&view, &web_view::script_stuck, [&] { ++stopped; });
    for (const life_case& c : cases) {
        SCOPED_TRACE(c.name);
        const int stopped_before = stopped;
        view.show();
        const std::string name = std::string("life") + std::to_string(&c - cases) + ".html";
        EXPECT_EQ(show(name, c.page(servers)), c.shown);
        // What the user sees is the page itself once it has painted: no longer the still of the page before.
        if (c.shown) EXPECT_TRUE(testing::wait_until([&] { return cover().isHidden(); }));
        if (c.outcome && std::string(c.name).find("frame") != std::string::npos) {
            // The user's own click on the link in the frame.
            testing::wait_until([&] { return script("window.frames[0] && window.frames[0].document.getElementById('a') ? 'y' : ''") == "y"; });
            for (int tries = 0; tries < 10 && script("String(window.prevented)") != "true"; ++tries) {
                QTest::mouseClick(testing::renderer_of(view), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
                testing::wait_until([&] { return script("String(window.prevented)") != "undefined"; }, 2s);
            }
        }
        if (c.then && !c.stopped) c.then(view);
        if (c.outcome) EXPECT_TRUE(testing::wait_until([&] { return script(c.outcome) == "yes"; })) << script(c.outcome);
        if (std::string(c.name).find("flood") != std::string::npos) {
            EXPECT_TRUE(testing::wait_until([&] { return bar().text().endsWith(QStringLiteral("(10000 messages)")); })) << bar().text().toStdString();
            EXPECT_EQ(bar().text().count(u'\n'), 0);
        }
        if (c.stopped && c.shown) {
            const qint64 pid = testing::engine_of(view).page()->renderProcessPid();
            ASSERT_TRUE(process_exists(pid));
            if (c.then) c.then(view);
            EXPECT_TRUE(testing::wait_until([&] { return !process_exists(pid); }));
        }
        // A page held by its loop was stopped: the view says so, and shows it again.
        if (c.stopped) {
            EXPECT_TRUE(testing::wait_until([&] { return stopped > stopped_before; }));
            EXPECT_TRUE(show("after.html", "<p>after</p>"));
        }
    }
}

}  // namespace
}  // namespace dravik
