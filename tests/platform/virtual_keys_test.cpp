/*
 * Pins how numeric key codes and modifier masks become Qt keys, modifiers and whole shortcuts. A
 * code without a key gives Key_unknown, and a shortcut built on such a code comes out as nothing
 * at all.
 */
#include "platform/virtual_keys.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(virtual_keys, the_keys_a_shortcut_can_use_map_to_qt_keys) {
    // 58 follows the last digit and 64 precedes the first letter, so a range one too wide fails
    // here.
    const std::pair<int, Qt::Key> cases[] = {
        {48, Qt::Key_0},     {57, Qt::Key_9},      {65, Qt::Key_A},    {74, Qt::Key_J},       {90, Qt::Key_Z},
        {112, Qt::Key_F1},   {123, Qt::Key_F12},   {37, Qt::Key_Left}, {38, Qt::Key_Up},      {39, Qt::Key_Right},
        {40, Qt::Key_Down},  {32, Qt::Key_Space},  {46, Qt::Key_Delete}, {188, Qt::Key_Comma}, {13, Qt::Key_Return},
        {0, Qt::Key_unknown}, {58, Qt::Key_unknown}, {64, Qt::Key_unknown}, {-5, Qt::Key_unknown}, {999, Qt::Key_unknown},
    };
    for (auto [code, key] : cases) EXPECT_EQ(qt_key_from_virtual_key(code), key) << code;
}

TEST(virtual_keys, masks_add_shift_ctrl_and_alt) {
    EXPECT_EQ(qt_modifiers_from_mask(0), Qt::NoModifier);
    // 3 is 1 + 2, Shift and Ctrl; 6 is 2 + 4, Ctrl and Alt.
    EXPECT_EQ(qt_modifiers_from_mask(3), Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(qt_modifiers_from_mask(6), Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(qt_modifiers_from_mask(7), Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

TEST(virtual_keys, a_shortcut_needs_a_key) {
    EXPECT_EQ(qt_shortcut(2, 74), QKeyCombination(Qt::ControlModifier, Qt::Key_J));
    EXPECT_EQ(qt_shortcut(0, 116), QKeyCombination(Qt::Key_F5));
    // The Ctrl of mask 2 must vanish too: the combined value is 0, not a bare modifier.
    EXPECT_EQ(qt_shortcut(2, 0).toCombined(), 0);
    EXPECT_EQ(qt_shortcut(3, 255).toCombined(), 0);
}

}  // namespace
}  // namespace dravik
