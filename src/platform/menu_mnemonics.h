// Which letter of a menu caption Alt opens it with: the first letter or digit that no item before
// it on the same menu (or the same menu bar) uses already.
#pragma once

#include <QString>

namespace dravik {

// The index in `caption` of the first letter or digit whose lower case is not in `taken`, or -1.
qsizetype mnemonic_index(const QString& caption, const QString& taken);

// `caption` as a Qt menu shows it: a raw "&" doubled, and the mark before the letter at `index`
// (none where `index` is -1).
QString with_mnemonic(const QString& caption, qsizetype index);

}  // namespace dravik
