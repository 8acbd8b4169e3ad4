/*
 * Draws a layout's frames as rectangles in a pixmap, and shows that pixmap in a widget that can
 * carry a mark. The box draws its pixmap once, in its constructor; marking only adds borders over
 * it at the next paint. Presses of the left button go out as signals, and it is left to the owner
 * to call set_marked.
 */
#include "frames/ui/layout_picture.h"

#include <QMouseEvent>
#include <QPainter>

#include "frames/layout_picture_cells.h"
#include "frames/wizard_layouts.h"

namespace dravik {

namespace {

// The frames stand a little inside the picture, so that a marking border does not hide their edge.
constexpr int picture_margin = 6;

}  // namespace

QPixmap layout_picture(int layout) {
    QPixmap picture(layout_picture_size, layout_picture_size);
    picture.fill(Qt::white);
    const wizard_layout* found = find_wizard_layout(layout);
    // An unknown number gives a plain white picture.
    if (!found) return picture;
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(64, 64, 64), 1));
    // A 1 pixel outline reaches one pixel past the rectangle's size, hence the last - 1. inner is
    // 120 - 12 - 1 = 107, and a frame ending there has its line at 6 + 107 = 113, with six pixels
    // left beyond it.
    const int inner = layout_picture_size - 2 * picture_margin - 1;
    for (const picture_cell& cell : layout_picture_cells(*found, inner)) {
        const QRect frame(picture_margin + cell.x, picture_margin + cell.y, cell.width, cell.height);
        painter.setBrush(cell.frame == found->main_frame ? QColor(Qt::white) : QColor(176, 196, 222));
        painter.drawRect(frame);
    }
    return picture;
}

layout_picture_box::layout_picture_box(int layout, QWidget* parent) : QWidget(parent), picture_(layout_picture(layout)) {
    setObjectName(QStringLiteral("frpic_%1").arg(layout));
}

void layout_picture_box::set_marked(bool marked) {
    if (marked_ == marked) return;
    marked_ = marked;
    update();
}

void layout_picture_box::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    if (!marked_) return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on the rectangle, so the inset of 1 keeps the whole border
    // inside the box.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
    // The chooser's keyboard focus shows on its marked picture.
    if (parentWidget() && parentWidget()->hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void layout_picture_box::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit clicked();
}

void layout_picture_box::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit double_clicked();
}

}  // namespace dravik
