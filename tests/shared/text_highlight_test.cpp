/*
 * Runs highlight_text_range on an in-memory editor and checks which offsets get the light red
 * background, where the caret ends up and which window-update calls reach the platform. The
 * fixture's lock writes its platform calls to a vector instead of freezing a real window, so a
 * test can compare them as a list. Positions given to the highlighter count from 1, while the
 * editor's offsets count from 0.
 */
#include "shared/text_highlight.h"

#include <vector>

#include <gtest/gtest.h>

#include <QObject>

#include "platform/editor.h"
#include "shared/window_update_lock.h"

namespace dravik {
namespace {

// Red 255, green 157, blue 147.
constexpr colour_value light_red = 255 + 157 * 256 + 147 * 65536;

struct highlight_fixture : ::testing::Test {
    QObject main_window;
    std::vector<QObject*> platform_calls;
    // Declared after platform_calls, which its callback fills, so the vector is built first and
    // destroyed last.
    window_update_lock redraw{[this](QObject* window) { platform_calls.push_back(window); }};
    memory_editor code{"0123456789"};  // the n-th character is the digit n - 1
};

TEST_F(highlight_fixture, colours_exactly_the_range_within_the_text) {
    struct row {
        const char* name;
        std::int32_t first, last;
        const char* marked;  // "#" where offset n of "0123456789" gets the highlight
    };
    const row rows[] = {
        {"5th to 9th character", 5, 9, "....#####."},
        {"one character", 7, 7, "......#..."},
        {"whole text", 1, 10, "##########"},
        {"reversed range colours nothing", 7, 6, ".........."},
        {"range past the end is cut there", 8, 40, ".......###"},
        {"range after the end colours nothing", 11, 12, ".........."},
        {"range before the first character is cut there", -3, 2, "##........"},
    };
    for (const row& r : rows) {
        memory_editor e("0123456789");
        highlight_text_range(e, redraw, &main_window, r.first, r.last);
        std::string marked;
        for (std::size_t offset = 0; offset < e.length(); ++offset) {
            // Empty where no highlight was set: for the row 5, 9 only offsets 4 to 8 hold a
            // colour.
            std::optional<colour_value> back = e.range_background_at(offset);
            EXPECT_TRUE(!back || *back == light_red) << r.name << " at " << offset;
            marked += back ? '#' : '.';
        }
        EXPECT_EQ(marked, r.marked) << r.name;
    }
}

TEST_F(highlight_fixture, caret_stays_where_it_was_with_nothing_selected) {
    code.set_selection({2, 3});
    highlight_text_range(code, redraw, &main_window, 5, 9);
    // The old selection collapses to its start: {2, 3} becomes {2, 0}.
    EXPECT_EQ(code.selection(), (text_range{2, 0}));
    EXPECT_EQ(code.text(), "0123456789");
}

TEST_F(highlight_fixture, runs_inside_one_lock_of_the_main_window) {
    redraw.lock_window_update(&main_window);  // a caller already holds the lock
    highlight_text_range(code, redraw, &main_window, 1, 3);
    EXPECT_TRUE(redraw.locked());
    redraw.unlock_window_update();
    // The inner lock adds no call: one comes from the outer lock, and the nullptr from its
    // release.
    EXPECT_EQ(platform_calls, (std::vector<QObject*>{&main_window, nullptr}));

    platform_calls.clear();
    highlight_text_range(code, redraw, &main_window, 7, 6);
    // Even a range that colours nothing takes the lock and releases it.
    EXPECT_EQ(platform_calls, (std::vector<QObject*>{&main_window, nullptr}));
}

}  // namespace
}  // namespace dravik
