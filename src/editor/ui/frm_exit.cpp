/*
 * Lists documents with tick boxes and turns the user's answer into one flag, exit_confirmed_. The
 * list widget is the only store of the ticks: choices() reads them back when OK hands them to the
 * save_ticked_ callback. The flag starts false and turns true only when that callback succeeds or
 * the user exits without saving, so every other way out keeps the program running.
 * confirm_exit_dialog ties the callback to save_ticked_documents and reports the flag.
 */
#include "editor/ui/frm_exit.h"
#include "platform/ui/plain_text.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dravik {

namespace {

QPushButton* button(QWidget* parent, const char* name, const char* caption) {
    auto* made = new QPushButton(QString::fromUtf8(caption), parent);
    made->setObjectName(QString::fromUtf8(name));
    // Keeps a focused button from becoming the default one, so that Enter stays with OK, which the
    // constructor makes the default.
    made->setAutoDefault(false);
    return made;
}

}  // namespace

frm_exit::frm_exit(QWidget* parent, const std::vector<exit_choice>& choices, saver save_ticked, const dialog_look& look)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lst_files_to_save_(new QListWidget(this)),
      save_ticked_(std::move(save_ticked)) {
    setObjectName(QStringLiteral("frm_exit"));
    setWindowTitle(QStringLiteral("Save changes to ?"));
    lst_files_to_save_->setObjectName(QStringLiteral("lst_files_to_save"));
    lst_files_to_save_->setMinimumSize(361, 199);  // 5415 x 2985 twips
    // A long path keeps its start and its file name in sight; the whole of it is in the tip.
    lst_files_to_save_->setTextElideMode(Qt::ElideMiddle);
    lst_files_to_save_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const exit_choice& choice : choices) {
        // An item made with the list as its parent adds itself to the end of the list, so the rows
        // keep the order of `choices`.
        auto* item = new QListWidgetItem(QString::fromUtf8(choice.filename), lst_files_to_save_);
        item->setToolTip(plain_tool_tip(item->text()));
        // The editable flag is left out on purpose of the data: choices() takes the row's text
        // back as the filename, so it must stay as it was set.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(choice.ticked ? Qt::Checked : Qt::Unchecked);
    }

    QPushButton* uncheck_all = button(this, "cmd_uncheckall", "Uncheck All");
    QPushButton* check_all = button(this, "cmd_checkall", "Check All");
    QPushButton* exit_no_save = button(this, "cmd_exitnosave", "Exit Without Saving");
    QPushButton* ok = button(this, "cmd_ok", "OK");
    ok->setDefault(true);
    // The way back to the editor, closing nothing.
    QPushButton* cancel = button(this, "cmd_cancel", "Cancel");
    // One width for all five: 1575 twips, or the widest caption where the font needs more.
    int width = 105;
    // Measured first and applied in a second pass, as all five need the final width. If the widest
    // caption asks for 130 pixels, every button gets 130; if none asks for more than 105, all get
    // 105.
    for (const QPushButton* each : {uncheck_all, check_all, exit_no_save, ok, cancel}) width = std::max(width, each->sizeHint().width());
    for (QPushButton* each : {uncheck_all, check_all, exit_no_save, ok, cancel}) each->setFixedWidth(width);
    connect(uncheck_all, &QPushButton::clicked, this, [this] { tick_all(false); });
    connect(check_all, &QPushButton::clicked, this, [this] { tick_all(true); });
    connect(exit_no_save, &QPushButton::clicked, this, [this] { exit_without_saving(); });
    connect(ok, &QPushButton::clicked, this, [this] { save_and_exit(); });
    // reject() leaves exit_confirmed_ false, and so do Esc and the close box, which end in
    // reject() as well.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(40);
    buttons->setVerticalSpacing(7);
    buttons->addWidget(uncheck_all, 0, 0);
    buttons->addWidget(check_all, 0, 1);
    buttons->addWidget(exit_no_save, 1, 0);
    buttons->addWidget(ok, 1, 1);
    buttons->addWidget(cancel, 1, 2);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(16);
    column->addWidget(lst_files_to_save_, 1);
    column->addLayout(buttons);
    buttons->setAlignment(Qt::AlignHCenter);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    column->setSizeConstraint(QLayout::SetFixedSize);

    customize_form(*this, look);
}

// Gives one entry for each row, in the order of the rows, with unticked documents included; the
// receiver has to look at the tick.
std::vector<exit_choice> frm_exit::choices() const {
    std::vector<exit_choice> listed;
    for (int i = 0; i < lst_files_to_save_->count(); ++i) {
        const QListWidgetItem* item = lst_files_to_save_->item(i);
        listed.push_back({item->text().toStdString(), item->checkState() == Qt::Checked});
    }
    return listed;
}

void frm_exit::tick_all(bool ticked) {
    for (int i = 0; i < lst_files_to_save_->count(); ++i)
        lst_files_to_save_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

// The callback runs while the dialog is still open, and its result decides both the flag and the
// dialog's result code. The dialog closes in either case: after a false the user is back in the
// editor and has to ask for the exit again.
void frm_exit::save_and_exit() {
    exit_confirmed_ = save_ticked_(choices());
    done(exit_confirmed_ ? Accepted : Rejected);
}

// Sets the flag without calling save_ticked_, so the ticks have no effect here.
void frm_exit::exit_without_saving() {
    exit_confirmed_ = true;
    accept();
}

bool confirm_exit_dialog(QWidget* parent, open_documents& documents, document_files& files, prompts& asker,
                  const dialog_look& look) {
    // The callback captures the arguments by reference. That holds because exec() returns before
    // this function does, and the dialog is destroyed with it.
    frm_exit dialog(
        parent, exit_choices(documents),
        [&](const std::vector<exit_choice>& choices) { return save_ticked_documents(documents, files, choices, asker); },
        look);
    dialog.exec();
    return dialog.exit_confirmed();
}

}  // namespace dravik
