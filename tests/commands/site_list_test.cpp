/*
 * Checks how a page's path is matched to one of the site folders named in an XML list. A test
 * writes the list into a temporary folder, then passes its path, a page folder and a home folder
 * to site_folder_of_page. The result carries two strings: the folder that holds the page, empty
 * when none does, and an error, empty unless the list cannot be read or the match is refused. The
 * page folders end in a file name plus a slash, so a folder prefix can be compared up to a
 * separator.
 */
#include "commands/site_list.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace dravik::testing {
namespace {

TEST(site_list, a_page_belongs_to_the_longest_site_folder_that_holds_it) {
    temp_folder folder;
    // This folder has no trailing slash while old_site has one. The lookup must treat both as
    // whole folders and hand each back as the list spells it.
    const std::string site = folder.file("site");
    const std::string old_site = folder.file("site-old/");
    folder.write("site/sub/a.html", "a");
    folder.write("site-old/b.html", "b");
    const std::string sites = folder.write(
        "sites.xml", "<Sites><Site><Name>x</Name><Folder>/srv/other/</Folder></Site><Site><Folder>/s1/</Folder></Site>"
                     "<Site><Folder>" + site + "</Folder></Site><Site><Folder>" + old_site + "</Folder></Site>"
                     "<Site><Folder>" + folder.file("site/sub/") + "</Folder></Site><Site><Folder></Folder></Site>"
                     "<Site><Folder>/srv/s1/</Folder></Site></Sites>");
    const struct {
        std::string page_folder;
        std::string site;
    } cases[] = {
        {folder.file("site-old/b.html/"), old_site},        // "site" is no folder of "site-old"
        {folder.file("site/a.html/"), site},
        {folder.file("site/sub/a.html/"), folder.file("site/sub/")},  // the longer folder wins
        {folder.file("site/sub/../a.html/"), site},         // resolved before comparing
        {folder.file("site-old/../site/x/y.html/"), site},
        {"/srv/s1/a.html/", "/srv/s1/"},                    // no longer found anywhere in the path
        {"/srv/s10/a.html/", ""},
        {"/srv/other/x/b.html/", "/srv/other/"},
        {"/SRV/S1/a.html/", ""},                            // letter case counts
        {"/elsewhere/a.html/", ""},
    };
    for (const auto& c : cases) {
        const site_folder_lookup found = site_folder_of_page(sites, c.page_folder, "/home/nobody-here");
        EXPECT_EQ(found.folder, c.site) << c.page_folder;
        EXPECT_EQ(found.error, "") << c.page_folder;
    }
}

TEST(site_list, the_root_or_the_home_folder_as_a_site_is_refused_with_a_message) {
    temp_folder folder;
    folder.write("home/me/a.html", "a");
    const std::string home = folder.file("home/me");
    // The list ends the home folder with a slash, but the home argument below has none, so the
    // refusal cannot rest on comparing the two strings as they are.
    const std::string sites = folder.write(
        "sites.xml", "<Sites><Site><Folder>/</Folder></Site><Site><Folder>" + home + "/</Folder></Site>"
                     "<Site><Folder>" + home + "/www</Folder></Site></Sites>");
    // The root is the one listed folder that holds this page, so it wins the match and is then
    // refused.
    const site_folder_lookup root = site_folder_of_page(sites, "/srv/a.html/", home);
    EXPECT_EQ(root.folder, "");
    EXPECT_EQ(root.error, "The site folder / is the root of the file system: its pages are not updated.");
    const site_folder_lookup at_home = site_folder_of_page(sites, home + "/a.html/", home);
    EXPECT_EQ(at_home.folder, "");
    EXPECT_EQ(at_home.error, "The site folder " + home + "/ is your home folder: its pages are not updated.");
    // A site inside the home folder is a site like any other, and outranks both.
    EXPECT_EQ(site_folder_of_page(sites, home + "/www/x/a.html/", home).folder, home + "/www");
}

TEST(site_list, a_missing_list_holds_no_site_and_a_malformed_one_says_so) {
    temp_folder folder;
    // Nothing has been written at this path yet, so both calls meet a missing file.
    EXPECT_EQ(site_folder_of_page(folder.file("sites.xml"), "/srv/s1/a.html/", "").folder, "");
    EXPECT_EQ(site_folder_of_page(folder.file("sites.xml"), "/srv/s1/a.html/", "").error, "");
    // The Site element is never closed, which makes the XML ill-formed.
    const std::string broken = folder.write("sites.xml", "<Sites><Site><Folder>/srv/s1/</Folder></Sites>");
    const site_folder_lookup found = site_folder_of_page(broken, "/srv/s1/a.html/", "");
    EXPECT_EQ(found.folder, "");
    // Searching backwards from position 0 can match at the very start alone, so the prefix is
    // fixed and the reason after it is left open.
    EXPECT_EQ(found.error.rfind("The site list " + broken + " could not be read: ", 0), 0u) << found.error;
}

}  // namespace
}  // namespace dravik::testing
