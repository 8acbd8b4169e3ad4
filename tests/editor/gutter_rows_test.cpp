/*
 * Checks which line numbers the gutter draws, at what height and with which mark. A view gives the
 * first visible line, the line count, the caret's line, the top offset, the row height and the
 * gutter height. Lines in the view count from zero, while row numbers and bookmarks count from
 * one.
 */
#include "editor/gutter_rows.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

std::vector<std::size_t> numbers(const std::vector<gutter_row>& rows) {
    std::vector<std::size_t> shown;
    for (const gutter_row& row : rows) shown.push_back(row.number);
    return shown;
}

TEST(gutter_rows, an_empty_document_shows_one_red_line_number) {
    const std::vector<std::int32_t> none;
    const gutter_view view{0, 1, 0, 0, 16, 400};
    EXPECT_EQ(gutter_rows(view, &none), (std::vector<gutter_row>{{1, 0, gutter_mark::caret, 0}}));
}

TEST(gutter_rows, numbers_follow_the_first_visible_line_and_stop_after_the_last_line) {
    const std::vector<std::int32_t> none;
    // 100 lines, 10 whole rows of 16 pixels and a part of one more.
    const gutter_view top{0, 100, 99, 0, 16, 170};
    EXPECT_EQ(numbers(gutter_rows(top, &none)), (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    const gutter_view scrolled{40, 100, 99, 0, 16, 170};
    const std::vector<gutter_row> rows = gutter_rows(scrolled, &none);
    EXPECT_EQ(numbers(rows), (std::vector<std::size_t>{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51}));
    EXPECT_EQ(rows[3].y, 48);
    const gutter_view near_end{95, 100, 0, 0, 16, 170};
    EXPECT_EQ(numbers(gutter_rows(near_end, &none)), (std::vector<std::size_t>{96, 97, 98, 99, 100}));
    // Rows start at 3, 23 and so on up to 183; an eleventh would start at 203, exactly the
    // gutter's height, and is left out.
    const gutter_view exact{0, 100, 99, 3, 20, 203};
    EXPECT_EQ(gutter_rows(exact, &none).size(), 10u) << "a row that starts below the gutter is not drawn";
    EXPECT_EQ(gutter_rows(exact, &none)[1].y, 23);
}

TEST(gutter_rows, a_bookmark_shows_its_place_in_the_list_and_wins_over_the_caret) {
    const std::vector<std::int32_t> bookmarks{9, 40, 12, 40};
    const gutter_view view{35, 60, 39, 0, 16, 100};
    const std::vector<gutter_row> rows = gutter_rows(view, &bookmarks);
    ASSERT_EQ(numbers(rows), (std::vector<std::size_t>{36, 37, 38, 39, 40, 41, 42}));
    EXPECT_EQ(rows[4], (gutter_row{40, 64, gutter_mark::bookmark, 2}));
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u}) EXPECT_EQ(rows[i].mark, gutter_mark::none) << i;

    const gutter_view caret_elsewhere{35, 60, 37, 0, 16, 100};
    EXPECT_EQ(gutter_rows(caret_elsewhere, &bookmarks)[2].mark, gutter_mark::caret);
}

TEST(gutter_rows, without_a_document_the_gutter_is_blank) {
    // A null list means no document, unlike an empty list, which still draws numbers.
    const gutter_view view{0, 1, 0, 0, 16, 400};
    EXPECT_TRUE(gutter_rows(view, nullptr).empty());
}

}  // namespace
}  // namespace dravik
