/*
 * Paints the colour cells and turns mouse and arrow-key input into cell signals. The input
 * handlers don't move the frame themselves: they emit the cell, and the frame follows when
 * set_frame_cell is called with it. Painting and arrow steps both start from that framed cell,
 * which is negative while none is framed.
 */
#include "shared/ui/safe_colour_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/ui/qt_colour.h"
#include "shared/colour_codes.h"
#include "shared/safe_colours.h"

namespace dravik {

safe_colour_grid::safe_colour_grid(QWidget* parent) : QWidget(parent) {
    // Without tracking, moves arrive just while a button is held, and cell_hovered would not
    // follow a bare pointer.
    setMouseTracking(true);
    // The extra pixel holds the right and bottom borders of the last cells, since drawRect draws
    // them one pixel past the cell's size.
    setFixedSize(safe_colour_columns * cell_size + 1, safe_colour_rows * cell_size + 1);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Web-safe colors"));
}

QRect safe_colour_grid::cell_rect(int cell) {
    grid_place place = safe_colour_place(cell);
    return {place.column * cell_size, place.row * cell_size, cell_size, cell_size};
}

int safe_colour_grid::cell_at(const QPoint& point) {
    // Division rounds toward zero, so x = -1 would otherwise land in column 0.
    if (point.x() < 0 || point.y() < 0) return -1;
    return safe_colour_cell_at({point.x() / cell_size, point.y() / cell_size});
}

void safe_colour_grid::set_frame_cell(int cell) {
    if (cell == frame_cell_) return;
    frame_cell_ = cell;
    // A screen reader reads the framed colour as the grid's value.
    setAccessibleDescription(cell >= 0 ? QString::fromStdString(color_to_html_code(safe_colour(cell))) : QString());
    update();
}

void safe_colour_grid::keyPressEvent(QKeyEvent* event) {
    int across = 0, down = 0;
    switch (event->key()) {
        case Qt::Key_Left: across = -1; break;
        case Qt::Key_Right: across = 1; break;
        case Qt::Key_Up: down = -1; break;
        case Qt::Key_Down: down = 1; break;
        // The base class ignores the key, so it can travel on to the parent, such as a dialog
        // waiting for Escape.
        default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
    // With no cell framed there is nothing to step from, so whichever arrow is pressed picks cell
    // 0.
    if (frame_cell_ < 0) {
        emit cell_clicked(0);
        return;
    }
    const grid_place at = safe_colour_place(frame_cell_);
    const int next = safe_colour_cell_at({at.column + across, at.row + down});
    // A negative cell emits nothing, and the frame stays where it was.
    if (next >= 0) emit cell_clicked(next);
}

void safe_colour_grid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int cell = 0; cell < safe_colour_count; ++cell) {
        // Each swatch has its own single border; neighbours share the line between them.
        QRect r = cell_rect(cell);
        painter.fillRect(r, to_qcolor(safe_colour(cell)));
        painter.drawRect(r);
    }
    // Drawn after all the cells, or the fills of the right and lower neighbours would cover part
    // of the frame.
    if (frame_cell_ >= 0) {
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(cell_rect(frame_cell_).adjusted(1, 1, 0, 0));
    }
}

void safe_colour_grid::mouseMoveEvent(QMouseEvent* event) {
    int cell = cell_at(event->position().toPoint());
    if (cell >= 0) emit cell_hovered(cell);
}

void safe_colour_grid::mousePressEvent(QMouseEvent* event) {
    int cell = cell_at(event->position().toPoint());
    if (event->button() == Qt::LeftButton && cell >= 0) emit cell_clicked(cell);
}

void safe_colour_grid::mouseDoubleClickEvent(QMouseEvent* event) {
    int cell = cell_at(event->position().toPoint());
    if (event->button() != Qt::LeftButton || cell < 0) return;
    // A double click that arrives without its first press still chooses the cell it is on.
    emit cell_clicked(cell);
    emit cell_double_clicked(cell);
}

}  // namespace dravik
