#include "shared/ui/text_box_guard.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

#include <limits>
#include <memory>

#include "platform/ui/plain_text.h"

namespace dravik {
namespace {

constexpr const char* guarded_property = "dravik_text_box_guarded";
// What Qt gives every line box unless told otherwise.
constexpr int qt_default_max_length = 32767;

bool holds_refused_control(const QString& text) {
    for (const QChar c : text)
        if (is_refused_control(c.unicode())) return true;
    return false;
}

QString without_refused_controls(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text)
        if (!is_refused_control(c.unicode())) kept += c;
    return kept;
}

void say_refused(QWidget& box) {
    const auto said = QString::fromUtf8(control_characters_refused.data(), static_cast<qsizetype>(control_characters_refused.size()));
    QToolTip::showText(box.mapToGlobal(QPoint(0, box.height())), plain_tool_tip(said), &box);
}

void guard_line(QLineEdit& line) {
    if (line.maxLength() == qt_default_max_length) line.setMaxLength(std::numeric_limits<int>::max());
    QObject::connect(&line, &QLineEdit::textEdited, &line, [&line](const QString& text) {
        if (!holds_refused_control(text)) return;
        // The caret stays after what it followed: only what was kept before it counts.
        const int caret = static_cast<int>(without_refused_controls(text.left(line.cursorPosition())).size());
        line.setText(without_refused_controls(text));
        line.setCursorPosition(caret);
        say_refused(line);
    });
}

// A document's added text is looked at once the change is whole: the range that came in is
// rewritten without its control characters in the same undo step.
void guard_document(QWidget& box, QTextDocument& document) {
    auto added = std::make_shared<std::pair<int, int>>(-1, 0);
    QObject::connect(&document, &QTextDocument::contentsChange, &box, [added](int position, int, int count) {
        if (count > 0) *added = {position, count};
    });
    QObject::connect(&document, &QTextDocument::contentsChanged, &box, [added, &box, &document] {
        const auto [position, count] = *added;
        *added = {-1, 0};
        if (position < 0) return;
        QTextCursor range(&document);
        range.setPosition(position);
        range.setPosition(std::min(position + count, document.characterCount() - 1), QTextCursor::KeepAnchor);
        const QString text = range.selectedText();
        if (!holds_refused_control(text)) return;
        // Paragraph ends come back as U+2029, which inserting turns into paragraphs again.
        range.joinPreviousEditBlock();
        range.insertText(without_refused_controls(text).replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
        range.endEditBlock();
        say_refused(box);
    });
}

}  // namespace

void guard_text_box(QWidget& box) {
    if (box.property(guarded_property).toBool()) return;
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        box.setProperty(guarded_property, true);
        guard_line(*line);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box); plain && !plain->isReadOnly()) {
        box.setProperty(guarded_property, true);
        guard_document(box, *plain->document());
    } else if (auto* rich = qobject_cast<QTextEdit*>(&box); rich && !rich->isReadOnly()) {
        box.setProperty(guarded_property, true);
        guard_document(box, *rich->document());
    }
}

void guard_text_boxes(QWidget& window) {
    guard_text_box(window);
    for (QWidget* child : window.findChildren<QWidget*>()) guard_text_box(*child);
}

bool text_box_guard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Polish && watched->isWidgetType()) guard_text_box(*static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

}  // namespace dravik
