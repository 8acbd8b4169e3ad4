// Where a key goes, for every popup and box of the program: the one place that says it, so that a
// change to one way is made knowing the others. Qt's own way holds unless a row below says more.
//
// | what holds the keyboard                  | where a key goes                                        |
// |------------------------------------------|---------------------------------------------------------|
// | a popup open: a menu, a drop-down list,  | to that popup alone, Enter and Escape too: its window   |
// | a completion list, the file dialog's     | holds the X server's keyboard, and Qt is told so (the   |
// | completer                                | window under it never takes the key)                    |
// | a menu just closed by its letter, whose  | to the popup open now, else the window the menu stood   |
// | hold the X server has not yet seen let go| over: the X server's late word of the closed menu's     |
// |                                          | hold (and its keys) is no word of where the keyboard is |
// | a key the accessibility bridge held back | to the control that was to have it when it was pressed, |
// | (a screen reader listening)              | with no second check for shortcuts; nowhere when that   |
// |                                          | control has gone                                        |
// | a question whose answers other than its  | Enter to the safe answer, Escape to Cancel, Alt with a  |
// | safe one replace, delete or reload       | button's letter and a click to their button; Space to   |
// | something of the user's                  | the safe answer; every other key of typing (letters,    |
// |                                          | arrows, Tab) nowhere: it pops up while the user types   |
// | any other question                       | Qt's way, but a letter typed alone answers nothing      |
// | a box, tool window or progress bar gone  | to the window it stood over, taken back where a window  |
// |                                          | manager passes over it or none hands the keyboard on    |
// | the menu row, taken by Alt, left on      | back to the control it was taken from (see              |
// | Escape                                   | menu_row_keyboard_return.h)                             |
// | a dialog                                 | its own fields and buttons, never the main window's     |
// |                                          | shortcuts; Enter to its OK, Escape to its Cancel (see   |
// |                                          | shared/ui/dialog_frame_rules.h, escape_cancels.h); a    |
// |                                          | browser in it hands Tab, Enter and Escape back to it    |
// |                                          | (shared/ui/web_view_dialog_keys.h)                      |
#pragma once

class QAbstractButton;
class QApplication;
class QDialog;
class QWidget;

namespace dravik {

// Makes `application` give keys the ways of the table above that Qt does not give by itself: the
// popups' and closed menus' (on X) and the keys held back; once per application.
void keep_keyboard_ways(QApplication& application);

// Makes `window` (a shown top-level window) the active one, with the keyboard at the X server too,
// with or without a window manager.
void give_keyboard_to(QWidget& window);

// On an X display with no window manager, gives `window` the keyboard when no window has it (the
// window that had it was just unmapped); elsewhere does nothing.
void take_keyboard_left_nowhere(QWidget& window);

// A window manager's choice of the window that takes the keyboard when a box goes may pass over a
// tool window (openbox never falls back to a utility window), leaving Escape and the keys with
// the main window behind it: the window the box belonged to takes the keyboard back, if it still
// shows. `owner` may be null.
void hand_keyboard_back(QWidget* owner);

// Gives the keys of `question` (a box whose buttons answer it) the way of the table's question
// rows: with `safe`, its safe answer, that of a question that may lose something; without, that
// of any other question.
void keep_typing_out_of_answers(QDialog& question, QAbstractButton* safe);

}  // namespace dravik
