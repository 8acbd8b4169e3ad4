#include "shared/text_files.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/scripted_prompts.h"
#include "support/child_answer.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

TEST(text_files, reads_the_bytes_as_they_are) {
    temp_folder folder;
    const std::string bytes = std::string("caf\xC3\xA9\r\nline\0two\r\n\xFF", 17);
    scripted_prompts ui;
    EXPECT_EQ(read_text_file(ui, folder.write("a.html", bytes)), bytes);
    EXPECT_TRUE(ui.asked().empty());
}

TEST(text_files, an_empty_file_is_no_error) {
    temp_folder folder;
    scripted_prompts ui;
    EXPECT_EQ(read_text_file(ui, folder.write("empty.html", "")), "");
    EXPECT_TRUE(ui.asked().empty());
}

TEST(text_files, failures_are_reported_with_path_and_reason) {
    temp_folder folder;
    struct failure_case {
        std::string path;
        const char* reason;
    };
    const failure_case cases[] = {
        {folder.file("missing.html"), "No such file or directory"},
        {folder.path(), "Is a directory"},
    };
    for (const failure_case& c : cases) {
        SCOPED_TRACE(c.path);
        scripted_prompts ui;
        ui.answer_message(message_answer::ok);
        EXPECT_EQ(read_text_file(ui, c.path), "");
        ASSERT_EQ(ui.asked().size(), 1u);
        EXPECT_EQ(ui.asked()[0].text, "Error while opening file : " + c.path + " " + c.reason);
        EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    }
}

TEST(text_files, every_kind_of_line_end_becomes_cr_lf) {
    EXPECT_EQ(with_crlf_line_ends("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(with_crlf_line_ends("\n\n"), "\r\n\r\n");
    EXPECT_EQ(with_crlf_line_ends("\r\r\n"), "\r\n\r\n") << "a lone CR before a CR LF is a line of its own";
    EXPECT_EQ(with_crlf_line_ends("x\r"), "x\r\n");
    EXPECT_EQ(with_crlf_line_ends(""), "");
    EXPECT_EQ(with_crlf_line_ends("caf\xC3\xA9"), "caf\xC3\xA9");
}

TEST(text_files, an_opened_file_gets_cr_lf_line_ends_unless_it_holds_a_nul_byte) {
    using namespace std::string_literals;
    struct opened_case {
        const char* name;
        std::string file;
        std::string document;
    } const cases[] = {
        {"every kind", "a\r\nb\rc\nd\n\re", "a\r\nb\r\nc\r\nd\r\n\r\ne"},
        // A text holding NUL bytes (a page in a wide encoding read wrongly, a binary file) keeps
        // every byte, so saving it writes back what was read.
        {"nul after a cr lf", "a\r\n\0b\rc\nd\n\re"s, "a\r\n\0b\rc\nd\n\re"s},
        {"wide line ends", "\0a\0\r\0\n\0"s, "\0a\0\r\0\n\0"s},
        {"nul at the end", "a\n\0"s, "a\n\0"s},
        // Texts whose line ends may already be right: only a text with nothing to change is kept.
        {"CR LF throughout", "a\r\n\r\nb\0\r\n"s, "a\r\n\r\nb\0\r\n"s},
        {"lone CR at the end", "a\r\nb\r", "a\r\nb\r\n"},
        {"LF at the start", "\na\r\n", "\r\na\r\n"},
        {"nul at the start", "\0a\r\n"s, "\0a\r\n"s},
        // Text that looks like a marker of line ends is text.
        {"marker text", "12%LF%12", "12%LF%12"},
        {"marker text before a line end", "12%LF%\r12%LF%12\n", "12%LF%\r\n12%LF%12\r\n"},
    };
    for (const opened_case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(with_opened_line_ends(c.file), c.document);
    }
}

TEST(text_files, the_whole_file_reader_tells_the_failure_instead_of_showing_it) {
    temp_folder folder;
    const std::string bytes("a\0b\r\n", 5);
    const file_read_result read = read_whole_file(folder.write("a.html", bytes));
    EXPECT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, bytes);

    const file_read_result missing = read_whole_file(folder.file("missing.html"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.error, "No such file or directory");
    EXPECT_EQ(read_whole_file(folder.path()).error, "Is a directory");
}

// Only a regular file is read: a named pipe (with or without a writer), a device and a socket
// are refused at once, in words that say so, where reading them would wait or never end.
TEST(text_files, what_is_not_a_file_is_refused_without_waiting) {
    temp_folder folder;
    const std::string pipe = folder.file("pipe.html");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string socket_path = folder.file("socket.html");
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket_path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, socket_path.c_str());
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    struct not_a_file_case {
        const char* name;
        std::string path;
    };
    const not_a_file_case cases[] = {
        {"a named pipe nobody writes", pipe},
        {"an endless device", "/dev/zero"},
        {"a device that gives nothing", "/dev/null"},
        {"a socket", socket_path},
    };
    for (const not_a_file_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string> error = testing::answer_of_child([&] {
            const file_read_result read = read_whole_file(c.path);
            return read.ok ? "read " + std::to_string(read.bytes.size()) + " bytes" : read.error;
        });
        ASSERT_TRUE(error.has_value()) << "the read never ended";
        EXPECT_EQ(*error, not_a_file_description);
    }
    ::close(listening);
}

// A file is read whole only when it fits the room there is: one larger is refused before a byte is
// read or any memory taken, in words that give its size; a sparse file of a terabyte takes no disk
// and is refused at once by the room the machine has.
TEST(text_files, a_file_larger_than_the_room_is_refused_with_its_size) {
    temp_folder folder;
    const std::string page = folder.write("page.html", std::string(1000, '<'));
    EXPECT_TRUE(read_whole_file(page, 1000).ok) << "exactly the room";
    const file_read_result over = read_whole_file(page, 999);
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.error, "is 0.0 MB (1,000 bytes), more than there is memory for");
    EXPECT_TRUE(is_sentence_about_file(over.error));

    const std::string huge = folder.file("huge.html");
    ASSERT_EQ(::truncate(folder.write("huge.html", "").c_str(), off_t{1} << 40), 0);
    const file_read_result terabyte = read_whole_file(huge);
    EXPECT_FALSE(terabyte.ok);
    EXPECT_EQ(terabyte.error, "is 1024.0 GB (1,099,511,627,776 bytes), more than there is memory for");
}

// Another program writing on at the end of the file while it is read: the read follows it only
// as far as the room, then refuses it, never reading on without end.
TEST(text_files, a_file_that_grows_while_it_is_read_ends_the_read_at_the_room) {
    temp_folder folder;
    const std::size_t first_size = 1u << 20;
    const std::string path = folder.write("growing.html", std::string(first_size, 'a'));
    std::atomic<bool> stop{false};
    // Far more than the room, yet bounded, so that a read with no end fails here instead of hanging.
    const std::size_t most_written = 64u << 20;
    std::thread writer([&] {
        std::FILE* out = std::fopen(path.c_str(), "ab");
        const std::string chunk(1 << 16, 'b');
        for (std::size_t written = 0; !stop && written < most_written; written += chunk.size()) {
            std::fwrite(chunk.data(), 1, chunk.size(), out);
            std::fflush(out);
        }
        std::fclose(out);
    });
    // The writer has begun once the file has grown.
    while (std::filesystem::file_size(path) == first_size) std::this_thread::yield();
    const std::uint64_t room = 4u << 20;
    const file_read_result read = read_whole_file(path, room);
    stop = true;
    writer.join();
    // Whatever the race gave, the read ended within the room: as far as the file was, or refused
    // at its opening size or as it grew past the room.
    if (read.ok)
        EXPECT_LE(read.bytes.size(), room);
    else
        EXPECT_TRUE(read.error.starts_with("is ") && read.error.ends_with("more than there is memory for")) << read.error;
}

// A file whose size says nothing of what it gives (the system's own files say 0) is read only as
// far as the room, then refused as one that grows.
TEST(text_files, a_file_that_gives_more_than_its_size_is_refused_past_the_room) {
    const file_read_result read = read_whole_file("/proc/self/status", 16);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "is growing while it is read and has passed 0.0 MB (16 bytes), more than there is memory for");
    EXPECT_TRUE(read_whole_file("/proc/self/status").ok);
}

}  // namespace
}  // namespace dravik
