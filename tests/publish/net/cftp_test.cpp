#include "publish/cftp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>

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
namespace fs = std::filesystem;

// A CFtp logged in to `server` as u/p, ready for binary transfers.
struct connected {
    explicit connected(const ftp_test_server& server) : ftp(testing::ftp_test_limits()) {
        ftp.Port(server.port());
        ftp.TransferType(ftp_transfer_binary);
        connected_ok = ftp.Connect("127.0.0.1", "u", "p", "");
    }
    CFtp ftp;
    bool connected_ok = false;
};

std::vector<std::string> names_of(const CFtpFiles& files) {
    std::vector<std::string> names;
    for (const CFtpFile& file : files) names.push_back(file.FILENAME());
    return names;
}

// A megabyte of every byte value, with NUL, CR LF, lone LF and 0xFF runs in it.
std::string binary_megabyte() {
    std::string bytes(1 << 20, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 31) ^ (i >> 8));
    bytes.replace(100, 6, std::string("\r\n\n\0\xFF\r", 6));
    return bytes;
}

TEST(cftp, logs_in_and_a_wrong_password_leaves_no_session) {
    temp_folder root;
    root.write("x.txt", "hello");
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok) << c.ftp.LastError();
    ASSERT_TRUE(c.ftp.ListDir(""));
    ASSERT_EQ(c.ftp.Files().Count(), 1);

    EXPECT_FALSE(c.ftp.Connect("127.0.0.1", "u", "wrong", ""));
    try {
        c.ftp.ListDir("");
        ADD_FAILURE() << "ListDir without a session went through";
    } catch (const ftp_error& error) {
        EXPECT_EQ(error.number(), -2147220582);
        EXPECT_STREQ(error.what(), "There is no session.");
    }
    EXPECT_EQ(names_of(c.ftp.Files()), std::vector<std::string>{"x.txt"});
}

TEST(cftp, an_empty_user_logs_in_anonymously_even_with_a_password_set) {
    temp_folder root;
    ftp_server_options options{root.path()};
    options.anonymous = true;
    ftp_test_server server(options);
    CFtp ftp(testing::ftp_test_limits());
    ftp.Port(server.port());
    ftp.Password("mine");
    EXPECT_TRUE(ftp.Connect("127.0.0.1", "", "", ""));
    EXPECT_EQ(ftp.UserName(), "anonymous");
    EXPECT_EQ(ftp.Password(), "plumb");
    EXPECT_EQ(server.command_lines().at(0), "USER anonymous");
}

TEST(cftp, the_port_defaults_to_21_and_holds_any_tcp_port) {
    CFtp never_set(testing::ftp_test_limits());
    never_set.Connect("127.0.0.1", "u", "p", "");  // nothing listens on 21 here; only the port counts
    EXPECT_EQ(never_set.Port(), 21);

    CFtp ftp;
    EXPECT_EQ(ftp.Port(), 21);  // reading it while 0 stores 21
    ftp.Port(0);
    EXPECT_EQ(ftp.Port(), 21);
    ftp.Port(65535);
    EXPECT_EQ(ftp.Port(), 65535);
    ftp.Port(40000);
    EXPECT_EQ(ftp.Port(), 40000);
    EXPECT_THROW(ftp.Port(65536), std::out_of_range);
    EXPECT_THROW(ftp.Port(-1), std::out_of_range);
    EXPECT_EQ(ftp.Port(), 40000);
}

TEST(cftp, a_proxy_argument_is_trimmed_and_the_property_is_not) {
    // The proxy is a port where nothing listens, so no name is looked up and nothing is reached.
    const std::string proxy = "127.0.0.1:" + std::to_string(testing::closed_local_port());
    CFtp by_argument(testing::ftp_test_limits());
    by_argument.Port(testing::closed_local_port());
    EXPECT_FALSE(by_argument.Connect("127.0.0.1", "u", "p", " " + proxy + " "));
    EXPECT_EQ(by_argument.ProxyName(), proxy);

    CFtp by_property(testing::ftp_test_limits());
    by_property.Port(testing::closed_local_port());
    by_property.ProxyName(" " + proxy + " ");
    EXPECT_FALSE(by_property.Connect("127.0.0.1", "u", "p", ""));
    EXPECT_EQ(by_property.ProxyName(), " " + proxy + " ");
}

TEST(cftp, an_empty_folder_lists_true_with_no_entries) {
    temp_folder root;
    fs::create_directories(root.file("empty"));
    root.write("x.txt", "12345");
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok);
    ASSERT_TRUE(c.ftp.ListDir(""));
    ASSERT_EQ(c.ftp.Files().Count(), 2);
    ASSERT_TRUE(c.ftp.ChangeDir("empty"));
    EXPECT_TRUE(c.ftp.ListDir(""));
    EXPECT_EQ(c.ftp.Files().Count(), 0);
}

TEST(cftp, lists_folders_and_files_in_the_servers_order) {
    temp_folder root;
    fs::create_directories(root.file("a b"));
    root.write("x.txt", "12345");
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok);
    ASSERT_TRUE(c.ftp.ListDir(""));
    EXPECT_EQ(names_of(c.ftp.Files()), (std::vector<std::string>{"a b", "x.txt"}));
    for (const CFtpFile& file : c.ftp.Files()) {
        if (file.FILENAME() == "a b") {
            EXPECT_TRUE(file.IsDirectory());
            EXPECT_EQ(file.Attributes() & 0x10, 0x10u);
        } else if (file.FILENAME() == "x.txt") {
            EXPECT_FALSE(file.IsDirectory());
            EXPECT_EQ(file.FileSize(), 5);
            EXPECT_EQ(file.FileDate().date().year(), QDate::currentDate().year());
        }
    }
}

TEST(cftp, transfers_binary_files_and_manages_remote_entries) {
    temp_folder root;
    temp_folder local;
    temp_folder elsewhere;
    const std::string bytes = binary_megabyte();
    const std::string source = local.write("bin.dat", bytes);
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok);

    EXPECT_TRUE(c.ftp.MakeDir("new"));
    EXPECT_FALSE(c.ftp.ChangeDir("missing"));
    EXPECT_EQ(c.ftp.GetCurrDir(), "/");
    ASSERT_TRUE(c.ftp.ChangeDir("new/"));
    EXPECT_EQ(c.ftp.GetCurrDir(), "/new");
    ASSERT_TRUE(c.ftp.PutFile(source, "bin.dat")) << c.ftp.LastError();
    EXPECT_EQ(read_file_bytes(root.file("new/bin.dat")), bytes);
    ASSERT_TRUE(c.ftp.GetFile("bin.dat", elsewhere.file("copy.dat"), false)) << c.ftp.LastError();
    EXPECT_EQ(read_file_bytes(elsewhere.file("copy.dat")), bytes);

    EXPECT_TRUE(c.ftp.RenFile("bin.dat", "renamed.dat"));
    ASSERT_TRUE(c.ftp.ListDir(""));
    EXPECT_EQ(names_of(c.ftp.Files()), std::vector<std::string>{"renamed.dat"});
    EXPECT_FALSE(c.ftp.RenFile("gone.dat", "other.dat"));

    ASSERT_TRUE(c.ftp.ChangeDir("/"));
    EXPECT_FALSE(c.ftp.DeleteDir("new"));  // it still holds a file
    EXPECT_TRUE(fs::exists(root.file("new/renamed.dat")));
    EXPECT_FALSE(c.ftp.DeleteFile("new"));  // a folder is no file
    EXPECT_TRUE(c.ftp.DeleteFile("new/renamed.dat"));
    ASSERT_TRUE(c.ftp.ListDir("new"));
    EXPECT_EQ(c.ftp.Files().Count(), 0);
    EXPECT_TRUE(c.ftp.DeleteDir("new"));
    ASSERT_TRUE(c.ftp.ListDir(""));
    EXPECT_EQ(c.ftp.Files().Count(), 0);
    EXPECT_FALSE(fs::exists(root.file("new")));

    EXPECT_FALSE(c.ftp.PutFile(local.file("absent.dat"), "absent.dat"));
    EXPECT_FALSE(fs::exists(root.file("absent.dat")));
}

TEST(cftp, a_download_of_a_folder_or_a_missing_file_leaves_the_local_file_alone) {
    temp_folder root;
    fs::create_directories(root.file("a b"));
    temp_folder local;
    const std::string target = local.write("a b", "mine");
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok);
    EXPECT_FALSE(c.ftp.GetFile("a b", target, false));
    EXPECT_FALSE(c.ftp.GetFile("none", local.file("none"), false));
    EXPECT_EQ(read_file_bytes(target), "mine");
    EXPECT_EQ(std::distance(fs::directory_iterator(local.path()), {}), 1);
}

TEST(cftp, a_dropped_connection_fails_the_transfer_and_never_hangs) {
    temp_folder root;
    const std::string bytes = binary_megabyte();
    root.write("big.dat", bytes);
    temp_folder local;
    const std::string target = local.write("big.dat", "the local copy");
    const std::string upload = local.write("up.dat", bytes);
    ftp_server_options options{root.path()};
    options.drop_after = 4096;
    ftp_test_server server(options);
    connected c(server);
    ASSERT_TRUE(c.connected_ok);
    // Every limit is the hang limit: each step below ends by the server's drop, not by a limit.
    EXPECT_FALSE(c.ftp.GetFile("big.dat", target, false));
    EXPECT_EQ(read_file_bytes(target), "the local copy");
    EXPECT_EQ(std::distance(fs::directory_iterator(local.path()), {}), 2);

    root.write("up.dat", "the server's copy");
    EXPECT_FALSE(c.ftp.PutFile(upload, "up.dat"));
    EXPECT_EQ(read_file_bytes(root.file("up.dat")), "the server's copy") << "a broken upload leaves the old file whole";

    const bool listed = c.ftp.ListDir("");  // a new connection, or a plain failure
    if (listed) {
        EXPECT_EQ(c.ftp.Files().Item(1).FILENAME(), "big.dat");
    }
}

TEST(cftp, servers_that_cannot_be_reached_fail_with_their_own_reasons) {
    ftp_limits limits = testing::ftp_test_limits();
    limits.connect = 700ms;
    limits.answer = 1s;
    testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
    CFtp ftp(limits);
    ftp.Port(silent.port());
    EXPECT_FALSE(ftp.Connect("127.0.0.1", "u", "p", ""));
    EXPECT_EQ(ftp.LastError(), "Timeout was reached");
    EXPECT_THROW(ftp.MakeDir("x"), ftp_error);

    // With limits only a hang reaches, the refusal is what ends the attempt.
    CFtp refused(testing::ftp_test_limits());
    refused.Port(testing::closed_local_port());
    EXPECT_FALSE(refused.Connect("127.0.0.1", "u", "p", ""));
    EXPECT_EQ(refused.LastError(), "Couldn't connect to server (Connection refused)");
}

TEST(cftp, without_a_session_every_operation_raises_and_changes_nothing) {
    temp_folder root;
    root.write("x.txt", "hello");
    temp_folder local;
    const std::string kept = local.write("kept.txt", "kept");
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok);
    ASSERT_TRUE(c.ftp.ListDir(""));
    c.ftp.CloseConnection();
    c.ftp.CloseConnection();

    std::string buffer = "as it was";
    const std::pair<const char*, std::function<void()>> operations[] = {
        {"MakeDir", [&] { c.ftp.MakeDir("d"); }},
        {"ListDir", [&] { c.ftp.ListDir(""); }},
        {"GetCurrDir", [&] { c.ftp.GetCurrDir(); }},
        {"ChangeDir", [&] { c.ftp.ChangeDir("/"); }},
        {"DeleteDir", [&] { c.ftp.DeleteDir("d"); }},
        {"RenFile", [&] { c.ftp.RenFile("x.txt", "y.txt"); }},
        {"DeleteFile", [&] { c.ftp.DeleteFile("x.txt"); }},
        {"PutFile", [&] { c.ftp.PutFile(kept, "kept.txt"); }},
        {"GetFile", [&] { c.ftp.GetFile("x.txt", kept, false); }},
        {"ReadAsciiFile", [&] { c.ftp.ReadAsciiFile("x.txt", buffer); }},
        {"WriteAsciiFile", [&] { c.ftp.WriteAsciiFile("w.txt", "w"); }},
    };
    for (const auto& [name, operation] : operations) {
        try {
            operation();
            ADD_FAILURE() << name << " went through without a session";
        } catch (const ftp_error& error) {
            EXPECT_EQ(error.number(), ftp_no_session_error) << name;
            EXPECT_STREQ(error.what(), "There is no session.") << name;
        }
        EXPECT_EQ(names_of(c.ftp.Files()), std::vector<std::string>{"x.txt"}) << name;
    }
    EXPECT_EQ(buffer, "as it was");
    EXPECT_EQ(read_file_bytes(kept), "kept");
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), {}), 1);

    CFtp never_connected;
    never_connected.CloseConnection();
    never_connected.CloseConnection();
    EXPECT_THROW(never_connected.ListDir(""), ftp_error);
    EXPECT_EQ(never_connected.Files().Count(), 0);
}

TEST(cftp, a_failed_log_in_never_shows_the_password) {
    temp_folder root;
    ftp_test_server server({root.path()});
    ::testing::internal::CaptureStderr();
    CFtp ftp(testing::ftp_test_limits());
    ftp.Port(server.port());
    const bool connected_ok = ftp.Connect("127.0.0.1", "u", "s3cr!t", "");
    const std::string error = ftp.LastError();
    const std::string captured = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(connected_ok);
    // The server's own refusal, as it sent it.
    EXPECT_TRUE(error.starts_with("530 ")) << error;
    EXPECT_EQ(error.find("s3cr!t"), std::string::npos) << error;
    EXPECT_EQ(captured.find("s3cr!t"), std::string::npos) << captured;
}

// A watcher that answers false stops a transfer; the session tells the stop apart from a failure,
// leaves no file, and the next operation works.
TEST(cftp, a_watcher_stops_a_download_and_leaves_no_file) {
    temp_folder root;
    root.write("big.bin", std::string(4 << 20, 'b'));
    root.write("x.txt", "12345");
    ftp_server_options options{root.path()};
    options.throttle = 256 << 10;
    ftp_test_server server(options);
    connected c(server);
    ASSERT_TRUE(c.connected_ok) << c.ftp.LastError();
    std::uint64_t seen = 0;
    c.ftp.Watch([&seen](std::uint64_t done, std::uint64_t) {
        seen = done;
        return done == 0;
    });
    temp_folder local;
    EXPECT_FALSE(c.ftp.GetFile("big.bin", local.file("big.bin"), false));
    EXPECT_TRUE(c.ftp.Stopped());
    EXPECT_EQ(c.ftp.LastError(), "Cancelled.");
    EXPECT_GT(seen, 0u);
    EXPECT_TRUE(std::filesystem::is_empty(local.path()));
    c.ftp.Watch({});
    EXPECT_TRUE(c.ftp.GetFile("x.txt", local.file("x.txt"), false)) << c.ftp.LastError();
    EXPECT_FALSE(c.ftp.Stopped());
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "12345");
}

TEST(cftp, write_ascii_file_stores_text_with_the_servers_line_ends) {
    temp_folder root;
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok);
    EXPECT_TRUE(c.ftp.WriteAsciiFile("t.txt", "one\ntwo\n"));
    EXPECT_EQ(read_file_bytes(root.file("t.txt")), "one\ntwo\n");
    const std::vector<std::string> lines = server.command_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TYPE A"), lines.end());
}

TEST(cftp, read_ascii_file_gives_the_text_and_keeps_the_buffer_on_failure) {
    temp_folder root;
    root.write("t.txt", "first\nsecond\n");
    ftp_test_server server({root.path()});
    connected c(server);
    ASSERT_TRUE(c.connected_ok);
    std::string buffer;
    EXPECT_TRUE(c.ftp.ReadAsciiFile("t.txt", buffer));
    EXPECT_EQ(buffer, "first\nsecond\n");
    const std::vector<std::string> lines = server.command_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "TYPE A"), lines.end());
    EXPECT_FALSE(c.ftp.ReadAsciiFile("none.txt", buffer));
    EXPECT_EQ(buffer, "first\nsecond\n");
}

// Real files whose names hold a line break, listed through MLSD: the transfer library hands every
// CR over as a line end, so such a name cannot be read back whole and is not offered; the names
// that are whole are, and fetch their own file. Names a server lists that are paths are not
// offered either.
TEST(cftp, through_mlsd_only_names_that_read_back_whole_are_offered) {
    temp_folder root;
    root.write("index.html", "the real page");
    root.write("index.html\nold", "another file");
    root.write("cr\rname", "");
    root.write("a\r\nb", "");
    root.write("tail\n", "");
    root.write("\nhead", "");
    root.write("plain; name.txt", "plain");
    ftp_server_options options{root.path()};
    options.listed = {"../escaped.txt", "/etc/passwd"};
    ftp_test_server server(options);
    connected c(server);
    ASSERT_TRUE(c.connected_ok) << c.ftp.LastError();
    ASSERT_TRUE(c.ftp.ListDir("")) << c.ftp.LastError();
    const std::vector<std::string> commands = server.commands();
    EXPECT_NE(std::find(commands.begin(), commands.end(), "MLSD"), commands.end());
    std::vector<std::string> names = names_of(c.ftp.Files());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"index.html", "plain; name.txt"}));
    temp_folder local;
    ASSERT_TRUE(c.ftp.GetFile("index.html", local.file("index.html"), false)) << c.ftp.LastError();
    EXPECT_EQ(read_file_bytes(local.file("index.html")), "the real page");
}

}  // namespace
}  // namespace dravik
