// A file beside a page handed to the browser in pieces: a few pieces held ahead, never the file,
// and on a share that stops answering, the answer fails once a piece has not come in time, its
// thread counted among the stalled reads until the share answers again.
#include "browser/streamed_file_body.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "platform/regular_file.h"
#include "support/event_wait.h"
#include "support/stalled_share.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

struct share_file : ::testing::Test {
    testing::stalled_share share;
    std::atomic<int> stalled{0};
    std::shared_ptr<std::atomic<long long>> count = std::make_shared<std::atomic<long long>>(0);
    std::string bytes;

    void SetUp() override {
        if (!share.unavailable().empty()) GTEST_SKIP() << share.unavailable();
        for (int n = 0; bytes.size() < (4u << 20); ++n) bytes += std::to_string(n) + ' ';
        testing::write_file_bytes(share.backing() + "large.txt", bytes);
    }
    void TearDown() override { share.answer(); }

    std::unique_ptr<streamed_file_body> body(std::chrono::milliseconds limit, bool& given_up) {
        const regular_file_opening opened = open_regular_file(share.path() + "large.txt");
        EXPECT_EQ(opened.refusal, open_refusal::none);
        return std::make_unique<streamed_file_body>(opened.fd, static_cast<std::uint64_t>(opened.status.st_size), limit, count,
                                                    stalled, [&given_up] { given_up = true; }, nullptr);
    }
};

TEST_F(share_file, is_read_whole_a_few_pieces_ahead) {
    bool given_up = false;
    const auto read = body(10s, given_up);
    std::string got;
    char piece[10000];
    ASSERT_TRUE(testing::wait_until([&] {
        // Nothing taken meanwhile: the reading stops a few pieces ahead.
        EXPECT_LE(read->bytesAvailable(), streamed_file_body::piece_bytes * streamed_file_body::most_pieces_held);
        for (qint64 n; (n = read->read(piece, sizeof piece)) > 0;) got.append(piece, static_cast<std::size_t>(n));
        return read->atEnd();
    }));
    EXPECT_TRUE(got == bytes) << got.size() << " of " << bytes.size() << " bytes";
    EXPECT_EQ(*count, static_cast<long long>(bytes.size()));
    EXPECT_FALSE(given_up);
}

TEST_F(share_file, that_stops_answering_fails_the_answer_and_holds_a_stalled_read_until_it_answers) {
    bool given_up = false;
    auto read = body(300ms, given_up);
    char piece[10000];
    ASSERT_TRUE(testing::wait_until([&] { return read->bytesAvailable() > 0; }));
    share.stall();
    // What was read before goes on; then the next piece never comes.
    qint64 last = 0;
    ASSERT_TRUE(testing::wait_until([&] {
        while ((last = read->read(piece, sizeof piece)) > 0) {
        }
        return last < 0;
    }));
    EXPECT_TRUE(given_up);
    EXPECT_FALSE(read->atEnd());
    EXPECT_EQ(stalled, 1);
    // The answer is gone; the thread still waits on the share, and stops counting once it answers.
    read.reset();
    share.answer();
    EXPECT_TRUE(testing::wait_until([&] { return stalled == 0; }));
}

TEST_F(share_file, whose_reads_fail_fails_the_answer_at_once) {
    bool given_up = false;
    const auto read = body(10s, given_up);
    share.fail_reads();
    char piece[10000];
    qint64 last = 0;
    ASSERT_TRUE(testing::wait_until([&] {
        while ((last = read->read(piece, sizeof piece)) > 0) {
        }
        return last < 0;
    }));
    EXPECT_FALSE(read->atEnd());
    EXPECT_FALSE(given_up);
    EXPECT_EQ(stalled, 0);
}

}  // namespace
}  // namespace dravik
