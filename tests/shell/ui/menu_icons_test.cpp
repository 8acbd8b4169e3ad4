// Menu icons are found when first drawn: the same picture the theme or the program's drawing gives
// when made at once, and nothing read before.
#include "shell/ui/menu_icons.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <set>
#include <string>

#include "shell/menu_icon_names.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// The closing slash is needed because file names are appended to this string directly.
const std::string program_folder = std::string(DRAVIK_PROGRAM_DATA) + "/";

// The icon as it is made when found at once.
QIcon found_at_once(const std::string& image) {
    const QIcon drawing(QString::fromStdString(program_folder + menu_icon_file(image)));
    const std::string_view theme_name = menu_theme_icon(image);
    // A string_view need not end in a zero byte, so its length is passed along.
    return theme_name.empty() ? drawing : QIcon::fromTheme(QString::fromUtf8(theme_name.data(), static_cast<qsizetype>(theme_name.size())), drawing);
}

TEST(menu_icons, every_menu_image_draws_as_it_does_when_found_at_once) {
    std::set<std::string> images;
    // Collecting into a set means an image used by several entries or bars is checked once.
    // Entries without an image are left out.
    for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3, menu_bar_id::smlivearea})
        for (const menu_table_entry& entry : menu_table(bar))
            if (*entry.image != '\0') images.insert(entry.image);
    // With no images the loop below would pass without checking anything.
    ASSERT_FALSE(images.empty());
    for (const std::string& image : images) {
        const QIcon later = menu_icon(program_folder, image);
        const QIcon now = found_at_once(image);
        EXPECT_EQ(later.isNull(), now.isNull()) << image;
        // The comparison above would also hold if both icons were null, so a missing drawing needs
        // its own check.
        EXPECT_FALSE(later.isNull()) << image;
        EXPECT_EQ(later.name(), now.name()) << image;
        // Pixmaps have no comparison of their own, so they are converted to images and compared by
        // pixels.
        for (const int side : {16, 24}) {
            EXPECT_EQ(later.actualSize(QSize(side, side)), now.actualSize(QSize(side, side))) << image;
            EXPECT_EQ(later.pixmap(side, side).toImage(), now.pixmap(side, side).toImage()) << image << " at " << side;
            EXPECT_EQ(later.pixmap(side, side, QIcon::Disabled).toImage(), now.pixmap(side, side, QIcon::Disabled).toImage())
                << image << " disabled at " << side;
        }
    }
}

TEST(menu_icons, a_drawing_is_read_when_the_icon_is_first_used_and_a_missing_one_is_a_null_icon) {
    testing::temp_folder folder;
    const std::string program = folder.path() + "/";
    // copy_file() does not create folders, so the target folder must exist first.
    std::filesystem::create_directories(program + "icons");
    const QIcon missing = menu_icon(program, "Nothing Drawn");
    // The order matters: the icon is made while its file is absent, and nothing may use it before
    // the copy. An icon that read its file at once would be null below.
    const QIcon made_before_its_file = menu_icon(program, "Line Break");
    std::filesystem::copy_file(program_folder + menu_icon_file("Line Break"), program + menu_icon_file("Line Break"));
    EXPECT_TRUE(missing.isNull());
    EXPECT_FALSE(made_before_its_file.isNull());
    EXPECT_EQ(made_before_its_file.pixmap(16, 16).toImage(), found_at_once("Line Break").pixmap(16, 16).toImage());
}

}  // namespace
}  // namespace dravik
