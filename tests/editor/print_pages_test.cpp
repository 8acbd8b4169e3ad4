#include "editor/print_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace dravik {
namespace {

// A printer double: a page takes up to `per_page` characters, and counts the sheets it began.
struct page_printer {
    std::size_t per_page;
    std::size_t length;
    int sheets = 1;
    std::vector<std::size_t> rendered_from;

    std::size_t print(std::size_t start) {
        rendered_from.push_back(start);
        return std::min(start + per_page, length);
    }
    bool new_page() {
        ++sheets;
        return true;
    }
    print_outcome run() {
        return print_page_loop(
            length, [this](std::size_t start) { return print(start); }, [this] { return new_page(); });
    }
};

TEST(print_pages, every_character_lands_on_exactly_one_page) {
    page_printer printer{100, 250};
    const print_outcome outcome = printer.run();
    EXPECT_EQ(outcome.stop, print_stop::done);
    EXPECT_EQ(outcome.pages, (std::vector<printed_page>{{0, 100}, {100, 200}, {200, 250}}));
    EXPECT_EQ(printer.sheets, 3);
}

TEST(print_pages, a_text_that_fills_its_pages_exactly_starts_no_empty_page) {
    page_printer printer{100, 200};
    const print_outcome outcome = printer.run();
    EXPECT_EQ(outcome.pages, (std::vector<printed_page>{{0, 100}, {100, 200}}));
    EXPECT_EQ(printer.sheets, 2);
}

TEST(print_pages, an_empty_text_prints_one_page) {
    page_printer printer{100, 0};
    const print_outcome outcome = printer.run();
    EXPECT_EQ(outcome.stop, print_stop::done);
    EXPECT_EQ(outcome.pages, (std::vector<printed_page>{{0, 0}}));
    EXPECT_EQ(printer.sheets, 1);
}

TEST(print_pages, margins_that_leave_no_room_end_the_job_instead_of_looping) {
    page_printer printer{0, 50};
    const print_outcome outcome = printer.run();
    EXPECT_EQ(outcome.stop, print_stop::no_progress);
    EXPECT_EQ(printer.rendered_from, (std::vector<std::size_t>{0}));
    EXPECT_EQ(printer.sheets, 1);

    // Room runs out part way: the pages before keep their text.
    std::size_t room = 30;
    const print_outcome later = print_page_loop(
        100, [&](std::size_t start) { return start + std::exchange(room, 0); }, [] { return true; });
    EXPECT_EQ(later.stop, print_stop::no_progress);
    EXPECT_EQ(later.pages, (std::vector<printed_page>{{0, 30}, {30, 30}}));
}

TEST(print_pages, a_refused_page_stops_the_job) {
    const print_outcome outcome = print_page_loop(
        300, [](std::size_t start) { return start + 100; }, [] { return false; });
    EXPECT_EQ(outcome.stop, print_stop::printer);
    EXPECT_EQ(outcome.pages, (std::vector<printed_page>{{0, 100}}));
}

}  // namespace
}  // namespace dravik
