/*
 * Tracks a link check as state moved on by events and does no network work itself. After the first
 * checks are handed out, the caller reports a result with finished and then calls closed to learn
 * what the connection does next; that order matters, because closed decides on a retry from the
 * error text finished stored. Rows, targets and link data share one index, the link number minus
 * one.
 */
#include "publish/link_check_run.h"

#include <algorithm>

namespace dravik {

std::vector<link_start> link_check_run::begin(link_lists links, int highest_socket, const std::string& base_url,
                                              const std::string& page_address) {
    links_ = std::move(links);
    rows_.clear();
    targets_.clear();
    rows_.reserve(links_.size());
    targets_.reserve(links_.size());
    std::vector<std::string> pages;
    for (const std::string& file : links_.link_files) {
        // Links of a fetched page have no file path, so they must not take part in finding the
        // common folder.
        if (file != web_server_link_file) pages.push_back(file);
    }
    const std::string site_root = common_folder(pages);
    for (std::size_t n = 0; n < links_.size(); ++n) {
        result_row row;
        row.link = links_.link_urls[n];
        row.sub_items[result_row::status] = not_checked_row_status;
        rows_.push_back(std::move(row));
        const std::string& file = links_.link_files[n];
        targets_.push_back(
            resolve_link(links_.link_urls[n], {base_url, file == web_server_link_file ? page_address : file, site_root}));
    }
    links_handed_out_ = 0;
    checked_ = 0;
    started_ = true;
    // One slot for each connection, counted from 0. With a highest socket of 3 and two links there
    // are four slots: links 1 and 2 start on 0 and 1, and the others stay 0.
    connections_.assign(static_cast<std::size_t>(std::max(highest_socket, 0)) + 1, 0);
    std::vector<link_start> starts;
    for (int s = 0; s <= highest_socket && static_cast<std::size_t>(s) < links_.size(); ++s) {
        links_handed_out_ = s + 1;
        starts.push_back(start(s, s + 1));
    }
    return starts;
}

void link_check_run::clear() {
    begin({}, 0);
    // begin has just set this to true; left so, an empty run would count as done and show "Done: 0
    // links".
    started_ = false;
}

link_start link_check_run::start(int socket, int link) {
    connections_[static_cast<std::size_t>(socket)] = link;
    return {socket, link, targets_[static_cast<std::size_t>(link - 1)]};
}

void link_check_run::finished(int socket, const link_outcome& outcome) {
    const int link = link_on(socket);
    if (link == 0) return;
    const auto n = static_cast<std::size_t>(link - 1);
    result_row& row = rows_[n];
    row.icon = outcome.icon;
    row.sub_items[result_row::status] = outcome.status;
    row.sub_items[result_row::type] = outcome.type;
    row.sub_items[result_row::retries] = std::to_string(links_.link_retry_counts[n]);
    if (outcome.icon == row_icon::error) row.colour_tag = error_row_colour_tag;
    // closed looks for this "Error" prefix. A link that was reached but failed gets an empty text
    // and is not retried, and a successful retry clears the earlier text.
    links_.link_error_states[n] = outcome.unreached ? "Error: " + outcome.status : std::string();
}

std::optional<link_start> link_check_run::closed(int socket, int retries) {
    const int link = link_on(socket);
    if (link == 0) return std::nullopt;
    const auto n = static_cast<std::size_t>(link - 1);
    // With `retries` 1 and a count of 0, the first failure raises the count and starts the link
    // again; a second one falls through to the next link.
    if (links_.link_retry_counts[n] < retries && links_.link_error_states[n].starts_with("Error")) {
        ++links_.link_retry_counts[n];
        return start(socket, link);
    }
    ++checked_;
    connections_[static_cast<std::size_t>(socket)] = 0;
    if (static_cast<std::size_t>(links_handed_out_) >= links_.size()) return std::nullopt;
    ++links_handed_out_;
    return start(socket, links_handed_out_);
}

int link_check_run::link_on(int socket) const {
    if (socket < 0 || static_cast<std::size_t>(socket) >= connections_.size()) return 0;
    return connections_[static_cast<std::size_t>(socket)];
}

std::string link_check_run::progress() const {
    if (!started_) return {};
    const std::string count = std::to_string(links_.size());
    if (!done()) return "Checking " + std::to_string(links_handed_out_) + " of " + count;
    const auto errors = std::count_if(rows_.begin(), rows_.end(), [](const result_row& row) { return row.icon == row_icon::error; });
    return "Done: " + count + " links, " + std::to_string(errors) + " errors";
}

}  // namespace dravik
