#include "support/ftp_test_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <cstdint>
#include <stdexcept>
#include <vector>
#include <thread>

extern char** environ;

namespace dravik::testing {

namespace {

using namespace std::chrono_literals;

const char* mode_name(ftp_server_options::active_mode mode) {
    switch (mode) {
    case ftp_server_options::active_mode::never_connects: return "never-connects";
    case ftp_server_options::active_mode::refused: return "refused";
    default: return "normal";
    }
}

const char* held_name(ftp_server_options::held_answer kind) {
    switch (kind) {
    case ftp_server_options::held_answer::error: return "error";
    case ftp_server_options::held_answer::cut: return "cut";
    default: return "confirmed";
    }
}

const char* mlsd_name(ftp_server_options::machine_listing mode) {
    switch (mode) {
    case ftp_server_options::machine_listing::not_offered: return "not-offered";
    case ftp_server_options::machine_listing::refused: return "refused";
    default: return "offered";
    }
}

// The first line the child writes, waited for at most `limit`.
std::string first_line(int fd, std::chrono::milliseconds limit) {
    std::string line;
    const auto end = std::chrono::steady_clock::now() + limit;
    while (line.find('\n') == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left <= 0ms) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[64];
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    return line.substr(0, line.find('\n'));
}

constexpr const char* vsftpd_program = "/usr/sbin/vsftpd";

// A port of 127.0.0.1 free a moment ago: the kernel's choice for a socket closed at once.
int free_port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Whether a server at `port` greets with "220".
bool greets(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const std::string line = connected ? first_line(fd, hang_limit) : "";
    ::close(fd);
    return line.starts_with("220");
}

// Ends a child server: politely, then for good.
void end_child(pid_t pid) {
    if (pid <= 0) return;
    ::kill(pid, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (::waitpid(pid, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
}

}  // namespace

bool vsftpd_server::installed() { return ::access(vsftpd_program, X_OK) == 0; }

vsftpd_server::vsftpd_server(const std::string& root) {
    // A port taken between its choice and the server's start makes the server end: another is
    // chosen.
    for (int attempt = 0; attempt < 20 && port_ == 0; ++attempt) {
        const int port = free_port();
        const std::string config = scratch_.write(
            "vsftpd.conf", "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=" + std::to_string(port) +
                               "\nbackground=NO\nrun_as_launching_user=YES\nanonymous_enable=YES\nno_anon_password=YES\n"
                               "anon_root=" + root + "\nwrite_enable=YES\nanon_upload_enable=YES\n"
                               "anon_mkdir_write_enable=YES\nanon_other_write_enable=YES\nanon_umask=022\n"
                               "local_enable=NO\nseccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
                               "secure_chroot_dir=" + scratch_.path() + "\nxferlog_enable=NO\n"
                               "connect_from_port_20=NO\n");
        std::vector<char*> argv{const_cast<char*>(vsftpd_program), const_cast<char*>(config.c_str()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, scratch_.file("server.err").c_str(), O_WRONLY | O_CREAT, 0600);
        const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) throw std::runtime_error("vsftpd could not be started");
        // Listening, or ended because the port was taken.
        while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
            if (greets(port)) {
                port_ = port;
                break;
            }
            std::this_thread::sleep_for(10ms);
        }
        if (port_ == 0) pid_ = -1;
    }
    if (port_ == 0) throw std::runtime_error("vsftpd did not start: " + read_file_bytes(scratch_.file("server.err")));
}

vsftpd_server::~vsftpd_server() { end_child(pid_); }

ftp_test_server::ftp_test_server(ftp_server_options options) {
    std::vector<std::string> args = {DRAVIK_DEBIAN_PYTHON, DRAVIK_FTP_TEST_SERVER_SCRIPT,
                                     "--root", options.root,
                                     "--active", mode_name(options.active),
                                     "--command-log", scratch_.file("commands.log"),
                                     "--drop-after", std::to_string(options.drop_after),
                                     "--throttle", std::to_string(options.throttle),
                                     "--die-after", std::to_string(options.die_after),
                                     "--perm", options.perm,
                                     "--rename", options.rename_refuses_existing ? "refuses-existing" : "replaces",
                                     "--machine-listing", mlsd_name(options.mlsd)};
    for (const std::string& name : options.listed) args.insert(args.end(), {"--listed", name});
    for (const std::string& name : options.locked) args.insert(args.end(), {"--locked", name});
    if (options.rename_target_refused) args.emplace_back("--rename-target-refused");
    if (options.dos_listing) args.emplace_back("--dos-listing");
    if (options.hide_dot_files) args.emplace_back("--hide-dot-files");
    if (options.fold_names) args.emplace_back("--fold-names");
    for (const std::string& command : options.denied) args.insert(args.end(), {"--denied", command});
    for (const std::string& command : options.held) args.insert(args.end(), {"--held", command});
    if (!options.held.empty())
        args.insert(args.end(), {"--held-kind", held_name(options.held_as), "--held-after", std::to_string(options.held_after),
                                 "--held-log", scratch_.file("held.log")});
    if (options.long_names > 0)
        args.insert(args.end(), {"--long-names", std::to_string(options.long_names) + ":" + std::to_string(options.long_name_length)});
    if (!options.user.empty()) {
        args.insert(args.end(), {"--user", options.user, "--password", options.password});
    }
    if (options.anonymous) args.emplace_back("--anonymous");
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    // The server's own messages go to a file of its own, never into what a test captures.
    posix_spawn_file_actions_addopen(&actions, 2, scratch_.file("server.err").c_str(), O_WRONLY | O_CREAT, 0600);
    const int spawned = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        pid_ = -1;
        throw std::runtime_error("the FTP test server could not be started");
    }
    const std::string line = first_line(out[0], hang_limit);
    ::close(out[0]);
    try {
        port_ = std::stoi(line);
    } catch (const std::exception&) {
        port_ = 0;
    }
    if (port_ <= 0) {
        const std::string errors = read_file_bytes(scratch_.file("server.err"));
        stop();
        throw std::runtime_error("the FTP test server gave no port: " + errors);
    }
}

ftp_test_server::~ftp_test_server() { stop(); }

void ftp_test_server::stop() {
    end_child(pid_);
    pid_ = -1;
}

std::vector<std::string> ftp_test_server::command_lines() const {
    std::istringstream log(read_file_bytes(scratch_.file("commands.log")));
    std::vector<std::string> result;
    for (std::string line; std::getline(log, line);) result.push_back(line);
    return result;
}

std::size_t ftp_test_server::answers_held() const {
    const std::string log = read_file_bytes(scratch_.file("held.log"));
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), '\n'));
}

std::vector<std::string> ftp_test_server::commands() const {
    std::vector<std::string> result = command_lines();
    for (std::string& line : result) line.resize(std::min(line.size(), line.find(' ')));
    return result;
}

}  // namespace dravik::testing
