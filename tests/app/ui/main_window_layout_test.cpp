// The main window as a user meets it at common screen sizes: the controls fill the client area,
// nothing overlaps, and every toolbar button can be seen, clicked and named.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/ui/code_editor.h"
#include "shell/toolbar_buttons.h"
#include "shell/ui/insert_toolbar.h"
#include "shell/ui/main_surface.h"
#include "shell/ui/side_panel.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Shows the window once and offers helpers that resize it and measure its controls in window
// coordinates. expect_filled holds the rules for one size, and the tests call it for the sizes
// they set.
struct layout_in_window : testing::main_window_fixture {
    layout_in_window() {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
    }
    void resize_client(QSize size) {
        window.resize(size);
        // Lets the pending resize and layout events run; measuring before that could read the old
        // places.
        QApplication::processEvents();
    }
    // Maps a control's corner to the window, so that controls with different parents can be
    // compared.
    QRect on_window(const QWidget* w) const { return QRect(w->mapTo(&window, QPoint(0, 0)), w->size()); }
    // The surface's visible controls, each once.
    std::vector<QWidget*> visible_controls() const {
        std::vector<QWidget*> controls;
        // Looks at direct children only. A control nested inside another would otherwise count as
        // overlapping its own container.
        for (QObject* child : window.surface().children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget && widget->isVisible()) controls.push_back(widget);
        }
        return controls;
    }
    void expect_filled(QSize size) {
        // Names the size in each failure message, since the same checks run for several sizes.
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        const code_editor& editor = window.documents_area().editor();
        const QRect editor_place = on_window(&editor);
        const QRect panel = on_window(&window.side_panel_tabs());
        // One design unit is one pixel.
        EXPECT_NEAR(editor_place.right() + 1 + panel.width(), size.width(), 1);
        EXPECT_NEAR(panel.right() + 1, size.width(), 1);
        EXPECT_GE(editor_place.top(), on_window(&window.surface().toolbar()).bottom()) << "toolbar above the editor";
        EXPECT_GE(panel.top(), on_window(&window.surface().toolbar()).bottom()) << "toolbar above the side panel";

        const QRect tabs = on_window(&window.documents_area().tabs());
        const QWidget* label = window.surface().findChild<QWidget*>(QStringLiteral("lblcoord"));
        // This ASSERT leaves only this helper, so the calling test still goes on to its next size.
        ASSERT_NE(label, nullptr);
        const QRect label_place = on_window(label);
        // QRect::bottom() is the last row inside the rectangle, so the next control starts at
        // bottom() + 1. The same holds for right().
        EXPECT_EQ(tabs.top(), editor_place.bottom() + 1) << "the document tabs right below the editor";
        EXPECT_EQ(label_place.top(), tabs.bottom() + 1) << "the caret label below the tabs";
        // The strip's last row must be within the bottom eight rows: for a height of 768, from 760
        // to 767.
        EXPECT_GE(label_place.bottom(), size.height() - 8) << "the last strip sits at the bottom";
        EXPECT_LE(label_place.bottom(), size.height() - 1);

        const std::vector<QWidget*> controls = visible_controls();
        for (std::size_t a = 0; a < controls.size(); ++a) {
            EXPECT_TRUE(window.rect().contains(on_window(controls[a]))) << controls[a]->objectName().toStdString();
            // Starting at a + 1 compares each pair once. Controls that merely touch do not
            // intersect and pass.
            for (std::size_t b = a + 1; b < controls.size(); ++b) {
                EXPECT_FALSE(on_window(controls[a]).intersects(on_window(controls[b])))
                    << controls[a]->objectName().toStdString() << " overlaps "
                    << controls[b]->objectName().toStdString();
            }
        }
    }
};

TEST_F(layout_in_window, the_controls_fill_the_client_area_at_every_size_and_after_a_resize) {
    // The sizes go both up and down, so the layout is checked after growing as well as after
    // shrinking.
    for (const QSize size : {QSize(1600, 1000), QSize(1280, 1024), QSize(1920, 1080), QSize(1024, 768)}) {
        resize_client(size);
        expect_filled(size);
    }
}

TEST_F(layout_in_window, the_restored_window_stands_at_its_design_size_in_the_middle_of_the_screen) {
    window.show_after_start_up();
    QApplication::processEvents();
    EXPECT_TRUE(window.isMaximized());
    // The window starts maximized; only leaving that state shows the size and place it restores
    // to.
    window.showNormal();
    QApplication::processEvents();
    const QRect area = window.screen()->availableGeometry();
    // boundedTo takes the smaller width and the smaller height, so on a small screen the available
    // area limits the design size.
    EXPECT_EQ(window.size(), main_window::design_window_size().boundedTo(area.size()));
    // The centre is that of the whole frame, title bar included, and may be off by up to four
    // pixels.
    EXPECT_NEAR(window.frameGeometry().center().x(), area.center().x(), 4);
    EXPECT_NEAR(window.frameGeometry().center().y(), area.center().y(), 4);
    expect_filled(window.size());
}

// For each size every page of the strip is brought to the front in turn, and the buttons on it are
// tested as a click would find them.
TEST_F(layout_in_window, every_toolbar_button_can_be_seen_clicked_and_named_on_its_page) {
    insert_toolbar& toolbar = window.surface().toolbar();
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 1024), QSize(1024, 768)}) {
        resize_client(size);
        ASSERT_TRUE(window.documents_area().editor().isVisible()) << "a document is open";
        int reachable = 0;
        for (int page = 0; page < toolbar_page_count; ++page) {
            // A tab widget shows just its current page, so the page must be in front before its
            // buttons are tested.
            toolbar.strip()->setCurrentIndex(page);
            QApplication::processEvents();
            for (const toolbar_button& b : toolbar_buttons()) {
                // A button with a negative page belongs to no page of the strip. It is tested
                // along with page 0, so it counts once per size.
                if (b.page != page && !(page == 0 && b.page < 0)) continue;
                QToolButton* button = toolbar.button(b.index);
                ASSERT_TRUE(button->isVisible()) << b.tooltip;
                // The topmost control under its centre, as a click finds it (childAt, since the
                // test screen is smaller than some of these windows).
                const QPoint centre = button->mapTo(&window, button->rect().center());
                // childAt returns the deepest visible child at that point, so anything lying over
                // the button would be returned in its place.
                EXPECT_EQ(window.childAt(centre), button) << b.tooltip << " covered at " << size.width();
                EXPECT_EQ(button->accessibleName(), button->toolTip());
                ++reachable;
            }
        }
        // The count starts again for each size. It guards against buttons being skipped by the
        // page filter above, which would otherwise pass unnoticed.
        EXPECT_EQ(reachable, 64) << "63 buttons on their pages and the one on the window";
    }
}

}  // namespace
}  // namespace dravik
