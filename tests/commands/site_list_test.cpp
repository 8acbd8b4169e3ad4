#include "commands/site_list.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace dravik::testing {
namespace {

TEST(site_list, the_first_site_whose_folder_occurs_in_the_page_folder_wins) {
    temp_folder folder;
    const std::string sites = folder.write(
        "sites.xml",
        "<Sites><Site><Name>x</Name><Folder>/srv/other/</Folder></Site><Site><Folder>/s1/</Folder></Site>"
        "<Site><Folder>/srv/s1/</Folder></Site></Sites>");
    const struct {
        const char* page_folder;
        const char* site;
    } cases[] = {
        {"/srv/s1/a.html/", "/s1/"},        // contained anywhere, not only at the start
        {"/srv/other/x/b.html/", "/srv/other/"},
        {"/SRV/S1/a.html/", ""},            // letter case counts
        {"/elsewhere/a.html/", ""},
    };
    for (const auto& c : cases) {
        const site_folder_lookup found = site_folder_of_page(sites, c.page_folder);
        EXPECT_EQ(found.folder, c.site) << c.page_folder;
        EXPECT_EQ(found.error, "") << c.page_folder;
    }
}

TEST(site_list, a_missing_list_holds_no_site_and_a_malformed_one_says_so) {
    temp_folder folder;
    EXPECT_EQ(site_folder_of_page(folder.file("sites.xml"), "/srv/s1/a.html/").folder, "");
    EXPECT_EQ(site_folder_of_page(folder.file("sites.xml"), "/srv/s1/a.html/").error, "");
    const std::string broken = folder.write("sites.xml", "<Sites><Site><Folder>/srv/s1/</Folder></Sites>");
    const site_folder_lookup found = site_folder_of_page(broken, "/srv/s1/a.html/");
    EXPECT_EQ(found.folder, "");
    EXPECT_EQ(found.error.rfind("The site list " + broken + " could not be read: ", 0), 0u) << found.error;
}

}  // namespace
}  // namespace dravik::testing
