// The two site lists: the FTP sites offered from the older list, and the sites the New Site dialog adds.
#include "templates/site_lists.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

struct site_lists : ::testing::Test {
    temp_folder program;
    std::string sites_file() const { return program.file("configuration/sites.xml"); }
    // Writing a file here creates the configuration folder, which save_new_site needs before it
    // can start a list.
    void SetUp() override { program.write("configuration/pref.xml", "<x/>"); }
};

TEST_F(site_lists, the_ftp_sites_are_each_sites_first_ftpsite_text) {
    EXPECT_EQ(fill_ftp_site_list(program.path()).sites, std::vector<std::string>{});
    EXPECT_EQ(fill_ftp_site_list(program.path()).error, "") << "a missing list is no error";

    // The first FTPSite counts at whatever depth it lies, so A inside Deep wins over A2. The one
    // under Other is skipped, and a Site without the element still yields an empty entry, which
    // keeps one entry per Site.
    program.write("sites.xml", "<Sites><Site><Name>a</Name><Deep><FTPSite>A</FTPSite></Deep><FTPSite>A2</FTPSite></Site>"
                               "<Other><FTPSite>no</FTPSite></Other><Site><FTPSite>B</FTPSite></Site>"
                               "<Site><Name>none</Name></Site></Sites>");
    const ftp_site_list list = fill_ftp_site_list(program.path());
    EXPECT_EQ(list.sites, (std::vector<std::string>{"A", "B", ""}));
    EXPECT_EQ(list.error, "");
}

TEST_F(site_lists, a_broken_or_empty_ftp_list_says_so_and_offers_nothing) {
    // One text leaves its elements open and the other is a file of zero bytes; unlike a missing
    // file, both count as unreadable.
    for (const char* bytes : {"<Sites><Site>", ""}) {
        program.write("sites.xml", bytes);
        const ftp_site_list list = fill_ftp_site_list(program.path());
        EXPECT_TRUE(list.sites.empty());
        EXPECT_TRUE(list.error.starts_with("The site list " + program.file("sites.xml") + " could not be read: "))
            << list.error;
    }
}

TEST_F(site_lists, the_first_site_starts_a_private_list_and_the_next_ones_append) {
    EXPECT_EQ(save_new_site(program.path(), {"Mine", "/srv/www/", "ftp.example.test", "me", "secret", false}), "");
    EXPECT_EQ(read_file_bytes(sites_file()),
              "<sites><site site_name=\"Mine\" site_folder=\"/srv/www/\" ftp_site=\"ftp.example.test\" ftp_user=\"me\" "
              "ftp_password=\"secret\" ftp_prompt=\"0\"/></sites>");
    struct stat info {};
    ASSERT_EQ(::stat(sites_file().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the list holds passwords";

    // The new element goes before the closing root tag and the earlier one keeps its bytes. Empty
    // fields are still written as attributes, and the prompt flag is written as 0 for false and 1
    // for true.
    EXPECT_EQ(save_new_site(program.path(), {"Two", "", "", "u", "p", true}), "");
    EXPECT_EQ(read_file_bytes(sites_file()),
              "<sites><site site_name=\"Mine\" site_folder=\"/srv/www/\" ftp_site=\"ftp.example.test\" ftp_user=\"me\" "
              "ftp_password=\"secret\" ftp_prompt=\"0\"/><site site_name=\"Two\" site_folder=\"\" ftp_site=\"\" "
              "ftp_user=\"u\" ftp_password=\"p\" ftp_prompt=\"1\"/></sites>");
}

TEST_F(site_lists, an_empty_list_gets_its_root_and_a_broken_one_is_never_saved_over) {
    program.write("configuration/sites.xml", "");
    EXPECT_EQ(save_new_site(program.path(), {"a", "b", "c", "d", "e", false}), "");
    EXPECT_TRUE(read_file_bytes(sites_file()).starts_with("<sites><site site_name=\"a\""));

    // The open elements make the file unreadable as XML; saving must fail and leave these bytes,
    // so that sites already listed are not lost.
    program.write("configuration/sites.xml", "<sites><site site_name=\"x\">");
    const std::string failure = save_new_site(program.path(), {"a", "b", "c", "d", "e", false});
    EXPECT_TRUE(failure.starts_with("The site could not be saved to " + sites_file() + ": ")) << failure;
    EXPECT_EQ(read_file_bytes(sites_file()), "<sites><site site_name=\"x\">");
}

TEST_F(site_lists, a_list_that_cannot_be_made_leaves_no_file) {
    temp_folder bare;  // no configuration folder
    const std::string failure = save_new_site(bare.path(), {"a", "b", "c", "d", "e", false});
    EXPECT_TRUE(failure.starts_with("The site could not be saved to " + bare.file("configuration/sites.xml")))
        << failure;
}

}  // namespace
}  // namespace dravik
