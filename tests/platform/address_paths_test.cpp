// A path made an address and read back is the same path, byte for byte, in any charset or none.
#include "platform/address_paths.h"

#include <gtest/gtest.h>

#include "support/hostile_text.h"

namespace dravik {
namespace {

TEST(address_paths, every_folder_name_comes_back_byte_for_byte) {
    for (const testing::named_folder& named : testing::hostile_folder_names()) {
        const std::string path = "/home/u/" + named.folder + "/" + named.folder + ".html";
        const std::string address = address_path_of_file(path);
        // Nothing in the address is read as text, a query, a fragment or an escape of its own.
        for (const char c : address) {
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(byte > 0x20 && byte < 0x7F && c != '#' && c != '?' && c != '"' && c != '\'' && c != '&') << named.name;
        }
        EXPECT_EQ(file_path_of_address(address), path) << named.name;
    }
}

TEST(address_paths, escape_every_byte_but_plain_letters_and_the_slash) {
    EXPECT_EQ(address_path_of_file("/d\xE9/a b#1%.gif"), "/d%E9/a%20b%231%25.gif");
    EXPECT_EQ(address_path_of_file("/A-z_0.9~/"), "/A-z_0.9~/");
    EXPECT_EQ(address_path_of_file(""), "");
}

TEST(address_paths, read_back_each_escape_as_its_byte_and_refuse_what_names_no_file) {
    EXPECT_EQ(file_path_of_address("/d%e9/%2e%2E/a%20b"), "/d\xE9/../a b");
    EXPECT_EQ(file_path_of_address("/a+b"), "/a+b");
    EXPECT_EQ(file_path_of_address("/a%"), std::nullopt);
    EXPECT_EQ(file_path_of_address("/a%4"), std::nullopt);
    EXPECT_EQ(file_path_of_address("/a%zz"), std::nullopt);
    EXPECT_EQ(file_path_of_address("/a%00b"), std::nullopt);
}

}  // namespace
}  // namespace dravik
