#include "support/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace dravik::testing {

namespace {

// A socket bound to a free port of 127.0.0.1.
int bound_socket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::string make_reply(const std::string& status, const std::string& body, const std::string& content_type = "text/html") {
    return "HTTP/1.0 " + status + "\r\nContent-Type: " + content_type + "\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Waits for `fd` or the stop pipe; false once the server is stopping.
bool wait_readable(int fd, int stop) {
    pollfd watched[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
    while (::poll(watched, 2, -1) < 0) {
    }
    return (watched[1].revents & POLLIN) == 0;
}

}  // namespace

local_http_server::local_http_server(std::string body, behaviour how, const std::string& content_type)
    : local_http_server(how, make_reply("200 OK", body, content_type)) {}

local_http_server::local_http_server(std::string status, std::string body)
    : local_http_server(behaviour::answer, make_reply(status, body)) {}

local_http_server::local_http_server(behaviour how, std::string reply) : reply_(std::move(reply)), how_(how) {
    listener_ = bound_socket(port_);
    if (::listen(listener_, 8) != 0 || ::pipe2(stop_pipe_, O_CLOEXEC) != 0) throw std::runtime_error("listen failed");
    thread_ = std::thread([this] { serve(); });
}

local_http_server::~local_http_server() {
    const char stop = 1;
    [[maybe_unused]] const ssize_t written = ::write(stop_pipe_[1], &stop, 1);
    thread_.join();
    ::close(listener_);
    ::close(stop_pipe_[0]);
    ::close(stop_pipe_[1]);
}

std::string local_http_server::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void local_http_server::serve() {
    std::vector<int> held;  // silent connections stay open until the server stops
    while (wait_readable(listener_, stop_pipe_[0])) {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        ++requests_;
        if (how_ == behaviour::stay_silent) {
            held.push_back(client);
            continue;
        }
        std::string request;
        char chunk[4096];
        while (request.find("\r\n\r\n") == std::string::npos && wait_readable(client, stop_pipe_[0])) {
            const ssize_t got = ::read(client, chunk, sizeof chunk);
            if (got <= 0) break;
            request.append(chunk, static_cast<std::size_t>(got));
        }
        if (how_ == behaviour::answer_late) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        for (std::size_t sent = 0; sent < reply_.size();) {
            const ssize_t n = ::send(client, reply_.data() + sent, reply_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(client);
    }
    for (int client : held) ::close(client);
}

int closed_local_port() {
    int port = 0;
    ::close(bound_socket(port));  // bound but never listening: nothing accepts there now
    return port;
}

}  // namespace dravik::testing
