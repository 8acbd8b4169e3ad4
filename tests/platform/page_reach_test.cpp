#include "platform/page_reach.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

// A site with a page and a picture, a file beside the site, a program folder with its data and
// its settings, and links that lead out of the site.
struct reach_layout {
    testing::temp_folder root;
    std::string site = root.path() + "site/";
    std::string program = root.path() + "program/";

    reach_layout() {
        root.write("site/page.html", "<p>page</p>");
        root.write("site/pics/pic one.png", "png");
        root.write("secret.txt", "secret");
        root.write("program/basic/preview/css_background.jpg", "jpg");
        root.write("program/configuration/pref.xml", "<pref/>");
        root.write("program/beside.txt", "beside");
        fs::create_symlink(root.file("secret.txt"), site + "link_out.txt");
        fs::create_symlink(root.path(), site + "folder_out");
        fs::create_symlink(site + "pics/pic one.png", site + "link_in.png");
    }
    std::vector<std::string> places() const {
        std::vector<std::string> all = program_data_places(program);
        all.push_back(site);
        return all;
    }
};

struct reach_case {
    std::string name;
    std::string address_path;  // relative to the temporary root, as the page would ask for it
    bool served;
    std::string file;          // the file served, relative to the temporary root
};

class page_reach_rule : public ::testing::TestWithParam<reach_case> {};

TEST_P(page_reach_rule, serves_only_what_lies_inside_the_places) {
    const reach_case& c = GetParam();
    reach_layout layout;
    // The address of a path is percent-encoded as a browser sends it; the root has plain characters.
    const std::string asked = c.address_path.rfind('/', 0) == 0 ? c.address_path : layout.root.path() + c.address_path;
    const std::optional<std::string> served = reachable_file(asked, layout.places());
    ASSERT_EQ(served.has_value(), c.served) << asked;
    if (c.served) {
        EXPECT_EQ(*served, fs::canonical(layout.root.file(c.file)).string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, page_reach_rule,
    ::testing::Values(
        reach_case{"the_page_itself", "site/page.html", true, "site/page.html"},
        reach_case{"a_picture_below_with_an_encoded_blank", "site/pics/pic%20one.png", true, "site/pics/pic one.png"},
        reach_case{"a_link_that_stays_inside", "site/link_in.png", true, "site/pics/pic one.png"},
        reach_case{"dot_dot_out_of_the_folder", "site/../secret.txt", false, ""},
        reach_case{"dot_dot_that_comes_back_in", "site/pics/../page.html", true, "site/page.html"},
        reach_case{"percent_encoded_dot_dot", "site/%2e%2e/secret.txt", false, ""},
        reach_case{"percent_encoded_slashes_and_dots", "site%2F%2E%2E%2Fsecret.txt", false, ""},
        reach_case{"a_symbolic_link_to_a_file_outside", "site/link_out.txt", false, ""},
        reach_case{"a_symbolic_link_to_a_folder_outside", "site/folder_out/secret.txt", false, ""},
        reach_case{"an_absolute_path_elsewhere", "/etc/passwd", false, ""},
        reach_case{"the_programs_preview_data", "program/basic/preview/css_background.jpg", true,
                   "program/basic/preview/css_background.jpg"},
        reach_case{"the_programs_settings", "program/configuration/pref.xml", false, ""},
        reach_case{"a_file_beside_the_program", "program/beside.txt", false, ""},
        reach_case{"a_folder_not_a_file", "site/pics", false, ""},
        reach_case{"a_file_that_does_not_exist", "site/missing.html", false, ""},
        reach_case{"an_encoded_nul_byte", "site/page.html%00.png", false, ""},
        reach_case{"a_broken_escape", "site/page%2.html", false, ""}),
    testing::case_name());

TEST(page_reach, a_single_file_given_reaches_that_file_and_not_its_neighbours) {
    testing::temp_folder root;
    const std::string copy = root.write("HVtemp0.html", "<p>copy</p>");
    root.write("configuration/pref.xml", "<pref/>");
    EXPECT_EQ(reachable_file(copy, {copy}), fs::canonical(copy).string());
    EXPECT_EQ(reachable_file(root.file("configuration/pref.xml"), {copy}), std::nullopt);
    // A file whose name only begins like the place is not inside it.
    const std::string longer = root.write("HVtemp0.html.bak", "x");
    EXPECT_EQ(reachable_file(longer, {copy}), std::nullopt);
}

}  // namespace
}  // namespace dravik
