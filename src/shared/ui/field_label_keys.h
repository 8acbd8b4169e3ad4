// Alt+letter keys for the captions of fields: each label that names a field gets a letter of
// its caption that no other caption or button shown with it uses, underlined, so Alt with that
// letter moves the focus to the field. The caption reads as before; an "&" that is part of it
// is kept as a character.
#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace dravik {

// What a label or button shows of `caption`: "&&" is an "&", an "&" before a letter or digit
// marks that character as the key and is not shown, any other "&" is shown as it stands.
QString caption_shown(const QString& caption);

// The key letter `caption` marks, in lower case, or a null character when it marks none.
QChar caption_key(const QString& caption);

// Gives every label of `window` that is the buddy of a field and marks no key yet the first
// letter of its caption that is free among the captions and buttons that can be shown with it
// (a page of a tab control or stack, or one of the widgets laid out in one grid cell, is shown
// without the others): word starts first, then the other letters and digits. A caption without
// a free letter keeps none, its "&" still shown.
void give_field_labels_keys(QWidget& window);

}  // namespace dravik
