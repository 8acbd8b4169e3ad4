// Uploads against the servers a host hands out: each ends with the new file or the old one whole,
// and no scratch file stays on the server without the user being told its name.
#include "platform/ftp_session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/ftp_test_server.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::ftp_server_options;
using testing::ftp_test_server;
using testing::read_file_bytes;
using testing::temp_folder;

struct server_kind {
    std::string name;
    std::string perm = "elradfmwMT";
    bool rename_refuses_existing = false;
    long drop_after = 0;
    long die_after = 0;
    bool upload_succeeds = true;
    // Whether the session learns to write straight onto names, and says so.
    bool tells_direct_uploads = false;
};

struct upload_case {
    std::string name;
    server_kind server;
    bool target_exists;
};

std::vector<upload_case> every_case() {
    const std::vector<server_kind> kinds = {
        {"rename_replaces"},
        {"rename_refuses_existing_target", "elradfmwMT", true},
        {"no_rename_or_delete_right", "elrawmMT", false, 0, 0, true, true},
        {"no_delete_right", "elrafmwMT"},
        {"connection_lost", "elradfmwMT", false, 65536, 0, false},
        {"server_gone", "elradfmwMT", false, 0, 65536, false},
    };
    std::vector<upload_case> cases;
    for (const server_kind& kind : kinds) {
        cases.push_back({kind.name + "_new_name", kind, false});
        cases.push_back({kind.name + "_existing_name", kind, true});
    }
    return cases;
}

// The scratch files of `name` in the server's folder.
std::vector<std::string> scratch_files(const temp_folder& root, const std::string& name) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
        const std::string file = entry.path().filename().string();
        if (file.starts_with("." + name + ".part-")) found.push_back(file);
    }
    return found;
}

void PrintTo(const upload_case& c, std::ostream* out) { *out << c.name; }

class ftp_upload : public ::testing::TestWithParam<upload_case> {};

TEST_P(ftp_upload, ends_with_the_new_file_or_the_old_one_whole_and_no_scratch_file_untold) {
    const upload_case& c = GetParam();
    temp_folder root;
    temp_folder local;
    const std::string old_copy = "<p>the page the server has</p>";
    const std::string new_copy(3000000, 'n');
    const std::string upload = local.write("page.bin", new_copy);
    if (c.target_exists) root.write("page.bin", old_copy);
    std::optional<std::string> expected;
    if (c.target_exists) expected = old_copy;

    ftp_server_options options{root.path()};
    options.perm = c.server.perm;
    options.rename_refuses_existing = c.server.rename_refuses_existing;
    options.drop_after = c.server.drop_after;
    options.die_after = c.server.die_after;
    auto server = std::make_unique<ftp_test_server>(options);
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open({"127.0.0.1", server->port(), "u", "p", ""})) << session.error();

    const bool sent = session.upload(upload, "page.bin", ftp_transfer::binary);
    EXPECT_EQ(sent, c.server.upload_succeeds) << session.error();
    const std::string told = session.error() + session.note();
    if (sent) expected = new_copy;
    const std::string target = root.file("page.bin");
    if (expected) {
        EXPECT_EQ(read_file_bytes(target), *expected);
    } else {
        EXPECT_FALSE(std::filesystem::exists(target));
    }
    for (const std::string& left : scratch_files(root, "page.bin")) EXPECT_NE(told.find("/" + left), std::string::npos) << told;
    EXPECT_EQ(session.note().find("allows no renaming") != std::string::npos, c.server.tells_direct_uploads) << session.note();

    // The next upload finds what the first left: a server back again has the stale scratch
    // file removed, and a session that learnt to write straight onto names says so no more.
    if (!sent) {
        server.reset();
        options.drop_after = options.die_after = 0;
        server = std::make_unique<ftp_test_server>(options);
        ASSERT_TRUE(session.open({"127.0.0.1", server->port(), "u", "p", ""})) << session.error();
    }
    const std::string second_copy = "<p>the second page</p>";
    local.write("page.bin", second_copy);
    ASSERT_TRUE(session.upload(upload, "page.bin", ftp_transfer::binary)) << session.error();
    EXPECT_EQ(read_file_bytes(target), second_copy);
    EXPECT_EQ(session.note().find("allows no renaming"), std::string::npos) << session.note();
    if (options.perm.find('d') != std::string::npos) EXPECT_EQ(scratch_files(root, "page.bin"), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(servers, ftp_upload, ::testing::ValuesIn(every_case()), testing::case_name());

}  // namespace
}  // namespace dravik
