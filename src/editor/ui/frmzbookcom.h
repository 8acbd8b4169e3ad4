// The small text dialog that asks for the text of an HTML comment (its comment mode, the
// comment prompt) or edits the comment filed under a bookmark key (its bookmark mode). Enter in
// its box starts a new line and Esc does nothing: no button is the default or the cancel one.
#pragma once

#include <cstdint>

#include "shared/ui/dialog_without_cancel.h"

#include "editor/bookmark_comments.h"
#include "shared/hand_over_values.h"
#include "shared/ui/customize_form.h"

class QPlainTextEdit;

namespace dravik {

class frmzbookcom : public dialog_without_cancel {
    Q_OBJECT
public:
    // The mode is the one `state.FORM_MODE` holds when the dialog is made.
    frmzbookcom(bookmark_comment_state& state, hand_over_values& hand_over, const dialog_look& look, QWidget* owner);

    QPlainTextEdit& text_box() { return *txtbookcom_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bookmark_comment_state& state_;
    hand_over_values& hand_over_;
    QPlainTextEdit* txtbookcom_;
};

// Asks for a comment's text: afterwards `last_inserted_text` holds the typed text after OK, ""
// after Cancel, and what it held before when the dialog was closed by its close box.
void comment_prompt(bookmark_comment_state& state, hand_over_values& hand_over, const dialog_look& look,
                    QWidget* owner);

// Opens the comment filed under `key` for editing, or a new one, without waiting for the dialog.
void show_bookmark_comment(std::int16_t key, bookmark_comment_state& state, hand_over_values& hand_over,
                           const dialog_look& look, QWidget* owner);

}  // namespace dravik
