// The charset a page's preview copy is served with: the one Save would write it in.
#include "views/preview_copy.h"

#include <gtest/gtest.h>

#include "shared/page_encoding.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using form = page_encoding::form;

struct served_case {
    std::string name;
    page_encoding held;
    std::string text;
    std::string served_as;
};

class preview_copies : public ::testing::TestWithParam<served_case> {};

TEST_P(preview_copies, are_served_in_the_charset_their_text_declares) {
    const served_case& c = GetParam();
    EXPECT_EQ(preview_copy_charset(c.held, c.text), c.served_as);
}

INSTANTIATE_TEST_SUITE_P(
    preview_copy, preview_copies,
    ::testing::Values(
        served_case{"retyped_declaration", page_encoding{form::charset, false, "KOI8-R"}, "<meta charset=\"utf-8\">", "utf-8"},
        served_case{"utf8_held_under_another_declaration", page_encoding{}, "<meta charset=\"windows-1253\"><p>x</p>",
                    "windows-1253"},
        served_case{"commented_declaration", page_encoding{form::charset, false, "WINDOWS-1251"},
                    "<!-- <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\">", "windows-1251"},
        served_case{"no_declaration", page_encoding{form::windows_1252, false, ""}, "<p>x</p>", "windows-1252"},
        served_case{"utf16", page_encoding{form::utf16le, false, ""}, "<meta charset=\"koi8-r\">", "utf-16le"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
