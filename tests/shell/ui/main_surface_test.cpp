/*
 * Checks where the main surface puts the browser, the rulers and the toolbar when ruler settings
 * are loaded, the window is resized or the preferences change. Loading the settings sets the tick
 * in the menu, moves the browser aside when rulers are on and dispatches the command for the unit.
 * The last argument of that call is 0 for the code view and 1 for the design view. Places are kept
 * in twips, and on_surface() converts them for comparison with widget geometry in pixels.
 */
#include "shell/ui/main_surface.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "platform/settings_store.h"
#include "platform/ui/ruler.h"
#include "shell/menu_table.h"
#include "shell/ruler_settings.h"
#include "shell/ui/design_geometry.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The settings file lies in the temporary folder, so the folder is declared first and outlives the
// store.
struct surface_fixture : ::testing::Test {
    testing::temp_folder dir;
    settings_store settings{dir.file("dravik.ini")};
    menu_bars bars;
    std::vector<std::string> called;
    main_surface surface{nullptr, [](const std::string&) { return QIcon(); }, [](QWidget*) { return false; }};

    surface_fixture() {
        // The menus must be built before a test loads ruler settings, because the tick is looked
        // up by the key of its menu item.
        build_menus(bars, dir.path());
        surface.set_dispatch([this](const std::string& name, const std::string&) { called.push_back(name); });
        surface.resize(1000, 700);
        surface.show();
    }
    bool ruler_ticked() { return bars.SmartMenuXP1.at(bars.SmartMenuXP1.position_of("mnurulervisible")).checked; }
};

TEST_F(surface_fixture, rulers_by_default_frame_the_moved_browser_but_stay_hidden_in_the_code_view) {
    // Taken before loading, since the rulers are placed around the browser's unmoved place while
    // the browser itself shifts by 200 twips right and down.
    const twips_rect before = surface.browser_place();
    surface.load_ruler_settings(settings, bars.SmartMenuXP1, 0);
    EXPECT_TRUE(ruler_ticked());
    EXPECT_EQ(surface.browser_place(), (twips_rect{before.left + 200, before.top + 200, before.width, before.height}));
    EXPECT_FALSE(surface.ruler_horiz().isVisible());
    EXPECT_FALSE(surface.ruler_verti().isVisible());
    // The rulers get their geometry even while hidden.
    EXPECT_EQ(surface.ruler_horiz().geometry(), on_surface(place_rulers_around(before).horizontal));
    EXPECT_EQ(surface.ruler_verti().geometry(), on_surface(place_rulers_around(before).vertical));
    EXPECT_EQ(surface.ruler_verti().orientation(), Qt::Vertical);
    // The settings store is still empty here, so this is the default unit.
    EXPECT_EQ(called, std::vector<std::string>{"mnurulermillimeter_click"});

    // The design view's run shows them around its own place, 783 × 398 pixels at (20, T).
    const twips_rect design{20, before.top, 783 * 15, 398 * 15};
    // A second load has to start again from the design place. Adding to the place already moved
    // would give a left of 420 instead of 20 + 200 = 220.
    for (int run = 0; run < 2; ++run) {  // the browser does not creep further aside
        surface.load_ruler_settings(settings, bars.SmartMenuXP1, 1);
        EXPECT_EQ(surface.browser_place(), (twips_rect{220, before.top + 200, design.width, design.height}));
        EXPECT_TRUE(surface.ruler_horiz().isVisible());
        EXPECT_TRUE(surface.ruler_verti().isVisible());
        EXPECT_EQ(surface.ruler_horiz().geometry(), on_surface(place_rulers_around(design).horizontal));
        EXPECT_EQ(surface.ruler_verti().geometry(), on_surface(place_rulers_around(design).vertical));
    }
}

TEST_F(surface_fixture, rulers_switched_off_lose_the_tick_and_an_unknown_unit_runs_nothing) {
    settings.set("Startup", "Ruler_Visible", "0");
    // 7 matches no unit, so no command is dispatched and the ruler keeps millimetres.
    settings.set("Startup", "Ruler_MSystem", "7");
    const twips_rect before = surface.browser_place();
    surface.load_ruler_settings(settings, bars.SmartMenuXP1, 0);
    EXPECT_EQ(surface.browser_place(), before);
    surface.load_ruler_settings(settings, bars.SmartMenuXP1, 1);
    EXPECT_FALSE(ruler_ticked());
    EXPECT_EQ(surface.browser_place(), design_view_place(before.top)) << "the design view's place, not moved";
    EXPECT_FALSE(surface.ruler_horiz().isVisible());
    EXPECT_TRUE(called.empty());
    EXPECT_EQ(surface.ruler_horiz().scalemode(), ruler_unit::millimetres);
}

TEST_F(surface_fixture, every_resize_lays_the_surface_out_for_its_new_size) {
    QToolButton* button = surface.toolbar().button(preview_webpage_button);
    // Counting starts after the fixture's own layout. Each size in the loop differs from the one
    // before it, starting from 1000 by 700, so three resizes must give three calls.
    int relaid = 0;
    surface.set_relaid([&relaid] { ++relaid; });
    for (const QSize size : {QSize(1600, 950), QSize(1000, 700), QSize(600, 400)}) {
        surface.resize(size);
        // The layout works in twips and counts the menu row as part of the client height, while
        // the surface lies below that row. A surface of 1600 by 950 pixels is therefore laid out
        // as 24000 by 14250 twips plus the row.
        const main_window_layout expected =
            layout_for_client(size.width() * 15.0f, size.height() * 15.0f + menu_row_height);
        EXPECT_EQ(surface.layout().editbox, expected.editbox) << size.width();
        EXPECT_EQ(button->geometry(), on_surface(expected.preview_button)) << size.width();
        // No ruler settings were loaded in this test, so the browser fills the editor's place
        // without the shift of 200.
        EXPECT_EQ(surface.browser_place(), expected.editbox) << size.width();
        EXPECT_LE(surface.toolbar().geometry().right(), size.width()) << "the toolbar stays inside";
    }
    EXPECT_EQ(relaid, 3);
}

TEST_F(surface_fixture, rulers_that_are_on_stay_around_the_browser_after_a_resize) {
    surface.load_ruler_settings(settings, bars.SmartMenuXP1, 0);
    surface.resize(1400, 900);
    // Read after the resize, because the rulers must follow the new layout and not the one they
    // were loaded with.
    const twips_rect editor = surface.layout().editbox;
    EXPECT_EQ(surface.browser_place(), (twips_rect{editor.left + 200, editor.top + 200, editor.width, editor.height}));
    EXPECT_EQ(surface.ruler_horiz().geometry(), on_surface(place_rulers_around(editor).horizontal));
    surface.load_ruler_settings(settings, bars.SmartMenuXP1, 1);
    surface.resize(1000, 700);
    // The design view takes only its top from the layout, so its place has to be worked out again
    // after the resize.
    const twips_rect design = design_view_place(surface.layout().editbox.top);
    EXPECT_EQ(surface.browser_place(), place_rulers_around(design).browser);
    EXPECT_EQ(surface.ruler_horiz().geometry(), on_surface(place_rulers_around(design).horizontal));
}

TEST_F(surface_fixture, the_background_follows_the_preferences) {
    editor_preferences prefs;
    surface.watch_preferences(prefs);
    EXPECT_EQ(surface.palette().color(QPalette::Window), QColor(0xC4, 0xDD, 0xF9));
    editor_colours colours = prefs.colours();
    // Red is the lowest byte of the value, so 0x0000FF is pure red. Setting the colours must
    // repaint the watched surface without a further call.
    colours.editform_back = 0x0000FF;
    prefs.set_colours(colours);
    EXPECT_EQ(surface.palette().color(QPalette::Window), QColor(255, 0, 0));
}

}  // namespace
}  // namespace dravik
