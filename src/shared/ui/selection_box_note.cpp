#include "shared/ui/selection_box_note.h"

#include <QLabel>
#include <QLineEdit>

#include "shared/selection_text.h"
#include "platform/ui/plain_text.h"

namespace dravik {

QLabel* selection_box_note(QLineEdit& box, const std::string* selection) {
    auto* note = plain_text(new QLabel(QString::fromUtf8(formatting_goes_note), box.parentWidget()));
    note->setObjectName(box.objectName() + QStringLiteral("_note"));
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    note->hide();
    QObject::connect(&box, &QLineEdit::textChanged, note, [note, selection](const QString& text) {
        note->setVisible(selection_formatting_lost(text.toStdString(), *selection));
    });
    return note;
}

}  // namespace dravik
