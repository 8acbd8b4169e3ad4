// The window every insert dialog stands on: a fixed tool window over its owner, the common look,
// Enter for OK alone and Escape for Cancel, a load step that runs once the caller has set the
// dialog's parameters, and an empty `last_inserted_text` whenever it closes without inserting.
#pragma once

#include <QDialog>

#include <functional>

#include "shared/ui/customize_form.h"

class QHBoxLayout;
class QPushButton;

namespace dravik {

struct hand_over_values;

// Where the window opens: the first two centre it over the owner's window while that is shown (the
// screen stands in for an owner not shown yet); a tall window starts at the top of the screen.
enum class dialog_placement { centre_of_screen, centre_of_owner, top_centre_of_screen };

class insert_dialog_frame : public QDialog {
    Q_OBJECT
public:
    insert_dialog_frame(QWidget* owner, const dialog_look& look, hand_over_values& hand_over,
                        dialog_placement placement);

    // Closing without OK (Cancel, the close box) empties `last_inserted_text`, whatever a picker
    // or the colour chooser left there while the dialog was open.
    void done(int result) override;
    // The load step runs before the window is shown: a browser control that a load step waits for
    // would otherwise put the window on the screen first, without the modality it was given.
    void setVisible(bool visible) override;

protected:
    // The dialog's own load step; it runs once, as the window is first asked to show, after the
    // look has been applied, so it sees every parameter the caller set and may hide what it must.
    virtual void load() = 0;
    // The button that Enter presses; every other push button of the window gives up Enter.
    void set_ok_button(QPushButton& ok) { ok_ = &ok; }
    // OK ("cmdok", the button Enter presses, runs `ok`) and Cancel ("cmdcancel", closes without
    // OK) at the right end of a row, for the dialog to place.
    QHBoxLayout* ok_cancel_row(std::function<void()> ok);

    hand_over_values& hand_over() const { return hand_over_; }

    // Escape presses Cancel (or closes a window that has none).
    void keyPressEvent(QKeyEvent* event) override;

private:
    void prepare();
    void place();

    dialog_look look_;
    hand_over_values& hand_over_;
    dialog_placement placement_;
    QPushButton* ok_ = nullptr;
    bool loaded_ = false;
    bool loading_ = false;
};

}  // namespace dravik
