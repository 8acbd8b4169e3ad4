#include "support/ftp_test_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <stdexcept>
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

}  // namespace

ftp_test_server::ftp_test_server(ftp_server_options options) {
    std::vector<std::string> args = {DRAVIK_DEBIAN_PYTHON, DRAVIK_FTP_TEST_SERVER_SCRIPT,
                                     "--root", options.root,
                                     "--active", mode_name(options.active),
                                     "--command-log", scratch_.file("commands.log"),
                                     "--drop-after", std::to_string(options.drop_after),
                                     "--throttle", std::to_string(options.throttle)};
    for (const std::string& name : options.listed) args.insert(args.end(), {"--listed", name});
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
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(10ms);
    }
    pid_ = -1;
}

std::vector<std::string> ftp_test_server::command_lines() const {
    std::istringstream log(read_file_bytes(scratch_.file("commands.log")));
    std::vector<std::string> result;
    for (std::string line; std::getline(log, line);) result.push_back(line);
    return result;
}

std::vector<std::string> ftp_test_server::commands() const {
    std::vector<std::string> result = command_lines();
    for (std::string& line : result) line.resize(std::min(line.size(), line.find(' ')));
    return result;
}

}  // namespace dravik::testing
