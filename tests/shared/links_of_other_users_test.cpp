// Every writer follows a symbolic link only where the kernel, guarding links in shared folders,
// would follow it for this user: another user's link in a sticky folder everyone may write (as
// the system's temporary folder is) is refused, and nothing is written anywhere. Links owned by
// another user are made by root; as another user the rows that need one are skipped with a word.
#include "shared/file_replace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "shared/page_files.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::temp_folder;

// Owners other than the test's own user: no such accounts need exist for root to give them files.
constexpr uid_t other_user = 4242;
constexpr uid_t folder_owner = 4243;

enum class folder_kind { sticky_shared, own_of_the_link_owner, sticky_of_the_link_owner };

struct link_case {
    const char* name;
    folder_kind folder;
    // The link's owner: nothing for the test's own user.
    std::optional<uid_t> owner;
    bool target_exists;
    // A second link of the test's own user, in a folder of its own, that leads to the first.
    bool behind_an_own_link;
    bool written;  // the target receives the text; else a plain refusal
};

const link_case cases[] = {
    {"own_live_link", folder_kind::sticky_shared, std::nullopt, true, false, true},
    {"own_dangling_link", folder_kind::sticky_shared, std::nullopt, false, false, true},
    {"other_users_live_link_in_a_sticky_folder", folder_kind::sticky_shared, other_user, true, false, false},
    {"other_users_dangling_link_in_a_sticky_folder", folder_kind::sticky_shared, other_user, false, false, false},
    {"other_users_link_in_their_own_folder", folder_kind::own_of_the_link_owner, folder_owner, true, false, true},
    {"folder_owners_link_in_a_sticky_folder", folder_kind::sticky_of_the_link_owner, folder_owner, true, false, true},
    {"chain_through_another_users_link", folder_kind::sticky_shared, other_user, true, true, false},
    {"chain_of_own_links", folder_kind::sticky_shared, std::nullopt, false, true, true},
};

struct writer {
    const char* name;
    std::function<file_write_result(const std::string&, std::string_view)> write;
};

const std::vector<writer> writers = {
    {"write_file_replacing", [](const std::string& path, std::string_view bytes) { return write_file_replacing(path, bytes); }},
    {"write_page_file",
     [](const std::string& path, std::string_view bytes) { return write_page_file(path, bytes, page_encoding{}); }},
};

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct links_of_other_users : ::testing::TestWithParam<link_case> {};

TEST_P(links_of_other_users, a_link_is_followed_only_where_the_kernel_would_follow_it) {
    const link_case& test = GetParam();
    if (test.owner && ::geteuid() != 0) GTEST_SKIP() << "only root can give a link to another user";
    for (const writer& each : writers) {
        SCOPED_TRACE(each.name);
        temp_folder root;
        // The user's own site, which a link leads into.
        const std::string www = root.file("www/");
        fs::create_directories(www);
        const std::string target = www + "index.html";
        if (test.target_exists) root.write("www/index.html", "<p>the user's page</p>");
        // The shared folder the link was planted in.
        const std::string pub = root.file("pub/");
        fs::create_directories(pub);
        ASSERT_EQ(::chmod(pub.c_str(), test.folder == folder_kind::own_of_the_link_owner ? 0777 : 01777), 0);
        if (test.folder != folder_kind::sticky_shared) ASSERT_EQ(::chown(pub.c_str(), folder_owner, folder_owner), 0);
        const std::string link = pub + "report.html";
        fs::create_symlink(target, link);
        if (test.owner) ASSERT_EQ(::lchown(link.c_str(), *test.owner, *test.owner), 0);
        std::string written_at = link;
        if (test.behind_an_own_link) {
            fs::create_directories(root.file("mine"));
            written_at = root.file("mine/draft.html");
            fs::create_symlink(link, written_at);
        }

        const file_write_result result = each.write(written_at, "<p>new text</p>");
        if (test.written) {
            ASSERT_TRUE(result.ok) << result.error;
            EXPECT_EQ(read_file_bytes(target), "<p>new text</p>");
            EXPECT_TRUE(fs::is_symlink(link)) << "the link stays a link";
        } else {
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.error, link + " is a link that belongs to another user");
            EXPECT_EQ(result.error_number, EACCES);
            if (test.target_exists)
                EXPECT_EQ(read_file_bytes(target), "<p>the user's page</p>");
            else
                EXPECT_FALSE(fs::exists(target)) << "nothing created where the other user chose";
            EXPECT_EQ(names_in(pub), std::vector<std::string>{"report.html"}) << "nothing left in the folder";
            EXPECT_TRUE(fs::is_symlink(link));
        }
        EXPECT_EQ(names_in(www), test.written || test.target_exists ? std::vector<std::string>{"index.html"}
                                                                    : std::vector<std::string>{})
            << "no temporary left beside the target";
    }
}

INSTANTIATE_TEST_SUITE_P(every_kind_of_link, links_of_other_users, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(links_of_other_users, where_a_write_goes_names_the_real_target_and_a_loop_is_refused) {
    temp_folder root;
    const std::string target = root.write("www/index.html", "x");
    fs::create_symlink("www/index.html", root.file("relative.html"));
    fs::create_symlink(root.file("relative.html"), root.file("chain.html"));
    EXPECT_EQ(destination_of_write(root.file("chain.html")).path, target);
    EXPECT_EQ(destination_of_write(target).path, target);
    fs::create_symlink(root.file("b.html"), root.file("a.html"));
    fs::create_symlink(root.file("a.html"), root.file("b.html"));
    const write_destination loop = destination_of_write(root.file("a.html"));
    EXPECT_EQ(loop.error_number, ELOOP);
    EXPECT_FALSE(loop.refusal.empty());
    EXPECT_FALSE(write_file_replacing(root.file("a.html"), "y").ok);
}

}  // namespace
}  // namespace dravik
