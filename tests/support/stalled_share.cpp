#include "support/stalled_share.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "support/event_wait.h"

extern char** environ;

namespace dravik::testing {

namespace {

bool mounted_at(const std::string& folder) {
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, rest;
    const std::string wanted = folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
    while (mounts >> device >> point && std::getline(mounts, rest))
        if (point == wanted) return true;
    return false;
}

}  // namespace

stalled_share::stalled_share(const std::string& shown) : control_(control_folder_.file("stalled")) {
    if (::access("/dev/fuse", R_OK | W_OK) != 0) {
        unavailable_ = "/dev/fuse is missing here, or not open to this user, so no share can be mounted";
        return;
    }
    if (std::system("/usr/bin/python3 -c 'import fusepy' >/dev/null 2>&1") != 0) {
        unavailable_ = "Python has no FUSE module here (python3-fusepy)";
        return;
    }
    // The share's folders are the test user's; one run by root lets the program's users in too.
    ::chmod(mounted_.path().c_str(), 0755);
    ::chmod(backing_.path().c_str(), 0777);
    const std::string script = std::string(DRAVIK_TEST_SUPPORT) + "/stalled_share.py";
    std::vector<std::string> words{"/usr/bin/python3", script, backing_.path(), mounted_.path(), control_, shown};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (::posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        pid_ = -1;
        unavailable_ = "python3 could not be started";
        return;
    }
    int status = 0;
    const auto ended = [&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; };
    const auto deadline = std::chrono::steady_clock::now() + hang_limit;
    while (!mounted_at(mounted_.path()) && !ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!mounted_at(mounted_.path())) {
        if (::waitpid(pid_, &status, WNOHANG) == 0) ::kill(pid_, SIGKILL), ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        unavailable_ = "the FUSE share could not be mounted here";
    }
}

stalled_share::~stalled_share() {
    if (pid_ < 0) return;
    answer();
    // Lazily, so a call still waiting on it ends with an error instead of holding the unmount.
    const std::string unmount = (::geteuid() == 0 ? "umount -l '" : "fusermount -u -z '") + mounted_.path() + "'";
    if (std::system(unmount.c_str()) != 0) ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

void stalled_share::stall() { std::ofstream(control_) << "stalled"; }

void stalled_share::answer() { ::unlink(control_.c_str()); }

void stalled_share::fail_reads() { std::ofstream(control_ + ".failing") << "failing"; }

void stalled_share::reads_answer() { ::unlink((control_ + ".failing").c_str()); }

}  // namespace dravik::testing
