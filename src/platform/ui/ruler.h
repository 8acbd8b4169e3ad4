// The ruler that frames the preview browser: a scale in the chosen unit along one edge and a
// mark that follows the pointer over the previewed page.
#pragma once

#include <QWidget>

namespace dravik {

// The unit of the drawn scale, numbered as the ruler's scale mode.
enum class ruler_unit { twips = 0, pixels = 1, millimetres = 2, inches = 3 };

class ruler : public QWidget {
    Q_OBJECT
public:
    explicit ruler(QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return orientation_; }
    void set_orientation(Qt::Orientation orientation);

    ruler_unit scalemode() const { return unit_; }
    void set_scalemode(ruler_unit unit);

    bool mousetrackingon() const { return tracking_; }
    void set_mousetrackingon(bool on);

    // The pointer's place in twips from the ruler's origin (the browser's top-left corner);
    // the ruler marks the coordinate along its own length.
    void set_position_mark(float x, float y);
    // The marked coordinate along the ruler, in twips; negative when nothing is marked.
    float position_mark() const { return mark_; }

    QSize sizeHint() const override;

signals:
    // The user chose another unit on the ruler itself.
    void ruler_change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Qt::Orientation orientation_ = Qt::Horizontal;
    ruler_unit unit_ = ruler_unit::millimetres;
    bool tracking_ = true;
    float mark_ = -1;
};

// The unit's name as the ruler's menu shows it.
const char* ruler_unit_name(ruler_unit unit);

}  // namespace dravik
