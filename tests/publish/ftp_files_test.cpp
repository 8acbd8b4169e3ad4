#include "publish/ftp_files.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace dravik {
namespace {

TEST(ftp_files, add_cuts_the_name_at_nul_and_reads_the_folder_bit) {
    CFtpFiles files;
    const QDateTime when(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC);
    files.Add(when, 5, std::string("a b\0junk", 8), 0x80);
    files.Add(when, 0, "x.txt", 0x10 | 0x01);  // the bit decides, not the name
    files.Add(when, -1, "plain", 0x20);
    ASSERT_EQ(files.Count(), 3);
    EXPECT_EQ(files.Item(1).FILENAME(), "a b");
    EXPECT_FALSE(files.Item(1).IsDirectory());
    EXPECT_EQ(files.Item(1).FileSize(), 5);
    EXPECT_EQ(files.Item(1).FileDate(), when);
    EXPECT_EQ(files.Item(1).Path(), "");
    EXPECT_TRUE(files.Item(2).IsDirectory());
    EXPECT_EQ(files.Item(2).Attributes(), 0x11u);
    EXPECT_FALSE(files.Item(3).IsDirectory());

    std::vector<std::string> names;
    for (const CFtpFile& file : files) names.push_back(file.FILENAME());
    EXPECT_EQ(names, (std::vector<std::string>{"a b", "x.txt", "plain"}));

    EXPECT_THROW(files.Item(0), std::out_of_range);
    EXPECT_THROW(files.Item(4), std::out_of_range);
    files.Clear();
    EXPECT_EQ(files.Count(), 0);
}

// Two rows a listing names alike (a broken server, a link's arrow read as the end of its name)
// cannot be told apart by any command: both are shown and neither is offered; other names are.
TEST(ftp_files, every_entry_of_a_name_listed_twice_is_unusable) {
    CFtpFiles files;
    const QDateTime when(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC);
    for (const char* name : {"index.html", " index.html", "index.html", "x.txt", "index.html"}) files.Add(when, 1, name, 0x80);
    std::vector<std::pair<bool, bool>> usable_shared;
    for (const CFtpFile& file : files) usable_shared.emplace_back(file.IsUsableName(), file.SharesItsName());
    EXPECT_EQ(usable_shared, (std::vector<std::pair<bool, bool>>{
                                 {false, true}, {true, false}, {false, true}, {true, false}, {false, true}}));
    files.Clear();
    files.Add(when, 1, "index.html", 0x80);
    EXPECT_TRUE(files.Item(1).IsUsableName()) << "a new listing starts afresh";
}

}  // namespace
}  // namespace dravik
