// The private clipboard's dialog: nine tabs, one per slot, a read-only box that shows the selected
// slot with its look, OK and Cancel. Tab walks the tabs and Enter is OK, whichever control has the
// focus.
#pragma once

#include <functional>
#include <optional>

#include <QDialog>

#include "editor/private_clipboard.h"
#include "platform/editor.h"
#include "shared/ui/customize_form.h"

class QTabBar;
class QTextEdit;

namespace dravik {

class frm_clipboard : public QDialog {
    Q_OBJECT
public:
    // `looks` gives the colours and styles of the slots' style numbers.
    frm_clipboard(private_clipboard& clipboard, const editor& looks, const dialog_look& look, QWidget* owner);

    // Shows the dialog modally: the selected tab after OK or Enter, nothing after Cancel, Esc or
    // the close box.
    std::optional<int> choose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ts_clipboard_Click(int tab);
    void cmd_ok_Click();
    void cmd_cancel_Click();

    private_clipboard& clipboard_;
    const editor& looks_;
    QTabBar* ts_clipboard_;
    QTextEdit* rtb_clipboard_;
    std::optional<int> chosen_;
    bool answered_ = false;
};

// The dialog as the clipboard commands use it: a new window for each showing, owned by the
// main window.
class private_clipboard_window : public private_clipboard_dialog {
public:
    private_clipboard_window(QWidget* owner, const editor& looks, std::function<dialog_look()> look)
        : owner_(owner), looks_(looks), look_(std::move(look)) {}
    std::optional<int> choose_slot(private_clipboard& clipboard) override;

private:
    QWidget* owner_;
    const editor& looks_;
    std::function<dialog_look()> look_;
};

}  // namespace dravik
