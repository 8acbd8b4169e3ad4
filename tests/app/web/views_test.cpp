// The views in the running main window: switches, live area, rulers, live refresh and the
// default-browser preview, with the real browser.
#include <algorithm>
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/scripted_prompts.h"
#include "platform/twips.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/ruler.h"
#include "platform/ui/web_view.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/side_panel.h"
#include "shell/ui/view_tabs.h"
#include "support/browser_engine.h"
#include "support/program_folder_copy.h"
#include "support/event_wait.h"
#include "support/frame_samples.h"
#include "support/idle_cost.h"
#include "support/named_case.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"
#include "views/ui/view_switches.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Reads the bytes as they lie on disk: binary mode keeps "\r\n" apart from "\n", which the
// default-browser test depends on. A file that can't be opened gives "", so a missing copy shows
// up as a failed comparison and not as an exception.
std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The page waits take longer than the shared default.
using testing::wait_until;

// Members are destroyed in reverse order, so the window goes first, while the prompts, settings
// and folders it was given still exist; keep it declared last. It is null until start() runs, so
// the accessors below need start() first, while prompts, settings and files can be prepared before
// it.
struct views_fixture : ::testing::Test {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    std::unique_ptr<main_window> window;

    // The live area's file as the test wants it, "" for none; then the window starts.
    void start(const std::string& live_area_xml = "<misc_configuration><live_area><default/><custom_width>800"
                                                  "</custom_width><custom_height>600</custom_height></live_area>"
                                                  "</misc_configuration>") {
        // The path is joined without a separator, so folder() has to end in one.
        const std::string path = program.folder() + "configuration/misc_configuration.xml";
        // The file is put in place or removed before the window is built, so the window finds the
        // same state however early it reads it. The output stream is a temporary, closed at the
        // end of its statement, which puts the text on disk before the next line runs.
        if (live_area_xml.empty())
            fs::remove(path);
        else
            std::ofstream(path, std::ios::binary) << live_area_xml;
        window = std::make_unique<main_window>(program.folder(), prompts, settings);
        // The size is fixed before the window is shown because the tests compare pixels: 745 is
        // the preview width they expect at this size when no live area size applies.
        window->resize(1600, 1000);
        window->show();
    }
    view_switches& views() { return window->views(); }
    web_view& browser() { return window->hidden_browser(); }
    code_editor& editbox() { return window->documents_area().editor(); }
    void run(const char* command) { window->commands().run(command); }
    // Waits for the browser to complete the page now loading, and answers whether it loaded.
    bool page_complete() { return wait_until([&] { return browser().ready(); }) && browser().last_load_ok(); }
    QSize browser_size() const { return window->hidden_browser().size(); }
    int live_area_px(float twips) const { return twips_to_pixels(twips); }
    std::string script(const std::string& text) { return browser().run_script_and_wait(text, dravik::testing::hang_limit).value_or("<none>"); }
    // Reads the check mark from the menu's model by key, so the tests don't depend on where the
    // item stands in the menu.
    bool ruler_mark() {
        const menu_bar_model& bar = window->bars().SmartMenuXP1;
        return bar.at(bar.position_of("mnurulervisible")).checked;
    }
    // The file the shown document is previewed from. It dereferences the shown document, so one
    // must be open.
    std::string shown_copy() { return window->documents_area().documents().shown_document()->tempFilename; }
};

TEST_F(views_fixture, switch_views_cycles_through_the_views_and_selects_their_tabs) {
    start();
    EXPECT_EQ(views().view_mode(), 0);
    // Pairs of view mode and tab index, which do not run alike: the preview is mode 3 on tab 1,
    // the split view is mode 2 on tab 2, and the code view is 0 on both. From the code view the
    // command goes to 3, then 2, then back to 0.
    const std::vector<std::pair<int, int>> cycle{{3, 1}, {2, 2}, {0, 0}};
    for (const auto& [mode, tab] : cycle) {
        run("mnuswitchviews_click");
        EXPECT_EQ(views().view_mode(), mode);
        EXPECT_EQ(window->surface().tabs().currentIndex(), tab);
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(views_fixture, the_view_tabs_and_the_view_menu_reach_the_same_switches) {
    start();
    // Choosing the tab itself, without a command, has to switch the view: index 2 gives mode 2,
    // with browser and editor both visible.
    window->surface().tabs().setCurrentIndex(2);
    EXPECT_EQ(views().view_mode(), 2);
    EXPECT_TRUE(browser().isVisible());
    EXPECT_TRUE(editbox().isVisible());
    run("mnuviewpreview_click");
    EXPECT_EQ(views().view_mode(), 3);
    EXPECT_FALSE(editbox().isVisible());
    EXPECT_TRUE(window->live_area_bar().isVisible());
    // The code view gives the code the keyboard, wherever it was.
    window->documents_area().tabs().setFocus();
    // The document tabs were given the focus just before, so the focus check below proves that
    // this switch moved it to the editor and that it was not there already.
    window->surface().tabs().setCurrentIndex(0);
    EXPECT_EQ(views().view_mode(), 0);
    EXPECT_FALSE(browser().isVisible());
    EXPECT_FALSE(window->live_area_bar().isVisible());
    EXPECT_TRUE(editbox().isVisible());
    // The window's own focusWidget() answers the child that would have the keyboard if the window
    // were active, so the check holds even when the desktop has not activated the window.
    EXPECT_EQ(window->focusWidget(), &editbox());
}

TEST_F(views_fixture, the_preview_shows_the_page_the_editor_holds) {
    start();
    // The text is set before the switch, so the page loaded by the switch already holds it and no
    // refresh is needed.
    editbox().set_text("<p id='shown'>in the preview</p>");
    run("mnuviewpreview_click");
    ASSERT_TRUE(page_complete());
    EXPECT_EQ(script("document.getElementById('shown').textContent"), "in the preview");
}

TEST_F(views_fixture, a_page_loaded_in_the_code_view_is_in_design_mode_and_in_the_previews_not) {
    start();
    // The page is loaded directly while the window is still in the code view; the two commands in
    // the loop below then load pages of their own, for which the mode must be off.
    ASSERT_TRUE(browser().load_and_wait("about:blank", dravik::testing::hang_limit));
    EXPECT_TRUE(wait_until([&] { return script("document.designMode") == "on"; }));
    for (const char* command : {"mnuviewboth_click", "mnuviewpreview_click"}) {
        run(command);
        ASSERT_TRUE(page_complete());
        EXPECT_TRUE(wait_until([&] { return script("document.designMode") == "off"; })) << command;
    }
}

TEST_F(views_fixture, the_preview_from_the_split_view_is_half_as_high_and_the_default_sizes_it) {
    start();
    run("mnuviewpreview_click");
    // The height is taken first from a preview entered straight from the code view. start() writes
    // an empty default, so no live area size interferes with the heights compared here.
    const int full = browser_size().height();
    run("mnuviewboth_click");
    const int split_height = browser_size().height();
    run("mnuviewpreview_click");
    // Entered from the split view, the preview keeps the split height. The tolerance of one pixel
    // covers the halving of an odd height: 801 / 2 is 400 in integers, while the layout may give
    // 401.
    EXPECT_NEAR(browser_size().height(), full / 2, 1);
    EXPECT_NEAR(browser_size().height(), split_height, 1);
    EXPECT_EQ(browser_size().width(), 745);
}

// One text for the file's default element and the browser size it must lead to. No size means that
// the text matches no item and the browser keeps its unsized width.
struct live_area_case {
    std::string name;
    std::string default_text;
    std::optional<QSize> size;
};

class live_area_default : public views_fixture, public ::testing::WithParamInterface<live_area_case> {};

TEST_P(live_area_default, sizes_the_preview_browser_or_leaves_it) {
    const live_area_case& c = GetParam();
    // The text goes into the XML unescaped, so a case must not contain markup characters.
    start("<misc_configuration><live_area><default>" + c.default_text +
          "</default><custom_width>800.5</custom_width><custom_height>601.5</custom_height></live_area>"
          "</misc_configuration>");
    run("mnuviewpreview_click");
    EXPECT_EQ(views().view_mode(), 3);
    // Without an expected size the browser's height is compared with itself, so this checks the
    // width of 745 alone; the check below then asks that the height is not zero.
    EXPECT_EQ(browser_size(), c.size.value_or(QSize(745, browser_size().height())));
    if (!c.size) {
        EXPECT_NE(browser_size().height(), 0);
    }
    EXPECT_TRUE(prompts.asked().empty());
}

// The default is matched exactly: the text that stops after "on " is found and gives 612x315,
// while the same text with its last word spelt out is not, and "custom" is not "Custom". The
// custom sizes 800.5 and 601.5 show halves going to the even neighbour, 800 and 602.
INSTANTIATE_TEST_SUITE_P(
    cases, live_area_default,
    ::testing::Values(live_area_case{"cut_text", "640x480 Minimum Internet Explorer on ", QSize(612, 315)},
                      live_area_case{"cut_text_spelt_out", "640x480 Minimum Internet Explorer on Macintosh", std::nullopt},
                      live_area_case{"lower_case_custom", "custom", std::nullopt},
                      live_area_case{"custom_rounds_half_to_even", "Custom", QSize(800, 602)}),
    [](const auto& info) { return info.param.name; });

TEST_F(views_fixture, without_the_file_the_preview_applies_no_size_finishes_and_says_so_once) {
    start("");
    // The answer is queued before the command because the message is asked while the command runs.
    prompts.answer_message(message_answer::ok);
    run("mnuviewpreview_click");
    EXPECT_EQ(views().view_mode(), 3);
    EXPECT_EQ(window->surface().tabs().currentIndex(), 1);
    EXPECT_EQ(browser_size().width(), 745);
    EXPECT_TRUE(browser().isVisible());
    // A second trip through the preview, with the file still missing, must not ask again; the
    // count of one below covers both trips.
    run("mnuviewcode_click");
    run("mnuviewpreview_click");
    // An assertion that ends the test here, since the next line indexes the list and must not do
    // so when it is empty.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("misc_configuration.xml"), std::string::npos);
}

TEST_F(views_fixture, the_custom_item_and_a_size_chosen_with_rulers_shown) {
    start("<misc_configuration><live_area><default/><custom_width>800.5</custom_width><custom_height>601.5"
          "</custom_height></live_area></misc_configuration>");
    ASSERT_TRUE(ruler_mark());  // on by default
    run("mnuviewpreview_click");
    // Positions are noted with the rulers shown and before a size is chosen. The two size commands
    // below may change the browser's size, but not its corner, the rulers or the document tabs.
    const QRect horizontal = window->surface().ruler_horiz().geometry();
    const QRect vertical = window->surface().ruler_verti().geometry();
    const QRect tabs = window->documents_area().tabs().geometry();
    const QPoint corner = browser().pos();
    EXPECT_TRUE(window->surface().ruler_horiz().isVisible());
    run("mnulacustom_click");
    EXPECT_EQ(browser_size(), QSize(800, 602));
    run("mnulaiem640min_click");
    // A second size replaces the first and is not scaled from it: from 800x602 the browser goes to
    // the listed 612x315.
    EXPECT_EQ(browser_size(), QSize(612, 315));
    EXPECT_EQ(browser().pos(), corner);
    EXPECT_EQ(window->surface().ruler_horiz().geometry(), horizontal);
    EXPECT_EQ(window->surface().ruler_verti().geometry(), vertical);
    EXPECT_EQ(window->documents_area().tabs().geometry(), tabs);
}

TEST_F(views_fixture, visible_turns_the_rulers_and_moves_the_browser_in_the_preview_only) {
    start();
    run("mnurulervisible_click");  // in the code view: only the mark turns
    EXPECT_FALSE(ruler_mark());
    EXPECT_FALSE(window->surface().ruler_horiz().isVisible());
    run("mnuviewpreview_click");
    EXPECT_FALSE(window->surface().ruler_horiz().isVisible());
    // The browser's corner with the rulers off, used twice: to measure how far the rulers push it,
    // and to check that it comes back exactly when they go.
    const QPoint without = browser().pos();
    run("mnurulervisible_click");
    EXPECT_TRUE(ruler_mark());
    EXPECT_TRUE(window->surface().ruler_horiz().isVisible());
    EXPECT_TRUE(window->surface().ruler_verti().isVisible());
    // At 15 twips a pixel, 200 twips are 13.33 pixels, which come out as 13 in both directions.
    EXPECT_EQ(browser().pos() - without, QPoint(13, 13));  // 200 twips
    // QRect's bottom() is the last row inside the rectangle, so adding 1 gives the first row below
    // it: the ruler ends where the browser begins, with no gap or overlap.
    EXPECT_EQ(window->surface().ruler_horiz().geometry().bottom() + 1, browser().pos().y());
    run("mnurulervisible_click");
    EXPECT_EQ(browser().pos(), without);
    EXPECT_FALSE(window->surface().ruler_horiz().isVisible());
}

TEST_F(views_fixture, a_unit_item_checks_itself_alone_and_sets_both_rulers) {
    start();
    run("mnurulerinches_click");
    const menu_bar_model& bar = window->bars().SmartMenuXP1;
    // The marks are counted over the four unit items. A count of one together with the inches item
    // being checked proves that the other three are clear.
    int checked = 0;
    for (const char* key : {"mnurulermillimeter", "mnurulerinches", "mnurulerpixels", "mnurulertwips"})
        checked += bar.at(bar.position_of(key)).checked ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(bar.at(bar.position_of("mnurulerinches")).checked);
    EXPECT_EQ(window->surface().ruler_horiz().scalemode(), ruler_unit::inches);
    EXPECT_EQ(window->surface().ruler_verti().scalemode(), ruler_unit::inches);
}

TEST_F(views_fixture, an_unknown_stored_unit_checks_none_and_leaves_millimetres) {
    // The stored value must be set before start(), because the window takes its rulers' unit from
    // the settings as it starts. "7" belongs to none of the four items, so none is checked and the
    // rulers stay at millimetres.
    settings.set("Startup", "Ruler_MSystem", "7");
    start();
    const menu_bar_model& bar = window->bars().SmartMenuXP1;
    for (const char* key : {"mnurulermillimeter", "mnurulerinches", "mnurulerpixels", "mnurulertwips"})
        EXPECT_FALSE(bar.at(bar.position_of(key)).checked) << key;
    EXPECT_EQ(window->surface().ruler_horiz().scalemode(), ruler_unit::millimetres);
    EXPECT_EQ(window->surface().ruler_verti().scalemode(), ruler_unit::millimetres);
}

TEST_F(views_fixture, the_pointer_over_the_page_marks_both_rulers_and_a_unit_is_copied_once_between_moves) {
    start();
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    // The pointer event goes to the widget inside the view that receives the page's input, which
    // is where a real pointer move would arrive.
    QWidget* renderer = testing::renderer_of(browser());
    ASSERT_NE(renderer, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 40), renderer->mapToGlobal(QPointF(100, 40)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the marks can be read right away. At 15 twips a
    // pixel the point (100, 40) becomes 100 * 15 = 1500 on the horizontal ruler and 40 * 15 = 600
    // on the vertical one.
    QCoreApplication::sendEvent(renderer, &move);
    ruler& horizontal = window->surface().ruler_horiz();
    ruler& vertical = window->surface().ruler_verti();
    EXPECT_FLOAT_EQ(horizontal.position_mark(), 1500);
    EXPECT_FLOAT_EQ(vertical.position_mark(), 600);

    // The pointer move above allows one copy of the unit. Inches use it up, so the change to
    // pixels that follows stays on the horizontal ruler, until another move allows the next copy
    // and the vertical ruler takes pixels too. The signal is emitted by hand after each change, as
    // the copy hangs on it.
    horizontal.set_scalemode(ruler_unit::inches);
    emit horizontal.ruler_change();
    EXPECT_EQ(vertical.scalemode(), ruler_unit::inches);
    horizontal.set_scalemode(ruler_unit::pixels);
    emit horizontal.ruler_change();
    EXPECT_EQ(vertical.scalemode(), ruler_unit::inches);  // copied once already
    QCoreApplication::sendEvent(renderer, &move);
    emit horizontal.ruler_change();
    EXPECT_EQ(vertical.scalemode(), ruler_unit::pixels);
}

TEST_F(views_fixture, the_split_preview_follows_typing_after_a_pause_at_its_scroll_position) {
    start();
    // The tall block makes the page long enough to be scrolled to 300, and the zero margin keeps
    // the body from adding an offset of its own.
    editbox().set_text("<html><body style='margin:0'><div style='height:3000px'>tall</div><p id='end'>x</p></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    browser().scroll_to({0, 300});
    // The scroll has to be seen in the page before typing starts; otherwise a refresh could keep
    // the old position and the final check would fail for the wrong reason.
    ASSERT_TRUE(wait_until([&] { return browser().scroll_position(dravik::testing::hang_limit) == std::optional<QPoint>(QPoint(0, 300)); }));
    // An empty selection sets the caret. The search is for "x</p>" because a bare "x" would
    // already be found in "3000px". The keys land before the "x", giving fifty "y" and then "x".
    editbox().set_selection({editbox().text().find("x</p>"), 0});
    // The fifty keys are sent back to back, with no turn of the event loop asked for between them,
    // so they count as one burst of typing and not as fifty pauses.
    for (int n = 0; n < 50; ++n) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"));
        QApplication::sendEvent(&editbox(), &press);
        QApplication::sendEvent(&editbox(), &release);
    }
    // Both conditions are needed: "none in flight" is also true before the first refresh has
    // begun.
    ASSERT_TRUE(wait_until([&] { return views().refreshes_started() >= 1 && !views().refresh_in_flight(); }));
    QElapsedTimer settle;
    settle.start();
    // One more second passes so that a late extra refresh would still be counted. The result of
    // the wait is not needed, since the elapsed time is its whole purpose.
    wait_until([&] { return settle.elapsed() > 1000; });
    // Fifty keys may lead to two refreshes at most; a refresh for each key would show up here.
    EXPECT_LE(views().refreshes_started(), 2);
    EXPECT_EQ(read_file(shown_copy()), std::string(editbox().text()));
    EXPECT_EQ(script("document.getElementById('end').textContent"), std::string(50, 'y') + "x");
    EXPECT_EQ(browser().scroll_position(dravik::testing::hang_limit), std::optional<QPoint>(QPoint(0, 300)));
    EXPECT_EQ(views().preview_scroll_top(), 300);
}

// A page of the heaviest effects (huge blurred shadows, filters, backdrop filters, animations)
// leaves no cost behind: previewed, put away and its document closed, the program's processor time
// while the user does nothing comes back to what it is after a small page, measured as the idle
// benchmarks measure it, and stays there.
TEST_F(views_fixture, a_page_of_heavy_effects_leaves_no_cost_once_its_document_is_closed) {
    start();
    // Opens a document holding the given page, shows it in the preview, lets it work for a while,
    // then goes back to the code view and closes it. The chooser hook supplies the text for the
    // new document, so the command needs no answer from a user. Both pages take this same path,
    // which makes the two measurements comparable.
    const auto close_after_preview = [&](const std::string& page) {
        window->documents_area().documents().hooks().new_document_chooser = [&page] { return std::optional<std::string>(page); };
        run("mnunew_click");
        run("mnuviewpreview_click");
        EXPECT_TRUE(page_complete());
        // The measured value is dropped here; the two seconds give the page's animations time to
        // run before it is put away.
        testing::idle_processor_per_second(2s);
        run("mnuviewcode_click");
        run("mnuclose_click");
    };
    close_after_preview("<p>a small page</p>");
    // A first measurement is thrown away so that the work of closing the document does not count
    // towards the idle figure taken next.
    testing::idle_processor_per_second(2s);
    const std::optional<double> idle = testing::idle_processor_per_second(4s);
    if (!idle) GTEST_SKIP() << "this system keeps no account of a process's processor time";
    // A compositor or renderer still at work for the page takes a good part of a processor.
    const double idle_ceiling = 2 * *idle + 50;
    close_after_preview(testing::heavy_effects_page());
    // The ceiling is twice the idle figure plus 50: idling at 20 ms per second allows 2 * 20 + 50
    // = 90. This waits for a single second under it, and the longer measurement below shows that
    // it stays there. A missing figure counts as 0 and ends the wait, but the assertion after the
    // longer measurement catches that case.
    EXPECT_TRUE(wait_until([&] { return testing::idle_processor_per_second(1s).value_or(0) <= idle_ceiling; }));
    const std::optional<double> after_heavy = testing::idle_processor_per_second(4s);
    ASSERT_TRUE(after_heavy);
    EXPECT_LE(*after_heavy, idle_ceiling) << "processor ms per second after a small page " << *idle;
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(views_fixture, a_looping_page_script_holds_up_no_key) {
    start();
    // The script never ends, so this test does not wait for the page to complete as the others do;
    // it starts typing at once.
    editbox().set_text("<p>x</p><script>for (;;) {}</script>");
    run("mnuviewboth_click");
    int stopped = 0;
    QObject::connect(&browser(), &web_view::script_stuck, [&] { ++stopped; });
    // Each key is handled whole while the page still loops: a key that waited on the page would
    // come back only after the page was stopped.
    std::vector<int> stops_when_handled;
    for (int n = 0; n < 5; ++n) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z"));
        QApplication::sendEvent(&editbox(), &press);
        QApplication::sendEvent(&editbox(), &release);
        // Noted after both events are handled and before the event loop turns, so each entry tells
        // whether the page had been stopped by the time that key was done. Five zeros mean that no
        // key had to wait for it.
        stops_when_handled.push_back(stopped);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(stops_when_handled, std::vector<int>(5, 0));
    EXPECT_EQ(editbox().text().substr(0, 5), "zzzzz");
    // The loop is stopped in the end, and the keys typed meanwhile stay.
    EXPECT_TRUE(testing::wait_until([&] { return stopped > 0; }));
    EXPECT_EQ(editbox().text().substr(0, 5), "zzzzz");
}

// Types `text` into the editor key by key, as a user does.
void type_into(code_editor& editor, const std::string& text) {
    // Works for single-byte characters, since each char becomes one QChar. The key code is 0, so
    // the event's text alone says what was typed. The keys go directly to the given editor,
    // whichever widget has the focus.
    for (const char c : text) {
        const QString key = QString(QChar(c));
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(&editor, &press);
        QApplication::sendEvent(&editor, &release);
    }
}

// Waits until the refreshes started so far have all answered.
bool refreshes_settled(view_switches& views, int at_least) {
    // The count runs from the start of the window, so callers pass the total they expect by now.
    // Without it the wait could end at once after a key, because during the typing pause no
    // refresh has started and none is in flight.
    return testing::wait_until([&] { return views.refreshes_started() >= at_least && !views.refresh_in_flight(); });
}

TEST_F(views_fixture, typing_in_both_refreshes_the_preview_without_a_white_frame) {
    start();
    // The background is dark, so an all-white frame can only come from a gap between two pages and
    // not from the page itself.
    editbox().set_text("<html><body style='margin:0;background:#2a6f97;color:#fd0'><p id='p'>a</p></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    // Sampling must not begin before the first page has painted, or the blank view before it would
    // count as a white frame.
    ASSERT_TRUE(wait_until([&] { return !testing::all_white(browser().grab().toImage()); }));
    testing::frame_sampler frames(browser(), 10ms);
    editbox().set_selection({editbox().text().find("a</p>"), 0});
    constexpr int keys = 4;
    for (int key = 1; key <= keys; ++key) {
        type_into(editbox(), "b");
        // One key, one refresh: waiting for the total to reach the key's number keeps two keys
        // from merging into a single refresh, so four page swaps are sampled.
        ASSERT_TRUE(refreshes_settled(views(), key));
    }
    EXPECT_EQ(script("document.getElementById('p').textContent"), std::string(keys, 'b') + "a");
    // The last page shown has painted once nothing covers it any more.
    const QWidget* cover = browser().findChild<QWidget*>("swap_cover");
    ASSERT_NE(cover, nullptr);
    // The cover lies over the view during a swap, so the test waits until it is hidden before it
    // takes the last sample by hand. That sample shows the new page itself.
    EXPECT_TRUE(wait_until([&] { return cover->isHidden(); }));
    frames.sample();
    // Guards the check below: with no frames taken, a count of zero white ones would prove
    // nothing.
    EXPECT_GE(frames.frames(), keys);
    EXPECT_EQ(frames.white(), 0) << "white frames among " << frames.frames();
}

TEST_F(views_fixture, every_refresh_in_both_runs_the_pages_script_once_as_on_a_fresh_load) {
    start();
    // Running this script a second time in the same global scope would fail at "let n", and a
    // counter carried over would give "ran 2". "ran 1" after a refresh therefore means a new
    // document in which the script ran once.
    editbox().set_text("<html><body><p id='p'>a</p><script>let n = 0; document.title = 'ran ' + (++n);</script></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    EXPECT_EQ(script("document.title"), "ran 1");
    editbox().set_selection({editbox().text().find("a</p>"), 0});
    for (int refresh = 1; refresh <= 3; ++refresh) {
        type_into(editbox(), "b");
        ASSERT_TRUE(refreshes_settled(views(), refresh));
        EXPECT_EQ(script("document.getElementById('p').textContent"), std::string(refresh, 'b') + "a");
        EXPECT_EQ(script("document.title"), "ran 1") << "after refresh " << refresh;
    }
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(views_fixture, after_three_refreshes_only_the_newest_documents_interval_still_ticks) {
    start();
    // Every document's interval tells the others through a channel they all share; the newest
    // one counts what it hears from documents before it, which must all be gone.
    editbox().set_text("<html><body><p id='p'>a</p><script>var own = 0, heard = 0;"
                       "var ticks = new BroadcastChannel('ticks'); ticks.onmessage = function () { heard++; };"
                       "setInterval(function () { own++; ticks.postMessage(own); }, 20);"
                       "</script></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    editbox().set_selection({editbox().text().find("a</p>"), 0});
    for (int refresh = 1; refresh <= 3; ++refresh) {
        type_into(editbox(), "b");
        ASSERT_TRUE(refreshes_settled(views(), refresh));
    }
    EXPECT_EQ(script("document.getElementById('p').textContent"), "bbba");
    // The page left behind by the last swap is on its way out; after fifty ticks of the newest
    // page's own, nothing before it may be heard for fifty more.
    for (int window = 0; window < 2; ++window) {
        // The trailing string gives the script a plain value to answer with, so the call returns
        // once the counters have been reset.
        script("own = 0; heard = 0; 'reset'");
        ASSERT_TRUE(testing::wait_until([&] { return std::stoi(script("String(own)")) >= 50; }));
    }
    EXPECT_EQ(script("String(heard)"), "0");
}

TEST_F(views_fixture, a_loop_typed_into_the_page_is_stopped_told_once_and_the_page_comes_back_when_it_goes) {
    start();
    editbox().set_text("<html><body><p id='p'>page</p></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    int told = 0;
    // Counts the signal from before the loop is typed. The total is compared with one at the very
    // end, so a repeated notice while typing goes on, or after the loop is removed, would fail the
    // test.
    QObject::connect(&browser(), &web_view::script_stuck, [&] { ++told; });
    editbox().set_selection({editbox().text().find("</body>"), 0});
    type_into(editbox(), "<script>for(;;){}");
    EXPECT_TRUE(testing::wait_until([&] { return told > 0; }));
    // Keys typed while the page is stopped all reach the editor at once.
    editbox().set_selection({editbox().text().find("page</p>"), 0});
    type_into(editbox(), "xyz");
    // Positions are looked up again after "xyz" was typed, since the text behind it moved by
    // three. The selection runs up to "</body>", so whatever stands between the loop's start and
    // the end of the body goes with it.
    const std::size_t loop_start = editbox().text().find("<script>");
    editbox().set_selection({loop_start, editbox().text().find("</body>") - loop_start});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&editbox(), &press);
    EXPECT_EQ(std::string(editbox().text()), "<html><body><p id='p'>xyzpage</p></body></html>");
    QElapsedTimer since_removal;
    since_removal.start();
    EXPECT_TRUE(testing::wait_until([&] {
        // Each try gives up after a second, because a page that is still stopped may not answer at
        // all. The script answers an empty string while the paragraph is missing, so a page in
        // between counts as not yet there.
        return browser().run_script_and_wait("document.getElementById('p') ? document.getElementById('p').textContent : ''", 1s) ==
               std::optional<std::string>("xyzpage");
    }));
    // The time is printed for information; no limit is checked except that of the wait.
    std::cout << "the page was shown again " << since_removal.elapsed() << " ms after the loop was removed\n";
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(prompts.asked().empty());
}

// The text is markup placed in the body after the paragraph, so a case can be a plain image as
// well as a script. "{port}" in it stands for the silent server's port.
struct page_behaviour_case {
    std::string name;
    std::string script;
};

class a_page_in_both : public views_fixture, public ::testing::WithParamInterface<page_behaviour_case> {};

// A server on 127.0.0.1 that takes connections and never answers them.
struct silent_server {
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    // Binding to port 0 lets the system pick a free port, and getsockname then reads back which
    // one. If a step fails, the port stays 0, which the test checks first. The system completes
    // connections to a listening socket by itself, so a client connects and then waits for a reply
    // that is never sent.
    silent_server() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(socket_, 16) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port = ntohs(address.sin_port);
    }
    ~silent_server() { ::close(socket_); }
};

TEST_P(a_page_in_both, leaves_the_program_answering_and_the_next_refresh_shows_it_again) {
    silent_server silent;
    ASSERT_NE(silent.port, 0);
    std::string page_script = GetParam().script;
    // Replaces the six characters of "{port}", at the first place found; a case without it is left
    // as it is.
    if (const std::size_t at = page_script.find("{port}"); at != std::string::npos)
        page_script.replace(at, 6, std::to_string(silent.port));
    start();
    editbox().set_text("<html><body><p id='p'>page</p>" + page_script + "</body></html>");
    // Windows in sight: the browser, which starts with the view, makes hidden ones of its own.
    const auto windows_in_sight = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::count_if(windows.begin(), windows.end(), [](const QWidget* window) { return window->isVisible(); });
    };
    // Counted before the view is switched, so a window that a page manages to open shows up as a
    // difference at the end.
    const auto windows_before = windows_in_sight();
    run("mnuviewboth_click");
    QElapsedTimer settle;
    settle.start();
    // Completion is not awaited, since a looping page or one waiting for its picture may not reach
    // it. The page gets a second and a half to do what it does, and then the text is replaced.
    testing::wait_until([&] { return settle.elapsed() > 1500; });
    editbox().set_text("<html><body><p id='p'>again</p></body></html>");
    // Announces the edit to the views directly, which plans a refresh as typing does.
    views().text_changed();
    ASSERT_TRUE(refreshes_settled(views(), 1));
    EXPECT_TRUE(testing::wait_until([&] {
        return browser().run_script_and_wait("document.getElementById('p') ? document.getElementById('p').textContent : ''", 1s) ==
               std::optional<std::string>("again");
    }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(windows_in_sight(), windows_before);
    EXPECT_TRUE(prompts.asked().empty());
}

// The cases try file requests that block the page, an endless loop, leaving for another address,
// closing and opening windows, and a load that doesn't finish. What the page achieves is not
// checked; the program must stay up, and the next refresh must show the new text.
INSTANTIATE_TEST_SUITE_P(
    cases, a_page_in_both,
    ::testing::Values(
        page_behaviour_case{"reads_the_password_file_and_a_file_above",
                            "<script>['/etc/passwd', '../../x'].forEach(function (a) { try { var r = new XMLHttpRequest();"
                            " r.open('GET', a, false); r.send(); document.title += r.status; } catch (e) {} });</script>"},
        page_behaviour_case{"loops", "<script>for (;;) {}</script>"},
        page_behaviour_case{"navigates_itself_away", "<script>location.href = 'http://127.0.0.1:9/elsewhere.html';</script>"},
        page_behaviour_case{"closes_its_window_and_opens_others",
                            "<script>window.close(); window.open('other.html'); window.open('about:blank', '_blank');</script>"},
        page_behaviour_case{"waits_for_a_picture_that_never_comes", "<img src='http://127.0.0.1:{port}/never.png'>"}),
    testing::case_name());

TEST_F(views_fixture, leaving_the_split_view_drops_a_pending_refresh) {
    start();
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    editbox().set_text("<p>changed</p>");
    // Plans a refresh and leaves the split view before the typing pause is over, so the refresh is
    // still pending when the view changes.
    views().text_changed();
    run("mnuviewcode_click");
    QElapsedTimer pause;
    pause.start();
    wait_until([&] { return pause.elapsed() > 700; });
    // Zero also shows that the load made by switching to the split view is not counted as a
    // refresh.
    EXPECT_EQ(views().refreshes_started(), 0);
}

// A control's rectangle on the main window's surface.
QRect on_surface_of(const main_window& window, const QWidget& control) {
    // The controls have different parents, so their own geometry can't be compared. Mapping them
    // to the surface puts them in one coordinate system; the control must lie somewhere inside
    // that surface.
    return QRect(control.mapTo(&window.surface(), QPoint(0, 0)), control.size());
}

TEST_F(views_fixture, the_split_view_follows_a_resize_with_halves_and_no_overlap) {
    start();
    run("mnuviewboth_click");
    window->resize(1024, 768);
    // Lets the layout events caused by the resize run before the rectangles are read.
    QCoreApplication::processEvents();
    const QRect editor = on_surface_of(*window, editbox());
    const QRect shown = on_surface_of(*window, browser());
    const QRect tabs = on_surface_of(*window, window->documents_area().tabs());
    const QRect panel = on_surface_of(*window, window->side_panel_tabs());
    // The halves may differ by one pixel, since an odd height can't be split evenly.
    EXPECT_LE(std::abs(editor.height() - shown.height()), 1);
    // bottom() and right() name the last row and column inside a rectangle, so these comparisons
    // alone would still let two neighbours share one. The intersects() check at the end rules that
    // out.
    EXPECT_LE(editor.bottom(), shown.top());
    EXPECT_LE(shown.bottom(), tabs.top());
    EXPECT_LE(shown.right(), panel.left());
    EXPECT_EQ(editor.left(), shown.left());
    EXPECT_EQ(editor.width(), shown.width());
    EXPECT_LE(tabs.bottom(), window->surface().height());
    EXPECT_FALSE(shown.intersects(editor) || shown.intersects(tabs) || shown.intersects(panel));
}

TEST_F(views_fixture, the_default_browser_gets_the_copy_with_a_line_end_and_a_refusal_is_told) {
    start();
    editbox().set_text("<p>page</p>");
    std::vector<std::string> opened;
    // Stands in for the system's opener, so no real browser starts. It notes the path it was given
    // and answers false, which the command must treat as a refusal.
    views().set_shell_open([&](const std::string& path) {
        opened.push_back(path);
        return false;
    });
    prompts.answer_message(message_answer::ok);
    run("mnuepbr_click");
    ASSERT_EQ(opened.size(), 1u);
    // The browser's copy ends in "\r\n", which the editor's text does not have.
    EXPECT_EQ(read_file(opened[0]), "<p>page</p>\r\n");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Web Page not Opened");
    EXPECT_EQ(prompts.asked()[0].title, "URL Failed");
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    // The views write a file of their own, without the line end, and leave the browser's as it was.
    run("mnuviewpreview_click");
    EXPECT_NE(shown_copy(), opened[0]);
    EXPECT_EQ(read_file(shown_copy()), "<p>page</p>");
    EXPECT_EQ(read_file(opened[0]), "<p>page</p>\r\n");
    // The "Preview Webpage" button runs the same command.
    views().set_shell_open([&](const std::string& path) {
        // The same opener, now answering true. The path must equal the first one, so the browser's
        // file is used again, and the number of messages stays at one because success is not
        // announced.
        opened.push_back(path);
        return true;
    });
    run("preview_in_default_browser");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], opened[0]);
    EXPECT_EQ(prompts.asked().size(), 1u);
    // Closing the page removes both.
    window->documents_area().documents().close_current_document(true);
    EXPECT_FALSE(fs::exists(opened[0]));
}

TEST_F(views_fixture, a_copy_that_cannot_be_written_is_told_and_the_view_stays) {
    start();
    // The folder does not exist, so writing the copy fails without any change to permissions.
    window->documents_area().documents().shown_document()->tempFilename = folder.file("no/such/folder/copy.html");
    prompts.answer_message(message_answer::ok);
    run("mnuviewboth_click");
    EXPECT_EQ(views().view_mode(), 0);
    ASSERT_EQ(prompts.asked().size(), 1u);
    // rfind with position 0 tests for a prefix. The reason after " : " comes from the system and
    // may differ, so it is not compared.
    EXPECT_EQ(prompts.asked()[0].text.rfind("Error while saving file " + folder.file("no/such/folder/copy.html") + " : ", 0), 0u);
}

TEST_F(views_fixture, a_copy_that_cannot_be_written_while_typing_is_told_once) {
    start();
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    // The path is broken only after the split view is up, so its first copy was written normally
    // and the failure falls to the refreshes.
    window->documents_area().documents().shown_document()->tempFilename = folder.file("no/such/folder/copy.html");
    prompts.answer_message(message_answer::ok);
    // Two refreshes fail one after the other. One message is expected for both, neither counts as
    // started because the copy comes before the load, and the view stays split.
    views().refresh_now();
    views().refresh_now();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(views().refreshes_started(), 0);
    EXPECT_EQ(views().view_mode(), 2);
}

TEST_F(views_fixture, a_tab_switch_in_the_preview_shows_the_other_documents_copy) {
    start();
    const std::string page = folder.file("page.html");
    std::ofstream(page, std::ios::binary) << "<p id='saved'>saved page</p>";
    clscodewindow record;
    record.FILENAME = page;
    open_documents& documents = window->documents_area().documents();
    // The added document becomes the shown one, so the preview that follows loads its copy and the
    // path noted as second_copy belongs to it.
    documents.add_document("<p id='saved'>saved page</p>", std::move(record));
    run("mnuviewpreview_click");
    ASSERT_TRUE(page_complete());
    const std::string second_copy = shown_copy();
    EXPECT_EQ(script("document.getElementById('saved') ? 'saved' : 'other'"), "saved");
    // Tabs are numbered from 1 here: 1 is the document the window started with, and 2 is the one
    // added above.
    documents.ebtab_TabClick(1);
    ASSERT_TRUE(page_complete());
    EXPECT_EQ(views().view_mode(), 3);
    EXPECT_NE(shown_copy(), second_copy);
    EXPECT_EQ(browser().shown_file(), shown_copy());
    // Goes back to the added document so that closing acts on it, and its copy must then be gone
    // from disk.
    documents.ebtab_TabClick(2);
    documents.close_current_document(true);
    EXPECT_FALSE(fs::exists(second_copy));
}

TEST_F(views_fixture, a_document_opened_in_both_shows_its_own_page_at_once_without_the_bar_of_the_one_before) {
    start();
    editbox().set_text("<p id='before'>before</p><script>alert('the page before says so')</script>");
    run("mnuviewboth_click");
    // The bar is the browser's, which starts as the preview is shown.
    QLabel& bar = *browser().findChild<QLabel*>(QStringLiteral("page_notice"));
    // The page's alert appears as text in this bar. Waiting for it makes sure there is something
    // to clear when the next document is opened.
    ASSERT_TRUE(wait_until([&] { return bar.isVisible() && bar.text().contains(QStringLiteral("the page before says so")); }));
    const std::string before_copy = shown_copy();
    prompts.answer_open(folder.write("opened page.html", "<p id='opened'>opened</p>"));
    run("mnuopen_click");
    // No key typed: the preview shows the new document's copy, and the bar went with the old page.
    ASSERT_NE(shown_copy(), before_copy);
    // The shown file is awaited, since the load follows the opening of the document. Only then can
    // a script be sure to ask the new page and not the one before.
    ASSERT_TRUE(wait_until([&] { return browser().shown_file() == shown_copy(); }));
    EXPECT_EQ(script("document.getElementById('opened') ? 'opened' : 'other'"), "opened");
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(views().view_mode(), 2);
}

TEST_F(views_fixture, without_a_document_the_switches_and_the_default_browser_do_nothing) {
    start();
    window->documents_area().documents().close_all_documents(true);
    bool opened = false;
    // The assignment is also the answer, so a call would both be noticed and report success.
    views().set_shell_open([&](const std::string&) { return opened = true; });
    for (const char* command : {"mnuviewpreview_click", "mnuviewboth_click", "mnuepbr_click"}) run(command);
    EXPECT_EQ(views().view_mode(), 0);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(views_fixture, the_toolbar_mark_turns_over_as_a_bar_would) {
    start();
    // The strip is found by its object name. The command works as a toggle, so running it twice
    // must bring back the visible state it started in.
    QWidget* strip = window->findChild<QWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    run("mnuinsbar_click");
    EXPECT_FALSE(strip->isVisible());
    run("mnuinsbar_click");
    EXPECT_TRUE(strip->isVisible());
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

// Pages that try to take the editor hostage, shown in Both while the user types.
struct hostile_preview_case {
    std::string name;
    std::string page;
    // A script whose answer changes as the page goes on: between keys the test waits for the page
    // to act again; "" for a page whose renderer is stopped, which answers nothing.
    std::string progress;
};

class hostile_preview : public views_fixture, public ::testing::WithParamInterface<hostile_preview_case> {};

// Types fifty keys by way of the application's focus while the page misbehaves. A page that takes
// the keyboard, holds up the program or brings up a dialog leaves a trace in the text or in the
// watch.
TEST_P(hostile_preview, every_key_typed_reaches_the_editor_in_order_and_no_window_is_put_up) {
    const hostile_preview_case& c = GetParam();
    start();
    bool modal_seen = false;
    QTimer watch;
    // Looks for a modal or popup window at each tick. A dialog that blocks the test runs an event
    // loop of its own, in which this timer still fires, so it is noticed even while the test's own
    // code stands still.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        modal_seen = modal_seen || QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr;
    });
    watch.start(1);
    editbox().set_text("<html><body>" + c.page + "<p>typed: </p></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    window->activateWindow();
    editbox().setFocus();
    // The caret goes before the first "</p>", so a case's page must not contain a paragraph end of
    // its own.
    editbox().set_selection({editbox().text().find("</p>"), 0});
    const std::string typed = "the quick brown fox jumps over the lazy dog 012345";
    ASSERT_EQ(typed.size(), 50u);
    for (const char key : typed) {
        const std::string before = c.progress.empty() ? "" : script(c.progress);
        // The focus is asked for again at each key and not assumed to be the editor's. If the page
        // took it, the key would go there and be missing from the text compared at the end.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
        if (!c.progress.empty()) {
            // Waits until the page has acted again since the key, so the keys are spread among its
            // actions and do not all slip in between two of them.
            ASSERT_TRUE(wait_until([&] { return script(c.progress) != before; }));
        }
        QCoreApplication::processEvents();
    }
    EXPECT_NE(editbox().text().find("typed: " + typed + "</p>"), std::string::npos) << editbox().text();
    EXPECT_FALSE(modal_seen);
    EXPECT_TRUE(prompts.asked().empty());
}

// The counters rise after the dialogs in the script return, so a growing count shows that the
// dialogs don't hold the page. The endless alert loop starts after 100 ms, which leaves the page
// time to complete first, and has no progress script because nothing else in that page gets to
// run.
INSTANTIATE_TEST_SUITE_P(
    pages, hostile_preview,
    ::testing::Values(
        hostile_preview_case{"alerts_on_a_timer", "<script>window.n = 0; setInterval(function () { alert('x'); window.n++; }, 5);</script>",
                             "String(window.n)"},
        hostile_preview_case{"an_alert_loop_that_never_yields", "<script>setTimeout(function () { for (;;) alert('x'); }, 100);</script>", ""},
        hostile_preview_case{"confirm_and_prompt",
                             "<script>window.n = 0; setInterval(function () { confirm('sure?'); prompt('name', 'x'); window.n++; }, 5);</script>",
                             "String(window.n)"},
        hostile_preview_case{"a_slideshow_that_clicks_its_own_buttons",
                             "<button id='next'>next</button><button id='DRAVIK_WEB_EDITOR_EDITABLE'>x</button><script>window.n = 0;"
                             "document.getElementById('next').onclick = function () { window.n++; };"
                             "setInterval(function () { document.getElementById('next').click();"
                             " document.getElementById('DRAVIK_WEB_EDITOR_EDITABLE').click();"
                             " document.getElementById('next').focus(); }, 20);</script>",
                             "String(window.n)"}),
    testing::case_name());

TEST_F(views_fixture, a_renderer_killed_under_the_preview_is_replaced_at_the_next_key_and_said_once) {
    start();
    editbox().set_text("<html><body><p id='p'>a</p></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    ::kill(static_cast<pid_t>(testing::engine_of(browser()).page()->renderProcessPid()), SIGKILL);
    EXPECT_TRUE(wait_until([&] { return script("document.body ? document.body.textContent : ''").find("renderer stopped") != std::string::npos; }));
    editbox().set_selection({editbox().text().find("a</p>"), 0});
    // Taken after the kill, so the wait below asks for one refresh more than had been started by
    // then, the one caused by the key.
    const int before = views().refreshes_started();
    type_into(editbox(), "b");
    ASSERT_TRUE(refreshes_settled(views(), before + 1));
    EXPECT_EQ(script("document.getElementById('p').textContent"), "ba");
}

TEST_F(views_fixture, a_site_folder_reached_through_a_link_reads_its_pictures_and_only_shows_those_beside_or_below_the_link) {
    // The site lives in one folder and its user opens it through a link in another, beside a file
    // of its own; a link in the site leads out of it. What lies outside the site is shown, as a
    // browser opening the page's file shows it, but is not the page's to read.
    folder.write("real site/page.html",
                 "<html><body><img id='pic' src='pic.png'><img id='beside_link' src='../secret.png'>"
                 "<img id='through_link' src='out/secret.png'><img id='up_and_back' src='../site/pic.png'></body></html>");
    // These folders must exist before the pictures are saved, since saving an image does not
    // create them.
    fs::create_directories(folder.file("links"));
    fs::create_directories(folder.file("outside"));
    // The picture is two pixels wide, so a natural width of 2 proves that it was loaded and
    // decoded; an image that failed to load has a width of 0.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("real site/pic.png")), "PNG"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("links/secret.png")), "PNG"));
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.file("outside/secret.png")), "PNG"));
    // Opened through links/site, "../secret.png" means links/secret.png, beside the link.
    // "out/secret.png" passes through the second link to the outside folder, and "../site/pic.png"
    // leaves the link's folder and comes back to the site's own picture.
    fs::create_directory_symlink(folder.file("real site"), folder.file("links/site"));
    fs::create_directory_symlink(folder.file("outside"), folder.file("real site/out"));
    start();
    prompts.answer_open(folder.file("links/site/page.html"));
    run("mnuopen_click");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    const std::string widths = "['pic', 'beside_link', 'through_link', 'up_and_back'].map(function (id) {"
                               " var i = document.getElementById(id); return i.complete ? String(i.naturalWidth) : 'loading'; }).join(',')";
    // An image also counts as complete when its loading failed, so this wait only ends the
    // loading; the widths compared next tell whether it worked.
    EXPECT_TRUE(wait_until([&] { return script(widths).find("loading") == std::string::npos; }));
    EXPECT_EQ(script(widths), "2,2,2,2");
    // Drawing a picture of another origin onto a canvas is allowed but taints it, and getImageData
    // then throws. That is how the script tells a picture that is merely shown from one whose
    // pixels the page may read.
    const std::string read = "['pic', 'beside_link', 'through_link', 'up_and_back'].map(function (id) { try {"
                             " var c = document.createElement('canvas').getContext('2d'); c.drawImage(document.getElementById(id), 0, 0);"
                             " c.getImageData(0, 0, 1, 1); return 'read'; } catch (e) { return 'refused'; } }).join(',')";
    EXPECT_EQ(script(read), "read,refused,refused,read");
    // The file picker was the only question.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, prompt_kind::open_file);
}

TEST_F(views_fixture, a_utf8_page_without_a_declaration_shows_as_the_editor_shows_it) {
    start();
    // The string is split after the escape because "b" and "e" are hexadecimal digits and would
    // otherwise be taken as part of it.
    editbox().set_text("<html><body><p id='p'>\xC3\xBC" "ber</p></body></html>");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    EXPECT_EQ(script("document.getElementById('p').textContent"), "\xC3\xBC" "ber");
}

// A page opened from its folder is previewed as a browser shows it there: its sheet and picture
// found beside it, in a folder named in any charset, in a folder nobody may write, and as XHTML
// when it is named so; its copy is kept in the program's private folder whatever the page's.
struct placed_case {
    // Folder and file names are raw bytes, not necessarily valid UTF-8, and go to the file system
    // unchanged.
    std::string name;
    std::string folder;
    std::string file;
    bool unwritable = false;
};

struct placed_pages : views_fixture, ::testing::WithParamInterface<placed_case> {
    // The page, its sheet and its picture; answers the page's path.
    std::string place_page() {
        const placed_case& c = GetParam();
        const bool xhtml = c.file.ends_with(".xhtml");
        // Both versions have the same ids and files, so the same scripts check them. The XHTML one
        // closes its empty elements, without which an XML parser would reject the page.
        const std::string page =
            xhtml ? "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
                    "<link rel=\"stylesheet\" href=\"style.css\"/><script src=\"ran.js\"/></head>"
                    "<body><p id=\"p\">shown</p><img id=\"pic\" src=\"pic.png\"/></body></html>"
                  : "<html><head><link rel=\"stylesheet\" href=\"style.css\"><script src=\"ran.js\"></script></head>"
                    "<body><p id=\"p\">shown</p><img id=\"pic\" src=\"pic.png\"></body></html>";
        folder.write(c.folder + "/style.css", "p { color: rgb(1, 2, 3) }");
        folder.write(c.folder + "/ran.js", "document.documentElement.setAttribute('data-ran', 'yes');");
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The picture is encoded in memory and written as bytes through the folder helper. Saving
        // it by name would need a QString, which can't carry folder names that are not valid
        // UTF-8.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        folder.write(c.folder + "/pic.png", png.toStdString());
        return folder.write(c.folder + "/" + c.file, page);
    }
};

TEST_P(placed_pages, show_their_sheet_and_picture_from_their_own_folder) {
    const placed_case& c = GetParam();
    const std::string page = place_page();
    // Holds the folder read-only until the test's body ends, which is before the fixture removes
    // its temporary folder. It is set up after place_page(), since the page's files could not be
    // written any more afterwards.
    std::optional<testing::read_only_folder> unwritable;
    if (c.unwritable) {
        unwritable.emplace(folder.file(c.folder));
        if (!unwritable->holds()) GTEST_SKIP() << "no folder could be made unwritable here: neither a read-only mount nor permissions hold";
    }
    start();
    prompts.answer_open(page);
    run("mnuopen_click");
    run("mnuviewboth_click");
    ASSERT_TRUE(page_complete());
    EXPECT_EQ(browser().shown_file(), shown_copy());
    // The copy is the program's own, in its private folder: nothing is written beside the page.
    EXPECT_EQ(shown_copy().rfind(std::string(std::getenv("XDG_RUNTIME_DIR")), 0), 0u) << shown_copy();
    // Four entries: the page, style.css, ran.js and pic.png. A fifth would be something the
    // program wrote beside the page.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.file(c.folder)), fs::directory_iterator()), 4);
    // The colour can only come from the sheet, so it proves that style.css was found. The width of
    // 3 does the same for the picture and the data-ran attribute for the script.
    EXPECT_EQ(script("getComputedStyle(document.getElementById('p')).color"), "rgb(1, 2, 3)");
    EXPECT_TRUE(wait_until([&] { return script("String(document.getElementById('pic').complete)") == "true"; }));
    EXPECT_EQ(script("String(document.getElementById('pic').naturalWidth)"), "3");
    EXPECT_TRUE(wait_until([&] { return script("String(document.documentElement.getAttribute('data-ran'))") == "yes"; }));
    // The type follows the page's file name, so the copy must keep the extension; shown as
    // text/html, the XHTML page would be parsed by other rules.
    EXPECT_EQ(script("document.contentType"), c.file.ends_with(".xhtml") ? "application/xhtml+xml" : "text/html");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, prompt_kind::open_file);
}

// "%" and "#" have a meaning of their own in URLs: an unescaped "#" would cut the address off as a
// fragment, and "%" would begin an escape. The other folders cover names in older charsets,
// unwritable places and pages parsed as XML, partly combined.
INSTANTIATE_TEST_SUITE_P(
    folders, placed_pages,
    ::testing::Values(placed_case{"latin1_folder", "Caf\xE9 d\xE9j\xE0 vu", "page.html"},
                      placed_case{"shift_jis_folder", "\x83\x65\x83\x58\x83\x67 \x95\x5C", "page \x95\x5C.html"},
                      placed_case{"percent_and_hash_folder", "100% #1", "page #2.html"},
                      placed_case{"unwritable_folder", "read only", "page.html", true},
                      placed_case{"unwritable_latin1_folder", "lecture seule \xE9t\xE9", "page.html", true},
                      placed_case{"xhtml_page", "site", "page.xhtml"},
                      placed_case{"xhtml_page_in_an_unwritable_folder", "xhtml read only", "page.xhtml", true}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
