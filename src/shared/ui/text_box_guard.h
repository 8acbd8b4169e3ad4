// What every text box of the program takes: a value of any length (a line box would otherwise keep
// only its first 32,767 characters of a paste, without a word) and no control characters (a NUL
// or an escape pasted into a box would reach the page raw): those are left out, and the box says so.
#pragma once

#include <QObject>

#include <string_view>

class QWidget;

namespace dravik {

// The words a box shows beside itself when it left control characters out.
inline constexpr std::string_view control_characters_refused =
    "Control characters (such as NUL) cannot stand in a page's text; they were left out.";

// True for the characters a box refuses: C0 controls but tab, line feed and carriage return, DEL
// and the C1 controls.
constexpr bool is_refused_control(char32_t c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || (c >= 0x7F && c <= 0x9F);
}

// Guards `box` (a line box, an editable combo's line, a plain or rich text box that may be edited)
// once; anything else is left alone.
void guard_text_box(QWidget& box);
// Guards every text box inside `window`, the window itself included.
void guard_text_boxes(QWidget& window);

// Installed on the application, guards each text box as it is first shown.
class text_box_guard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace dravik
