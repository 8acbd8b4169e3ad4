#include "platform/key_codes.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(key_code_from_qt, answers_the_codes_the_handlers_test) {
    struct key_case {
        int qt_key;
        bool keypad;
        int code;
    };
    const key_case cases[] = {
        {Qt::Key_Backspace, false, key_codes::backspace},
        {Qt::Key_Tab, false, key_codes::tab},
        {Qt::Key_Backtab, false, key_codes::tab},  // Shift+Tab is the Tab key with Shift
        {Qt::Key_Return, false, key_codes::enter},
        {Qt::Key_Enter, true, key_codes::enter},
        {Qt::Key_Escape, false, key_codes::escape},
        {Qt::Key_Space, false, key_codes::space},
        {Qt::Key_PageUp, false, key_codes::page_up},
        {Qt::Key_PageDown, false, key_codes::page_down},
        {Qt::Key_Up, false, key_codes::up},
        {Qt::Key_Down, false, key_codes::down},
        {Qt::Key_Delete, false, key_codes::delete_key},
        {Qt::Key_C, false, 67},
        {Qt::Key_V, false, 86},
        {Qt::Key_X, false, 88},
        {Qt::Key_A, false, 65},
        {Qt::Key_Z, false, 90},
        {Qt::Key_0, false, 48},
        {Qt::Key_9, false, 57},
        {Qt::Key_Equal, false, key_codes::equals},
        {Qt::Key_Plus, false, key_codes::equals},  // the shifted "=" key
        {Qt::Key_Exclam, false, '1'},
        {Qt::Key_F1, false, 112},
        {Qt::Key_F12, false, 123},
        {Qt::Key_5, true, 101},
        {Qt::Key_Plus, true, 107},
        {Qt::Key_Period, true, 110},
        {Qt::Key_Shift, false, key_codes::shift},
        {Qt::Key_Control, false, key_codes::control},
        {Qt::Key_Eacute, false, 0},
        {Qt::Key_VolumeUp, false, 0},
    };
    for (const key_case& c : cases) {
        EXPECT_EQ(key_code_from_qt(c.qt_key, c.keypad), c.code) << "Qt key 0x" << std::hex << c.qt_key;
    }
}

TEST(shift_mask_from_qt, sets_one_bit_per_modifier) {
    EXPECT_EQ(shift_mask_from_qt(Qt::NoModifier), 0);
    EXPECT_EQ(shift_mask_from_qt(Qt::ShiftModifier), shift_mask::shift);
    EXPECT_EQ(shift_mask_from_qt(Qt::ControlModifier | Qt::KeypadModifier), shift_mask::control);
    EXPECT_EQ(shift_mask_from_qt(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
}

}  // namespace
}  // namespace dravik
