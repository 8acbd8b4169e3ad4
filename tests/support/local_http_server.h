// A web server on 127.0.0.1 for network tests: it answers every request with one fixed reply, at
// once or late, or accepts connections and never answers. It runs on its own thread until destroyed.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace dravik::testing {

class local_http_server {
public:
    // answer_late: the reply comes a while after the request, as from a slow network.
    enum class behaviour { answer, stay_silent, answer_late };

    // Answers "200 OK" with `body`, of `content_type`.
    explicit local_http_server(std::string body, behaviour how = behaviour::answer, const std::string& content_type = "text/html");
    // Answers with `status` ("404 Not Found") and `body`.
    local_http_server(std::string status, std::string body);
    ~local_http_server();
    local_http_server(const local_http_server&) = delete;
    local_http_server& operator=(const local_http_server&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path = "/") const;
    int requests() const { return requests_; }

private:
    local_http_server(behaviour how, std::string reply);
    void serve();

    std::string reply_;
    behaviour how_;
    int listener_ = -1;
    int stop_pipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens: connections to it are refused at once.
int closed_local_port();

}  // namespace dravik::testing
