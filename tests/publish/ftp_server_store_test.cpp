/*
 * Checks the store that keeps FTP server entries in an XML file. Each test loads the file in a
 * temporary folder before it changes anything, then compares the file's bytes or opens a second
 * store on the same path, so that what reached the disk is checked and not only what is in memory.
 * Passwords are plain in the entries and scrambled in the file.
 */
#include "publish/ftp_server_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "shared/password_scramble.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

// The values stand in the order session, host, user, password, port, remote folder, proxy. The
// port is text.
ftp_server_entry server(const std::string& session, const std::string& password = "p") {
    return {session, "127.0.0.1", "u", password, "2121", "/pub", ""};
}

// Masks off the file type and keeps the permission bits. The zeroed struct makes a failed stat
// read as 0, which cannot pass for 0600.
unsigned mode_of(const std::string& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

TEST(ftp_server_store, a_new_entry_writes_seven_attributes_in_order_with_the_password_scrambled) {
    temp_folder folder;
    const std::string path = folder.file("ftpservers.xml");
    ftp_server_store store(path);
    // A missing file is a state of its own and not an error: the first append creates it.
    EXPECT_EQ(store.load(), ftp_server_store::file_state::missing);
    EXPECT_TRUE(store.entries().empty());
    ASSERT_TRUE(store.append(server("S"))) << store.error();
    ASSERT_TRUE(store.append({"E", "h", "", "", "21", "", " proxy:1 "}));

    const std::string scrambled = scramble_text("p");
    // Without this, a scramble that changed nothing would still match the bytes below.
    EXPECT_NE(scrambled, "p");
    EXPECT_EQ(read_file_bytes(path),
              "<ftpservers><ftpserver session=\"S\" hostname=\"127.0.0.1\" username=\"u\" password=\"" + scrambled +
                  "\" port=\"2121\" remotedirectory=\"/pub\" proxy=\"\"/><ftpserver session=\"E\" hostname=\"h\" "
                  "username=\"\" password=\"\" port=\"21\" remotedirectory=\"\" proxy=\" proxy:1 \"/></ftpservers>");
    EXPECT_EQ(mode_of(path), 0600u);

    ftp_server_store again(path);
    EXPECT_EQ(again.load(), ftp_server_store::file_state::loaded);
    ASSERT_EQ(again.entries().size(), 2u);
    EXPECT_EQ(again.entry(0)->password, "p");
    EXPECT_EQ(again.entry(1)->password, "");
    EXPECT_EQ(again.entry(1)->proxy, " proxy:1 ");
    // Places count from 0, and one past the end gives no entry.
    EXPECT_FALSE(again.entry(2));
}

TEST(ftp_server_store, editing_keeps_the_entrys_place_and_attribute_order_and_the_file_owner_only) {
    temp_folder folder;
    // The root element's name and the attribute orders differ from what the store writes itself,
    // to show that both are kept.
    const std::string path = folder.write("ftpservers.xml",
                                          "<servers><ftpserver port=\"1\" session=\"A\"/>"
                                          "<ftpserver proxy=\"x\" session=\"B\" hostname=\"b\"/></servers>");
    ::chmod(path.c_str(), 0644);
    ftp_server_store store(path);
    ASSERT_EQ(store.load(), ftp_server_store::file_state::loaded);
    // An attribute the entry lacks reads as "".
    EXPECT_EQ(store.entry(0)->hostname, "");
    EXPECT_EQ(store.entry(0)->port, "1");
    ASSERT_TRUE(store.edit(1, {"B2", "b2", "u2", "pw", "22", "/d", "y"}));
    // B's three attributes stay where they were with new values, and the four it lacked follow in
    // the usual order. A is not filled up.
    EXPECT_EQ(read_file_bytes(path),
              "<servers><ftpserver port=\"1\" session=\"A\"/><ftpserver proxy=\"y\" session=\"B2\" hostname=\"b2\" "
              "username=\"u2\" password=\"" + scramble_text("pw") +
                  "\" port=\"22\" remotedirectory=\"/d\"/></servers>");
    // The file was set to 0644 above, so the edit must have narrowed it.
    EXPECT_EQ(mode_of(path), 0600u);
    EXPECT_FALSE(store.edit(2, server("C")));
}

TEST(ftp_server_store, removing_takes_out_the_entry_at_that_place) {
    temp_folder folder;
    const std::string path = folder.file("ftpservers.xml");
    ftp_server_store store(path);
    store.load();
    for (const char* name : {"A", "B", "C"}) ASSERT_TRUE(store.append(server(name)));
    ASSERT_TRUE(store.remove(1));
    ftp_server_store again(path);
    again.load();
    ASSERT_EQ(again.entries().size(), 2u);
    EXPECT_EQ(again.entry(0)->session, "A");
    EXPECT_EQ(again.entry(1)->session, "C");
    EXPECT_FALSE(store.remove(5));
}

TEST(ftp_server_store, a_malformed_file_lists_nothing_and_is_never_written_over) {
    temp_folder folder;
    // The ftpserver element is never closed, so this is not well-formed XML.
    const std::string bytes = "<ftpservers><ftpserver session=\"A\"></ftpservers>";
    const std::string path = folder.write("ftpservers.xml", bytes);
    ftp_server_store store(path);
    EXPECT_EQ(store.load(), ftp_server_store::file_state::malformed);
    EXPECT_FALSE(store.error().empty());
    EXPECT_TRUE(store.entries().empty());
    // With no entries in memory, a write here would replace the user's file with almost nothing,
    // so every change must be refused.
    EXPECT_FALSE(store.append(server("S")));
    EXPECT_FALSE(store.remove(0));
    EXPECT_EQ(read_file_bytes(path), bytes);
}

}  // namespace
}  // namespace dravik
