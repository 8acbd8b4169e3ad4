/*
 * Collects lines of text in a list that stays open beside the main window, under a caption set by
 * set_action. Each append adds below the lines already there and widens the window if the longest
 * line needs it. Closing the window destroys it together with its lines.
 */
#include "commands/ui/frmresultlog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/twips.h"
#include "shared/ui/dialog_controls.h"
#include "platform/ui/plain_text.h"

namespace dravik {

frmresultlog::frmresultlog(QWidget* parent, const dialog_look& look)
    : QWidget(parent, Qt::Tool), lblaction_(plain_text(new QLabel(this))), list1_(new QListWidget(this)) {
    setObjectName(QStringLiteral("frmresultlog"));
    setWindowTitle(QStringLiteral("Log"));
    // close() frees this object, so a caller that keeps a pointer to it needs one that notices the
    // deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    lblaction_->setObjectName(QStringLiteral("lblaction"));
    lblaction_->setText(QStringLiteral("Action"));
    list1_->setObjectName(QStringLiteral("List1"));
    auto* close = push_button(this, "cmdclose", QStringLiteral("Close"));
    close->setMinimumWidth(twips_to_pixels(1455));
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto* column = new QVBoxLayout(this);
    column->addWidget(lblaction_);
    column->addWidget(list1_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    bottom->addStretch(1);
    column->addLayout(bottom);
    resize(twips_to_pixels(6405), twips_to_pixels(4095));
    customize_form(*this, look);
}

void frmresultlog::set_action(const std::string& text) { lblaction_->setText(QString::fromStdString(text)); }

void frmresultlog::append(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list1_);
        item->setToolTip(plain_tool_tip(item->text()));
    }
    // Remarks are long: the window widens to show whole lines, up to three quarters of the screen.
    const QScreen* screen = this->screen();
    // Without a screen the limit is the present width, so the resize below changes nothing.
    const int limit = screen ? screen->availableGeometry().width() * 3 / 4 : width();
    // Adds up the widest line, both frame edges, room for a vertical scroll bar and whatever the
    // window has around the list. With a line of 700, a frame of 1, a bar of 15 and 18 around the
    // list, 735 pixels are wanted; on a screen 1000 wide the limit is 750, so the window gets all
    // 735.
    const int wanted = list1_->sizeHintForColumn(0) + 2 * list1_->frameWidth() +
                       list1_->verticalScrollBar()->sizeHint().width() + width() - list1_->width();
    if (wanted > width()) resize(std::min(wanted, limit), height());
}

// Centres on the owner's outer frame: for an owner at 100 and 1000 wide, a log 400 wide goes to
// 100 + 300 = 400. raise() brings forward a log that was already open behind other windows.
void frmresultlog::show_over(const QWidget& owner) {
    const QRect area = owner.frameGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    show();
    raise();
}

int frmresultlog::line_count() const { return list1_->count(); }

std::vector<std::string> frmresultlog::lines() const {
    std::vector<std::string> out;
    for (int row = 0; row < list1_->count(); ++row) out.push_back(list1_->item(row)->text().toStdString());
    return out;
}

}  // namespace dravik
