#include "platform/ui/ruler.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "platform/twips.h"

namespace dravik {

namespace {

// How a unit's scale is drawn: a small tick every `minor` units, a longer one every `medium`
// small ticks and a numbered one every `label` small ticks.
struct scale_steps {
    float twips_per_unit;
    float minor;
    int medium;
    int label;
};

scale_steps steps_for(ruler_unit unit) {
    switch (unit) {
    case ruler_unit::twips: return {1, 150, 5, 10};
    case ruler_unit::pixels: return {twips_per_pixel, 10, 5, 10};
    case ruler_unit::inches: return {1440, 0.125f, 4, 8};
    case ruler_unit::millimetres: break;
    }
    return {1440 / 25.4f, 1, 5, 10};
}

}  // namespace

const char* ruler_unit_name(ruler_unit unit) {
    switch (unit) {
    case ruler_unit::twips: return "Twips";
    case ruler_unit::pixels: return "Pixels";
    case ruler_unit::inches: return "Inches";
    case ruler_unit::millimetres: break;
    }
    return "Millimeters";
}

ruler::ruler(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ruler::set_orientation(Qt::Orientation orientation) {
    orientation_ = orientation;
    updateGeometry();
    update();
}

void ruler::set_scalemode(ruler_unit unit) {
    unit_ = unit;
    update();
}

void ruler::set_mousetrackingon(bool on) {
    tracking_ = on;
    if (!on) mark_ = -1;
    update();
}

void ruler::set_position_mark(float x, float y) {
    if (!tracking_) return;
    mark_ = orientation_ == Qt::Horizontal ? x : y;
    update();
}

QSize ruler::sizeHint() const {
    const int thickness = twips_to_pixels(200);
    return orientation_ == Qt::Horizontal ? QSize(200, thickness) : QSize(thickness, 200);
}

void ruler::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool horizontal = orientation_ == Qt::Horizontal;
    const int length = horizontal ? width() : height();
    const int thickness = horizontal ? height() : width();
    p.fillRect(rect(), QColor(250, 250, 242));
    p.setPen(QColor(120, 120, 120));
    if (horizontal) p.drawLine(0, thickness - 1, length, thickness - 1);
    else p.drawLine(thickness - 1, 0, thickness - 1, length);

    QFont small = font();
    small.setPixelSize(std::max(7, thickness / 2 - 1));
    p.setFont(small);
    p.setPen(QColor(60, 60, 60));
    const scale_steps s = steps_for(unit_);
    const float pixels_per_minor = s.minor * s.twips_per_unit / twips_per_pixel;
    for (int i = 0;; ++i) {
        const int at = static_cast<int>(i * pixels_per_minor + 0.5f);
        if (at > length) break;
        const bool numbered = i % s.label == 0;
        const int tick = numbered ? thickness * 7 / 10 : (i % s.medium == 0 ? thickness * 9 / 20 : thickness / 4);
        if (horizontal) p.drawLine(at, thickness - 1 - tick, at, thickness - 1);
        else p.drawLine(thickness - 1 - tick, at, thickness - 1, at);
        if (numbered && i > 0) {
            const QString text = QString::number(static_cast<double>(i * s.minor), 'g', 6);
            if (horizontal) {
                p.drawText(at + 2, small.pixelSize(), text);
            } else {
                // A ruler is too narrow for "100" across it: the label runs down along it.
                p.save();
                p.translate(1, at + 2);
                p.rotate(90);
                p.drawText(0, 0, text);
                p.restore();
            }
        }
    }
    if (mark_ >= 0) {
        const int at = twips_to_pixels(mark_);
        p.setPen(QColor(200, 0, 0));
        if (horizontal) p.drawLine(at, 0, at, thickness);
        else p.drawLine(0, at, thickness, at);
    }
}

void ruler::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (ruler_unit unit : {ruler_unit::millimetres, ruler_unit::inches, ruler_unit::pixels, ruler_unit::twips}) {
        QAction* action = menu.addAction(QString::fromUtf8(ruler_unit_name(unit)));
        action->setCheckable(true);
        action->setChecked(unit == unit_);
        connect(action, &QAction::triggered, this, [this, unit] {
            set_scalemode(unit);
            emit ruler_change();
        });
    }
    menu.exec(event->globalPos());
}

}  // namespace dravik
