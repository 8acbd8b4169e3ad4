#include "platform/ftp_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "support/ftp_test_server.h"
#include "support/local_http_server.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::ftp_server_options;
using testing::ftp_test_server;
using testing::read_file_bytes;
using testing::temp_folder;

ftp_login login_to(const ftp_test_server& server, std::string user = "u", std::string password = "p") {
    return {"127.0.0.1", server.port(), std::move(user), std::move(password), ""};
}

bool holds(const std::vector<std::string>& commands, const std::string& command) {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// The position of the first `command` in the log, or the log's size.
std::size_t first(const std::vector<std::string>& commands, const std::string& command) {
    return static_cast<std::size_t>(std::find(commands.begin(), commands.end(), command) - commands.begin());
}

// The transfer type last asked for: the one every later transfer on the connection uses.
std::string last_type(const ftp_test_server& server) {
    const std::vector<std::string> lines = server.command_lines();
    const auto found = std::find_if(lines.rbegin(), lines.rend(), [](const std::string& l) { return l.starts_with("TYPE"); });
    return found == lines.rend() ? "" : *found;
}

TEST(ftp_session, logs_in_and_lists_the_login_folder_over_an_active_data_connection) {
    temp_folder root;
    root.write("x.txt", "hello");
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server))) << session.error();
    EXPECT_EQ(session.current_folder(), "/");
    std::string lines;
    ftp_listing_form form{};
    ASSERT_TRUE(session.list("", lines, form)) << session.error();
    // Byte for byte as the server sent them, its CR LF line ends kept.
    EXPECT_NE(lines.find(" x.txt\r\n"), std::string::npos) << lines;
    EXPECT_FALSE(session.passive());

    const std::vector<std::string> commands = server.commands();
    EXPECT_TRUE(holds(commands, "EPRT") || holds(commands, "PORT"));
    EXPECT_FALSE(holds(commands, "EPSV"));
    EXPECT_FALSE(holds(commands, "PASV"));
    // One control connection serves the whole session.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "USER"), 1);
}

TEST(ftp_session, a_folder_change_moves_only_once_the_server_agrees) {
    temp_folder root;
    root.write("new/inner/f", "");
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    EXPECT_FALSE(session.change_folder("missing"));
    EXPECT_EQ(session.current_folder(), "/");
    EXPECT_FALSE(session.change_folder("new/inner/f"));  // a file is no folder
    EXPECT_EQ(session.current_folder(), "/");
    ASSERT_TRUE(session.change_folder("new/")) << session.error();
    EXPECT_EQ(session.current_folder(), "/new");
    ASSERT_TRUE(session.change_folder("inner"));
    EXPECT_EQ(session.current_folder(), "/new/inner");
    ASSERT_TRUE(session.change_folder(".."));
    EXPECT_EQ(session.current_folder(), "/new");
    ASSERT_TRUE(session.change_folder("/"));
    EXPECT_EQ(session.current_folder(), "/");
}

TEST(ftp_session, names_resolve_against_the_current_folder) {
    temp_folder root;
    root.write("a/b/f", "");
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    ASSERT_TRUE(session.change_folder("a/b"));
    struct resolve_case {
        std::string name, input, expected;
    };
    const resolve_case cases[] = {
        {"plain name", "f", "/a/b/f"},
        {"absolute", "/x/y", "/x/y"},
        {"folder with slash", "c/", "/a/b/c"},
        {"blank inside", "a name.txt", "/a/b/a name.txt"},
        {"parent", "../g", "/a/g"},
        {"above the root stays at the root", "../../../../h", "/h"},
        {"dots and doubled slashes", "./c//d", "/a/b/c/d"},
        {"empty", "", "/a/b"},
    };
    for (const resolve_case& c : cases) EXPECT_EQ(session.resolve(c.input), c.expected) << c.name;
}

TEST(ftp_session, a_server_that_never_opens_the_data_connection_is_used_passively_within_the_limit) {
    temp_folder root;
    root.write("x.txt", "hello");
    temp_folder local;
    ftp_server_options options{root.path()};
    options.active = ftp_server_options::active_mode::never_connects;
    ftp_test_server server(options);
    ftp_limits limits = testing::ftp_test_limits();
    limits.data_connection = 1s;  // the server never connects, so the test reaches this limit
    ftp_session session(limits);
    ASSERT_TRUE(session.open(login_to(server)));

    std::string lines;
    ftp_listing_form form{};
    ASSERT_TRUE(session.list("", lines, form)) << session.error();
    EXPECT_NE(lines.find("x.txt"), std::string::npos);
    EXPECT_TRUE(session.passive());

    ASSERT_TRUE(session.download("x.txt", local.file("x.txt"), ftp_transfer::binary, false)) << session.error();
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "hello");

    const std::vector<std::string> commands = server.commands();
    ASSERT_TRUE(holds(commands, "EPRT"));
    ASSERT_TRUE(holds(commands, "EPSV"));
    EXPECT_LT(first(commands, "EPRT"), first(commands, "EPSV"));
    // Once passive, the session asks for no active connection again.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), "EPRT"), 1);
}

TEST(ftp_session, a_server_that_refuses_active_mode_is_used_passively_at_once) {
    temp_folder root;
    root.write("x.txt", "hello");
    ftp_server_options options{root.path()};
    options.active = ftp_server_options::active_mode::refused;
    ftp_test_server server(options);
    // A wait for the server's connection would last until the hang limit: the refusal alone
    // turns the session passive.
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    std::string lines;
    ftp_listing_form form{};
    ASSERT_TRUE(session.list("", lines, form)) << session.error();
    EXPECT_TRUE(session.passive());
    const std::vector<std::string> commands = server.commands();
    EXPECT_LT(first(commands, "EPRT"), first(commands, "EPSV"));
}

TEST(ftp_session, text_and_binary_transfers_ask_for_their_own_type) {
    temp_folder root;
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    // Text travels with CR LF and is stored with each side's own line ends.
    ASSERT_TRUE(session.write("t.txt", "one\ntwo\n", ftp_transfer::ascii)) << session.error();
    EXPECT_EQ(read_file_bytes(root.file("t.txt")), "one\ntwo\n");
    std::string back;
    ASSERT_TRUE(session.read("t.txt", back, ftp_transfer::ascii)) << session.error();
    EXPECT_EQ(back, "one\ntwo\n");
    EXPECT_EQ(last_type(server), "TYPE A");

    ASSERT_TRUE(session.write("b.bin", std::string("a\r\n\0b", 5), ftp_transfer::binary));
    EXPECT_EQ(read_file_bytes(root.file("b.bin")), std::string("a\r\n\0b", 5));
    EXPECT_EQ(last_type(server), "TYPE I");

    EXPECT_FALSE(session.read("absent.txt", back, ftp_transfer::ascii));
    EXPECT_EQ(back, "one\ntwo\n");
}

TEST(ftp_session, a_dropped_download_leaves_the_local_file_whole_and_no_scratch_file) {
    temp_folder root;
    std::string big(1 << 20, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    root.write("big.bin", big);
    temp_folder local;
    const std::string target = local.write("big.bin", "the older copy");
    ftp_server_options options{root.path()};
    options.drop_after = 4096;
    ftp_test_server server(options);
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));

    EXPECT_FALSE(session.download("big.bin", target, ftp_transfer::binary, false));
    EXPECT_FALSE(session.error().empty());
    EXPECT_EQ(session.error().find("inet_ntop"), std::string::npos) << "a stale message of the library";
    EXPECT_EQ(read_file_bytes(target), "the older copy");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.path()), {}), 1);

    // The session logs in again for the next operation.
    std::string lines;
    ftp_listing_form form{};
    EXPECT_TRUE(session.list("", lines, form)) << session.error();
    EXPECT_NE(lines.find("big.bin"), std::string::npos);
}

TEST(ftp_session, an_existing_file_is_kept_when_asked_to_and_its_permissions_otherwise) {
    temp_folder root;
    root.write("x.txt", "server copy");
    temp_folder local;
    const std::string target = local.write("x.txt", "local copy");
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    EXPECT_FALSE(session.download("x.txt", target, ftp_transfer::binary, true));
    EXPECT_EQ(read_file_bytes(target), "local copy");
    ASSERT_TRUE(session.download("x.txt", target, ftp_transfer::binary, false)) << session.error();
    EXPECT_EQ(read_file_bytes(target), "server copy");
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

// A silent server is given up by its own limit (short here, as the test means to reach it) and
// says so; a closed port is refused at once: no limit is reached, so the reason is the refusal.
TEST(ftp_session, servers_that_do_not_answer_fail_with_their_own_reasons) {
    ftp_limits limits = testing::ftp_test_limits();
    limits.connect = 700ms;
    limits.answer = 1s;
    {
        testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
        ftp_session session(limits);
        EXPECT_FALSE(session.open({"127.0.0.1", silent.port(), "u", "p", ""}));
        EXPECT_FALSE(session.is_open());
        EXPECT_EQ(session.error(), "Timeout was reached");
    }
    ftp_session session(testing::ftp_test_limits());
    EXPECT_FALSE(session.open({"127.0.0.1", testing::closed_local_port(), "u", "p", ""}));
    EXPECT_EQ(session.error(), "Couldn't connect to server (Connection refused)");
    EXPECT_FALSE(session.open({"127.0.0.1", 21, "u", "p", "127.0.0.1:" + std::to_string(testing::closed_local_port())}));
    EXPECT_FALSE(session.open({"bad host/name", 21, "u", "p", ""}));
    EXPECT_FALSE(session.error().empty());
}

TEST(ftp_session, names_with_line_breaks_never_reach_the_server) {
    temp_folder root;
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    EXPECT_FALSE(session.make_folder("a\r\nDELE x"));
    EXPECT_FALSE(session.change_folder("a\nb"));
    EXPECT_FALSE(holds(server.commands(), "DELE"));
    EXPECT_FALSE(std::filesystem::exists(root.file("a")));
}

// An upload stopped halfway, or broken by the server, leaves the server's file as it was and no
// scratch file beside it.
TEST(ftp_session, an_upload_that_does_not_finish_leaves_the_servers_file_whole) {
    temp_folder root;
    const std::string old_copy = "the server's own copy";
    temp_folder local;
    const std::string upload = local.write("three.bin", std::string(3000000, 'n'));
    struct upload_case {
        const char* name;
        long drop_after;
        bool stop_by_watcher;
    };
    for (const upload_case& c : {upload_case{"stopped by the watcher", 0, true}, upload_case{"dropped by the server", 65536, false}}) {
        SCOPED_TRACE(c.name);
        root.write("three.bin", old_copy);
        ftp_server_options options{root.path()};
        options.throttle = c.stop_by_watcher ? 200000 : 0;
        options.drop_after = c.drop_after;
        ftp_test_server server(options);
        ftp_session session(testing::ftp_test_limits());
        ASSERT_TRUE(session.open(login_to(server))) << session.error();
        if (c.stop_by_watcher) session.watch([](std::uint64_t done, std::uint64_t) { return done < 300000; });
        EXPECT_FALSE(session.upload(upload, "three.bin", ftp_transfer::binary));
        EXPECT_EQ(session.stopped(), c.stop_by_watcher);
        session.watch({});
        EXPECT_EQ(read_file_bytes(root.file("three.bin")), old_copy);
        std::vector<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(root.path())) left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"three.bin"});
    }
    // A whole upload takes the old file's place.
    root.write("three.bin", old_copy);
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    ASSERT_TRUE(session.upload(upload, "three.bin", ftp_transfer::binary)) << session.error();
    EXPECT_EQ(read_file_bytes(root.file("three.bin")), read_file_bytes(upload));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1);
}

TEST(ftp_session, a_listing_over_its_limits_is_refused_with_the_limit_named) {
    temp_folder root;
    for (int i = 0; i < 20; ++i) root.write("file" + std::to_string(i) + ".txt", "x");
    ftp_test_server server({root.path()});
    ftp_limits limits = testing::ftp_test_limits();
    limits.listing_bytes = 512;
    ftp_session session(limits);
    ASSERT_TRUE(session.open(login_to(server)));
    std::string lines = "before";
    ftp_listing_form form{};
    EXPECT_FALSE(session.list("", lines, form));
    EXPECT_EQ(session.error(), "The listing is longer than the limit of 512 bytes.");
    EXPECT_EQ(lines, "before");

    limits.listing_bytes = 1 << 20;
    limits.listing_lines = 5;
    ftp_session counted(limits);
    ASSERT_TRUE(counted.open(login_to(server)));
    EXPECT_FALSE(counted.list("", lines, form));
    EXPECT_EQ(counted.error(), "The listing has more than 5 lines.");
}

// A name near the file system's limit still downloads (its scratch name is cut to fit), and a
// scratch file an ended program left for the same name goes when its download starts.
TEST(ftp_session, long_names_download_and_stale_scratch_files_are_removed) {
    temp_folder root;
    const std::string long_name = std::string(250, 'L') + ".txt";
    root.write(long_name, "long");
    root.write("page.html", "new");
    temp_folder local;
    local.write(".page.html.part-Ab12Cd", "left by a killed editor");
    local.write(".page.html.part-keep", "not a scratch name of ours");
    ftp_test_server server({root.path()});
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open(login_to(server)));
    ASSERT_TRUE(session.download(long_name, local.file(long_name), ftp_transfer::binary, false)) << session.error();
    EXPECT_EQ(read_file_bytes(local.file(long_name)), "long");
    ASSERT_TRUE(session.download("page.html", local.file("page.html"), ftp_transfer::binary, false)) << session.error();
    EXPECT_FALSE(std::filesystem::exists(local.file(".page.html.part-Ab12Cd")));
    EXPECT_TRUE(std::filesystem::exists(local.file(".page.html.part-keep")));
}

// The same against Debian's vsftpd: an upload stopped halfway over an existing file leaves it whole
// and no scratch file; a whole one replaces it.
TEST(ftp_session, against_vsftpd_a_stopped_upload_leaves_the_servers_file_whole) {
    if (!testing::vsftpd_server::installed()) GTEST_SKIP() << "vsftpd is not installed (scripts/install-deps installs it)";
    temp_folder root;
    root.write("three.bin", "the server's own copy");
    temp_folder local;
    const std::string upload = local.write("three.bin", std::string(3000000, 'v'));
    testing::vsftpd_server server(root.path());
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open({"127.0.0.1", server.port(), "anonymous", "", ""})) << session.error();
    session.watch([](std::uint64_t done, std::uint64_t) { return done < 500000; });
    EXPECT_FALSE(session.upload(upload, "three.bin", ftp_transfer::binary));
    EXPECT_TRUE(session.stopped());
    session.watch({});
    std::string lines;
    ftp_listing_form form{};
    // The server has ended the stopped upload once it answers the next command.
    ASSERT_TRUE(session.list("", lines, form)) << session.error();
    EXPECT_EQ(read_file_bytes(root.file("three.bin")), "the server's own copy");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1);

    ASSERT_TRUE(session.upload(upload, "three.bin", ftp_transfer::binary)) << session.error();
    EXPECT_EQ(read_file_bytes(root.file("three.bin")), read_file_bytes(upload));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root.path()), {}), 1);
}

// FEAT is asked once per connection; a folder is listed with MLSD when the server offers it, with
// LIST when it does not, and with LIST after MLSD is refused with a 5xx answer (for good when the
// refusal says the command is not known).
TEST(ftp_session, folders_are_listed_with_mlsd_when_offered_and_with_list_otherwise) {
    using mode = ftp_server_options::machine_listing;
    struct listing_case {
        const char* name;
        mode mlsd;
        ftp_listing_form form;
        long mlsd_commands;  // over two listings
    };
    const listing_case cases[] = {
        {"offered", mode::offered, ftp_listing_form::machine, 2},
        {"not offered", mode::not_offered, ftp_listing_form::list, 0},
        {"offered and refused", mode::refused, ftp_listing_form::list, 1},
    };
    temp_folder root;
    root.write("x.txt", "hello");
    root.write("sub/inner.txt", "");
    for (const listing_case& c : cases) {
        SCOPED_TRACE(c.name);
        ftp_server_options options{root.path()};
        options.mlsd = c.mlsd;
        ftp_test_server server(options);
        ftp_session session(testing::ftp_test_limits());
        ASSERT_TRUE(session.open(login_to(server))) << session.error();
        for (int i = 0; i < 2; ++i) {
            std::string lines;
            ftp_listing_form form = c.form == ftp_listing_form::list ? ftp_listing_form::machine : ftp_listing_form::list;
            ASSERT_TRUE(session.list("", lines, form)) << session.error();
            EXPECT_EQ(form, c.form);
            // Byte for byte as the server sent them, its CR LF line ends kept.
    EXPECT_NE(lines.find(" x.txt\r\n"), std::string::npos) << lines;
            EXPECT_EQ(lines.find("type=") != std::string::npos, c.form == ftp_listing_form::machine) << lines;
            EXPECT_TRUE(session.error().empty()) << session.error();
        }
        const std::vector<std::string> commands = server.commands();
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "FEAT"), 1);
        EXPECT_EQ(std::count(commands.begin(), commands.end(), "MLSD"), c.mlsd_commands);
        EXPECT_EQ(holds(commands, "LIST"), c.form == ftp_listing_form::list);
        EXPECT_LT(first(commands, "PASS"), first(commands, "FEAT"));

        // A listing of a pattern is LIST's whatever the server offers; the current folder is the
        // one each form lists.
        std::string lines;
        ftp_listing_form form{};
        EXPECT_TRUE(session.list("sub", lines, form)) << session.error();
        EXPECT_EQ(form, ftp_listing_form::list);
        ASSERT_TRUE(session.change_folder("sub"));
        ASSERT_TRUE(session.list("", lines, form)) << session.error();
        EXPECT_NE(lines.find("inner.txt"), std::string::npos) << lines;
        EXPECT_EQ(lines.find("x.txt"), std::string::npos) << lines;
    }
}

// Debian's vsftpd offers no MLSD: its folders are listed with LIST.
TEST(ftp_session, against_vsftpd_folders_are_listed_with_list) {
    if (!testing::vsftpd_server::installed()) GTEST_SKIP() << "vsftpd is not installed (scripts/install-deps installs it)";
    temp_folder root;
    root.write("x.txt", "hello");
    // This server lists only a folder others may read (it says "failed to open directory" in its
    // 226 answer otherwise, with an empty listing).
    std::filesystem::permissions(root.path(), std::filesystem::perms(0755));
    testing::vsftpd_server server(root.path());
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open({"127.0.0.1", server.port(), "anonymous", "", ""})) << session.error();
    std::string lines;
    ftp_listing_form form = ftp_listing_form::machine;
    ASSERT_TRUE(session.list("", lines, form)) << session.error();
    EXPECT_EQ(form, ftp_listing_form::list);
    // Byte for byte as the server sent them, its CR LF line ends kept.
    EXPECT_NE(lines.find(" x.txt\r\n"), std::string::npos) << lines;
}

// What the server's answers tell of a name on a disk that may fold names: where no file's time
// is given, a listed look-alike (other ASCII case, trailing blanks and dots) leaves the name
// possible, unless it is the entry being renamed; where times are given, they decide. Names
// starting with a dot count as absent only where the listing would show them.
TEST(ftp_session, a_listed_look_alike_leaves_a_name_possible_where_no_time_tells_them_apart) {
    struct server_kind {
        const char* name;
        bool folding;
        bool times_denied;
        bool hide_dot_files;
    };
    struct asked {
        std::string name;
        std::string besides;
        ftp_presence on[4];  // on each kind of server, in the order below
    };
    const server_kind kinds[] = {{"folding, no times", true, true, false},
                                 {"folding, times", true, false, false},
                                 {"case-sensitive, times", false, false, false},
                                 {"folding, no times, dot files hidden", true, true, true}};
    using enum ftp_presence;
    const asked table[] = {{"index.html", "", {present, present, present, present}},
                           {"INDEX.HTML", "", {unknown, present, absent, unknown}},
                           {"index.html ", "", {unknown, present, absent, unknown}},
                           {"Index.html..", "", {unknown, present, absent, unknown}},
                           {"Index.html", "/index.html", {absent, present, absent, absent}},
                           {"fresh.html", "", {absent, absent, absent, absent}},
                           {".fresh.html", "", {absent, absent, absent, unknown}}};
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        SCOPED_TRACE(kinds[k].name);
        temp_folder root;
        root.write("index.html", "the live page");
        root.write(".htaccess", "kept");
        ftp_server_options options{root.path()};
        options.fold_names = kinds[k].folding;
        if (kinds[k].times_denied) options.denied = {"MDTM", "SIZE"};
        options.hide_dot_files = kinds[k].hide_dot_files;
        options.mlsd = ftp_server_options::machine_listing::not_offered;
        ftp_test_server server(options);
        ftp_session session(testing::ftp_test_limits());
        ASSERT_TRUE(session.open(login_to(server))) << session.error();
        for (const asked& row : table) {
            SCOPED_TRACE("\"" + row.name + "\"");
            EXPECT_EQ(session.presence(row.name, row.besides), row.on[k]);
        }
    }
}

}  // namespace
}  // namespace dravik
