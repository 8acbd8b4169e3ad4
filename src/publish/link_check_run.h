// One run of the link check as plain events: which link goes to which connection, what a
// finished check does to the link's row, when a link is checked again, and the status line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "publish/link_check_settings.h"
#include "publish/link_checking.h"
#include "publish/link_lists.h"
#include "publish/link_result_rows.h"
#include "publish/link_target.h"

namespace dravik {

// A check to start: link number `link` (1-based) on connection `socket`.
struct link_start {
    int socket = 0;
    int link = 0;
    link_target target;
};

class link_check_run {
public:
    // Ends the previous run, lists one row per link and answers the first checks: link s + 1 on
    // connection s, for s from 0 to `highest_socket` while links remain. Relative links of a
    // listed file resolve against its address below `base_url` (the Project Base URL: the address
    // of the folder that holds every listed file; "" for none), else against the file's folder;
    // links of a fetched page resolve against `page_address` (its base or final address).
    std::vector<link_start> begin(link_lists links, int highest_socket, const std::string& base_url = {},
                                  const std::string& page_address = {});
    // Forgets the run: no rows, and an empty status line.
    void clear();

    // The check on the connection ended with `outcome`.
    void finished(int socket, const link_outcome& outcome);
    // The connection is free: the next check for it (the same link again after it was not
    // reached, while its retries are below `retries`, else the next link not handed out yet),
    // or nothing when every link has been handed out.
    std::optional<link_start> closed(int socket, int retries);

    // The link number the connection works on; 0 for a connection not in the run.
    int link_on(int socket) const;

    const link_lists& links() const { return links_; }
    const result_rows& rows() const { return rows_; }
    // "" before a run, "Checking n of N" during it, "Done: N links, E errors" after it.
    std::string progress() const;
    std::int32_t links_handed_out() const { return links_handed_out_; }
    // Every link has its final row.
    bool done() const { return started_ && checked_ == links_.size(); }

private:
    link_start start(int socket, int link);

    link_lists links_;
    std::vector<link_target> targets_;
    result_rows rows_;
    std::vector<int> connections_;  // the link each connection works on, 0 for none
    std::int32_t links_handed_out_ = 0;
    std::size_t checked_ = 0;
    bool started_ = false;
};

}  // namespace dravik
