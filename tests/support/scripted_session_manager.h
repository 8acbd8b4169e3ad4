// A session manager of the test's own over the X session protocol's own libraries (libSM over
// libICE), which the programs of a desktop session reach through SESSION_MANAGER: it registers
// the clients that connect, and sends them the save and end requests a test asks for. It listens on
// the machine's local transport only and runs on the test's thread: each wait of the test hands it
// what arrived (see pump).
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace dravik::testing {

class scripted_session_manager {
public:
    // The save request's kinds, as the protocol numbers them.
    enum class save_type { global = 0, local = 1, both = 2 };
    enum class interact_style { none = 0, errors = 1, any = 2 };

    scripted_session_manager();
    // Goes without a word, as a manager that crashed: its clients' connections break.
    ~scripted_session_manager();
    scripted_session_manager(const scripted_session_manager&) = delete;
    scripted_session_manager& operator=(const scripted_session_manager&) = delete;

    // Why the manager could not listen, "" when it does.
    const std::string& unavailable() const;
    // The value of SESSION_MANAGER for its clients.
    const std::string& address() const;

    // Handles what the clients sent, waiting for it at most `wait`.
    void pump(std::chrono::milliseconds wait = std::chrono::milliseconds(0));

    // Whether a client has registered and is still connected.
    bool client_registered() const;
    // Asks every client to save (a checkpoint, or with `shutdown` the first step of a logout).
    void request_save(save_type type, bool shutdown, interact_style style);
    // How many save requests the clients have answered, and whether the last answer was a success.
    int saves_done() const;
    bool last_save_succeeded() const;
    // How many times a client asked to interact with the user; each is allowed at once.
    int interaction_requests() const;
    // Tells every client the session ends.
    void request_end();
    // Whether the client that registered has closed its connection.
    bool client_left() const;

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace dravik::testing
