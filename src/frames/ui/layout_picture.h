// The picture of a layout that the chooser and the details page show, drawn from its frames'
// cells, and the chooser's picture box that can be marked and clicked.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace dravik {

inline constexpr int layout_picture_size = 120;

// 120 by 120 pixels; the main frame is left white, the others are shaded.
QPixmap layout_picture(int layout);

class layout_picture_box : public QWidget {
    Q_OBJECT
public:
    layout_picture_box(int layout, QWidget* parent);

    // The marked picture has a single-line border; the others have none.
    void set_marked(bool marked);
    bool marked() const { return marked_; }

signals:
    void clicked();
    void double_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool marked_ = false;
};

}  // namespace dravik
