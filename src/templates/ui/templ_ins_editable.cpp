/*
 * Asks for a region name in a small tool window and holds the caller until there is an answer.
 * show_and_wait runs a nested event loop that ends when the window is destroyed. The buttons go
 * through answer, which stores the text in the shared dialog_answer and closes, while the close
 * box reaches closeEvent directly; answered_ tells the two ways apart. The window deletes itself
 * on closing, so it must be created with new, and the result is read from the hand-over values.
 */
#include "templates/ui/templ_ins_editable.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "platform/twips.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/escape_cancels.h"
#include "templates/template_edit_texts.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

QRect rect_from_twips(int left, int top, int width, int height) {
    return {twips_to_pixels(left), twips_to_pixels(top), twips_to_pixels(width), twips_to_pixels(height)};
}

}  // namespace

templ_ins_editable::templ_ins_editable(QWidget* parent, const dialog_look& look, hand_over_values& hand_over,
                                       dravik::prompts& prompts)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      hand_over_(hand_over),
      prompts_(prompts),
      text1_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("templ_ins_editable"));
    setWindowTitle(QStringLiteral("Insert Editable Template Region"));
    setAttribute(Qt::WA_DeleteOnClose);
    escape_cancels(*this);
    auto* label1 = plain_text(new QLabel(QStringLiteral("Editable Region Name:"), this));
    label1->setObjectName(QStringLiteral("Label1"));
    // The label needs its final size here: its height centres it on the next line, and its right
    // edge decides where the box starts.
    label1->adjustSize();
    label1->move(twips_to_pixels(480), twips_to_pixels(360) + (twips_to_pixels(285) - label1->height()) / 2);
    text1_->setObjectName(QStringLiteral("Text1"));
    // The box starts where the label ends, however wide the label's font makes it.
    const QRect box = rect_from_twips(2280, 360, 1815, 285);
    const int box_left = std::max(box.left(), label1->geometry().right() + 8);
    // The right edge stays put while the left one gives way. At 15 twips to a pixel the box spans
    // 152 to 272; a label ending at 160 moves its left to 168 and leaves a width of 105.
    text1_->setGeometry(box_left, box.top() - 2, box.right() - box_left + 1, std::max(box.height(), text1_->sizeHint().height()));
    auto* ok = push_button(this, "cmdok", QStringLiteral("OK"));
    ok->setGeometry(rect_from_twips(4440, 240, 1215, 375));
    ok->setDefault(true);
    auto* cancel = push_button(this, "cmdcancel", QStringLiteral("Cancel"));
    cancel->setGeometry(rect_from_twips(4440, 840, 1215, 375));
    connect(ok, &QPushButton::clicked, this, &templ_ins_editable::ok_clicked);
    // The window is a plain QWidget, not a QDialog, so the default button does not get Enter from
    // the box by itself.
    connect(text1_, &QLineEdit::returnPressed, this, &templ_ins_editable::ok_clicked);
    connect(cancel, &QPushButton::clicked, this, [this] { answer(cancel_answer); });
    setFixedSize(twips_to_pixels(6180), twips_to_pixels(1365));
    customize_form(*this, look);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
}

void templ_ins_editable::show_and_wait() {
    QEventLoop wait;
    QPointer<templ_ins_editable> self(this);
    // Closing deletes the window, and that ends the wait. Afterwards the members may be gone, so
    // self has to be tested before answered_.
    connect(this, &QObject::destroyed, &wait, &QEventLoop::quit);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &wait, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    text1_->setFocus();
    wait.exec();
    // The program ending closes nothing: a prompt still open counts as cancelled.
    if (self && !answered_) answer(cancel_answer);
}

void templ_ins_editable::ok_clicked() {
    const std::string name = text1_->text().toStdString();
    if (!is_valid_region_name(name)) {
        prompts_.message_box(invalid_region_name_message, message_buttons::ok, message_icon::none);
        // The prompt stays for another try, with the keys going to its box again.
        activateWindow();
        text1_->setFocus();
        return;
    }
    answer(name);
}

void templ_ins_editable::answer(const std::string& text) {
    // Both values must be set before close(), since closeEvent writes the cancel answer over
    // anything not yet marked as answered.
    hand_over_.dialog_answer = text;
    answered_ = true;
    close();
}

void templ_ins_editable::closeEvent(QCloseEvent* event) {
    // The close box is Cancel: the answer of an earlier dialog must not count as this one's.
    if (!answered_) {
        hand_over_.dialog_answer = cancel_answer;
        answered_ = true;
    }
    event->accept();
}

}  // namespace dravik
