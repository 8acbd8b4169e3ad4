/*
 * Cuts a trailing bracketed suffix from each family name and keeps the first of any names that
 * then match.
 */
#include "shared/ui/font_families.h"

#include <QFontDatabase>

namespace dravik {

QStringList plain_family_names(const QStringList& families) {
    QStringList names;
    for (QString family : families) {
        if (family.endsWith(QLatin1Char(']'))) {
            const qsizetype open = family.lastIndexOf(QLatin1String(" ["));
            // At 0 the name is nothing but the suffix, and cutting would leave it empty.
            if (open > 0) family.truncate(open);
        }
        if (!names.contains(family)) names << family;
    }
    return names;
}

QStringList installed_font_families() { return plain_family_names(QFontDatabase::families()); }

}  // namespace dravik
