// The test web server (http_test_server.py) run as a child process on 127.0.0.1: it serves a
// folder of files and logs the requests it received and the most connections open at once.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

#include "support/temp_folder.h"

namespace dravik::testing {

class http_test_server {
public:
    enum class security { plain, self_signed_tls };
    // Starts the server over a folder of its own (see files()); throws when it has not said its
    // port within the hang limit. With TLS it shows a certificate it signed itself.
    explicit http_test_server(security how = security::plain);
    ~http_test_server();
    http_test_server(const http_test_server&) = delete;
    http_test_server& operator=(const http_test_server&) = delete;

    // The folder served; fixtures are written into it.
    const temp_folder& files() const { return files_; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (or "https://...") followed by `path`.
    std::string url(const std::string& path) const;
    // Every request's bytes, in the order received.
    std::vector<std::string> requests() const;
    // The most connections the server had open at once.
    int most_open_at_once() const;
    // The requests under /held/ waiting (or that waited) for release().
    int held_count() const;
    // Lets every held answer, and every later one, go.
    void release() const;

private:
    temp_folder files_;
    temp_folder log_folder_;
    pid_t pid_ = -1;
    int port_ = 0;
    bool tls_ = false;
};

}  // namespace dravik::testing
