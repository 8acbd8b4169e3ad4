#include "shared/head_insertion.h"

#include <gtest/gtest.h>

#include <string>

namespace dravik {
namespace {

// "|" marks the expected point.
TEST(head_insertion, goes_behind_the_charset_declaration_else_behind_the_head_start_tag) {
    const char* pages[] = {
        "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">|\r\n<title>New Page</title>\r\n</head>",
        "<html><head>|<title>t</title></head><body></body></html>",
        "<HTML><HEAD lang=\"en\">|<TITLE>t</TITLE></HEAD>",
        "<head><title>t</title><META CHARSET=UTF-8>|</head>",
        "<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">|\n</head>",
        "<head><meta name=\"author\" content=\"a\"><meta charset = 'utf-8'>|<meta name=\"x\"></head>",
        "<head><meta name=\"description\" content=\"charset\"><meta charset=\"utf-8\">|</head>",
        // A declaration counts as browsers read it: not in a comment, nor a charset in a description.
        "<head><!-- old: <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\">|</head>",
        "<head>|<!-- <meta charset=\"utf-8\"> --></head>",
        "<head>|<meta name=\"description\" content=\"text/html; charset=koi8-r\"></head>",
        "<head>|<meta charset=\"x-no-such\"></head>",
        // A charset line after the head counts for nothing: the point stays behind "<head>".
        "<head>|<title>t</title></head><body><meta charset=\"utf-8\"></body>",
        "<header></header><head>|</head>",
        "<head>|<meta charset=\"utf-8\"",
        "<head>|",
        // Without a head start tag, the head a browser implies.
        "<html>|<body>no head</body></html>",
        "<!DOCTYPE html>\r\n<html lang=\"en\">\r\n<meta charset=\"utf-8\">|\r\n<p>x",
        "<!DOCTYPE html>\r\n<meta charset=\"utf-8\">|\r\n<title>t</title>\r\n<p>x",
        "<!DOCTYPE html>\r\n<html>\r\n<meta charset=\"utf-8\">|<body><p>x",
        "<!doctype html>|\r\n<title>t</title>\r\n<p>x",
        "<HTML data-x=\"a>b\">|<p>x",
        "<!DOCTYPE html>|<body><meta charset=\"utf-8\">",
        "|<p>only a fragment</p>",
        "|<head",
        "|",
        // Only tags a browser reads count: never one in a comment, a script or a title.
        "<!-- <head> -->\r\n<html>|<body>",
        "<head><!-- </head> --><meta charset=\"utf-8\">|</head>",
        "|<!-- <!DOCTYPE html> --><p>x",
        "<title><head></title><html>|<p>x",
        "<script>document.write('<head>')</script><html>|<p>x",
    };
    for (std::string page : pages) {
        const std::size_t mark = page.find('|');
        ASSERT_NE(mark, std::string::npos) << page;
        page.erase(mark, 1);
        const std::size_t expected = mark;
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
