/*
 * Checks that a family name loses the bracketed suffix at its end and that names made equal by
 * this are listed once, first on a fixed list and then on the installed fonts.
 */
#include "shared/ui/font_families.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(font_families, names_lose_their_foundry_and_come_once) {
    // Brackets inside a name, unclosed or opening it stay; cutting "[Bracketed]" would leave an
    // empty name.
    const QStringList installed = {"C059 [UKWN]", "C059 [urw]", "DejaVu Sans", "Noto [Sans] Mono", "Odd [",
                                   "[Bracketed]", "Z003 [URW ]"};
    EXPECT_EQ(plain_family_names(installed),
              (QStringList{"C059", "DejaVu Sans", "Noto [Sans] Mono", "Odd [", "[Bracketed]", "Z003"}));
}

TEST(font_families, the_installed_list_names_no_foundry) {
    for (const QString& family : installed_font_families())
        EXPECT_FALSE(family.endsWith(QLatin1Char(']'))) << family.toStdString();
}

}  // namespace
}  // namespace dravik
