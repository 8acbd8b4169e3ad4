/*
 * Composes font lists for a menu and stores them on Apply. Select moves a font from the lower list
 * into the text box, Add turns the box's text into a line of the upper list, and Apply writes that
 * list's lines to the settings. Until then the changes live only in the controls. A selected font
 * leaves the lower list, so it cannot be picked twice for one font list; Clear and Add bring the
 * fonts back by filling that list again.
 */
#include "options/ui/frmeditfontlist.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

#include "options/menu_font_lists.h"
#include "shared/ui/font_families.h"
#include "shell/command_registry.h"
#include "shell/font_lists.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The selected line's row; -1 when no line is selected.
int selected_row(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.row(item) : -1;
}

// Takes the line out; no other line is selected in its place.
std::unique_ptr<QListWidgetItem> take_line(QListWidget& list, int row) {
    // The list gives up ownership of the line it hands out. The pointer frees it even when the
    // caller ignores the result, as cmdnotdisplay_Click does.
    std::unique_ptr<QListWidgetItem> line(list.takeItem(row));
    // Qt makes a neighbouring line current after a removal. Undoing that means a second click on
    // Remove or Select does nothing until a line is chosen.
    list.setCurrentRow(-1);
    return line;
}

}  // namespace

// The three controls are made first as children of the dialog; the layouts then move them into the
// group boxes.
frmeditfontlist::frmeditfontlist(const font_list_dialog_services& services, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      services_(services),
      lstdisplayed_(new QListWidget(this)),
      lstnotdisplayed_(new QListWidget(this)),
      txt_fontlist_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("frmeditfontlist"));
    setWindowTitle(QStringLiteral("Edit Menu Fonts"));
    lstdisplayed_->setObjectName(QStringLiteral("lstdisplayed"));
    lstdisplayed_->setAccessibleName(QStringLiteral("Fonts in the menu"));
    lstnotdisplayed_->setObjectName(QStringLiteral("lstnotdisplayed"));
    txt_fontlist_->setObjectName(QStringLiteral("txt_fontlist"));
    const auto button = [this](const char* caption, const char* name, void (frmeditfontlist::*click)()) {
        auto* made = new QPushButton(QString::fromUtf8(caption), this);
        made->setObjectName(QString::fromUtf8(name));
        // Buttons in a dialog are auto-default unless told otherwise, and one with the focus would
        // then take Enter from Apply.
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, click);
        return made;
    };

    auto* shown = new QGroupBox(QStringLiteral("Menu Font Lists"), this);
    (new QVBoxLayout(shown))->addWidget(lstdisplayed_);
    auto* remove_row = new QHBoxLayout;
    remove_row->addWidget(button("Remove", "cmdnotdisplay", &frmeditfontlist::cmdnotdisplay_Click));
    remove_row->addStretch(1);

    auto* adding = new QGroupBox(QStringLiteral("Add Font List to Menu"), this);
    auto* hint = plain_text(new QLabel(QStringLiteral("Select the fonts the user agent should search for in order of preference:"), adding));
    hint->setWordWrap(true);
    auto* choose_row = new QHBoxLayout;
    choose_row->addWidget(lstnotdisplayed_, 1);
    auto* choose_buttons = new QVBoxLayout;
    choose_buttons->addWidget(button("Select", "cmd_select", &frmeditfontlist::cmd_select_Click));
    choose_buttons->addWidget(button("Clear", "cmd_clear", &frmeditfontlist::cmd_clear_Click));
    choose_buttons->addStretch(1);
    choose_row->addLayout(choose_buttons);
    auto* list_row = new QHBoxLayout;
    list_row->addWidget(plain_text(new QLabel(QStringLiteral("Font list:"), adding)));
    list_row->addWidget(txt_fontlist_, 1);
    list_row->addWidget(button("Add", "cmd_add", &frmeditfontlist::cmd_add_Click));
    auto* adding_column = new QVBoxLayout(adding);
    adding_column->addWidget(hint);
    adding_column->addLayout(choose_row, 1);
    adding_column->addLayout(list_row);

    auto* closing_row = new QHBoxLayout;
    closing_row->addStretch(1);
    QPushButton* apply = button("&Apply", "cmdapply", &frmeditfontlist::cmdapply_Click);
    apply->setDefault(true);
    closing_row->addWidget(apply);
    closing_row->addWidget(button("&Cancel", "cmdcancel", &frmeditfontlist::reject));

    auto* column = new QVBoxLayout(this);
    column->addWidget(shown, 2);
    column->addLayout(remove_row);
    column->addWidget(adding, 3);
    column->addLayout(closing_row);
    // The dialog keeps to the size its layout asks for, so the fixed list sizes below decide how
    // large it is.
    column->setSizeConstraint(QLayout::SetFixedSize);
    // Room for the twelve lists the menu can show, and for a good part of the fonts.
    lstdisplayed_->setFixedSize(440, 150);
    lstnotdisplayed_->setFixedHeight(200);

    // The first click of a double-click has already selected the line, so the handler finds it
    // without being given the item.
    connect(lstnotdisplayed_, &QListWidget::itemDoubleClicked, this, &frmeditfontlist::cmd_select_Click);
    // The stored order becomes the row order, and cmdapply_Click writes the rows back in that
    // order.
    for (const std::string& list : read_font_lists(services_.settings)) lstdisplayed_->addItem(QString::fromStdString(list));
    fill_all_fonts_list();
    customize_form(*this, services_.look());

    // Centring needs the final size, so this waits until the lists are filled and the look, which
    // can change the fonts, is applied.
    adjustSize();
    // With a parent, the dialog goes to the parent's screen rather than the primary one.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect centred = frameGeometry();
        centred.moveCenter(screen->availableGeometry().center());
        move(centred.topLeft());
    }
}

// Clearing first avoids doubled fonts. The refill brings back those taken by Select and loses the
// selection.
void frmeditfontlist::fill_all_fonts_list() {
    lstnotdisplayed_->clear();
    lstnotdisplayed_->addItems(installed_font_families());
}

void frmeditfontlist::cmd_select_Click() {
    const int row = selected_row(*lstnotdisplayed_);
    if (row < 0) return;
    // The line is already out of the list here, but font still owns it, so its text can be read
    // below.
    const std::unique_ptr<QListWidgetItem> font = take_line(*lstnotdisplayed_, row);
    // The font joins whatever the box holds, including text typed by hand.
    txt_fontlist_->setText(
        QString::fromStdString(font_list_with(txt_fontlist_->text().toStdString(), font->text().toStdString())));
}

void frmeditfontlist::cmd_clear_Click() {
    txt_fontlist_->clear();
    fill_all_fonts_list();
}

// The limit is checked before the text, so a full list brings the warning even when the box is
// empty. One line below the limit still leaves room for one more; at the limit the text stays in
// the box and nothing is added. The text is not compared with the lines already there.
void frmeditfontlist::cmd_add_Click() {
    if (lstdisplayed_->count() >= font_list_items) {
        services_.ui.message_box(too_many_font_lists, message_buttons::ok, message_icon::warning);
        return;
    }
    if (txt_fontlist_->text().isEmpty()) return;
    lstdisplayed_->addItem(txt_fontlist_->text());
    fill_all_fonts_list();
    txt_fontlist_->clear();
}

void frmeditfontlist::cmdnotdisplay_Click() {
    if (const int row = selected_row(*lstdisplayed_); row >= 0) take_line(*lstdisplayed_, row);
}

// Writes the whole list, so lines removed above disappear from the settings too; an empty list is
// written as such. The menu is reloaded only after the write because it shows the stored lists.
void frmeditfontlist::cmdapply_Click() {
    std::vector<std::string> lists;
    for (int row = 0; row < lstdisplayed_->count(); ++row) lists.push_back(lstdisplayed_->item(row)->text().toStdString());
    write_font_lists(services_.settings, lists);
    services_.load_font_list();
    accept();
}

// The registered function keeps the services and makes a new dialog on each call. The settings
// store and the prompts inside them are references, so both must outlive the registration.
void register_font_list_dialog(dialog_interface& dialogs, font_list_dialog_services services) {
    dialogs.register_dialog("frmeditfontlist", [services = std::move(services)](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new frmeditfontlist(services, owner);
    });
}

}  // namespace dravik
