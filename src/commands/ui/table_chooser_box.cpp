#include "commands/ui/table_chooser_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include "platform/key_codes.h"

namespace dravik {
namespace {

constexpr int cell_square = 22;
// The status panel runs from 4 in on the left to 3 in on the right, 20 high, 4 above the
// bottom edge.
QRect status_panel(int right, int bottom) { return {4, bottom - 24, right - 7, 20}; }

int buttons_of(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? chooser_buttons::left : 0) | (buttons & Qt::RightButton ? chooser_buttons::right : 0) |
           (buttons & Qt::MiddleButton ? chooser_buttons::middle : 0);
}

}  // namespace

table_chooser_box::table_chooser_box(QWidget* parent, handlers events) : QWidget(parent), events_(std::move(events)) {
    setObjectName(QStringLiteral("picDropDown"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

void table_chooser_box::init_table_chooser() {
    resize(table_chooser_start_size, table_chooser_start_size);
    image_ = QPixmap(size());
    image_.fill(palette().color(QPalette::Button));
}

void table_chooser_box::draw(const table_chooser_drawing& d) {
    const QPalette& colours = palette();
    // The picture covers the grown rectangle and 3 pixels beyond it, where a drag past the
    // screen's edge keeps counting.
    if (image_.width() != d.right + 3 || image_.height() != d.bottom + 3) image_ = QPixmap(d.right + 3, d.bottom + 3);
    image_.fill(colours.color(QPalette::Button));
    QPainter painter(&image_);
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(0, 0, d.right - 1, d.bottom - 1);
    painter.setPen(colours.color(QPalette::Light));
    painter.drawLine(1, d.bottom - 3, 1, 1);
    painter.drawLine(1, 1, d.right - 2, 1);
    for (const chooser_cell& cell : d.cells)
        painter.fillRect(cell.x + 1, cell.y + 1, cell_square, cell_square,
                         colours.color(cell.lit ? QPalette::Highlight : QPalette::Base));
    const QRect panel = status_panel(d.right, d.bottom);
    qDrawShadePanel(&painter, panel, colours, true, 1);
    painter.setPen(colours.color(QPalette::ButtonText));
    painter.drawText(panel.adjusted(4, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(d.status));
    painter.end();
    update();
}

void table_chooser_box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, image_);
}

void table_chooser_box::mousePressEvent(QMouseEvent* event) {
    events_.mouse_down(buttons_of(event->button()), event->position().toPoint());
}

void table_chooser_box::mouseMoveEvent(QMouseEvent* event) {
    events_.mouse_move(buttons_of(event->buttons()), event->position().toPoint());
}

void table_chooser_box::mouseReleaseEvent(QMouseEvent* event) {
    events_.mouse_up(buttons_of(event->button()), event->position().toPoint());
}

void table_chooser_box::keyPressEvent(QKeyEvent* event) {
    // Every key stays with the chooser: none closes it behind its back or reaches the editor.
    events_.key_down(key_code_from_qt(event->key(), event->modifiers().testFlag(Qt::KeypadModifier)));
    event->accept();
}

}  // namespace dravik
