/*
 * Reads from the settings whether the rulers show and which unit command to run, and works out
 * where two rulers go around the browser. Both settings may be absent or hold any text, and
 * reading them still gives a result.
 */
#include "shell/ruler_settings.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/settings_store.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(ruler_settings, visibility_and_unit_come_from_the_store) {
    const struct {
        std::optional<std::string> visible;
        std::optional<std::string> unit;
        bool expect_visible;
        const char* expect_command;
    } cases[] = {
        {std::nullopt, std::nullopt, true, "mnurulermillimeter_click"},
        {"0", "1", false, "mnurulerinches_click"},
        {"0.0", "2", false, "mnurulerpixels_click"},
        {"1", "3", true, "mnurulertwips_click"},
        {"5", "0", true, "mnurulermillimeter_click"},
        {"yes", "7", true, ""},
        {"", "inches", true, ""},
        {"-0", " 1", false, ""},
    };
    for (const auto& c : cases) {
        testing::temp_folder dir;
        settings_store settings(dir.file("dravik.ini"));
        if (c.visible) settings.set("Startup", "Ruler_Visible", *c.visible);
        if (c.unit) settings.set("Startup", "Ruler_MSystem", *c.unit);
        const ruler_settings r = read_ruler_settings(settings);
        EXPECT_EQ(r.visible, c.expect_visible) << c.visible.value_or("(absent)");
        EXPECT_EQ(r.unit_command, c.expect_command) << c.unit.value_or("(absent)");
    }
}

TEST(ruler_settings, rulers_frame_the_browser_moved_by_their_thickness) {
    // The rulers are 200 thick, so the browser moves from 1000, 2000 to 1200, 2200 and keeps its
    // size. The vertical ruler is 4000 - 200 = 3800 high.
    const ruler_placement p = place_rulers_around({1000, 2000, 6000, 4000});
    EXPECT_EQ(p.browser, (twips_rect{1200, 2200, 6000, 4000}));
    EXPECT_EQ(p.horizontal, (twips_rect{1200, 2000, 6000, 200}));
    EXPECT_EQ(p.vertical, (twips_rect{1000, 2200, 200, 3800}));
}

}  // namespace
}  // namespace dravik
