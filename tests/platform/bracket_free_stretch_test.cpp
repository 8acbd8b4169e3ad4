#include "platform/bracket_free_stretch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>

namespace dravik {
namespace {

// A text kept beside the stretch, read back as the editor reads it, counting the bytes read.
class stretch_over_text {
public:
    explicit stretch_over_text(std::string text) : text_(std::move(text)) {}

    std::size_t bracket_before(std::size_t before) {
        return stretch_.bracket_before(before, [this](std::size_t to, std::size_t floor) {
            read_ += to - floor;
            const std::size_t found = text_.substr(floor, to - floor).find_last_of("<>");
            return found == std::string::npos ? found : floor + found;
        });
    }
    void insert(std::size_t at, const std::string& bytes) {
        text_.insert(at, bytes);
        stretch_.inserted(at, bytes);
    }
    void erase(std::size_t at, std::size_t length) {
        length = std::min(length, text_.size() - at);
        text_.erase(at, length);
        stretch_.deleted(at, length);
    }
    std::size_t expected_before(std::size_t before) const { return text_.substr(0, before).find_last_of("<>"); }
    std::size_t size() const { return text_.size(); }
    // The bytes read back since the last call.
    std::size_t bytes_read() { return std::exchange(read_, 0); }

private:
    std::string text_;
    bracket_free_stretch stretch_;
    std::size_t read_ = 0;
};

// Keys at the end of a value of a megabyte: after the first look back, each reads only what it
// typed, and a deletion or a step back reads nothing.
TEST(bracket_free_stretch, a_key_in_a_long_value_reads_only_what_it_typed) {
    const std::string value(1 << 20, 'A');
    stretch_over_text text("<p><img src=\"" + value + "\"></p>");
    const std::size_t lt = 3;
    std::size_t caret = 13 + value.size();
    ASSERT_EQ(text.bracket_before(caret), lt);
    EXPECT_EQ(text.bytes_read(), caret);
    text.insert(caret, "B");
    ++caret;
    EXPECT_EQ(text.bracket_before(caret), lt);
    EXPECT_EQ(text.bytes_read(), 1u) << "the typed byte";
    text.erase(caret - 1, 1);
    --caret;
    EXPECT_EQ(text.bracket_before(caret), lt);
    EXPECT_EQ(text.bracket_before(caret - 1), lt);
    EXPECT_EQ(text.bytes_read(), 0u) << "a deletion and a step back";
    EXPECT_EQ(text.bracket_before(caret), lt);
    EXPECT_EQ(text.bytes_read(), 1u) << "the step forward again";
    text.insert(100, "C");  // behind the caret, inside the value
    EXPECT_EQ(text.bracket_before(caret + 1), lt);
    EXPECT_EQ(text.bytes_read(), 0u);
    text.insert(0, "<!-- -->");  // before the tag: the bracket moves with it
    EXPECT_EQ(text.bracket_before(caret + 9), lt + 8);
    EXPECT_EQ(text.bytes_read(), 0u);
}

// Brackets typed, deleted and typed in front of the one kept, and the kept one deleted: every
// answer is what a search back from the start finds, with edits of every kind in any order.
TEST(bracket_free_stretch, every_answer_is_the_last_bracket_before_after_any_edits) {
    const std::string pieces[] = {"a", "<", ">", "aaaa", "<p>", "a>a", ""};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
        stretch_over_text text(std::string(200, 'a') + "<" + std::string(200, 'a'));
        for (int step = 0; step < 2000; ++step) {
            const std::size_t at = below(text.size() + 1);
            switch (below(3)) {
            case 0:
                text.insert(at, pieces[below(std::size(pieces))]);
                break;
            case 1:
                text.erase(at, below(6));
                break;
            default:
                ASSERT_EQ(text.bracket_before(at), text.expected_before(at)) << "seed " << seed << " step " << step << " at " << at;
            }
        }
    }
}

}  // namespace
}  // namespace dravik
