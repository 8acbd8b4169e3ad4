#include "platform/virtual_keys.h"

#include <array>
#include <utility>

namespace dravik {

namespace {

// Virtual-key codes of the keys a shortcut can use, beyond the runs handled below
// (digits 48–57, letters 65–90 and F1–F24 at 112–135 follow Qt's own order).
constexpr std::array<std::pair<int, Qt::Key>, 30> named_keys{{
    {8, Qt::Key_Backspace},  {9, Qt::Key_Tab},         {12, Qt::Key_Clear},      {13, Qt::Key_Return},
    {19, Qt::Key_Pause},     {27, Qt::Key_Escape},     {32, Qt::Key_Space},      {33, Qt::Key_PageUp},
    {34, Qt::Key_PageDown},  {35, Qt::Key_End},        {36, Qt::Key_Home},       {37, Qt::Key_Left},
    {38, Qt::Key_Up},        {39, Qt::Key_Right},      {40, Qt::Key_Down},       {44, Qt::Key_Print},
    {45, Qt::Key_Insert},    {46, Qt::Key_Delete},     {47, Qt::Key_Help},       {186, Qt::Key_Semicolon},
    {187, Qt::Key_Equal},    {188, Qt::Key_Comma},     {189, Qt::Key_Minus},     {190, Qt::Key_Period},
    {191, Qt::Key_Slash},    {192, Qt::Key_QuoteLeft}, {219, Qt::Key_BracketLeft}, {220, Qt::Key_Backslash},
    {221, Qt::Key_BracketRight}, {222, Qt::Key_Apostrophe},
}};

}  // namespace

Qt::Key qt_key_from_virtual_key(int code) {
    if (code >= 48 && code <= 57) return static_cast<Qt::Key>(Qt::Key_0 + (code - 48));
    if (code >= 65 && code <= 90) return static_cast<Qt::Key>(Qt::Key_A + (code - 65));
    if (code >= 112 && code <= 135) return static_cast<Qt::Key>(Qt::Key_F1 + (code - 112));
    for (const auto& [virtual_key, key] : named_keys)
        if (virtual_key == code) return key;
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers qt_modifiers_from_mask(int mask) {
    Qt::KeyboardModifiers modifiers;
    if (mask & shortcut_shift) modifiers |= Qt::ShiftModifier;
    if (mask & shortcut_ctrl) modifiers |= Qt::ControlModifier;
    if (mask & shortcut_alt) modifiers |= Qt::AltModifier;
    return modifiers;
}

QKeyCombination qt_shortcut(int mask, int code) {
    Qt::Key key = qt_key_from_virtual_key(code);
    if (key == Qt::Key_unknown) return QKeyCombination::fromCombined(0);
    return QKeyCombination(qt_modifiers_from_mask(mask), key);
}

}  // namespace dravik
