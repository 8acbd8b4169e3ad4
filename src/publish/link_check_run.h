// One run of the link check as plain events: which link goes to which connection, what each
// connection's events do to the link's row, and when a link is fetched again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publish/link_check_settings.h"
#include "publish/link_lists.h"
#include "publish/link_result_rows.h"

namespace dravik {

// A connection to open: link number `link` (1-based) on connection `socket`.
struct link_start {
    int socket = 0;
    int link = 0;
    std::string host;
    std::uint16_t port = 80;
    std::string request;
};

class link_check_run {
public:
    // Ends the previous run, lists one row per link and answers the first connections: link
    // s + 1 on connection s, for s from 0 to `highest_socket` while links remain. A run over
    // a single link checks it too.
    std::vector<link_start> begin(link_lists links, int highest_socket);

    // The connection is open: answers the request to send.
    const std::string& connected(int socket);
    // Data arrived: answers true when the connection had data before, so the window closes it.
    bool data_arrived(int socket, std::string_view data);
    // A connection error `number` with its description.
    void error(int socket, int number, std::string_view description);
    // The connection ended, however it ended: the next fetch for this connection (the same
    // link again after an error, while its retries are below `retries`, else the next link not
    // handed out yet), or nothing when every link has been handed out.
    std::optional<link_start> closed(int socket, int retries);

    // Whether the connection has received data since it was opened.
    bool has_data(int socket) const;
    // The link number the connection works on; 0 for a connection not in the run.
    int link_on(int socket) const;

    const link_lists& links() const { return links_; }
    const result_rows& rows() const { return rows_; }
    // The progress line of the run.
    const std::string& progress() const { return progress_; }
    std::int32_t links_handed_out() const { return links_handed_out_; }

private:
    enum class connection_state { opening, connected, data_received };
    struct connection {
        std::string request;
        std::string reply;
        int link = 0;
        connection_state state = connection_state::opening;
    };

    link_start start(int socket, int link);
    connection* find(int socket);

    link_lists links_;
    result_rows rows_;
    std::vector<connection> connections_;
    std::int32_t links_handed_out_ = 0;
    std::string progress_;
};

}  // namespace dravik
