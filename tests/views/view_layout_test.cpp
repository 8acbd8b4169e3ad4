/*
 * Checks where each part of the main window stands, and whether it shows, in the code, split,
 * preview and design views. Each layout test changes a view_state through the enter, ruler mark
 * and live area calls, then passes it with a frame to lay_out_view and compares the places
 * returned. The order of those calls matters, because the state carries over what the earlier view
 * left, such as the halved height of the split view. Rectangles are in twips, 15 to a pixel, and
 * are given as left, top, width and height.
 */
#include "views/view_layout.h"

#include <gtest/gtest.h>

#include "shell/ruler_settings.h"

namespace dravik {
namespace {

// L 600, T 1200, W 9000, H 6000; the gutter left of the editor, the tabs 375 twips high.
const view_frame frame{600, 1200, 9000, 6000, 100, 495, 600, 375};

// Compares with float tolerance, side by side, so a failure names the side that is off.
void expect_rect(const twips_rect& got, const twips_rect& want) {
    EXPECT_FLOAT_EQ(got.left, want.left);
    EXPECT_FLOAT_EQ(got.top, want.top);
    EXPECT_FLOAT_EQ(got.width, want.width);
    EXPECT_FLOAT_EQ(got.height, want.height);
}

TEST(view_layout, the_code_view_gives_the_editor_the_whole_height_and_hides_the_preview) {
    view_state state;
    // Going through the split view first makes the code view undo the halving: the editor must be
    // back at 6000 high, not 3000.
    enter_split_view(state);
    enter_code_view(state);
    const view_places p = lay_out_view(state, frame);
    expect_rect(p.editor.rect, {600, 1200, 9000, 6000});
    expect_rect(p.gutter.rect, {100, 1200, 495, 6000});
    expect_rect(p.tabs.rect, {600, 7200, 9000, 375});
    EXPECT_TRUE(p.editor.visible && p.gutter.visible && p.tabs.visible);
    EXPECT_FALSE(p.browser.visible || p.ruler_horiz.visible || p.ruler_verti.visible || p.live_area_bar);
    EXPECT_TRUE(p.caret_label && p.toolbar && p.side_panel && p.property_frame);
}

// Half of 6000 is 3000, so the browser starts at 1200 + 3000 = 4200 and ends at 7200, just where
// the tabs begin.
TEST(view_layout, the_split_view_halves_the_editing_area) {
    view_state state;
    enter_split_view(state);
    const view_places p = lay_out_view(state, frame);
    expect_rect(p.browser.rect, {600, 4200, 9000, 3000});
    expect_rect(p.editor.rect, {600, 1200, 9000, 3000});
    expect_rect(p.gutter.rect, {100, 1200, 495, 3000});
    expect_rect(p.tabs.rect, {600, 7200, 9000, 375});
    EXPECT_TRUE(p.browser.visible && p.editor.visible && p.caret_label && p.toolbar && p.side_panel);
    EXPECT_FALSE(p.live_area_bar || p.ruler_horiz.visible);
    // Nothing overlaps: editor above browser above tabs.
    EXPECT_LE(p.editor.rect.bottom(), p.browser.rect.top);
    // The edges may touch, hence less than or equal: both sides are 7200 here.
    EXPECT_LE(p.browser.rect.bottom(), p.tabs.rect.top);
}

// from_split picks the view left for the preview; the fields after ruler_mark are the places
// expected.
struct preview_case {
    const char* name;
    bool from_split;
    bool ruler_mark;
    twips_rect browser;
    float tabs_top;
    float tabs_width;
};

class preview_layout : public ::testing::TestWithParam<preview_case> {};

TEST_P(preview_layout, places_the_browser_the_tabs_and_the_rulers) {
    const preview_case& c = GetParam();
    view_state state;
    if (c.from_split) enter_split_view(state);
    // With no live area size given, the browser is 11175 wide and takes its height from the view
    // before: 6000 from code, 3000 from split.
    enter_preview_view(state, std::nullopt, c.ruler_mark);
    const view_places p = lay_out_view(state, frame);
    expect_rect(p.browser.rect, c.browser);
    EXPECT_FLOAT_EQ(p.tabs.rect.top, c.tabs_top);
    EXPECT_FLOAT_EQ(p.tabs.rect.width, c.tabs_width);
    // The tabs keep the frame's left edge of 600 although the browser moves out to 30 or 230.
    EXPECT_FLOAT_EQ(p.tabs.rect.left, frame.tabs_left);
    EXPECT_TRUE(p.browser.visible && p.live_area_bar);
    EXPECT_FALSE(p.editor.visible || p.gutter.visible || p.caret_label || p.toolbar || p.side_panel ||
                 p.property_frame);
    EXPECT_EQ(p.ruler_horiz.visible, c.ruler_mark);
    EXPECT_EQ(p.ruler_verti.visible, c.ruler_mark);
    // These numbers fit the one case with the mark on. The horizontal ruler fills the 200 twips
    // above the browser, from 1200 to 1400; the vertical one fills the 200 to its left and is 6000
    // - 200 = 5800 high.
    if (c.ruler_mark) {
        expect_rect(p.ruler_horiz.rect, {230, 1200, 11175, 200});
        expect_rect(p.ruler_verti.rect, {30, 1400, 200, 5800});
    }
}

// The tabs sit at the browser's bottom edge: 1200 + 6000 = 7200, 1200 + 3000 = 4200, and 1400 +
// 6000 = 7400 with rulers. The mark shifts the browser by 200 both ways without shrinking it.
INSTANTIATE_TEST_SUITE_P(
    cases, preview_layout,
    ::testing::Values(preview_case{"from_code_mark_off", false, false, {30, 1200, 11175, 6000}, 7200, 11175},
                      preview_case{"from_split_is_half_as_high", true, false, {30, 1200, 11175, 3000}, 4200, 11175},
                      preview_case{"mark_on_makes_room_for_the_rulers", false, true, {230, 1400, 11175, 6000}, 7400, 11175}),
    [](const auto& info) { return std::string(info.param.name); });

// The 200 twip shift must be taken back exactly once: left goes from 230 to 30, and the tabs from
// 7400 to 7200.
TEST(view_layout, turning_the_mark_off_in_the_preview_moves_the_browser_and_tabs_back) {
    view_state state;
    enter_preview_view(state, std::nullopt, true);
    apply_ruler_mark(state, false);
    const view_places p = lay_out_view(state, frame);
    expect_rect(p.browser.rect, {30, 1200, 11175, 6000});
    EXPECT_FLOAT_EQ(p.tabs.rect.top, 7200);
    EXPECT_FALSE(p.ruler_horiz.visible || p.ruler_verti.visible);
}

// The mark is set in the first view and again in the split view; in neither may it show a ruler or
// shift the browser by 200.
TEST(view_layout, the_mark_outside_the_preview_changes_nothing_until_the_next_preview) {
    view_state state;
    apply_ruler_mark(state, true);
    EXPECT_FALSE(lay_out_view(state, frame).ruler_horiz.visible);
    enter_split_view(state);
    apply_ruler_mark(state, true);
    const view_places split = lay_out_view(state, frame);
    EXPECT_FALSE(split.ruler_horiz.visible);
    expect_rect(split.browser.rect, {600, 4200, 9000, 3000});
}

TEST(view_layout, a_live_area_size_chosen_with_rulers_shown_moves_neither_rulers_nor_tabs) {
    view_state state;
    enter_preview_view(state, std::nullopt, true);
    const view_places before = lay_out_view(state, frame);
    // The size is in pixels: 612 by 315 becomes 9180 by 4725 twips. The browser now ends at 6125,
    // yet the tabs stay at 7400.
    choose_live_area(state, {612, 315});
    const view_places after = lay_out_view(state, frame);
    expect_rect(after.browser.rect, {230, 1400, 612 * 15, 315 * 15});
    expect_rect(after.ruler_horiz.rect, before.ruler_horiz.rect);
    expect_rect(after.ruler_verti.rect, before.ruler_verti.rect);
    expect_rect(after.tabs.rect, before.tabs.rect);
    // The mark turned off and on again lays the rulers along the size chosen.
    apply_ruler_mark(state, false);
    // Only turning the mark on measures the rulers afresh, to 9180 wide, and brings the tabs up to
    // 1400 + 4725 = 6125.
    apply_ruler_mark(state, true);
    const view_places again = lay_out_view(state, frame);
    expect_rect(again.ruler_horiz.rect, {230, 1200, 612 * 15, 200});
    EXPECT_FLOAT_EQ(again.tabs.rect.top, 1400 + 315 * 15);
}

// 800 by 602 pixels gives 12000 by 9030 twips. The tabs follow to 10230, below the frame's own
// bottom of 7200, so the size isn't cut to fit.
TEST(view_layout, the_default_live_area_sizes_the_browser_and_the_tabs_follow_it) {
    view_state state;
    enter_preview_view(state, pixel_size{800, 602}, false);
    const view_places p = lay_out_view(state, frame);
    expect_rect(p.browser.rect, {30, 1200, 12000, 9030});
    EXPECT_FLOAT_EQ(p.tabs.rect.top, 1200 + 9030);
    EXPECT_FLOAT_EQ(p.tabs.rect.width, 12000);
}

// Entering a view takes no frame, so measures come from the one passed to lay_out_view: a height
// of 4000 gives halves of 2000.
TEST(view_layout, a_new_frame_lays_the_same_view_out_again) {
    view_state state;
    enter_split_view(state);
    const view_frame smaller{600, 1200, 6000, 4000, 100, 495, 600, 375};
    const view_places p = lay_out_view(state, smaller);
    expect_rect(p.editor.rect, {600, 1200, 6000, 2000});
    expect_rect(p.browser.rect, {600, 3200, 6000, 2000});
    expect_rect(p.tabs.rect, {600, 5200, 6000, 375});
}

// Three steps lead back to the start; the design view maps to itself, so switching can't leave it.
TEST(view_layout, switch_views_cycles_code_preview_split_and_leaves_design_alone) {
    EXPECT_EQ(switch_views_target(code_view), preview_view);
    EXPECT_EQ(switch_views_target(preview_view), split_view);
    EXPECT_EQ(switch_views_target(split_view), code_view);
    EXPECT_EQ(switch_views_target(design_view), design_view);
}

TEST(view_layout, the_design_view_replaces_the_editor_and_leaves_the_rest_of_the_view_before_it) {
    const twips_rect design_place{20, 1200, 783 * 15, 398 * 15};
    const struct {
        const char* name;
        bool from_preview;
        bool rulers;
    } cases[] = {{"from_code", false, false}, {"from_code_with_rulers", false, true}, {"from_preview", true, false}};
    for (const auto& c : cases) {
        view_state state;
        // The preview is entered with its rulers shown, so the design view entered without them
        // has to hide them.
        if (c.from_preview) enter_preview_view(state, pixel_size{612, 315}, true);
        const view_places before = lay_out_view(state, frame);
        enter_design_view(state, c.rulers);
        // A second entry must not take the design view itself for the view before, or the
        // comparisons with the earlier places would fail.
        enter_design_view(state, c.rulers);  // run again, it still stands over the same view
        const view_places p = lay_out_view(state, frame);
        EXPECT_EQ(state.view_mode, design_view) << c.name;
        EXPECT_FALSE(p.editor.visible || p.gutter.visible) << c.name;
        EXPECT_TRUE(p.browser.visible) << c.name;
        // Rulers push the browser from 20, 1200 to 220, 1400 and leave its size alone.
        expect_rect(p.browser.rect, c.rulers ? twips_rect{220, 1400, 783 * 15, 398 * 15} : design_place);
        EXPECT_EQ(p.ruler_horiz.visible, c.rulers) << c.name;
        EXPECT_EQ(p.ruler_verti.visible, c.rulers) << c.name;
        if (c.rulers) {
            // The rulers are laid around the unshifted place, not around the browser's moved one.
            expect_rect(p.ruler_horiz.rect, place_rulers_around(design_place).horizontal);
            expect_rect(p.ruler_verti.rect, place_rulers_around(design_place).vertical);
        }
        // The tabs ignore the design browser's size: coming from the preview they stay at 1400 +
        // 4725 = 6125.
        expect_rect(p.tabs.rect, before.tabs.rect);
        EXPECT_EQ(p.tabs.visible, before.tabs.visible) << c.name;
        EXPECT_EQ(p.caret_label, before.caret_label) << c.name;
        EXPECT_EQ(p.live_area_bar, before.live_area_bar) << c.name;
        EXPECT_EQ(p.toolbar, before.toolbar) << c.name;
        EXPECT_EQ(p.side_panel, before.side_panel) << c.name;
        EXPECT_EQ(p.property_frame, before.property_frame) << c.name;
        // The ruler mark waits for the preview, as in every other view.
        apply_ruler_mark(state, !c.rulers);
        // The mark was just set to the opposite of c.rulers, so a design view that obeyed it would
        // fail here.
        EXPECT_EQ(lay_out_view(state, frame).ruler_horiz.visible, c.rulers) << c.name;
    }
}

// The frame mixes several controls: its height comes from piclines1, not from editbox, which gives
// the left, top and width.
TEST(view_layout, the_frame_comes_from_the_window_layout) {
    main_window_layout layout = design_layout();
    const view_frame f = frame_of(layout);
    EXPECT_FLOAT_EQ(f.left, layout.editbox.left);
    EXPECT_FLOAT_EQ(f.top, layout.editbox.top);
    EXPECT_FLOAT_EQ(f.width, layout.editbox.width);
    EXPECT_FLOAT_EQ(f.height, layout.piclines1.height);
    EXPECT_FLOAT_EQ(f.gutter_left, layout.piclines0.left);
    EXPECT_FLOAT_EQ(f.tabs_height, layout.ebtab.height);
}

}  // namespace
}  // namespace dravik
