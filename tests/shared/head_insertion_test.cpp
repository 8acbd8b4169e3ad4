#include "shared/head_insertion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace dravik {
namespace {

// "|" marks the expected point; a page without one has no point.
TEST(head_insertion, goes_behind_the_charset_declaration_else_behind_the_head_start_tag) {
    const char* pages[] = {
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">|\r\n<title>New Page</title>\r\n</head>",
        "<html><head>|<title>t</title></head><body></body></html>",
        "<HTML><HEAD lang=\"en\">|<TITLE>t</TITLE></HEAD>",
        "<head><title>t</title><META CHARSET=UTF-8>|</head>",
        "<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">|\n</head>",
        "<head><meta name=\"author\" content=\"a\"><meta charset = 'utf-8'>|<meta name=\"x\"></head>",
        "<head><meta name=\"description\" content=\"charset\"><meta charset=\"utf-8\">|</head>",
        // A charset line after the head counts for nothing: the point stays behind "<head>".
        "<head>|<title>t</title></head><body><meta charset=\"utf-8\"></body>",
        "<header></header><head>|</head>",
        "<head>|<meta charset=\"utf-8\"",
        "<head>|",
        "<html><body>no head</body></html>",
        "<head",
        "",
    };
    for (std::string page : pages) {
        const std::size_t mark = page.find('|');
        std::optional<std::size_t> expected;
        if (mark != std::string::npos) {
            page.erase(mark, 1);
            expected = mark;
        }
        EXPECT_EQ(head_insertion_point(page), expected) << page;
    }
}

TEST(head_insertion, a_long_head_is_walked_to_its_charset) {
    std::string page = "<html><head>";
    for (int i = 0; i < 2000; ++i) page += "<meta name=\"k\" content=\"v\">";
    page += "<meta charset=\"utf-8\">";
    const std::size_t expected = page.size();
    page += "</head><body></body></html>";
    EXPECT_EQ(head_insertion_point(page), expected);
}

}  // namespace
}  // namespace dravik
