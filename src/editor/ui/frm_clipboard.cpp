/*
 * Runs the slot chooser as a modal dialog over a private_clipboard that it holds by reference. The
 * clipboard keeps the selected tab and the tab bar follows it: a click or the Tab key ends in
 * ts_clipboard_Click, which selects the slot and refills the box. An event filter on the dialog
 * and its controls takes Tab and Enter before a control can use them. The answer travels through
 * chosen_, which choose() returns once exec() ends, while answered_ tells closeEvent whether OK,
 * Cancel or a key has already settled it.
 */
#include "editor/ui/frm_clipboard.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/twips.h"
#include "platform/ui/qt_colour.h"

namespace dravik {

namespace {

QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a QDialog are auto-default unless told otherwise. Enter is handled by the
    // event filter, so no button may claim it.
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

// Shows rich text in the box, each run of one style number with that style's look. The box shows
// line ends as line breaks.
void show_rich_text(QTextEdit& box, const rich_text& content, const editor& looks) {
    box.clear();
    QTextCursor cursor(box.document());
    std::size_t run = 0;
    while (run < content.text.size()) {
        // Text past the end of `styles` counts as plain, so a short list is no error. With the
        // text "abcd" and the styles {5, 5, 7} the runs are "ab" in 5, "c" in 7 and "d" in plain.
        const style_number style = run < content.styles.size() ? content.styles[run] : text_styles::plain;
        std::size_t end = run + 1;
        while (end < content.text.size() && end < content.styles.size() && content.styles[end] == style) ++end;
        std::string piece = content.text.substr(run, end - run);
        // A CR LF pair can fall into two runs, and each half inserted by itself would make a line
        // break; without the CR only the LF does.
        std::erase(piece, '\r');
        const text_look look = looks.look(style);
        QTextCharFormat format;
        format.setForeground(to_qcolor(look.color));
        format.setFontWeight(look.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(look.italic);
        format.setFontUnderline(look.underline);
        cursor.insertText(QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size())), format);
        run = end;
    }
    box.moveCursor(QTextCursor::Start);
}

bool is_enter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

}  // namespace

frm_clipboard::frm_clipboard(private_clipboard& clipboard, const editor& looks, const dialog_look& look,
                             QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      clipboard_(clipboard),
      looks_(looks) {
    setObjectName(QStringLiteral("frm_clipboard"));
    // The buttons' bottom edge and a margin below it, so nothing is cut off by the frame.
    setFixedSize(twips_to_pixels(6045), twips_to_pixels(2640 + 375 + 180));

    ts_clipboard_ = new QTabBar(this);
    ts_clipboard_->setObjectName(QStringLiteral("ts_clipboard"));
    ts_clipboard_->setDrawBase(false);
    ts_clipboard_->setExpanding(false);
    ts_clipboard_->setFocusPolicy(Qt::ClickFocus);
    for (int n = 1; n <= private_clipboard::slot_count; ++n) ts_clipboard_->addTab(QString::number(n));
    const QRect strip = rect_from_twips(120, 120, 5655, 2295);
    ts_clipboard_->setGeometry(strip.left(), strip.top(), strip.width(), ts_clipboard_->sizeHint().height());

    // The page area under the tabs, framed as a tab strip's page is.
    auto* page = new QFrame(this);
    page->setFrameShape(QFrame::StyledPanel);
    // QRect::bottom() is the last row inside, so the page starts on the tab bar's last pixel row
    // and the two meet without a gap.
    page->setGeometry(strip.left(), ts_clipboard_->geometry().bottom(), strip.width(),
                      strip.bottom() - ts_clipboard_->geometry().bottom());

    rtb_clipboard_ = new QTextEdit(this);
    rtb_clipboard_->setObjectName(QStringLiteral("rtb_clipboard"));
    rtb_clipboard_->setReadOnly(true);
    rtb_clipboard_->setTabChangesFocus(true);
    rtb_clipboard_->setFocusPolicy(Qt::ClickFocus);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9.75);
    rtb_clipboard_->setFont(font);
    // The box and the page are both children of the dialog, so the page's geometry serves here
    // unchanged; the 8 pixels on each side keep the frame in sight.
    const QRect inside = page->geometry().adjusted(8, 8, -8, -8);
    rtb_clipboard_->setGeometry(inside);

    auto* ok = button(QStringLiteral("OK"), "cmd_ok", this);
    ok->setGeometry(rect_from_twips(1440, 2640, 1455, 375));
    auto* cancel = button(QStringLiteral("Cancel"), "cmd_cancel", this);
    cancel->setGeometry(rect_from_twips(3120, 2640, 1455, 375));

    customize_form(*this, look);
    setWindowTitle(QString::fromStdString(clipboard_.begin_showing()));
    // Tabs count from 1, the bar's indexes from 0: tab 3 is index 2.
    ts_clipboard_->setCurrentIndex(clipboard_.selected_tab() - 1);
    // Called by hand, because the signal is connected only below and the bar sends none for a tab
    // that is already current.
    ts_clipboard_Click(clipboard_.selected_tab());

    connect(ts_clipboard_, &QTabBar::currentChanged, this, [this](int index) { ts_clipboard_Click(index + 1); });
    connect(ok, &QPushButton::clicked, this, &frm_clipboard::cmd_ok_Click);
    connect(cancel, &QPushButton::clicked, this, &frm_clipboard::cmd_cancel_Click);
    // The dialog sees every key before its controls.
    for (QWidget* control : std::initializer_list<QWidget*>{this, ts_clipboard_, rtb_clipboard_,
                                                            rtb_clipboard_->viewport(), ok, cancel})
        control->installEventFilter(this);
}

// chosen_ is set in cmd_ok_Click alone, so any other end of exec() gives an empty optional.
std::optional<int> frm_clipboard::choose() {
    exec();
    return chosen_;
}

void frm_clipboard::ts_clipboard_Click(int tab) {
    clipboard_.select_tab(tab);
    show_rich_text(*rtb_clipboard_, clipboard_.slot(tab), looks_);
}

void frm_clipboard::cmd_ok_Click() {
    if (answered_) return;
    answered_ = true;
    chosen_ = clipboard_.selected_tab();
    accept();
}

void frm_clipboard::cmd_cancel_Click() {
    answered_ = true;
    reject();
}

bool frm_clipboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.key() == Qt::Key_Tab && key.modifiers() == Qt::NoModifier) {
            clipboard_.select_next_tab();
            // Moving the bar sends currentChanged, whose handler refills the box, so no direct
            // call is needed. Returning true then keeps Tab from moving the focus.
            ts_clipboard_->setCurrentIndex(clipboard_.selected_tab() - 1);
            return true;
        }
        if (is_enter(key)) {
            cmd_ok_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_clipboard::keyPressEvent(QKeyEvent* event) {
    // QDialog's own handling of Esc would call reject() and leave answered_ false; this way Esc
    // counts as Cancel.
    if (event->key() == Qt::Key_Escape) {
        cmd_cancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frm_clipboard::closeEvent(QCloseEvent* event) {
    // The close box unloads the window; the slots stay, the selected tab does not.
    if (!answered_) clipboard_.unload();
    QDialog::closeEvent(event);
}

std::optional<int> private_clipboard_window::choose_slot(private_clipboard& clipboard) {
    // look_() is asked anew for each showing, so the dialog takes the look that holds at that
    // moment.
    frm_clipboard dialog(clipboard, looks_, look_(), owner_);
    return dialog.choose();
}

}  // namespace dravik
