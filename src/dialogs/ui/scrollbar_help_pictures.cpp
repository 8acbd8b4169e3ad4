/*
 * Paints each help picture afresh: a white ground, one scroll bar that is the same for every key,
 * then the red arrows that the key asks for. The bar and the arrow ends are worked out from the
 * same constants, so moving a part of the bar moves its arrow heads along. The arrow tails are
 * fixed numbers near the left and right edges of the picture.
 */
#include "dialogs/ui/scrollbar_help_pictures.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <utility>
#include <vector>

namespace dravik {

namespace {

// The drawn scroll bar: its column, its two buttons and the thumb.
constexpr int bar_left = 54;
constexpr int bar_width = 24;
constexpr int bar_top = 8;
// The last painted row, not one past it, so the bar is 187 - 8 + 1 = 180 pixels high.
constexpr int bar_bottom = 187;
constexpr int button_height = 24;
// The thumb covers rows 72 to 119, which leaves track at rows 32 to 71 above it and 120 to 163
// below it.
constexpr int thumb_top = 72;
constexpr int thumb_height = 48;
constexpr int bar_centre = bar_left + bar_width / 2;

// A raised box: face, the light edges top and left, the shadows bottom and right.
void raised_box(QPainter& painter, const QRect& box) {
    painter.fillRect(box, QColor(0xC0, 0xC0, 0xC0));
    const auto edge = [&](QColor colour, QPoint a, QPoint b) {
        painter.setPen(colour);
        painter.drawLine(a, b);
    };
    // The order of the edges settles the shared corners: the dark lines come last, so the top
    // right and bottom left corners end up dark.
    edge(QColor(0xE0, 0xE0, 0xE0), box.topLeft(), box.topRight());
    edge(QColor(0xE0, 0xE0, 0xE0), box.topLeft(), box.bottomLeft());
    edge(Qt::white, box.topLeft() + QPoint(1, 1), box.topRight() + QPoint(-1, 1));
    edge(Qt::white, box.topLeft() + QPoint(1, 1), box.bottomLeft() + QPoint(1, -1));
    edge(QColor(0x80, 0x80, 0x80), box.bottomLeft() + QPoint(1, -1), box.bottomRight() + QPoint(-1, -1));
    edge(QColor(0x80, 0x80, 0x80), box.topRight() + QPoint(-1, 1), box.bottomRight() + QPoint(-1, -1));
    edge(QColor(0x40, 0x40, 0x40), box.bottomLeft(), box.bottomRight());
    edge(QColor(0x40, 0x40, 0x40), box.topRight(), box.bottomRight());
}

// A triangle 10 wide and 6 high about centre_y. Since y grows downwards, the tip of an upward
// glyph has the smaller y.
void glyph(QPainter& painter, int centre_y, bool up) {
    const double tip = up ? centre_y - 3 : centre_y + 3;
    const double base = up ? centre_y + 3 : centre_y - 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygonF({QPointF(bar_centre - 5, base), QPointF(bar_centre + 5, base), QPointF(bar_centre, tip)}));
}

void scroll_bar(QPainter& painter) {
    painter.fillRect(QRect(bar_left, bar_top, bar_width, bar_bottom - bar_top + 1), QColor(0xEE, 0xEE, 0xEE));
    // The dotted pattern goes over the plain fill, so the lighter grey shows between its dots.
    painter.fillRect(QRect(bar_left, bar_top, bar_width, bar_bottom - bar_top + 1), QBrush(QColor(0xC8, 0xC8, 0xC8), Qt::Dense6Pattern));
    raised_box(painter, QRect(bar_left, bar_top, bar_width, button_height));
    // The lower button starts at 187 - 24 + 1 = 164 so that its last row is the bar's last row.
    raised_box(painter, QRect(bar_left, bar_bottom - button_height + 1, bar_width, button_height));
    raised_box(painter, QRect(bar_left, thumb_top, bar_width, thumb_height));
    glyph(painter, bar_top + button_height / 2, true);
    glyph(painter, bar_bottom - button_height / 2, false);
}

// A red arrow from `from` whose head touches `to`.
void pointer(QPainter& painter, QPointF from, QPointF to) {
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(Qt::red);
    painter.drawLine(from, to);
    // The head is built from the tip backwards: two points 8 pixels away, 0.45 radians to each
    // side of the shaft. Negating dy turns screen coordinates into the usual upward angle, and the
    // minus before each sine turns them back. For a level arrow pointing right, the points lie
    // about 7.2 pixels left of the tip and 3.5 above and below it.
    const QLineF back(to, from);
    const double angle = std::atan2(-back.dy(), back.dx());
    const double spread = 0.45;
    const double length = 8;
    const QPointF left = to + QPointF(std::cos(angle + spread) * length, -std::sin(angle + spread) * length);
    const QPointF right = to + QPointF(std::cos(angle - spread) * length, -std::sin(angle - spread) * length);
    // Without a pen the head has no outline, which would otherwise reach past the point it should
    // touch.
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({to, left, right}));
}

using pointer_list = std::vector<std::pair<QPointF, QPointF>>;

// Where the arrows of each key start and end: the light edges from the left, the shadows and the
// face from the right.
pointer_list pointers_of(std::string_view key) {
    const double thumb_middle = thumb_top + thumb_height / 2.0;
    // The bar's last column, 54 + 24 - 1 = 77.
    const double right = bar_left + bar_width - 1;
    if (key == "arrow")
        return {{{8, 14}, {bar_centre - 6.0, bar_top + button_height / 2.0}},
                {{8, 181}, {bar_centre - 6.0, bar_bottom - button_height / 2.0}}};
    // The outer and inner edges are one pixel apart, so their arrows differ in height as well as
    // in reach: this one stops at x 53, just outside the thumb, at y 88, while the highlight's
    // goes on to x 55.5 at y 104.
    if (key == "3dlight") return {{{8, thumb_middle - 8}, {bar_left - 1.0, thumb_middle - 8}}};
    if (key == "highlight") return {{{8, thumb_middle + 8}, {bar_left + 1.5, thumb_middle + 8}}};
    if (key == "face") return {{{125, thumb_middle}, {bar_centre + 2.0, thumb_middle}}};
    if (key == "shadow") return {{{125, thumb_middle + 8}, {right - 1.5, thumb_middle + 8}}};
    if (key == "darkshadow") return {{{125, thumb_middle - 8}, {right + 1.0, thumb_middle - 8}}};
    // The middles of the two free stretches of track: (8 + 24 + 72) / 2 = 52 above the thumb, (72
    // + 48 + 187 - 24) / 2 = 141.5 below it.
    const double upper_track = (bar_top + button_height + thumb_top) / 2.0;
    const double lower_track = (thumb_top + thumb_height + bar_bottom - button_height) / 2.0;
    if (key == "track")
        return {{{8, upper_track}, {bar_centre - 2.0, upper_track}}, {{8, lower_track}, {bar_centre - 2.0, lower_track}}};
    return {{{125, upper_track}, {bar_centre + 2.0, upper_track}}, {{125, lower_track}, {bar_centre + 2.0, lower_track}}};
}

}  // namespace

QPixmap scrollbar_help_picture(std::string_view key) {
    QPixmap picture(scrollbar_help_width, scrollbar_help_height);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    scroll_bar(painter);
    // Switched on after the bar is drawn, so its one-pixel edges stay sharp while the slanted
    // arrows and their heads are smoothed.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [from, to] : pointers_of(key)) pointer(painter, from, to);
    return picture;
}

}  // namespace dravik
