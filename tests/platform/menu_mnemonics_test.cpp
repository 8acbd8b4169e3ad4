// The letter Alt opens a menu item with: the first one its menu has not given away yet.
#include "platform/menu_mnemonics.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(menu_mnemonics, each_item_takes_the_first_letter_still_free_and_shows_it_marked) {
    struct mnemonic_case {
        const char* caption;
        const char* taken;
        qsizetype index;
        const char* shown;
    };
    const mnemonic_case cases[] = {
        {"File", "", 0, "&File"},
        {"Format", "fe", 1, "F&ormat"},                     // the first letter went to File
        {"Form", "fo", 2, "Fo&rm"},                         // case does not count
        {"Go to", "go", 3, "Go &to"},                      // the blank is no letter
        {"Cut & Paste", "cut", 6, "Cut && &Paste"},         // a raw "&" stays one on the screen
        {"Heading 1", "heading", 8, "Heading &1"},          // a digit will do
        {"\xC3\x89tat", "", 0, "&\xC3\x89tat"},             // any letter, not only ASCII
        {"Abc", "abc", -1, "Abc"},                          // nothing free: no mark
        {"", "", -1, ""},
        {"A&B", "a", 2, "A&&&B"},
    };
    for (const mnemonic_case& c : cases) {
        const QString caption = QString::fromUtf8(c.caption);
        const qsizetype index = mnemonic_index(caption, QString::fromUtf8(c.taken));
        EXPECT_EQ(index, c.index) << c.caption;
        EXPECT_EQ(with_mnemonic(caption, index), QString::fromUtf8(c.shown)) << c.caption;
    }
}

}  // namespace
}  // namespace dravik
