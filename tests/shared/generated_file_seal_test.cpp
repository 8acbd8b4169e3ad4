// A generated file's seal holds exactly while the file holds the bytes it was sealed over: any
// byte changed, added or taken away, anywhere, breaks it; so does a mark too far from the start.
#include "shared/generated_file_seal.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <string>

#include "support/temp_folder.h"

namespace dravik {
namespace {

constexpr const char* mark = "Maker of pages";

// The descriptor is opened and closed here around read_seal; without a `stop` the reading has no
// flag to watch.
seal_state seal_of(const std::string& path, const std::atomic<bool>* stop = nullptr) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const seal_state state = read_seal(fd, mark, stop);
    ::close(fd);
    return state;
}

// A page of some 200 KB, so its bytes span several pieces of the reading.
std::string sealed_page() {
    std::string page = "<html><head><meta name=\"generator\" content=\"" + unsealed_mark(mark) + "\"></head><body>";
    // Rows of about 32 bytes, 5000 times, keep index 150000, which a case below changes, inside
    // the page.
    for (int row = 0; row < 5000; ++row) page += "<p>row " + std::to_string(row) + " of the gallery</p>\r\n";
    page += "</body></html>\r\n";
    // Sealing rewrites the page in place and must come last, because text appended afterwards
    // would break the seal.
    EXPECT_TRUE(seal_generated_bytes(page, mark));
    return page;
}

TEST(generated_file_seal, holds_for_the_bytes_sealed_and_for_nothing_else) {
    const std::string page = sealed_page();
    // The digest starts one separator after the mark: the mark has 14 characters, so 15 past its
    // start. It is 32 characters long, which is why the case without a digest erases 33 from
    // digest - 1.
    const std::size_t digest = page.find(mark) + std::string(mark).size() + 1;
    // Each change takes the page by value, so every case starts from the same sealed bytes and
    // differs from them in one way only.
    const struct {
        const char* name;
        std::function<std::string(std::string)> change;
        seal_state expected;
    } cases[] = {
        {"as sealed", [](std::string bytes) { return bytes; }, seal_state::sealed},
        {"a byte changed in the head", [](std::string bytes) { bytes[10] = 'X'; return bytes; }, seal_state::other},
        {"a byte changed far past the first piece", [](std::string bytes) { bytes[150000] ^= 1; return bytes; }, seal_state::other},
        {"the last byte changed", [](std::string bytes) { bytes.back() = ' '; return bytes; }, seal_state::other},
        {"a byte added at the end", [](std::string bytes) { return bytes + " "; }, seal_state::other},
        {"cut short", [](std::string bytes) { return bytes.substr(0, bytes.size() - 1); }, seal_state::other},
        {"the digest changed", [digest](std::string bytes) { bytes[digest] = bytes[digest] == 'a' ? 'b' : 'a'; return bytes; },
         seal_state::other},
        {"the digest as the unsealed text holds it",
         [digest](std::string bytes) { return bytes.replace(digest, 32, std::string(32, '0')); }, seal_state::other},
        {"the mark alone, without a digest",
         [digest](std::string bytes) { return bytes.erase(digest - 1, 33); }, seal_state::other},
        {"an empty file", [](std::string) { return std::string(); }, seal_state::other},
    };
    testing::temp_folder folder;
    for (const auto& c : cases) EXPECT_EQ(seal_of(folder.write("page.html", c.change(page))), c.expected) << c.name;
}

TEST(generated_file_seal, a_mark_past_the_first_two_kilobytes_is_neither_sealed_nor_read) {
    // 2048 spaces put the mark at offset 2048, the first position past the two kilobytes.
    std::string far = std::string(2048, ' ') + unsealed_mark(mark) + " and text";
    const std::string unsealed = far;
    EXPECT_FALSE(seal_generated_bytes(far, mark));
    // A refused sealing leaves the text as it was.
    EXPECT_EQ(far, unsealed);
    // Here the mark is at offset 0 and the padding follows it, so the length of the file is not
    // what decides.
    std::string near = unsealed_mark(mark) + std::string(4096, ' ');
    ASSERT_TRUE(seal_generated_bytes(near, mark));
    testing::temp_folder folder;
    EXPECT_EQ(seal_of(folder.write("near", near)), seal_state::sealed);
    // The same sealed text, pushed back by 2048 bytes, no longer counts as sealed.
    EXPECT_EQ(seal_of(folder.write("far", std::string(2048, ' ') + near)), seal_state::other);
}

TEST(generated_file_seal, a_stop_ends_the_reading) {
    testing::temp_folder folder;
    // The flag is set before the reading begins, so no second thread or timing is needed. The page
    // itself is properly sealed, so only the flag can account for the answer.
    const std::atomic<bool> stop{true};
    EXPECT_EQ(seal_of(folder.write("page.html", sealed_page()), &stop), seal_state::stopped);
}

}  // namespace
}  // namespace dravik
