/*
 * Shows the recorder's step captions in a small tool window and lets the user replay the macro or
 * remove a step. The window keeps no copy of the steps: list_steps refills the list from the
 * recorder, and a removal is made in both places at the same position, so rows and steps must keep
 * the same order. Replay goes through the function given to the constructor.
 */
#include "templates/ui/macro_editor_window.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "platform/twips.h"

namespace dravik {

namespace {

QPushButton* button(const char* caption, const char* name, const QRect& place, QWidget* parent) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QLatin1String(name));
    // Push buttons in a dialog are auto-default, so Enter could press one of them unasked; this
    // turns that off.
    b->setAutoDefault(false);
    b->setGeometry(place);
    return b;
}

}  // namespace

frmeditmacro::frmeditmacro(macro_recorder& recorder, std::function<void()> play, const dialog_look& look,
                           QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      recorder_(recorder),
      play_(std::move(play)) {
    setObjectName(QStringLiteral("frmeditmacro"));
    setWindowTitle(QStringLiteral("Macro Editor"));
    // Closing destroys the window, so a pointer kept to it must clear itself, as the QPointer in
    // macro_commands does.
    setAttribute(Qt::WA_DeleteOnClose);
    // The inside of the designed window: the lowest buttons and a margin below them.
    setFixedSize(twips_to_pixels(3420 - 90), twips_to_pixels(2880 + 255 + 120));

    lstmacro_ = new QListWidget(this);
    lstmacro_->setObjectName(QStringLiteral("lstmacro"));
    lstmacro_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstmacro_->setGeometry(rect_from_twips(360, 120, 2895, 2205));
    cmdplay_ = button("&Play Macro", "cmdplay", rect_from_twips(360, 2520, 1455, 255), this);
    cmddelete_ = button("&Remove Action", "cmddelete", rect_from_twips(360, 2880, 1455, 255), this);
    cmdclose_ = button("&Close", "cmdclose", rect_from_twips(1920, 2880, 1095, 255), this);
    connect(cmdplay_, &QPushButton::clicked, this, [this] { play_(); });
    connect(cmddelete_, &QPushButton::clicked, this, [this] { cmddelete_Click(); });
    connect(cmdclose_, &QPushButton::clicked, this, &QWidget::close);

    customize_form(*this, look);
    if (const QScreen* on = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen())
        move(on->availableGeometry().center() - rect().center());
}

void frmeditmacro::list_steps() {
    lstmacro_->clear();
    for (const std::string& name : recorder_.macro_command_names) lstmacro_->addItem(QString::fromUtf8(name));
}

void frmeditmacro::cmddelete_Click() {
    const QList<QListWidgetItem*> selected = lstmacro_->selectedItems();
    if (selected.isEmpty()) return;
    const int row = lstmacro_->row(selected.front());
    // takeItem gives up ownership, hence the delete. The row number is read beforehand, while the
    // item is still in the list.
    delete lstmacro_->takeItem(row);
    recorder_.remove_step(static_cast<std::size_t>(row));
}

}  // namespace dravik
