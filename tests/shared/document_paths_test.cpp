#include "shared/document_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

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

TEST(document_paths, preview_copy_beside_a_saved_document) {
    temp_folder site, program;
    std::string stored;
    EXPECT_EQ(get_preview_temp_filename(stored, site.file("index.html"), program.path()), site.file("temp.html"));
    EXPECT_EQ(stored, site.file("temp.html"));
}

TEST(document_paths, preview_copy_never_takes_a_users_file) {
    temp_folder site, program;
    // The document is itself named temp.html, and temp1.html is the user's too.
    site.write("temp.html", "<p>mine</p>");
    site.write("temp1.html", "<p>also mine</p>");
    std::string stored;
    EXPECT_EQ(get_preview_temp_filename(stored, site.file("temp.html"), program.path()), site.file("temp2.html"));
}

TEST(document_paths, two_documents_in_one_folder_get_two_copies) {
    temp_folder site, program;
    std::string first, second;
    std::string first_name = get_preview_temp_filename(first, site.file("a.html"), program.path());
    site.write("temp.html", "preview of a.html");  // the preview writes its copy at once
    EXPECT_EQ(get_preview_temp_filename(second, site.file("b.html"), program.path()), site.file("temp1.html"));
    EXPECT_NE(first_name, second);
}

TEST(document_paths, untitled_document_takes_the_lowest_free_number) {
    temp_folder program;
    program.write("HVtemp0.html", "");
    program.write("HVtemp2.html", "");
    std::string stored;
    EXPECT_EQ(get_preview_temp_filename(stored, "Untitiled-1.html", program.path()), program.file("HVtemp1.html"));
    // Once stored, the name is answered without a new search.
    program.write("HVtemp1.html", "");
    EXPECT_EQ(get_preview_temp_filename(stored, "Untitiled-1.html", program.path()), program.file("HVtemp1.html"));
}

TEST(document_paths, a_dangling_link_counts_as_taken) {
    temp_folder program;
    std::filesystem::create_symlink("/nonexistent/target", program.file("HVtemp0.html"));
    std::string stored;
    EXPECT_EQ(get_preview_temp_filename(stored, "Untitiled-1.html", program.path()), program.file("HVtemp1.html"));
}

TEST(document_paths, a_folder_that_cannot_be_written_sends_the_copy_to_the_program_folder) {
    temp_folder program;
    std::string stored;
    // The document's folder has gone since it was saved.
    EXPECT_EQ(get_preview_temp_filename(stored, "/nonexistent/site/index.html", program.path()),
              program.file("HVtemp0.html"));
}

}  // namespace
}  // namespace dravik
