/*
 * Checks how the two typed settings, threads and retries, are read: the reader returns either the
 * pair of numbers or the complaint to show. The table runs both outcomes through one loop,
 * covering the bounds, surrounding blanks and text that is not wholly a number.
 */
#include "publish/link_check_settings.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(link_check_settings, whole_numbers_in_bounds_are_taken_and_the_rest_told) {
    const struct {
        const char* threads;
        const char* retries;
        int t;
        int r;  // -1: refused
        const char* complaint;
    } cases[] = {
        {"3", "1", 3, 1, ""},
        {" 0 ", "0", 0, 0, ""},
        {"50", "99", 50, 99, ""},
        {"51", "1", -1, -1, "Threads must be a whole number from 0 to 50."},
        {"-1", "1", -1, -1, "Threads must be a whole number from 0 to 50."},
        {"", "1", -1, -1, "Threads must be a whole number from 0 to 50."},
        {"2x", "1", -1, -1, "Threads must be a whole number from 0 to 50."},
        {"2", "100", -1, -1, "Retries must be a whole number from 0 to 99."},
        {"2", "1.5", -1, -1, "Retries must be a whole number from 0 to 99."},
    };
    for (const auto& c : cases) {
        const auto read = read_link_check_settings(c.threads, c.retries);
        // A negative t marks a refused row, even when the retries are the bad part; the ASSERT
        // stops before std::get could throw on the wrong alternative.
        if (c.t < 0) {
            ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.threads << " " << c.retries;
            EXPECT_EQ(std::get<std::string>(read), c.complaint);
        } else {
            ASSERT_TRUE(std::holds_alternative<link_check_settings>(read)) << c.threads << " " << c.retries;
            EXPECT_EQ(std::get<link_check_settings>(read).threads, c.t);
            EXPECT_EQ(std::get<link_check_settings>(read).retries, c.r);
        }
    }
}

}  // namespace
}  // namespace dravik
