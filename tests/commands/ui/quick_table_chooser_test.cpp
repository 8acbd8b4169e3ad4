// The Quick Table command over a real pop-up: what the pointer, the keys, a press outside, another
// window and the end of the wait put into the page, the undo stack and the macro.
#include "commands/ui/quick_table_chooser.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <functional>

#include "commands/command_fixture.h"
#include "support/event_wait.h"

namespace dravik::testing {
namespace {

using namespace std::chrono_literals;

// Spelled out in full so that the markup is checked against fixed text. It is 54 characters long
// with its CR LF line ends, a length the caret and colouring checks rely on.
const std::string one_cell = "<table>\r\n  <tr>\r\n   <td>&nbsp;</td>\r\n  </tr>\r\n</table>";

// Runs the Quick Table command over a real pop-up. The command does not return until the chooser
// closes, so each test hands quick_table() a function that acts from inside that wait, and checks
// the text, undo stack and macro log afterwards.
struct quick_table_test : command_fixture {
    QWidget owner;
    std::unique_ptr<quick_table_chooser> chooser;

    void SetUp() override {
        command_fixture::SetUp();
        owner.setGeometry(40, 30, 500, 400);
        owner.show();
        owner.activateWindow();
        // The owner has to be active before a chooser opens, because a change in its activation
        // closes the chooser.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner, dravik::testing::hang_limit_ms));
        chooser = std::make_unique<quick_table_chooser>(&owner);
        // A chooser a test fails to close ends its wait at the hang limit rather than in ten minutes.
        chooser->set_wait_limit(testing::hang_limit);
        register_quick_table_command(commands, *edit, *chooser);
    }

    table_chooser_box& box() { return chooser->picDropDown(); }
    const std::string& status() { return chooser->drawing().status; }
    // Runs Quick Table with `user` acting once the chooser is up.
    void quick_table(const std::function<void()>& user) {
        // Posted before run(), which blocks until the chooser closes. If the assertion fails, only
        // this lambda returns; `user` is not called and the wait limit closes the chooser.
        QTimer::singleShot(0, [this, user] {
            ASSERT_TRUE(chooser->tool_window().IsShown());
            user();
        });
        run("mnuquicktable_click");
    }
    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // The event is sent straight to the box, so a point outside it, such as a negative one,
        // still arrives there as it would with the mouse grabbed. `held` is the state after the
        // event: left for a press, none for a release.
        QMouseEvent event(type, at, box().mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&box(), &event);
    }
    void move(QPoint at, Qt::MouseButtons held = Qt::NoButton) { mouse(QEvent::MouseMove, at, Qt::NoButton, held); }
    void press(QPoint at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void release(QPoint at) { mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    // What a cancelled chooser leaves: the text and the undo stack as they were, one snapshot
    // and one step for the macro, and no last inserted text.
    void expect_nothing_inserted(const std::string& name) {
        EXPECT_EQ(text(), "abcdef") << name;
        EXPECT_TRUE(undo_stack().empty()) << name;
        // "-" is the undo item's caption while there is nothing to undo.
        EXPECT_EQ(item("mnuundo1"), "-") << name;
        EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Quick Table", "step"})) << name;
        EXPECT_EQ(hand_over.last_inserted_text, "") << name;
        EXPECT_FALSE(box().isVisible()) << name;
    }
};

TEST_F(quick_table_test, a_release_in_the_margin_puts_one_cell_in_place_of_the_selection) {
    open("abcdef");
    select("cd");
    quick_table([this] {
        // The chooser opens at (100, 53) inside the owner, 126 pixels square, with one cell
        // already chosen.
        EXPECT_EQ(box().geometry(), QRect(owner.mapToGlobal(QPoint(100, 53)), QSize(126, 126)));
        EXPECT_EQ(status(), "1 x 1 table");
        // This point lies in the margin before the first cell and still counts as 1 x 1.
        move({2, 2});
        release({2, 2});
    });
    EXPECT_EQ(text(), "ab" + one_cell + "ef");
    // The table replaces "cd" at position 2, so the caret ends at 2 + 54 = 56; the coloured range
    // below is given as start 2 and length 54.
    EXPECT_EQ(caret(), 56u);
    EXPECT_EQ(coloured, (std::vector<text_range>{{2, 54}}));
    ASSERT_EQ(undo_stack().size(), 1u);
    // The undo record holds the inserted text, the text it replaced, the position and the caption,
    // which is enough to put "cd" back.
    EXPECT_EQ(undo_stack().back(), (clsundo{one_cell, "cd", 2, "Insert Quick Table"}));
    EXPECT_EQ(item("mnuundo1"), "Before Insert Quick Table");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Quick Table", "step"}));
    EXPECT_EQ(hand_over.last_inserted_text, one_cell);
    EXPECT_FALSE(box().isVisible());
    undo();
    EXPECT_EQ(text(), "abcdef");
}

TEST_F(quick_table_test, the_caption_follows_the_pointer_and_the_release_takes_that_size) {
    open("abcdef");
    select("cd");
    std::vector<std::string> shown;
    quick_table([&] {
        // The second row begins at y = 29, so one pixel higher, at 28, the caption drops to a
        // single row. x = 200 is beyond the 126-pixel box and no button is held, so the caption
        // turns to Cancel until the pointer comes back.
        move({52, 29});
        shown.push_back(status());
        move({52, 28});
        shown.push_back(status());
        move({200, 40});
        shown.push_back(status());
        move({52, 29});
        release({52, 29});
        shown.push_back(status());
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"3 x 2 table", "3 x 1 table", "Cancel", "3 x 2 table"}));
    // The caption gives columns first and quick_table_markup takes rows first, so "3 x 2 table" is
    // quick_table_markup(2, 3).
    EXPECT_EQ(text(), "ab" + quick_table_markup(2, 3) + "ef");
}

TEST_F(quick_table_test, keys_choose_within_the_grid_and_never_grow_it) {
    // An empty `inserted` means the case must leave the text alone. Six presses of Right stop at
    // the fifth column, and Left or Up at one cell changes nothing. Once the pointer has left the
    // window, the arrows do not bring a size back, so Enter there cancels.
    const struct {
        const char* name;
        std::vector<Qt::Key> keys;
        bool outside_first;  // the pointer leaves the window with no button before the keys
        std::string inserted;
    } cases[] = {
        {"right, right, down, enter", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, false,
         quick_table_markup(2, 3)},
        {"space", {Qt::Key_Down, Qt::Key_Space}, false, quick_table_markup(2, 1)},
        {"left at one column", {Qt::Key_Left, Qt::Key_Up, Qt::Key_Enter}, false, one_cell},
        {"right past five columns",
         {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Return},
         false, quick_table_markup(1, 5)},
        {"a letter and tab do nothing", {Qt::Key_A, Qt::Key_Tab, Qt::Key_Right, Qt::Key_Return}, false,
         quick_table_markup(1, 2)},
        {"arrows after leaving the window", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}, true, ""},
        {"escape", {Qt::Key_Right, Qt::Key_Escape}, false, ""},
    };
    for (const auto& c : cases) {
        open("abcdef");
        select("cd");
        std::string status_before_last;
        quick_table([&] {
            if (c.outside_first) move({-20, 40});
            for (std::size_t i = 0; i < c.keys.size(); ++i) {
                // Read before the last key because that key closes the chooser; in the outside
                // case it shows that Right and Down left the caption at Cancel.
                if (i + 1 == c.keys.size()) status_before_last = status();
                QTest::keyClick(&box(), c.keys[i]);
            }
        });
        // Keys never widen the window, in contrast to a drag with the button held.
        EXPECT_EQ(box().size(), QSize(126, 126)) << c.name;
        EXPECT_FALSE(chooser->tool_window().IsShown()) << c.name;
        if (c.inserted.empty()) {
            EXPECT_EQ(text(), "abcdef") << c.name;
            if (c.outside_first) {
                EXPECT_EQ(status_before_last, "Cancel") << c.name;
            }
        } else {
            EXPECT_EQ(text(), "ab" + c.inserted + "ef") << c.name;
        }
    }
}

TEST_F(quick_table_test, closing_without_a_choice_changes_nothing_but_records_the_macro_step) {
    // Outlives the loop, since one case shows it and the end of each round hides it again.
    QWidget other;
    const struct {
        const char* name;
        std::function<void()> user;
        // Cases that should close at once keep the long limit, so one that fails to close is told
        // apart from one closed by the limit.
        std::chrono::milliseconds limit = testing::hang_limit;
    } cases[] = {
        {"escape", [this] { QTest::keyClick(&box(), Qt::Key_Escape); }},
        // Through the window system, so the pop-up's own routing brings it to the chooser.
        {"a press outside", [this] { QTest::mousePress(owner.windowHandle(), Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"a press on the window's left edge", [this] { press({-1, 40}); }},
        {"another window activated",
         [&other] {
             other.setGeometry(600, 300, 100, 100);
             other.show();
             other.activateWindow();
         }},
        // What the window system says when the main window's activation changes, and when
        // another program takes the keyboard without telling the main window.
        {"the main window's activation changing",
         [this] {
             // Sent directly to the owner without any real change of activation, so only the
             // chooser's reaction to this event is tested.
             QEvent change(QEvent::ActivationChange);
             QApplication::sendEvent(&owner, &change);
         }},
        {"another program activated", [] { emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive); }},
        {"the shut-down", [this] { chooser->Destroy(); }},
        {"the wait's limit", [] {}, 50ms},
    };
    for (const auto& c : cases) {
        open("abcdef");
        select("cd");
        // A cancelled chooser must clear the last inserted text, not merely leave it alone;
        // starting from "earlier" makes the difference visible.
        hand_over.last_inserted_text = "earlier";
        chooser->set_wait_limit(c.limit);
        bool closed_at_once = false;
        quick_table([&] {
            c.user();
            // Activating another window takes effect through events, so they are processed before
            // asking whether the chooser has closed.
            QApplication::processEvents();
            closed_at_once = !chooser->tool_window().IsShown();
        });
        // Only the limit's case is left for the limit to close.
        EXPECT_EQ(closed_at_once, c.limit == testing::hang_limit) << c.name;
        expect_nothing_inserted(c.name);
        // Puts the owner back in front. Without this, the next round would open its chooser over
        // an inactive window.
        other.hide();
        owner.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner, dravik::testing::hang_limit_ms)) << c.name;
    }
}

TEST_F(quick_table_test, a_drag_stops_at_the_screen_edge_and_the_next_opening_starts_afresh) {
    // right() is the last pixel inside the area, hence the + 1 below. The sum then takes off the
    // 140 pixels wanted, the chooser's offset of 100 in the owner, and the width of the owner's
    // left frame, because move() places the frame and not the contents.
    const QRect area = owner.screen()->availableGeometry();
    // The chooser opens 140 pixels short of the work area's right edge.
    owner.move(area.right() + 1 - 140 - 100 - (owner.mapToGlobal(QPoint(0, 0)).x() - owner.x()), area.top() + 20);
    open("abcdef");
    select("cd");
    std::vector<int> widths;
    std::vector<std::string> shown;
    quick_table([&] {
        // The left edge is 140 pixels short of the end and the box is 126 wide, which leaves 14
        // pixels for it to grow.
        ASSERT_EQ(box().geometry().right(), area.right() - 140 + 126);
        // With the button held, leaving the box grows the grid, where a plain move outside would
        // cancel.
        press({60, 40});
        move({130, 40}, Qt::LeftButton);
        widths.push_back(box().width());
        shown.push_back(status());
        move({150, 40}, Qt::LeftButton);
        widths.push_back(box().width());
        shown.push_back(status());
        release({150, 40});
    });
    // At x = 130 the box has already reached the edge at 126 + 14 = 140. At x = 150 the column
    // count still rises to 7, but the width stays at 140.
    EXPECT_EQ(widths, (std::vector<int>{140, 140}));
    EXPECT_EQ(shown, (std::vector<std::string>{"6 x 2 table", "7 x 2 table"}));
    // The release takes the seven columns the caption names, although the window could not widen
    // to show them.
    EXPECT_EQ(text(), "ab" + quick_table_markup(2, 7) + "ef");

    open("abcdef");
    quick_table([this] {
        // Neither the widened box nor the 7 x 2 choice carries over to the next opening.
        EXPECT_EQ(box().geometry(), QRect(owner.mapToGlobal(QPoint(100, 53)), QSize(126, 126)));
        EXPECT_EQ(status(), "1 x 1 table");
        // Ends the wait; otherwise quick_table() would return only at the hang limit.
        QTest::keyClick(&box(), Qt::Key_Escape);
    });
}

TEST_F(quick_table_test, without_a_document_nothing_happens) {
    ASSERT_TRUE(documents->close_all_documents(true));
    // Cleared after the documents are closed, so whatever is found later can come only from the
    // command.
    macro_log.clear();
    hand_over.last_inserted_text = "earlier";
    bool opened = false;
    // Watches for the pop-up being hidden: had the command opened it, it would have had to hide
    // before run() returned, so the flag catches even a brief showing.
    QObject::connect(&chooser->tool_window(), &cDropDownToolWindow::hidden, [&opened] { opened = true; });
    run("mnuquicktable_click");
    EXPECT_FALSE(opened);
    EXPECT_TRUE(macro_log.empty());
    // Here the command leaves the last inserted text untouched, whereas a cancelled chooser
    // empties it.
    EXPECT_EQ(hand_over.last_inserted_text, "earlier");
}

}  // namespace
}  // namespace dravik::testing
