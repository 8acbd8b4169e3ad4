/*
 * Picks the character of a caption that Alt answers to and writes the caption with its mark.
 */
#include "platform/menu_mnemonics.h"

namespace dravik {

qsizetype mnemonic_index(const QString& caption, const QString& taken) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        // Only the caption's side is lowered, so `taken` must hold lower-case letters.
        if (c.isLetterOrNumber() && !taken.contains(c.toLower())) return i;
    }
    return -1;
}

QString with_mnemonic(const QString& caption, qsizetype index) {
    QString shown;
    shown.reserve(caption.size() + 2);
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (i == index) shown += u'&';
        shown += caption.at(i);
        // "R&D" with index 2 becomes "R&&&D".
        if (caption.at(i) == u'&') shown += u'&';
    }
    return shown;
}

}  // namespace dravik
