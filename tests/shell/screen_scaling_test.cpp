#include "shell/screen_scaling.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(screen_scaling, factor_follows_the_width_bands) {
    const struct {
        float width;
        double factor;
    } cases[] = {
        {320, 0.79},  {599, 0.79}, {600, 0.79},  {799, 0.79},   {800, 1},       {999, 1},
        {1000, 1.28}, {1199, 1.28}, {1200, 1.536}, {1920, 1.536}, {3840, 1.536},
    };
    for (const auto& c : cases) EXPECT_EQ(scale_factor_for_width(c.width), c.factor) << c.width << " pixels";
}

TEST(screen_scaling, an_800_pixel_screen_keeps_the_editor_and_moves_the_panels_to_its_edges) {
    const main_window_layout design = design_layout();
    const main_window_layout l = scale_layout(design, scale_factor_for_width(800));
    EXPECT_EQ(l.editbox, design.editbox);
    EXPECT_EQ(l.misctab.left, 8775);
    EXPECT_EQ(l.proptab.left, 8775);
    EXPECT_EQ(l.proptab.top, 4435);
    EXPECT_EQ(l.ebtab.top, 7455);
    EXPECT_EQ(l.ebtab.width, 8295);
    // The caret label goes below the tabs with its right edge on the editor's.
    EXPECT_EQ(l.lblcoord.top, 7455 + 375);
    EXPECT_EQ(l.lblcoord.right(), l.editbox.right());
    EXPECT_EQ(l.preview_button.left, l.lblcoord.left - 345 - 10);
    EXPECT_EQ(l.preview_button.top, l.lblcoord.top + 10);
}

TEST(screen_scaling, a_wider_screen_grows_the_editor_and_the_heights_but_no_panel_width) {
    const main_window_layout design = design_layout();
    const main_window_layout l = scale_layout(design, 1.28);
    EXPECT_FLOAT_EQ(l.editbox.width, 8295 * 1.28f);
    EXPECT_FLOAT_EQ(l.editbox.height, 6615 * 1.28f);
    EXPECT_EQ(l.editbox.left, 480);
    EXPECT_EQ(l.editbox.top, 840);
    for (const twips_rect* r : {&l.piclines0, &l.piclines1}) EXPECT_FLOAT_EQ(r->height, 6615 * 1.28f);
    EXPECT_FLOAT_EQ(l.misctab.height, 3495 * 1.28f);
    EXPECT_FLOAT_EQ(l.taginspec.height, 2655 * 1.28f);
    EXPECT_FLOAT_EQ(l.proptab.height, 4095 * 1.28f);
    EXPECT_FLOAT_EQ(l.frmpicprop.height, 3615 * 1.28f);
    EXPECT_FLOAT_EQ(l.vscrollprop.height, 3615 * 1.28f);
    EXPECT_FLOAT_EQ(l.picprop.height, l.frmpicprop.height / 15);

    // Panels follow the new right and bottom edges; their widths and inner places stay.
    EXPECT_FLOAT_EQ(l.misctab.left, l.editbox.right());
    EXPECT_FLOAT_EQ(l.proptab.top, l.misctab.bottom() + 100);
    EXPECT_FLOAT_EQ(l.ebtab.top, l.editbox.bottom());
    EXPECT_FLOAT_EQ(l.ebtab.width, l.editbox.width);
    for (auto member : {&main_window_layout::misctab, &main_window_layout::proptab, &main_window_layout::taginspec,
                        &main_window_layout::frmpicprop, &main_window_layout::vscrollprop})
        EXPECT_EQ((l.*member).width, (design.*member).width);
    EXPECT_EQ(l.taginspec.left, design.taginspec.left);
    EXPECT_EQ(l.taginspec.top, design.taginspec.top);
    EXPECT_EQ(l.piclines1.left, design.piclines1.left);
}

TEST(screen_scaling, the_narrowest_screen_never_shrinks_the_editor_to_nothing) {
    const main_window_layout l = scale_layout(design_layout(), scale_factor_for_width(480));
    EXPECT_GT(l.editbox.width, 6000);
    EXPECT_GT(l.editbox.height, 5000);
    EXPECT_GT(l.taginspec.height, 2000);
}

}  // namespace
}  // namespace dravik
