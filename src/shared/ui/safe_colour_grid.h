// The colour chooser's grid of 216 swatches with a red frame around the current one; the arrow
// keys move the frame and choose as a click does.
#pragma once

#include <QWidget>

namespace dravik {

class safe_colour_grid : public QWidget {
    Q_OBJECT
public:
    // One swatch's side in pixels.
    static constexpr int cell_size = 17;

    explicit safe_colour_grid(QWidget* parent = nullptr);

    // The cell the red frame surrounds; -1 hides the frame.
    void set_frame_cell(int cell);
    int frame_cell() const { return frame_cell_; }
    // The cell's rectangle in the grid's coordinates.
    static QRect cell_rect(int cell);

signals:
    void cell_hovered(int cell);
    void cell_clicked(int cell);
    void cell_double_clicked(int cell);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    static int cell_at(const QPoint& point);

    int frame_cell_ = -1;
};

}  // namespace dravik
