// The design view in the running main window with the real browser: its switch, the mapping of
// its selection to the code, and the guard on clicks in the page.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <memory>

#include "app/ui/main_window.h"
#include "editor/code_window.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "editor/ui/line_number_gutter.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/ruler.h"
#include "platform/ui/web_view.h"
#include "shell/ui/design_geometry.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/view_tabs.h"
#include "support/browser_engine.h"
#include "support/program_folder_copy.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"
#include "views/ui/view_switches.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

// The page waits take longer than the shared default.
using testing::wait_until;

// Builds a fresh main window for each test, with its settings in a temporary folder and its
// prompts answered by a script, and drives it through the program's own commands. Each test calls
// design_view_of, which puts code in the editor and returns once the page reports design mode;
// only then is there a page for selections, clicks and scripts to work on. Results are read from
// two sides: from the page through script, and from the editor, the surface and the list of
// prompts asked. The page is written asynchronously, so the steps that depend on it wait for it.
struct design_view_fixture : ::testing::Test {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    // Declared last so that it is destroyed first, while the prompts and settings it was built
    // with still exist.
    std::unique_ptr<main_window> window;

    void SetUp() override {
        window = std::make_unique<main_window>(program.folder(), prompts, settings);
        window->resize(1600, 1000);
        window->show();
    }
    view_switches& views() { return window->views(); }
    web_view& browser() { return window->hidden_browser(); }
    code_editor& editbox() { return window->documents_area().editor(); }
    std::string script(const std::string& text) { return browser().run_script_and_wait(text, dravik::testing::hang_limit).value_or("<none>"); }
    // Runs the design view's command as the program does, and waits until its page is written.
    bool design_view_of(const std::string& code) {
        editbox().set_text(code);
        bool written = false;
        QEventLoop loop;
        // Connected before the command runs, so that the signal cannot be missed.
        const auto connection = QObject::connect(&views(), &view_switches::design_view_written, [&](bool ok) {
            written = ok;
            loop.quit();
        });
        // Ends the loop if the signal never comes; `written` is then still false and the caller's
        // assertion fails instead of hanging. The loop is the timer's receiver, so a timer still
        // pending when this method returns does nothing.
        QTimer::singleShot(testing::hang_limit, &loop, &QEventLoop::quit);
        window->commands().run("mnuviewdesign_click");
        loop.exec();
        // The lambda refers to locals of this call, so it must not outlive it: the next switch to
        // the design view would write through dangling references.
        QObject::disconnect(connection);
        // The page is asked only after a successful write, and repeatedly, as design mode may come
        // on later than the signal.
        return written && wait_until([&] { return script("document.designMode") == "on"; });
    }
    // Selects [start, end) of the first paragraph's text in the page.
    void select_in_page(int start, int end) {
        // Offsets count within the paragraph's first text node, so the paragraph must begin with
        // plain text. The old ranges are removed first, which leaves the new one as the whole
        // selection; equal offsets make a bare caret.
        script("(function () { var t = document.querySelector('p').firstChild; var r = document.createRange();"
               " r.setStart(t, " + std::to_string(start) + "); r.setEnd(t, " + std::to_string(end) + ");"
               " var s = window.getSelection(); s.removeAllRanges(); s.addRange(r); return ''; })()");
    }
    std::size_t caret_after_mapping() {
        // Starting from 0 makes a mapping that does nothing visible: the result is then 0, not the
        // caret of the case before.
        editbox().set_selection({0, 0});
        views().sync_caret_from_design_view();
        return editbox().selection().start;
    }
    // Controls may have different parents, so their own geometry cannot be compared; this puts the
    // rectangle in the surface's coordinates.
    QRect on_surface_of(const QWidget& control) const {
        return QRect(control.mapTo(&window->surface(), QPoint(0, 0)), control.size());
    }
};

TEST_F(design_view_fixture, the_named_command_shows_the_editor_text_in_design_mode_at_its_place_with_rulers) {
    QWidget* side_panel = window->findChild<QWidget*>(QStringLiteral("misctab"));
    ASSERT_NE(side_panel, nullptr);
    const code_editor& editor = editbox();
    // Copied before the switch, so the expected place is worked out from the code view's layout.
    const float top = window->surface().layout().editbox.top;
    ASSERT_TRUE(design_view_of("<html><body><p id='shown'>in the design view</p></body></html>"));
    EXPECT_EQ(views().view_mode(), 1);
    EXPECT_EQ(window->surface().tabs().currentIndex(), 1);
    EXPECT_FALSE(window->live_area_bar().isVisible()) << "no preview switch";
    // A new document, shown from the preview copy so that the page's pictures are found beside it.
    EXPECT_EQ(browser().shown_file(), window->documents_area().documents().shown_document()->tempFilename);
    EXPECT_EQ(script("document.getElementById('shown').textContent"), "in the design view");
    // "Ruler_Visible" absent: 783 × 398 pixels at (220, T + 200) twips, the rulers along it.
    EXPECT_EQ(on_surface_of(browser()), on_surface({220, top + 200, 783 * 15, 398 * 15}));
    EXPECT_TRUE(browser().isVisible());
    const QRect placed = on_surface_of(browser());
    EXPECT_TRUE(window->surface().ruler_horiz().isVisible());
    EXPECT_TRUE(window->surface().ruler_verti().isVisible());
    // QRect's bottom() is top + height - 1, the last row inside, so one more is the first row
    // below: the ruler must touch the page without gap or overlap. The same holds for right() on
    // the next line.
    EXPECT_EQ(window->surface().ruler_horiz().geometry().bottom() + 1, placed.top());
    EXPECT_EQ(window->surface().ruler_verti().geometry().right() + 1, placed.left());
    EXPECT_FALSE(editor.isVisible());
    EXPECT_FALSE(window->documents_area().gutter().isVisible());
    // The rest as the code view left it.
    EXPECT_TRUE(side_panel->isVisible());
    EXPECT_TRUE(window->documents_area().tabs().isVisible());
    EXPECT_TRUE(window->findChild<QWidget*>(QStringLiteral("SSTab1"))->isVisible());

    window->commands().run("mnuswitchviews_click");
    EXPECT_EQ(views().view_mode(), 1) << "Switch Views does nothing here";
    window->commands().run("mnuviewcode_click");
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(window->surface().ruler_horiz().isVisible());
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(design_view_fixture, the_selection_in_the_design_view_moves_the_code_caret) {
    const std::string code = "<html><head></head><body><p>abc</p></body></html>";
    ASSERT_TRUE(design_view_of(code));
    // Establishes the precondition of the next check: the page has no range at all, which differs
    // from an empty range at some position.
    ASSERT_EQ(script("String(window.getSelection().rangeCount)"), "0");
    EXPECT_EQ(caret_after_mapping(), 0u) << "a page that never had a selection leaves the caret";
    // The text abc begins at byte 28 of the code (6 + 6 + 7 + 6 + 3 for the tags before it), so
    // page offset 2 maps to 30 and offset 1 to 29. A range maps by its start: 1 to 3 also gives
    // 29.
    const struct {
        int start, end;
        std::size_t caret;
    } cases[] = {{2, 2, 30}, {1, 1, 29}, {1, 3, 29}};
    for (const auto& c : cases) {
        select_in_page(c.start, c.end);
        EXPECT_EQ(caret_after_mapping(), c.caret) << c.start << "-" << c.end;
        // The mapping must leave the user's selection as it was: for 1 to 3 that is still "bc".
        EXPECT_EQ(script("window.getSelection().toString()"), std::string("abc").substr(c.start, c.end - c.start));
        EXPECT_EQ(script("document.querySelector('p').textContent"), "abc") << "no marker left";
        // Searches the whole document, as a marker left outside the paragraph would pass the check
        // above; -1 means not found.
        EXPECT_EQ(script("String(document.documentElement.outerHTML.indexOf('KOKO_888_KOKO'))"), "-1");
    }
    EXPECT_EQ(editbox().text(), code);

    // Characters, not bytes, are counted in the page; the caret lands on a byte offset.
    ASSERT_TRUE(design_view_of("<html><body><p>\xC3\xA9\xC3\xA9" "ab</p></body></html>"));
    // Offset 3 is after both accented letters and the a. Before it lie 15 bytes of tags, 2 + 2
    // bytes for the accented letters and 1 for the a, which makes 20.
    select_in_page(3, 3);
    EXPECT_EQ(caret_after_mapping(), 20u);
}

TEST_F(design_view_fixture, a_click_on_the_reserved_id_is_refused_once_and_links_are_not_followed) {
    ASSERT_TRUE(design_view_of("<body style='margin:0'><div id='DRAVIK_WEB_EDITOR_EDITABLE' style='height:100px'>x</div>"
                               "<div id='dravik_web_editor_editable' style='height:100px'>y</div>"
                               "<div style='height:100px'>z</div></body>"));
    // Mouse events are sent to the widget that renders the page, in its own coordinates. With no
    // margin and boxes 100 pixels high, y = 50, 150 and 250 hit the first, second and third box.
    QWidget* renderer = testing::renderer_of(browser());
    ASSERT_NE(renderer, nullptr);
    // The answer is queued before the click, since the prompt comes up while the click is being
    // handled.
    prompts.answer_message(message_answer::ok);
    QTest::mouseClick(renderer, Qt::LeftButton, Qt::NoModifier, QPoint(30, 50));
    ASSERT_TRUE(wait_until([&] { return !prompts.asked().empty(); }));
    for (const QPoint at : {QPoint(30, 150), QPoint(30, 250)}) QTest::mouseClick(renderer, Qt::LeftButton, Qt::NoModifier, at);
    QElapsedTimer settle;
    settle.start();
    // Nothing signals that a prompt will not come, so the test gives a wrong one 1.5 seconds to
    // appear before counting.
    wait_until([&] { return settle.elapsed() > 1500; });
    // One prompt for three clicks: the id is matched with its case, so the lower-case box and the
    // plain one are let through.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "NOT ALLOWED");
    EXPECT_EQ(prompts.asked()[0].buttons, message_buttons::ok);
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::none);
    EXPECT_TRUE(browser().hasFocus() || renderer->hasFocus());

    // The link is a block 200 pixels high at the page's top edge, so the click at (30, 30) is sure
    // to land on it.
    editbox().set_text("<body style='margin:0'><a href='https://example.invalid/elsewhere' "
                       "style='display:block;height:200px'>away</a></body>");
    window->commands().run("mnuviewpreview_click");
    ASSERT_TRUE(wait_until([&] { return browser().ready(); }));
    // Noted only once the preview is ready; an earlier address could change through the load
    // itself and look like a followed link.
    const QUrl shown = testing::engine_of(browser()).url();
    QTest::mouseClick(testing::renderer_of(browser()), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    settle.restart();
    wait_until([&] { return settle.elapsed() > 1500; });
    EXPECT_EQ(testing::engine_of(browser()).url(), shown);
    EXPECT_TRUE(browser().ready());
    // Still the one prompt from the design view: the click on the link asked nothing.
    EXPECT_EQ(prompts.asked().size(), 1u);
}

}  // namespace
}  // namespace dravik
