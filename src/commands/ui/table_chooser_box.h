// The surface the quick-table chooser draws its grid on: a kept picture put on the screen, with
// the pointer and the keys handed to the chooser.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

#include "commands/table_chooser.h"

namespace dravik {

class table_chooser_box : public QWidget {
public:
    // Buttons as chooser_buttons; key codes as the system's key tables number them.
    struct handlers {
        std::function<void(int button, QPoint at)> mouse_down;
        std::function<void(int button, QPoint at)> mouse_move;
        std::function<void(int button, QPoint at)> mouse_up;
        std::function<void(int key_code)> key_down;
    };

    table_chooser_box(QWidget* parent, handlers events);

    // The start size, the picture cleared.
    void init_table_chooser();
    // Paints the drawing into the kept picture and puts it on the screen.
    void draw(const table_chooser_drawing& drawing);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    handlers events_;
    QPixmap image_;
};

}  // namespace dravik
