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

}  // namespace
}  // namespace dravik
