#include "editor/ui/caret_status_label.h"

#include "editor/caret_status.h"
#include "platform/editor.h"
#include "platform/ui/plain_text.h"
#include "shared/ui/readable_colours.h"

namespace dravik {

caret_status_label::caret_status_label(QWidget* parent) : QLabel(parent) {
    plain_text(this);
    setObjectName(QStringLiteral("lblcoord"));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    set_background_role(palette, QPalette::Window, QColor(0xE4, 0xEA, 0xFE));
    setPalette(palette);
    QFont label = font();
    label.setPointSizeF(9.75);
    setFont(label);
}

void caret_status_label::show_caret_position(const editor& shown) {
    setText(QString::fromStdString(caret_status_text(shown)));
    // The layout gives the box room for five-digit lines; a longer text widens it to the left,
    // keeping its right edge beside the editor's, so no line number is ever cut.
    const int needed = fontMetrics().horizontalAdvance(text()) + 2 * frameWidth() + 2 * margin() + 6;
    if (needed > width()) setGeometry(geometry().right() + 1 - needed, y(), needed, height());
}

}  // namespace dravik
