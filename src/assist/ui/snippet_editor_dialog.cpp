/*
 * Lets the user edit the stored snippets through a model that holds the names, the selection and
 * the text being edited. Changes flow one way at a time: take_boxes carries the boxes into the
 * model before it saves or judges a name, and show_names and show_snippet carry the model back to
 * the widgets. The list is refilled with its signals blocked, so a refill does not count as a
 * choice by the user. The name box is watched by an event filter, which refuses some keys and has
 * the name checked when focus leaves.
 */
#include "assist/ui/snippet_editor_dialog.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shared/ui/readable_colours.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// Keys the name box drops as they are typed: a snippet's name is part of a file name.
bool is_refused_name_key(const QKeyEvent& key) {
    // The typed text is compared rather than the key code, so the keyboard layout does not matter.
    const QString typed = key.text();
    return typed == QLatin1String("/") || typed == QLatin1String("\\") || typed == QLatin1String(" ");
}

}  // namespace

frm_code_snippet::frm_code_snippet(const snippet_store& store, prompts& ui, const dialog_look& look,
                                   QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      model_(store, ui),
      lst_snippets_(new QListWidget(this)),
      rtb_code_(new QPlainTextEdit(this)),
      txt_name_(new QLineEdit(this)),
      cmd_new_(new QPushButton(QStringLiteral("New"), this)),
      cmd_save_(new QPushButton(QStringLiteral("Save"), this)),
      cmd_remove_(new QPushButton(QStringLiteral("Remove"), this)),
      cmd_close_(new QPushButton(QStringLiteral("Close"), this)) {
    setObjectName(QStringLiteral("frm_code_snippet"));
    setWindowTitle(QStringLiteral("Edit Code Snippets"));
    setFixedSize(twips_to_pixels(11175), twips_to_pixels(6720));
    setModal(true);
    // Snippets are code, typed with their indentation.
    keep_tab_in(*rtb_code_);
    QPalette colours = palette();
    set_background_role(colours, QPalette::Window, QColor(0xE8, 0xEF, 0xFF));
    setPalette(colours);

    lst_snippets_->setObjectName(QStringLiteral("lst_snippets"));
    lst_snippets_->setAccessibleName(QStringLiteral("Snippets"));
    rtb_code_->setObjectName(QStringLiteral("rtb_code"));
    txt_name_->setObjectName(QStringLiteral("txt_name"));
    cmd_new_->setObjectName(QStringLiteral("cmd_new"));
    cmd_save_->setObjectName(QStringLiteral("cmd_save"));
    cmd_remove_->setObjectName(QStringLiteral("cmd_remove"));
    cmd_close_->setObjectName(QStringLiteral("cmd_close"));
    rtb_code_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    rtb_code_->setLineWrapMode(QPlainTextEdit::NoWrap);
    rtb_code_->setTabChangesFocus(false);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in the name box
    // would then click one of them.
    for (QPushButton* button : {cmd_new_, cmd_save_, cmd_remove_, cmd_close_}) button->setAutoDefault(false);

    auto* code_label = plain_text(new QLabel(QStringLiteral("Code:"), this));
    auto* name_label = plain_text(new QLabel(QStringLiteral("Name:"), this));
    code_label->setBuddy(rtb_code_);
    name_label->setBuddy(txt_name_);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {cmd_new_, cmd_save_, cmd_remove_, cmd_close_}) buttons->addWidget(button);
    buttons->addStretch();

    auto* grid = new QGridLayout(this);
    grid->addWidget(lst_snippets_, 0, 0, 4, 1);
    grid->addWidget(code_label, 0, 1);
    grid->addWidget(rtb_code_, 1, 1);
    grid->addWidget(name_label, 2, 1);
    grid->addWidget(txt_name_, 3, 1);
    grid->addLayout(buttons, 0, 2, 4, 1);
    // Spare width is shared about 2 to 5 between list and code: of 700 pixels, some 200 and 500.
    // The buttons' column has no stretch and keeps to the width it needs.
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 5);
    grid->setRowStretch(1, 1);

    // This signal also comes when the arrow keys move the current row, so the keyboard selects
    // snippets as the mouse does.
    connect(lst_snippets_, &QListWidget::currentRowChanged, this, &frm_code_snippet::lst_snippets_Click);
    connect(cmd_new_, &QPushButton::clicked, this, &frm_code_snippet::cmd_new_Click);
    connect(cmd_save_, &QPushButton::clicked, this, &frm_code_snippet::cmd_save_Click);
    connect(cmd_remove_, &QPushButton::clicked, this, &frm_code_snippet::cmd_remove_Click);
    connect(cmd_close_, &QPushButton::clicked, this, &QDialog::reject);
    txt_name_->installEventFilter(this);

    customize_form(*this, look);
    // Filling comes last, when the widgets exist. show_names blocks the list's signal, so the
    // snippet has to be shown by a call of its own.
    model_.load();
    show_names();
    show_snippet();
}

bool frm_code_snippet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_name_ && event->type() == QEvent::KeyPress &&
        is_refused_name_key(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == txt_name_ && event->type() == QEvent::FocusOut) {
        // Judged once the focus has arrived. A button clicked with the mouse does its own checking
        // (Save) or needs no valid name (New, Remove, Close), so its click is not spoilt by a
        // warning in between; leaving the window is no leaving of the box.
        const bool clicked = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        // With the dialog as context, the call is dropped if the dialog is destroyed first.
        // Tabbing onto Save has the name checked; clicking Save with the mouse does not, while
        // clicking into the code box does.
        QTimer::singleShot(0, this, [this, clicked] {
            QWidget* now = focusWidget();
            if (!isVisible() || !isActiveWindow() || now == txt_name_ ||
                (clicked && qobject_cast<QAbstractButton*>(now)))
                return;
            txt_name_Validate();
        });
    }
    return QDialog::eventFilter(watched, event);
}

void frm_code_snippet::lst_snippets_Click(int row) {
    // Qt reports -1 when no row is current; cast to an unsigned index it would be a huge number.
    if (row < 0) return;
    model_.select(static_cast<std::size_t>(row));
    show_snippet();
}

void frm_code_snippet::cmd_new_Click() {
    model_.start_new();
    show_names();
    show_snippet();
}

void frm_code_snippet::cmd_save_Click() {
    take_boxes();
    // The name is judged as typed, before save() can change the model. The answer is kept to send
    // the focus back once the list is redrawn.
    const bool refused = snippet_name_problem(model_.name()).has_value();
    model_.save();
    show_names();
    if (refused) txt_name_->setFocus(Qt::OtherFocusReason);
}

void frm_code_snippet::cmd_remove_Click() {
    model_.remove();
    // The list alone is redrawn; the boxes keep the text they hold.
    show_names();
}

void frm_code_snippet::txt_name_Validate() {
    // The model must have the box's text first, or accept_name would judge the name from before
    // the edit.
    take_boxes();
    if (!model_.accept_name()) txt_name_->setFocus(Qt::OtherFocusReason);
}

void frm_code_snippet::show_names() {
    // Clearing the list and setting the row would otherwise run lst_snippets_Click, which
    // overwrites the boxes with the model's text.
    const QSignalBlocker quiet(lst_snippets_);
    lst_snippets_->setUpdatesEnabled(false);
    lst_snippets_->clear();
    for (const std::string& name : model_.names()) {
        auto* item = new QListWidgetItem(QString::fromStdString(name), lst_snippets_);
        // The row's text replaces bytes that are not valid UTF-8, so the exact name is kept beside
        // it.
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
    }
    // This tests whether there is a selection, not its value: row 0 is a selection like any other.
    if (model_.selected()) {
        lst_snippets_->setCurrentRow(static_cast<int>(*model_.selected()));
    } else {
        lst_snippets_->setCurrentRow(-1);
        lst_snippets_->clearSelection();
    }
    lst_snippets_->setUpdatesEnabled(true);
}

void frm_code_snippet::show_snippet() {
    // Box and copy are set together, because take_boxes recognises an edit by their difference.
    shown_code_ = QString::fromStdString(snippet_text_for_box(model_.code()));
    rtb_code_->setPlainText(shown_code_);
    txt_name_->setText(QString::fromStdString(model_.name()));
}

void frm_code_snippet::take_boxes() {
    // Untouched text keeps the bytes it was read with, line ends and all, even bytes that are not
    // valid UTF-8.
    if (rtb_code_->toPlainText() != shown_code_)
        model_.set_code(snippet_text_for_file(rtb_code_->toPlainText().toStdString()));
    // The name is compared in its shown form for the same reason. A name with an invalid byte
    // appears with a replacement character; left untouched, it equals `shown`, and the model keeps
    // the original byte.
    const QString shown = QString::fromStdString(model_.name());
    if (txt_name_->text() != shown) model_.set_name(txt_name_->text().toStdString());
}

}  // namespace dravik
