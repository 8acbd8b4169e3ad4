#include "publish/link_check_run.h"

#include <algorithm>

#include "publish/link_address.h"
#include "publish/link_reply.h"

namespace dravik {

std::vector<link_start> link_check_run::begin(link_lists links, int highest_socket) {
    links_ = std::move(links);
    rows_.clear();
    rows_.reserve(links_.size());
    for (const std::string& url : links_.link_urls) {
        result_row row;
        row.link = url;
        row.sub_items[result_row::status] = not_checked_row_status;
        rows_.push_back(std::move(row));
    }
    links_handed_out_ = 0;
    connections_.assign(static_cast<std::size_t>(std::max(highest_socket, 0)) + 1, connection{});
    std::vector<link_start> starts;
    for (int s = 0; s <= highest_socket && static_cast<std::size_t>(s) < links_.size(); ++s) {
        links_handed_out_ = s + 1;
        starts.push_back(start(s, s + 1));
    }
    return starts;
}

link_start link_check_run::start(int socket, int link) {
    const std::string& url = links_.link_urls[static_cast<std::size_t>(link - 1)];
    connection& on = connections_[static_cast<std::size_t>(socket)];
    on = connection{link_request(url), {}, link, connection_state::opening};
    link_endpoint endpoint = get_link_endpoint(url);
    return {socket, link, std::move(endpoint.host), endpoint.port, on.request};
}

link_check_run::connection* link_check_run::find(int socket) {
    if (socket < 0 || static_cast<std::size_t>(socket) >= connections_.size()) return nullptr;
    connection& on = connections_[static_cast<std::size_t>(socket)];
    return on.link > 0 ? &on : nullptr;
}

const std::string& link_check_run::connected(int socket) {
    static const std::string nothing;
    connection* on = find(socket);
    if (!on) return nothing;
    on->reply.clear();
    on->state = connection_state::connected;
    progress_ = "connecting";
    return on->request;
}

bool link_check_run::data_arrived(int socket, std::string_view data) {
    connection* on = find(socket);
    if (!on) return false;
    on->reply.append(data);
    result_row& row = rows_[static_cast<std::size_t>(on->link - 1)];
    const bool had_data = on->state == connection_state::data_received;
    if (!had_data) {
        const reply_status status = first_reply_status(on->reply);
        if (status == reply_status::not_found) progress_ = "404-File not found error";
        if (status == reply_status::forbidden) progress_ = "403-Forbidden";
        row.icon = status == reply_status::ok ? row_icon::ok : row_icon::error;
        row.sub_items[result_row::status] = reply_status_text(status);
    }
    if (std::optional<std::string> type = reply_content_type(on->reply)) row.sub_items[result_row::type] = *type;
    on->state = connection_state::data_received;
    return had_data;
}

void link_check_run::error(int socket, int number, std::string_view description) {
    connection* on = find(socket);
    if (!on) return;
    progress_ = std::to_string(number) + " " + std::string(description);
    result_row& row = rows_[static_cast<std::size_t>(on->link - 1)];
    row.icon = row_icon::error;
    row.colour_tag = error_row_colour_tag;
    row.sub_items[result_row::status] = socket_error_status(number, description);
    links_.link_error_states[static_cast<std::size_t>(on->link - 1)] = "Error: " + std::string(description);
}

std::optional<link_start> link_check_run::closed(int socket, int retries) {
    connection* on = find(socket);
    if (!on) return std::nullopt;
    const auto n = static_cast<std::size_t>(on->link - 1);
    // A later reply does not clear an error state, so such a link is fetched until its retries run out.
    if (links_.link_retry_counts[n] < retries && links_.link_error_states[n].starts_with("Error")) {
        ++links_.link_retry_counts[n];
        return start(socket, on->link);
    }
    if (static_cast<std::size_t>(links_handed_out_) >= links_.size()) {
        on->link = 0;
        return std::nullopt;
    }
    ++links_handed_out_;
    return start(socket, links_handed_out_);
}

bool link_check_run::has_data(int socket) const {
    if (socket < 0 || static_cast<std::size_t>(socket) >= connections_.size()) return false;
    return connections_[static_cast<std::size_t>(socket)].state == connection_state::data_received;
}

int link_check_run::link_on(int socket) const {
    if (socket < 0 || static_cast<std::size_t>(socket) >= connections_.size()) return 0;
    return connections_[static_cast<std::size_t>(socket)].link;
}

}  // namespace dravik
