#include "editor/ui/line_number_gutter.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

#include "platform/ui/code_editor.h"
#include "platform/ui/qt_colour.h"

namespace dravik {

namespace {

// The width the gutter was designed with: 495 twips.
constexpr int design_width = 33;
constexpr int tile_size = 20;
const QColor caret_number_colour(255, 0, 0);

// The bookmark tile: a shaded blue square with a dark right and bottom edge.
void paint_tile(QPainter& painter, const QRect& tile) {
    QLinearGradient shade(tile.topLeft(), tile.bottomRight());
    shade.setColorAt(0, QColor(120, 160, 240));
    shade.setColorAt(1, QColor(30, 70, 170));
    painter.fillRect(tile, shade);
    painter.setPen(QColor(10, 30, 90));
    painter.drawLine(tile.topRight(), tile.bottomRight());
    painter.drawLine(tile.bottomLeft(), tile.bottomRight());
}

bool same_view(const gutter_view& a, const gutter_view& b) {
    return a.first_visible_line == b.first_visible_line && a.line_count == b.line_count &&
           a.caret_line == b.caret_line && a.top == b.top && a.line_height == b.line_height && a.height == b.height;
}

}  // namespace

line_number_gutter::line_number_gutter(code_editor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("piclines"));
    setAccessibleName(QStringLiteral("Line numbers"));
    QFont numbers = font();
    numbers.setPointSizeF(8.25);
    setFont(numbers);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    needed_width_ = width_for_lines(1);
    setFixedWidth(needed_width_);
    // Scrolling, typing and caret moves all end in an update of the editor's view.
    connect(&editor_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { follow_editor(); });
    editor_.installEventFilter(this);
}

void line_number_gutter::set_bookmark_source(bookmark_source bookmarks) {
    bookmarks_ = std::move(bookmarks);
    drawnumbers();
}

void line_number_gutter::set_back_colour(colour_value colour) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, to_qcolor(colour));
    setPalette(palette);
    update();
}

void line_number_gutter::drawnumbers() {
    const int wanted = width_for_lines(editor_.line_count());
    if (wanted != needed_width_) {
        needed_width_ = wanted;
        setFixedWidth(wanted);
        emit width_changed();
    }
    update();
}

gutter_view line_number_gutter::view() const {
    gutter_view v;
    v.first_visible_line = editor_.first_visible_line();
    v.line_count = editor_.line_count();
    v.caret_line = editor_.line_from_position(editor_.selection().start);
    // The gutter's rows line up with the editor's, whose text starts below its frame.
    v.top = editor_.viewport()->mapToGlobal(QPoint()).y() - mapToGlobal(QPoint()).y();
    v.line_height = std::max(1, editor_.line_height());
    // No number beside the editor's horizontal scroll bar, which hides the line behind it.
    v.height = std::min(height(), v.top + editor_.viewport()->height());
    return v;
}

std::vector<gutter_row> line_number_gutter::rows() const {
    return gutter_rows(view(), bookmarks_ ? bookmarks_() : nullptr);
}

void line_number_gutter::follow_editor() {
    if (!same_view(view(), painted_)) drawnumbers();
}

bool line_number_gutter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &editor_ && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) follow_editor();
    return QWidget::eventFilter(watched, event);
}

int line_number_gutter::width_for_lines(std::size_t line_count) const {
    const int digits = fontMetrics().horizontalAdvance(QString::number(static_cast<qulonglong>(line_count)));
    return std::max(design_width, digits + 4);
}

QSize line_number_gutter::sizeHint() const { return {needed_width_, 0}; }

void line_number_gutter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painted_ = view();
    const QFontMetrics metrics = fontMetrics();
    for (const gutter_row& row : gutter_rows(painted_, bookmarks_ ? bookmarks_() : nullptr)) {
        const QString number = QString::number(static_cast<qulonglong>(row.number));
        // Right-aligned with a pixel to spare; a bookmark tile shows its place in the list instead.
        const int x = width() - metrics.horizontalAdvance(number) - 1;
        const int baseline = row.y + (painted_.line_height + metrics.ascent() - metrics.descent()) / 2;
        QString shown = number;
        switch (row.mark) {
        case gutter_mark::bookmark: {
            // The tile sits at the right edge within its row, so it covers no neighbour's number.
            const int tile_height = std::min(tile_size, painted_.line_height);
            paint_tile(painter, QRect(width() - tile_size, row.y + (painted_.line_height - tile_height) / 2, tile_size,
                                      tile_height));
            painter.setPen(Qt::white);
            shown = QString::number(static_cast<qulonglong>(row.bookmark));
            break;
        }
        case gutter_mark::caret:
            painter.setPen(caret_number_colour);
            break;
        case gutter_mark::none:
            painter.setPen(Qt::black);
            break;
        }
        painter.drawText(x, baseline, shown);
    }
}

}  // namespace dravik
