#include "platform/ui/termination_signal.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace dravik {

namespace {

// Every signal a desktop, a terminal or `kill` sends to end a program: a logout or shutdown
// (SIGTERM), a closed terminal or session (SIGHUP), Ctrl+C (SIGINT) and Ctrl+\ (SIGQUIT).
constexpr int ending_signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// A signal handler can reach nothing but process-wide state: the write end of the pipe that
// carries the signal to the event loop, the one datum kept outside an object.
std::atomic<int>& termination_write_end() {
    static std::atomic<int> fd{-1};
    return fd;
}

extern "C" void on_termination_signal(int) {
    const int saved = errno;
    const int fd = termination_write_end().load();
    if (fd >= 0) {
        const char byte = 1;
        (void)!::write(fd, &byte, 1);
    }
    errno = saved;
}

}  // namespace

termination_signal::termination_signal(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds_) != 0) return;
    termination_write_end().store(fds_[0]);
    notifier_ = new QSocketNotifier(fds_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(fds_[1], bytes, sizeof bytes) > 0) {
        }
        emit requested();
    });
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int ending : ending_signals) ::sigaction(ending, &action, nullptr);
}

termination_signal::~termination_signal() {
    for (const int ending : ending_signals) ::signal(ending, SIG_DFL);
    termination_write_end().store(-1);
    delete notifier_;
    for (const int fd : fds_)
        if (fd >= 0) ::close(fd);
}

}  // namespace dravik
