/*
 * Works out the places of the main window's parts for a given client size, in twips. A client size
 * first becomes two growth factors, one across and one down, and these scale a fixed design
 * layout. The editor takes up the growth in width, and the panels, tabs and caret label are then
 * placed from its edges and from one another. The tests check the factors, the scaling and the
 * complete step from client size to layout.
 */
#include "shell/screen_scaling.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(screen_scaling, the_design_client_gives_factors_of_one_and_wider_or_taller_clients_grow_them) {
    EXPECT_EQ(factors_for_client(design_client_width, design_client_height), (layout_factors{1, 1}));
    // The factor measures growth against the editor, not the whole client. The editor is 8295 wide
    // and 6120 high in the design, so 8295 more gives 2, and 3060 more in height gives 1 + 3060 /
    // 6120 = 1.5.
    const layout_factors wide = factors_for_client(design_client_width + 8295, design_client_height);
    EXPECT_DOUBLE_EQ(wide.across, 2);
    EXPECT_DOUBLE_EQ(wide.down, 1);
    const layout_factors tall = factors_for_client(design_client_width, design_client_height + 3060);
    EXPECT_DOUBLE_EQ(tall.across, 1);
    EXPECT_DOUBLE_EQ(tall.down, 1.5);
}

TEST(screen_scaling, at_factors_of_one_the_editor_keeps_its_size_and_the_panels_move_to_its_edges) {
    const main_window_layout design = design_layout();
    const main_window_layout l = scale_layout(design, {1, 1});
    EXPECT_EQ(l.editbox, design.editbox);
    // The editor's right edge, 480 + 8295. The property panel's top is 1335 + 3000 + 100 = 4435,
    // and the tabs start at the editor's bottom, 1335 + 6120 = 7455.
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

TEST(screen_scaling, widths_grow_by_one_factor_and_heights_by_the_other_but_no_panel_width) {
    const main_window_layout design = design_layout();
    // Two different factors, so that a width scaled by the height's factor would show. The editor
    // becomes 10617.6 by 9180.
    const main_window_layout l = scale_layout(design, {1.28, 1.5});
    EXPECT_FLOAT_EQ(l.editbox.width, 8295 * 1.28f);
    EXPECT_FLOAT_EQ(l.editbox.height, 6120 * 1.5f);
    EXPECT_EQ(l.editbox.left, 480);
    EXPECT_EQ(l.editbox.top, 1335);
    EXPECT_FLOAT_EQ(l.piclines0.height, 6120 * 1.5f);
    EXPECT_FLOAT_EQ(l.piclines1.height, 6120 * 1.5f);
    EXPECT_FLOAT_EQ(l.misctab.height, 3000 * 1.5f);
    EXPECT_FLOAT_EQ(l.taginspec.height, 2160 * 1.5f);
    EXPECT_FLOAT_EQ(l.proptab.height, 4095 * 1.5f);
    EXPECT_FLOAT_EQ(l.frmpicprop.height, 3615 * 1.5f);
    EXPECT_FLOAT_EQ(l.vscrollprop.height, 3615 * 1.5f);
    // This height is in pixels while its frame is in twips, at 15 to the pixel: 3615 * 1.5 / 15 =
    // 361.5.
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

TEST(screen_scaling, a_client_is_filled_to_its_right_and_bottom_edges_below_the_toolbar) {
    // Client sizes in pixels, menu row included; 15 twips to the pixel.
    for (const auto& [w, h] : {std::pair{1600, 1000}, std::pair{1280, 1024}, std::pair{1920, 1080},
                              std::pair{1024, 768}, std::pair{805, 561}}) {
        const float width = w * 15.0f;
        const float height = h * 15.0f;
        const main_window_layout l = layout_for_client(width, height);
        // The side panel keeps its width, so the editor alone has to take up the rest. One twip of
        // slack allows for float rounding.
        EXPECT_NEAR(l.editbox.right() + l.misctab.width, width, 1) << w;
        EXPECT_EQ(l.misctab.left, l.editbox.right()) << w;
        EXPECT_GE(l.editbox.top, toolbar_box.bottom()) << "the toolbar never covers the editor";
        EXPECT_GE(l.misctab.top, toolbar_box.bottom()) << "nor the side panel";
        EXPECT_FLOAT_EQ(l.proptab.top, l.misctab.bottom() + 100) << "the property panel below the side panel";
        // Scaling the design is not enough for this. At factors of one it puts the panel's bottom
        // at 4435 + 4095 = 8530, below the editor's 7455, so layout_for_client has to fit the
        // panel's height as well.
        EXPECT_FLOAT_EQ(l.proptab.bottom(), l.editbox.bottom()) << "reaches the editor's bottom";
        EXPECT_GT(l.frmpicprop.height, 0) << w;
        EXPECT_FLOAT_EQ(l.vscrollprop.height, l.frmpicprop.height) << w;
        EXPECT_LT(l.frmpicprop.height, l.proptab.height) << "the rows' window leaves room for the tabs";
        EXPECT_FLOAT_EQ(l.ebtab.top, l.editbox.bottom()) << w;
        EXPECT_FLOAT_EQ(l.lblcoord.top, l.ebtab.bottom()) << w;
        EXPECT_NEAR(l.preview_button.bottom(), height, 1) << "the last strip ends at the client's bottom";
        EXPECT_LE(l.lblcoord.bottom(), height) << w;
    }
}

TEST(screen_scaling, a_tiny_client_never_shrinks_the_editor_to_nothing) {
    // At 15 twips to the pixel this is 200 by about 133 pixels, less than the side panel and
    // toolbar need. The editor keeps a least size even though the layout then no longer fits the
    // client, and the panel height must not turn negative.
    const main_window_layout l = layout_for_client(3000, 2000);
    EXPECT_GT(l.editbox.width, 2000);
    EXPECT_GT(l.editbox.height, 1500);
    EXPECT_GE(l.taginspec.height, 0);
}

}  // namespace
}  // namespace dravik
