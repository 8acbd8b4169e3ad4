/*
 * Checks the helpers behind an FTP transfer window: reading a port, joining paths, wording
 * messages and progress, listing a local folder and finding rows in the lists. Nearly all of them
 * turn plain values into text or indexes, so the tests compare exact results and need no server.
 * The folder listing alone touches the disk, inside a temporary folder. Tables are walked with
 * EXPECT, so one failing row does not hide the rows after it.
 */
#include "publish/ftp_client_logic.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <map>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(ftp_client_logic, port_texts) {
    struct port_case {
        const char* text;
        std::optional<int> port;
    };
    // Empty text and 0 both fall back to port 21, and blanks around the number are dropped, but a
    // blank or letter within it refuses the text. 65535 is the last port taken. 99999999999 does
    // not fit in 32 bits and must be refused, not wrapped into range.
    const port_case cases[] = {
        {"", 21}, {"0", 21}, {"21", 21}, {" 2121 ", 2121}, {"32768", 32768}, {"65535", 65535},
        {"65536", std::nullopt}, {"70000", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt},
        {"21a", std::nullopt}, {"2 1", std::nullopt}, {"99999999999", std::nullopt},
    };
    // The text is printed in quotes so that an empty or padded one can be seen in a failure.
    for (const port_case& c : cases) EXPECT_EQ(ftp_port_from_text(c.text), c.port) << '"' << c.text << '"';
}

TEST(ftp_client_logic, transfer_paths_and_failure_lists) {
    EXPECT_TRUE(is_blank_folder(""));
    EXPECT_TRUE(is_blank_folder("   "));
    // A leading blank does not make a folder blank; only text with nothing but blanks counts.
    EXPECT_FALSE(is_blank_folder(" /tmp"));
    // A slash is added only when the folder does not already end in one.
    EXPECT_EQ(local_transfer_path("/home/u/site", "a b.html"), "/home/u/site/a b.html");
    EXPECT_EQ(local_transfer_path("/home/u/site/", "x"), "/home/u/site/x");
    std::string failures;
    // Each name is added after a blank, so the list starts with one: " a b", then " c" with its
    // reason in parentheses.
    add_failed_name(failures, "a b");
    add_failed_name(failures, "c", "550 No such file.");
    EXPECT_EQ(failures, " a b c (550 No such file.)");
}

TEST(ftp_client_logic, messages_name_the_failure_with_one_full_stop) {
    // This server text brings its own full stop and the next one has none; both messages must end
    // in exactly one.
    EXPECT_EQ(failure_message("Could not connect", "530 Login incorrect."), "Could not connect: 530 Login incorrect.");
    EXPECT_EQ(failure_message("Could not connect", "Connection refused"), "Could not connect: Connection refused.");
    EXPECT_EQ(replace_question("a 'b'.html"), "Replace a 'b'.html?");
    EXPECT_EQ(delete_question({"a b", "x.txt"}), "Delete these entries from the server?\n\na b\nx.txt");
}

TEST(ftp_client_logic, progress_texts_in_bytes_kilobytes_and_megabytes) {
    struct progress_case {
        std::uint64_t done;
        std::uint64_t total;
        const char* text;
    };
    // A total of 0 leaves out the "of" part. Units step by 1024: 1023 is still bytes and 1536 /
    // 1024 gives 1.5 KB. Megabytes are the largest unit, so 3 << 40 bytes read as 3 * 1024 * 1024
    // = 3145728 MB; that shift needs the 64-bit type, as an int would overflow.
    const progress_case cases[] = {
        {0, 0, "0 bytes"},
        {1023, 0, "1023 bytes"},
        {1536, 4096, "1.5 KB of 4.0 KB"},
        {5 << 20, 20 << 20, "5.0 MB of 20.0 MB"},
        {20 << 20, 20 << 20, "20.0 MB of 20.0 MB"},
        {std::uint64_t(3) << 40, 0, "3145728.0 MB"},
    };
    for (const progress_case& c : cases) EXPECT_EQ(transfer_progress_text(c.done, c.total), c.text) << c.done;
}

TEST(ftp_client_logic, the_local_list_holds_files_only_with_their_sizes_and_dates) {
    temp_folder folder;
    const std::string page = folder.write("page.html", "12345");
    // Access and modification time are both set to a known second, which the date check below
    // relies on.
    const utimbuf when{1700000000, 1700000000};
    ::utime(page.c_str(), &when);
    folder.write(".hidden", "");
    folder.write(".dravik-0123456789abcdef.tmp", "a save's temporary is never uploaded");
    // Writing this also makes the folder sub, and neither sub nor the file in it may be listed.
    folder.write("sub/inside.txt", "x");
    const std::string locked = folder.write("locked.txt", "ab");
    ::chmod(locked.c_str(), 0444);
    const local_folder_listing listing = list_local_folder_files(folder.path());
    ASSERT_TRUE(listing.ok);
    std::map<std::string, local_file_row> by_name;
    for (const local_file_row& row : listing.files) by_name[row.name] = row;
    // The three are page.html, .hidden and locked.txt; the save's temporary and the subfolder are
    // left out.
    ASSERT_EQ(by_name.size(), 3u);
    EXPECT_EQ(by_name["page.html"].size, 5u);
    // Compared whole, so an ordinary file must carry no hidden or read-only bit. The checks below
    // mask out just the bit they are about.
    EXPECT_EQ(by_name["page.html"].attributes, 0x80u);
    EXPECT_EQ(by_name[".hidden"].attributes & 0x02, 0x02u);
    // Root may write to a 0444 file all the same, so the read-only bit is expected only for other
    // users.
    if (::geteuid() != 0) {
        EXPECT_EQ(by_name["locked.txt"].attributes & 0x01, 0x01u);
    }
    EXPECT_EQ(by_name["page.html"].modified.toSecsSinceEpoch(), 1700000000);

    const local_folder_listing missing = list_local_folder_files(folder.file("none"));
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.error.find("none"), std::string::npos);
}

TEST(ftp_client_logic, find_list_item_index_looks_in_the_named_list_with_case) {
    const std::vector<listed_row> local = {{"a.html", {}}, {"B.html", {}}, {"a.html", {}}};
    const std::vector<listed_row> remote = {{"b.html", {}}};
    // Places count from 1 and 0 means not found. Of two equal names the first one wins.
    EXPECT_EQ(find_list_item_index(local, remote, "a.html", "LOCAL"), 1);
    EXPECT_EQ(find_list_item_index(local, remote, "B.html", "LOCAL"), 2);
    EXPECT_EQ(find_list_item_index(local, remote, "b.html", "LOCAL"), 0);
    EXPECT_EQ(find_list_item_index(local, remote, "b.html", "REMOTE"), 1);
    // The list's name is matched with case too, so "remote" names no list and gives 0.
    EXPECT_EQ(find_list_item_index(local, remote, "b.html", "remote"), 0);
    EXPECT_EQ(find_list_item_index(local, remote, "a.html", "BOTH"), 0);
}

TEST(ftp_client_logic, select_current_document_file_names_its_folder_and_rows) {
    const std::vector<listed_row> local = {{"index.html", {}}, {"a.css", {}}, {"index.html", {}}};
    const std::optional<document_file_selection> saved =
        select_current_document_file(false, "/home/u/site/index.html", local);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->folder, "/home/u/site/");
    // Unlike find_list_item_index, these rows count from 0, and every row with the name is given.
    EXPECT_EQ(saved->rows, (std::vector<int>{0, 2}));
    EXPECT_FALSE(select_current_document_file(true, "Untitled-1.html", local));
}

// A cancelled batch tells what went, what the cancel stopped and what became of it, and what was
// never sent, for uploads and downloads alike.
TEST(ftp_client_logic, a_cancelled_batch_says_exactly_what_happened) {
    // The batch holds, in order, whether it is an upload, the number of files, the names that went
    // through, the name the cancel stopped, and two flags that most rows leave at their defaults.
    struct status_case {
        cancelled_batch batch;
        std::string status;
    };
    // The last number is the total less the files done and the stopped one: 6 - 2 - 1 = 3. When it
    // comes to 0, as in 3 - 2 - 1, that part is dropped. With no stopped name nothing more is
    // taken off, so 3 - 1 leaves 2. A batch of one file gives no counts at all. The first flag set
    // to false turns "is as it was" into "may be incomplete"; the second set to false says that no
    // part was kept.
    const status_case cases[] = {
        {{true, 6, {"page1.bin", "page4.bin"}, "page5.bin"},
         "Cancelled after 2 of 6 files (page1.bin, page4.bin sent); page5.bin on the server is as it was; 3 not sent."},
        {{true, 6, {"page1.bin", "page4.bin"}, "page5.bin", false},
         "Cancelled after 2 of 6 files (page1.bin, page4.bin sent); page5.bin on the server may be incomplete; 3 not sent."},
        {{false, 6, {"page1.bin", "page4.bin"}, "page5.bin"},
         "Cancelled after 2 of 6 files (page1.bin, page4.bin received); the local page5.bin is as it was; 3 not received."},
        {{false, 6, {"page1.bin"}, "page2.bin", true, false},
         "Cancelled after 1 of 6 files (page1.bin received); no part of page2.bin was kept; 4 not received."},
        {{true, 3, {}, "a.html"}, "Cancelled after 0 of 3 files; a.html on the server is as it was; 2 not sent."},
        {{true, 3, {"a.html", "b.html"}, "c.html"}, "Cancelled after 2 of 3 files (a.html, b.html sent); c.html on the server is as it was."},
        {{true, 3, {"a.html"}, ""}, "Cancelled after 1 of 3 files (a.html sent); 2 not sent."},
        {{true, 1, {}, "three.bin"}, "Cancelled: three.bin on the server is as it was."},
        {{false, 1, {}, "big.bin", true, false}, "Cancelled: no part of big.bin was kept."},
    };
    for (const status_case& c : cases) EXPECT_EQ(cancelled_batch_status(c.batch), c.status);
}

}  // namespace
}  // namespace dravik
