// Keys as the editing code sees them: the key codes and shift mask of the system's key tables
// (Windows virtual-key numbering), made from Qt's key events, and the key and character events
// the code editor hands to its handlers.
#pragma once

#include <string>

#include <Qt>

namespace dravik {

// The key codes the system's handlers test, by name. Letters are their upper-case ASCII code
// ("A" 65 ... "Z" 90) and digits theirs ("0" 48 ... "9" 57).
struct key_codes {
    static constexpr int backspace = 8;
    static constexpr int tab = 9;
    static constexpr int enter = 13;
    static constexpr int shift = 16;
    static constexpr int control = 17;
    static constexpr int alt = 18;
    static constexpr int escape = 27;
    static constexpr int space = 32;
    static constexpr int page_up = 33;
    static constexpr int page_down = 34;
    static constexpr int end = 35;
    static constexpr int home = 36;
    static constexpr int left = 37;
    static constexpr int up = 38;
    static constexpr int right = 39;
    static constexpr int down = 40;
    static constexpr int insert = 45;
    static constexpr int delete_key = 46;
    static constexpr int f1 = 112;
    static constexpr int equals = 187;  // the "=" key, whatever the keyboard layout
};

// Shift mask bits: Ctrl alone means (mask & 7) == control.
struct shift_mask {
    static constexpr int shift = 1;
    static constexpr int control = 2;
    static constexpr int alt = 4;
};

// The key code of a Qt key; a key on the numeric keypad (`keypad`) gets the keypad's own codes.
// Keys the tables have no code for (letters of other alphabets, media keys) answer 0; such a key
// still types its text.
int key_code_from_qt(int qt_key, bool keypad);
int shift_mask_from_qt(Qt::KeyboardModifiers modifiers);

// One key as key-down and key-up handlers see it. A key-down handler swallows the key with
// swallow(): the editor then does nothing of its own for it (no character typed, no caret move).
struct editor_key {
    int key_code = 0;
    int shift = 0;
    bool swallowed = false;
    void swallow() {
        key_code = 0;
        swallowed = true;
    }
};

// One typed character (or the text an input method commits) as key-press handlers see it, in
// UTF-8: "\r" for Enter, "\t" for Tab, "\b" for Backspace. A handler swallows it with swallow():
// the editor then does not type it.
struct editor_char {
    std::string text;
    bool swallowed = false;
    void swallow() {
        text.clear();
        swallowed = true;
    }
};

}  // namespace dravik
