// The font family names a page can name in `<font face>` or `font-family`: the system's families
// without the foundry that tells apart two installed fonts of one family ("C059 [UKWN]").
#pragma once

#include <QStringList>

namespace dravik {

// `families` without a trailing " [foundry]", each name once, in their order.
QStringList plain_family_names(const QStringList& families);

// The installed families as a page names them.
QStringList installed_font_families();

}  // namespace dravik
