// What the X server shows of the main window is what its widgets drew, in each view and after each
// change of view: the window is composed with the browser view while the preview is in sight and
// flushed as a plain window while it is put away, and neither way may leave on the screen what
// the other way drew before.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <initializer_list>
#include <optional>
#include <string>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/web_view.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// The first point where what the X server holds of `window` differs in colour from what its
// widgets draw, outside the browser view, whose page its renderer draws. (A composed window's
// pixels, and a drawing's, carry the alpha of its image, which the screen does not show.)
std::optional<QPoint> first_difference(QWidget& window, const QWidget& browser) {
    const QImage shown = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage drawn = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shown.size() != drawn.size()) return QPoint(-1, -1);
    const QRect page = browser.isVisible() ? QRect(browser.mapTo(&window, QPoint()), browser.size()) : QRect();
    for (int y = 0; y < shown.height(); ++y) {
        const auto* shown_row = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* drawn_row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if (((shown_row[x] ^ drawn_row[x]) & RGB_MASK) != 0 && !page.contains(x, y)) return QPoint(x, y);
    }
    return std::nullopt;
}

struct main_window_shown_as_drawn : testing::main_window_fixture {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
        window.show_after_start_up();
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window); }));
        // A blinking caret would make the screen and a drawing of the window differ by moments.
        window.documents_area().editor().SendScintilla(QsciScintillaBase::SCI_SETCARETPERIOD, 0);
    }

    // Waits for the screen to show what the window draws; the first point that still differs when
    // it never does.
    std::string shown_as_drawn() {
        std::optional<QPoint> differs;
        testing::wait_until([&] {
            differs = first_difference(window, window.hidden_browser());
            return !differs;
        });
        if (!differs) return "";
        return "differs at " + std::to_string(differs->x()) + "," + std::to_string(differs->y());
    }

    // Presses `keys` in the editor on the X server, as the user does, and waits for `landed`.
    void type_into_editor(std::initializer_list<const char*> keys, const std::string& landed) {
        code_editor& editor = window.documents_area().editor();
        ASSERT_TRUE(testing::click_at(editor.mapToGlobal(editor.rect().center())));
        for (const char* key : keys) ASSERT_TRUE(testing::press_keys(key));
        ASSERT_TRUE(testing::wait_until([&] { return editor.text().find(landed) != std::string_view::npos; }));
    }
};

TEST_F(main_window_shown_as_drawn, in_each_view_and_after_each_change_of_view) {
    window.documents_area().editor().set_text("<p>shown</p>");
    EXPECT_EQ(shown_as_drawn(), "") << "code view at the start";

    // Typed with the preview put away, the editor, its line numbers and the caret's place change
    // on a plainly flushed window; a view that brings the browser back must not show them as
    // they were.
    const char* const digits[] = {"1", "2", "3", "4"};
    int round = 0;
    for (const char* view : {"mnuviewboth_click", "mnuviewpreview_click", "mnuviewdesign_click", "mnuviewboth_click"}) {
        window.commands().run(view);
        ASSERT_TRUE(testing::wait_until([&] { return window.hidden_browser().isVisible(); })) << view;
        EXPECT_EQ(shown_as_drawn(), "") << view;

        window.commands().run("mnuviewcode_click");
        const char* digit = digits[round++];
        type_into_editor({"ctrl+End", "Return", digit, digit}, std::string("\n") + digit + digit);
        EXPECT_EQ(shown_as_drawn(), "") << "code view after typing, back from " << view;

        // What a closed menu uncovered is drawn again.
        ASSERT_TRUE(testing::press_keys("alt+f"));
        ASSERT_TRUE(testing::wait_until([] { return QApplication::activePopupWidget() != nullptr; }));
        ASSERT_TRUE(testing::press_keys("Escape"));
        ASSERT_TRUE(testing::wait_until([] { return QApplication::activePopupWidget() == nullptr; }));
        EXPECT_EQ(shown_as_drawn(), "") << "code view after the File menu closed, back from " << view;
    }

    window.commands().run("mnuviewboth_click");
    type_into_editor({"ctrl+End", "Return", "5", "5"}, "\n55");
    EXPECT_EQ(shown_as_drawn(), "") << "code and preview after typing";
}

}  // namespace
}  // namespace dravik
