#include "support/http_test_server.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "support/event_wait.h"

extern char** environ;

namespace dravik::testing {

namespace {

std::string from_hex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

}  // namespace

http_test_server::http_test_server(security how) : tls_(how == security::self_signed_tls) {
    int out[2];
    if (::pipe(out) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = std::string(DRAVIK_TEST_SUPPORT) + "/http_test_server.py";
    const std::string log = log_folder_.file("log.txt");
    // Debian's interpreter, which scripts/install-deps installs, before any other on the PATH.
    const std::string python = ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3";
    std::vector<std::string> words{python, script, files_.path(), log};
    if (tls_) {
        const std::string certificate = log_folder_.file("cert.pem");
        const std::string key = log_folder_.file("key.pem");
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" + key +
                                 "' -out '" + certificate + "' >/dev/null 2>&1";
        if (std::system(make.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
        words.insert(words.end(), {certificate, key});
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int spawned = ::posix_spawnp(&pid_, python.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("python3 could not be started");
    }
    std::string said;
    pollfd watched{out[0], POLLIN, 0};
    while (said.find('\n') == std::string::npos && ::poll(&watched, 1, hang_limit_ms) > 0) {
        char chunk[64];
        const ssize_t got = ::read(out[0], chunk, sizeof chunk);
        if (got <= 0) break;
        said.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(out[0]);
    if (said.find('\n') == std::string::npos) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        throw std::runtime_error("the test web server did not say its port");
    }
    port_ = std::stoi(said);
}

http_test_server::~http_test_server() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

std::string http_test_server::url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> http_test_server::requests() const {
    std::istringstream lines(read_file_bytes(log_folder_.file("log.txt")));
    std::vector<std::string> found;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("request ")) found.push_back(from_hex(line.substr(8)));
    }
    return found;
}

int http_test_server::most_open_at_once() const {
    std::istringstream lines(read_file_bytes(log_folder_.file("log.txt")));
    int most = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("most ")) most = std::max(most, std::stoi(line.substr(5)));
    }
    return most;
}

int http_test_server::held_count() const {
    std::istringstream lines(read_file_bytes(log_folder_.file("log.txt")));
    int held = 0;
    for (std::string line; std::getline(lines, line);) held += line == "held" ? 1 : 0;
    return held;
}

void http_test_server::release() const { log_folder_.write("release", ""); }

}  // namespace dravik::testing
