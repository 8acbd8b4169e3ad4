// The rules every dialog of the program keeps, however it was built: Enter presses its OK and no
// other push button takes Enter for itself, a multi-line box passes Tab on, it opens centred over
// the window that owns it, takes the keyboard in its first field once the window system has it on
// the screen, and while it holds the keyboard the main window's shortcuts stay inert.
#pragma once

class QApplication;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace dravik {

// Keeps the rules for every dialog shown from now on; a second call changes nothing.
void keep_dialog_frame_rules(QApplication& application);

// Makes `ok` (when null: the window's own button named "cmdok" or captioned "OK") the button
// Enter presses; every other push button of the window gives up Enter. A window without such a
// button keeps the default button it chose, if any.
void enter_presses_ok(QWidget& window, QPushButton* ok = nullptr);

// A window where Enter presses no button at all (a small editor whose fields are typed in turn).
void enter_presses_no_button(QWidget& window);

// A query box that may hold line ends but is typed as one line: Enter presses the window's
// default button instead of starting a new line.
void enter_presses_default(QPlainTextEdit& box);

// A field whose Enter takes what was typed (a source to open, a folder to list) keeps the key for
// that and leaves OK alone.
void keep_enter_in(QLineEdit& field);
bool keeps_enter(const QLineEdit& field);

// A multi-line box where Tab is typed (code) keeps the key; Ctrl+Tab still leaves it.
void keep_tab_in(QWidget& box);
bool keeps_tab(const QWidget& box);

// Once the window system has `window` on the screen, asks that it get the keyboard, and puts the
// keyboard in its first field; for a window shown next. Every dialog and tool window gets this.
void take_keyboard_when_shown(QWidget& window);

// Centres `window` over its owner's window, unless it was placed so already.
void place_over_owner_once(QWidget& window);

// Unless the keyboard is in one of the window's fields already, puts it in the first field Tab
// reaches (not a tab bar, not a button); the field's text is selected so that typing replaces it.
void focus_first_field(QWidget& window);

// Moves `window` so that it stands centred over its owner's window, kept on the owner's screen.
void centre_over_owner(QWidget& window);

}  // namespace dravik
