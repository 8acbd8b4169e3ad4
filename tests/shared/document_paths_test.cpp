#include "shared/document_paths.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(document_paths, link_path_relative_to_a_saved_document) {
    const char* document = "/home/u/site/index.html";
    EXPECT_EQ(calculate_link_path(document, "/home/u/site/img.gif", true), "./img.gif");
    EXPECT_EQ(calculate_link_path(document, "/home/u/site/images/a b.gif", true), "./images/a%20b.gif");
    EXPECT_EQ(calculate_link_path(document, "/home/u/other/page.html", false), "../other/page.html");
}

TEST(document_paths, link_path_of_an_untitled_document_is_the_file_url) {
    EXPECT_EQ(calculate_link_path("Untitiled-1.html", "/home/u/My Pages/a.gif", true),
              "file:///home/u/My%20Pages/a.gif");
    EXPECT_EQ(calculate_link_path("", "/home/u/a.gif", false), "file:///home/u/a.gif");
}

TEST(document_paths, link_path_falls_back_to_the_full_path_when_no_relative_path_exists) {
    // A chosen file given without a folder has no relative path from the document.
    EXPECT_EQ(calculate_link_path("/home/u/index.html", "a b.gif", true), "a%20b.gif");
}

TEST(document_paths, document_directory) {
    EXPECT_EQ(get_document_directory("/home/u/site/index.html"), "/home/u/site/");
    EXPECT_EQ(get_document_directory("Untitiled-3.html"), "");
}

}  // namespace
}  // namespace dravik
