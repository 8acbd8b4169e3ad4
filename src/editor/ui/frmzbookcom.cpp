/*
 * Shows one text box with one of two button pairs, chosen by FORM_MODE when the dialog is made. In
 * comment mode the text leaves through hand_over_.last_inserted_text; in bookmark mode it comes
 * from state_ and goes back there. Each button handler stores its result first and then calls
 * close(), so that closeEvent can set FORM_MODE back to 0. comment_prompt waits for the dialog,
 * while show_bookmark_comment returns at once.
 */
#include "editor/ui/frmzbookcom.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/qt_text.h"
#include "platform/twips.h"

namespace dravik {

namespace {

QPushButton* button(const QString& caption, const char* name, float left, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    b->setGeometry(twips_to_pixels(left), twips_to_pixels(3360), twips_to_pixels(1575), twips_to_pixels(375));
    return b;
}

}  // namespace

frmzbookcom::frmzbookcom(bookmark_comment_state& state, hand_over_values& hand_over, const dialog_look& look,
                         QWidget* owner)
    : dialog_without_cancel(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      hand_over_(hand_over) {
    setObjectName(QStringLiteral("frmzbookcom"));
    setWindowTitle(QStringLiteral("Bookmark Comment"));
    // The box fills the width; below the buttons a margin as wide as the one above them.
    setFixedSize(twips_to_pixels(5655), twips_to_pixels(3360 + 375 + 225));

    txtbookcom_ = new QPlainTextEdit(this);
    txtbookcom_->setObjectName(QStringLiteral("txtbookcom"));
    txtbookcom_->setAccessibleName(QStringLiteral("Comment"));
    txtbookcom_->setGeometry(0, 0, twips_to_pixels(5655), twips_to_pixels(3135));
    txtbookcom_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtbookcom_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the buttons instead of being typed into the comment.
    txtbookcom_->setTabChangesFocus(true);
    QPalette palette = txtbookcom_->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xC0));
    txtbookcom_->setPalette(palette);

    auto* ok = button(QStringLiteral("OK"), "cmd_ok", 1200, this);
    auto* cancel = button(QStringLiteral("Cancel"), "cmd_cancel", 3000, this);
    // This pair lies exactly over OK and Cancel, at 1200 and 3000 twips; the mode decides below
    // which pair is visible, so the two must never be shown together.
    auto* cmdclose = button(QStringLiteral("&Close"), "cmdclose", 1200, this);
    auto* save = button(QStringLiteral("&Save Comment"), "cmdsave", 3000, this);

    customize_form(*this, look);
    // Read once: a later change of FORM_MODE does not alter a dialog that is already built.
    const bool comment_mode = state_.FORM_MODE == 1;
    ok->setVisible(comment_mode);
    cancel->setVisible(comment_mode);
    cmdclose->setVisible(!comment_mode);
    save->setVisible(!comment_mode);
    if (comment_mode) {
        setWindowTitle(QStringLiteral("Insert Comment"));
    } else {
        setWindowTitle(QStringLiteral("Insert Bookmark Comment"));
        txtbookcom_->setPlainText(qt_text(state_.edited_text()));
    }

    connect(ok, &QPushButton::clicked, this, [this] {
        hand_over_.last_inserted_text = txtbookcom_->toPlainText().toStdString();
        close();
    });
    // Clearing the text is what tells Cancel from the close box, which leaves the earlier value in
    // place.
    connect(cancel, &QPushButton::clicked, this, [this] {
        hand_over_.last_inserted_text.clear();
        close();
    });
    connect(cmdclose, &QPushButton::clicked, this, &QWidget::close);
    connect(save, &QPushButton::clicked, this, [this] {
        state_.save_comment(txtbookcom_->toPlainText().toStdString());
        close();
    });
    txtbookcom_->setFocus();
}

void frmzbookcom::closeEvent(QCloseEvent* event) {
    state_.FORM_MODE = 0;
    QDialog::closeEvent(event);
}

void comment_prompt(bookmark_comment_state& state, hand_over_values& hand_over, const dialog_look& look,
                    QWidget* owner) {
    // Has to be set before the dialog is made, since the constructor picks the buttons by it.
    state.FORM_MODE = 1;
    frmzbookcom dialog(state, hand_over, look, owner);
    dialog.exec();
    state.FORM_MODE = 0;
}

void show_bookmark_comment(std::int16_t key, bookmark_comment_state& state, hand_over_values& hand_over,
                           const dialog_look& look, QWidget* owner) {
    // Comes before the dialog is made, because the constructor fills the box from edited_text().
    state.open_bookmark_comment(key);
    // The window outlives this call and deletes itself on closing. It keeps references to `state`
    // and `hand_over`, so both must last until then.
    auto* dialog = new frmzbookcom(state, hand_over, look, owner);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

}  // namespace dravik
