#include "support/scripted_session_manager.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

namespace dravik::testing {

namespace {

// Only a client of this machine's local transport is let in, without any authentication data.
Bool local_host_only(char* host) { return host && std::strncmp(host, "local/", 6) == 0; }

}  // namespace

struct scripted_session_manager::state {
    struct client {
        IceConn ice = nullptr;
        SmsConn sms = nullptr;
        bool registered = false;
        bool closed = false;
    };
    std::string unavailable;
    std::string address;
    int listener_count = 0;
    IceListenObj* listeners = nullptr;
    std::vector<client> clients;
    int saves_done = 0;
    bool last_save_succeeded = false;
    int interaction_requests = 0;
    bool registered = false;
    bool left = false;

    client* of(SmsConn sms) {
        const auto found = std::find_if(clients.begin(), clients.end(), [&](const client& each) { return each.sms == sms; });
        return found == clients.end() ? nullptr : &*found;
    }

    static Status register_client(SmsConn sms, SmPointer self, char* previous_id) {
        std::free(previous_id);
        auto* manager = static_cast<state*>(self);
        char* id = SmsGenerateClientID(sms);
        if (!id) return 0;
        SmsRegisterClientReply(sms, id);
        std::free(id);
        if (client* each = manager->of(sms)) each->registered = true;
        manager->registered = true;
        return 1;
    }
    static void interact_request(SmsConn sms, SmPointer self, int) {
        ++static_cast<state*>(self)->interaction_requests;
        SmsInteract(sms);
    }
    static void interact_done(SmsConn, SmPointer, Bool) {}
    static void save_request(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
    static void phase2_request(SmsConn sms, SmPointer) { SmsSaveYourselfPhase2(sms); }
    static void save_done(SmsConn, SmPointer self, Bool success) {
        auto* manager = static_cast<state*>(self);
        ++manager->saves_done;
        manager->last_save_succeeded = success;
    }
    static void close_connection(SmsConn sms, SmPointer self, int count, char** reasons) {
        SmFreeReasons(count, reasons);
        auto* manager = static_cast<state*>(self);
        if (client* each = manager->of(sms)) {
            each->closed = true;
            if (each->registered) manager->left = true;
        }
    }
    static void set_properties(SmsConn, SmPointer, int count, SmProp** properties) {
        for (int at = 0; at < count; ++at) SmFreeProperty(properties[at]);
        std::free(properties);
    }
    static void delete_properties(SmsConn, SmPointer, int count, char** names) {
        for (int at = 0; at < count; ++at) std::free(names[at]);
        std::free(names);
    }
    static void get_properties(SmsConn sms, SmPointer) { SmsReturnProperties(sms, 0, nullptr); }

    static Status new_client(SmsConn sms, SmPointer self, unsigned long* mask, SmsCallbacks* callbacks, char**) {
        auto* manager = static_cast<state*>(self);
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
                SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
                SmsGetPropertiesProcMask;
        callbacks->register_client = {register_client, self};
        callbacks->interact_request = {interact_request, self};
        callbacks->interact_done = {interact_done, self};
        callbacks->save_yourself_request = {save_request, self};
        callbacks->save_yourself_phase2_request = {phase2_request, self};
        callbacks->save_yourself_done = {save_done, self};
        callbacks->close_connection = {close_connection, self};
        callbacks->set_properties = {set_properties, self};
        callbacks->delete_properties = {delete_properties, self};
        callbacks->get_properties = {get_properties, self};
        // The connection it came on is the newest accepted.
        if (!manager->clients.empty()) manager->clients.back().sms = sms;
        return 1;
    }
};

scripted_session_manager::scripted_session_manager() : state_(std::make_unique<state>()) {
    // The library's own answer to a connection that broke is to end the process: here it is only
    // marked closed.
    IceSetIOErrorHandler([](IceConn) {});
    // Nor does a write to a client gone end the test: the write fails, and the next read says so.
    ::signal(SIGPIPE, SIG_IGN);
    char error[256] = {};
    if (!SmsInitialize("dravik-test", "1.0", state::new_client, state_.get(), local_host_only, sizeof error, error)) {
        state_->unavailable = std::string("the session library would not start: ") + error;
        return;
    }
    if (!IceListenForConnections(&state_->listener_count, &state_->listeners, sizeof error, error)) {
        state_->unavailable = std::string("the session manager could not listen: ") + error;
        return;
    }
    for (int at = 0; at < state_->listener_count; ++at) IceSetHostBasedAuthProc(state_->listeners[at], local_host_only);
    // Only the local transport's address is given out.
    char* ids = IceComposeNetworkIdList(state_->listener_count, state_->listeners);
    std::stringstream all(ids ? ids : "");
    std::free(ids);
    for (std::string id; std::getline(all, id, ',');)
        if (id.starts_with("local/")) state_->address = id;
    if (state_->address.empty()) state_->unavailable = "the session manager has no local address";
}

scripted_session_manager::~scripted_session_manager() {
    // Gone as a manager that crashed goes: its clients' connections break under them.
    for (state::client& each : state_->clients) {
        if (!each.ice) continue;
        ::shutdown(IceConnectionNumber(each.ice), SHUT_RDWR);
        if (each.sms) SmsCleanUp(each.sms);
        IceSetShutdownNegotiation(each.ice, False);
        IceCloseConnection(each.ice);
    }
    if (state_->listeners) IceFreeListenObjs(state_->listener_count, state_->listeners);
}

const std::string& scripted_session_manager::unavailable() const { return state_->unavailable; }
const std::string& scripted_session_manager::address() const { return state_->address; }

void scripted_session_manager::pump(std::chrono::milliseconds wait) {
    std::vector<pollfd> watched;
    for (int at = 0; at < state_->listener_count; ++at)
        watched.push_back({IceGetListenConnectionNumber(state_->listeners[at]), POLLIN, 0});
    for (const state::client& each : state_->clients)
        if (!each.closed) watched.push_back({IceConnectionNumber(each.ice), POLLIN, 0});
    if (::poll(watched.data(), watched.size(), static_cast<int>(wait.count())) <= 0) return;
    for (int at = 0; at < state_->listener_count; ++at) {
        if (!(watched[static_cast<std::size_t>(at)].revents & POLLIN)) continue;
        IceAcceptStatus accepted = IceAcceptFailure;
        IceConn connection = IceAcceptConnection(state_->listeners[at], &accepted);
        if (!connection || accepted != IceAcceptSuccess) continue;
        state_->clients.push_back({connection});
        // The connection's own setup runs to its end before anything else is handled.
        IceConnectStatus status = IceConnectPending;
        while ((status = IceConnectionStatus(connection)) == IceConnectPending)
            if (IceProcessMessages(connection, nullptr, nullptr) == IceProcessMessagesIOError) break;
        if (status != IceConnectAccepted) state_->clients.back().closed = true;
    }
    for (std::size_t at = static_cast<std::size_t>(state_->listener_count); at < watched.size(); ++at) {
        if (!(watched[at].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const auto each = std::find_if(state_->clients.begin(), state_->clients.end(), [&](const state::client& client) {
            return !client.closed && IceConnectionNumber(client.ice) == watched[at].fd;
        });
        if (each == state_->clients.end()) continue;
        if (IceProcessMessages(each->ice, nullptr, nullptr) == IceProcessMessagesIOError) {
            each->closed = true;
            if (each->registered) state_->left = true;
        }
    }
}

bool scripted_session_manager::client_registered() const { return state_->registered && !state_->left; }

void scripted_session_manager::request_save(save_type type, bool shutdown, interact_style style) {
    for (const state::client& each : state_->clients)
        if (each.registered && !each.closed)
            SmsSaveYourself(each.sms, static_cast<int>(type), shutdown, static_cast<int>(style), False);
}

int scripted_session_manager::saves_done() const { return state_->saves_done; }
bool scripted_session_manager::last_save_succeeded() const { return state_->last_save_succeeded; }
int scripted_session_manager::interaction_requests() const { return state_->interaction_requests; }

void scripted_session_manager::request_end() {
    for (const state::client& each : state_->clients)
        if (each.registered && !each.closed) SmsDie(each.sms);
}

bool scripted_session_manager::client_left() const { return state_->left; }

}  // namespace dravik::testing
