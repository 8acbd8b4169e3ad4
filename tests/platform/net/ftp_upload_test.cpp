// Uploads against the servers a host hands out: each ends with the new file or the old one whole,
// and no scratch file stays on the server without the user being told its name.
#include "platform/ftp_session.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>

#include "support/ftp_test_server.h"
#include "support/named_case.h"
#include "support/stalled_share.h"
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

namespace fs = std::filesystem;

struct refused_target_case {
    std::string name;
    std::function<void(ftp_server_options&, const temp_folder& root)> make;
};

void PrintTo(const refused_target_case& c, std::ostream* out) { *out << c.name; }

class ftp_upload_refused_target : public ::testing::TestWithParam<refused_target_case> {};

// A refusal tied to one target fails that file alone, with the server's reason; the session goes
// on sending to scratch names, so the next upload cut off by a lost connection leaves the
// server's page whole.
TEST_P(ftp_upload_refused_target, fails_that_file_alone_and_later_uploads_stay_safe) {
    temp_folder root;
    temp_folder local;
    const std::string live_page(100000, 'o');
    root.write("index.html", live_page);
    ftp_server_options options{root.path()};
    // Every transfer of more than this is cut off with its connection.
    options.drop_after = 65536;
    GetParam().make(options, root);
    ftp_test_server server(options);
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open({"127.0.0.1", server.port(), "u", "p", ""})) << session.error();

    EXPECT_FALSE(session.upload(local.write("news", "the news"), "news", ftp_transfer::binary));
    EXPECT_TRUE(session.error().starts_with("55")) << "the server's own refusal: " << session.error();
    EXPECT_EQ(session.note(), "") << "no rename refused as such";
    EXPECT_EQ(scratch_files(root, "news"), std::vector<std::string>{});

    EXPECT_FALSE(session.upload(local.write("index.html", std::string(3000000, 'n')), "index.html", ftp_transfer::binary));
    EXPECT_FALSE(session.target_touched());
    EXPECT_EQ(read_file_bytes(root.file("index.html")), live_page);
}

INSTANTIATE_TEST_SUITE_P(
    targets, ftp_upload_refused_target,
    ::testing::Values(
        refused_target_case{"a_folder_of_that_name", [](ftp_server_options&, const temp_folder& root) {
                                fs::create_directory(root.file("news"));
                            }},
        refused_target_case{"a_locked_file", [](ftp_server_options& options, const temp_folder& root) {
                                root.write("news", "old news");
                                options.locked = {"news"};
                            }},
        refused_target_case{"a_forbidden_new_name", [](ftp_server_options& options, const temp_folder&) {
                                options.locked = {"news"};
                            }}),
    testing::case_name());

// A server that agrees to RNFR and refuses every new name renames nothing: the upload goes
// straight onto its name, and the session says so once.
TEST(ftp_upload_refused_renames, a_server_refusing_every_new_name_gets_direct_uploads_said_once) {
    temp_folder root;
    temp_folder local;
    root.write("page.html", "old");
    ftp_server_options options{root.path()};
    options.rename_target_refused = true;
    ftp_test_server server(options);
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open({"127.0.0.1", server.port(), "u", "p", ""})) << session.error();
    ASSERT_TRUE(session.upload(local.write("page.html", "first"), "page.html", ftp_transfer::binary)) << session.error();
    EXPECT_NE(session.note().find("allows no renaming"), std::string::npos) << session.note();
    EXPECT_EQ(read_file_bytes(root.file("page.html")), "first");
    ASSERT_TRUE(session.upload(local.write("page.html", "second"), "page.html", ftp_transfer::binary)) << session.error();
    EXPECT_EQ(session.note(), "");
    EXPECT_EQ(read_file_bytes(root.file("page.html")), "second");
    EXPECT_EQ(scratch_files(root, "page.html"), std::vector<std::string>{});
}

// A name that is no regular file any more (a named pipe, a socket, a device put where a listed
// file was) is refused at once: nothing opens it and waits for a writer that never comes.
TEST(ftp_upload_sources, only_a_regular_file_is_read_and_nothing_waits) {
    temp_folder root;
    temp_folder local;
    const std::string pipe = local.file("pipe.html");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string device = local.file("device.html");
    fs::create_symlink("/dev/zero", device);
    const std::string socket_path = local.file("socket.html");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ftp_test_server server(ftp_server_options{root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open({"127.0.0.1", server.port(), "u", "p", ""})) << session.error();
    for (const std::string& source : {pipe, device, socket_path}) {
        auto sent = std::async(std::launch::async, [&] { return session.upload(source, "page.html", ftp_transfer::binary); });
        if (sent.wait_for(testing::hang_limit) != std::future_status::ready) {
            ADD_FAILURE() << source << ": the upload waits on what is no file";
            // Release a blocked open so the test can end.
            const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        EXPECT_FALSE(sent.get());
        EXPECT_EQ(session.error(), source + " is not a file");
    }
    ::close(sock);
    EXPECT_FALSE(fs::exists(root.file("page.html")));
}

// A local file on a share that stops answering, before it is opened or halfway through its read:
// the upload ends all the same, failed once nothing came for the stall limit or stopped by its
// watcher, and the server's file stays as it was with no scratch file beside it. The read that
// still waits holds nothing of the session.
TEST(ftp_upload_sources, a_file_on_a_share_that_stops_answering_ends_the_upload_failed_or_stopped) {
    testing::stalled_share share;
    if (!share.unavailable().empty()) GTEST_SKIP() << share.unavailable();
    std::ofstream(share.backing() + "page.bin") << std::string(8 << 20, 'p');
    for (const bool halfway : {false, true}) {
        for (const bool stopped_by_watcher : {false, true}) {
            SCOPED_TRACE(std::string(halfway ? "halfway" : "before the opening") +
                         (stopped_by_watcher ? ", stopped" : ", left to the limit"));
            share.answer();
            temp_folder root;
            root.write("page.bin", "the server's copy");
            ftp_test_server server(ftp_server_options{root.path()});
            ftp_limits limits = testing::ftp_test_limits();
            limits.stall = std::chrono::seconds(1);
            ftp_session session(limits);
            ASSERT_TRUE(session.open({"127.0.0.1", server.port(), "u", "p", ""})) << session.error();
            std::atomic<bool> stalled = false;
            if (!halfway) {
                share.stall();
                stalled = true;
            }
            session.watch([&](std::uint64_t done, std::uint64_t) {
                if (!stalled && done > 0) {
                    share.stall();
                    stalled = true;
                }
                return !(stopped_by_watcher && stalled);
            });
            auto sent = std::async(std::launch::async,
                                   [&] { return session.upload(share.path() + "page.bin", "page.bin", ftp_transfer::binary); });
            if (sent.wait_for(testing::hang_limit) != std::future_status::ready) {
                ADD_FAILURE() << "the upload waits on the share";
                share.answer();
            }
            EXPECT_FALSE(sent.get());
            EXPECT_EQ(session.stopped(), stopped_by_watcher);
            if (!stopped_by_watcher) EXPECT_EQ(session.error(), share.path() + "page.bin: nothing could be read for 1 s");
            EXPECT_EQ(read_file_bytes(root.file("page.bin")), "the server's copy");
            for (const auto& entry : fs::directory_iterator(root.path()))
                EXPECT_EQ(entry.path().filename(), "page.bin") << "a scratch file stays on the server";
        }
    }
}

}  // namespace
}  // namespace dravik
