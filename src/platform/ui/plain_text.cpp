#include "platform/ui/plain_text.h"

#include <QLabel>
#include <QTextDocument>

namespace dravik {

QLabel* plain_text(QLabel* label) {
    label->setTextFormat(Qt::PlainText);
    return label;
}

QString plain_tool_tip(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    // Escaped, the text holds no markup of its own; the paragraph keeps its blanks and line breaks.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

}  // namespace dravik
