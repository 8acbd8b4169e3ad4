// One FTP session over a single libcurl handle, so its control connection is reused from one
// operation to the next: log-in, listing, folder changes, file management and transfers. An
// operation that ends without the server's last answer read (stopped, or the server lost or
// silent) leaves no connection behind: the next one logs in anew, so every command reads its own
// answer.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dravik {

// How long each wait of the session may last. Every wait has one, so no operation hangs.
struct ftp_limits {
    std::chrono::milliseconds connect{20000};
    // Each answer of the server (counted in whole seconds, at least one).
    std::chrono::milliseconds answer{20000};
    // The server opening the data connection in active mode.
    std::chrono::milliseconds data_connection{5000};
    // A transfer that moves no byte for this long is given up (whole seconds, at least one).
    std::chrono::milliseconds stall{30000};
    // A listing (or a text read through memory) longer than these is refused: a server whose
    // listing never ends would otherwise fill the memory.
    std::uint64_t listing_bytes = 64ULL << 20;
    long listing_lines = 500000;
};

struct ftp_login {
    std::string host;
    int port = 21;
    std::string user;
    std::string password;
    std::string proxy;  // "" = the environment's own settings
};

enum class ftp_transfer { ascii, binary };

// The form of a listing's lines: LIST's, as the server's system shows them, or MLSD's facts.
enum class ftp_listing_form { list, machine };


// What the server's answers tell of a path: there, surely not there, or not ruled out.
enum class ftp_presence { absent, present, unknown };

// Told the bytes moved so far by the running operation and its whole size (0 while unknown), at
// least every 100 ms even while nothing moves; answering false stops the operation at once.
using ftp_progress = std::function<bool(std::uint64_t done, std::uint64_t total)>;

class ftp_session {
public:
    explicit ftp_session(ftp_limits limits = {});
    ~ftp_session();
    ftp_session(const ftp_session&) = delete;
    ftp_session& operator=(const ftp_session&) = delete;

    // Connects and logs in, closing an open session first. The remote folder starts at the one
    // the server put us in.
    bool open(const ftp_login& login);
    void close();
    bool is_open() const;

    // Why the last operation failed: the server's own answer when it refused ("530 Login
    // incorrect."), else the transfer library's reason; "" after one that succeeded. Never holds
    // the password.
    const std::string& error() const;
    // Whether the last operation ended because the progress watcher answered false.
    bool stopped() const;
    // Watches every later operation; an empty watcher stops watching.
    void watch(ftp_progress progress);
    // Whether data connections are opened passively: the session starts active and turns
    // passive for good once the server could not open a data connection to us.
    bool passive() const;
    // What the last upload leaves the user to know even when it succeeded or was stopped: that
    // the server allows no renaming (told once per session), a scratch file that could not be
    // removed. "" else.
    const std::string& note() const;
    // Whether the last upload wrote to or deleted the file on the server itself, so one that
    // failed may have left it changed.
    bool target_touched() const;

    // The remote folder names are resolved against, always absolute and without a final "/"
    // (except the root itself).
    const std::string& current_folder() const;
    // The absolute remote path of `name`: one with a leading "/" as it stands, any other
    // relative to the current folder; "." and ".." steps are followed.
    std::string resolve(std::string_view name) const;
    // Moves the current folder once the server has agreed that `path` is a folder.
    bool change_folder(std::string_view path);

    // The server's raw listing lines of the current folder, or of `pattern` resolved against it,
    // byte for byte as the server sent them (a text transfer's CR LF left as it is), and their form: MLSD's when the server offers it (asked once per connection) and the
    // listing is of a folder, LIST's otherwise or when MLSD is refused with a 5xx answer.
    bool list(std::string_view pattern, std::string& lines, ftp_listing_form& form);

    // Whether `name`, resolved against the current folder, names a file or folder on the server.
    // Where the server gives no file's time, a listed name its disk may take for `name` (one that
    // differs in ASCII case or trailing blanks and dots) leaves it possible, unless that name is
    // `besides`, the entry a rename moves.
    ftp_presence presence(std::string_view name, std::string_view besides = {});

    bool make_folder(std::string_view name);
    bool remove_folder(std::string_view name);
    bool rename(std::string_view from, std::string_view to);
    bool remove_file(std::string_view name);

    // Streams the local file to the server under a scratch name beside `remote_name`, renamed over
    // it once complete: a stopped or failed upload removes the scratch file and leaves an
    // existing file on the server as it was. Scratch files an earlier run left for the same name
    // are removed first. A server that refuses a rename onto an existing name has the old file
    // deleted and the rename done again; one that allows no renaming gets this and every later
    // upload of the session straight onto its name (see note and target_touched); a refusal of
    // this name alone fails this upload only. A scratch file that cannot be removed is named in
    // error() or note(). Only a regular file is read: anything else fails at once, unopened.
    bool upload(const std::string& local_path, std::string_view remote_name, ftp_transfer how);
    // Streams `remote_name` into a temporary file beside `local_path` (".NAME.part-XXXXXX", the
    // name cut so the whole stays a usable file name), renamed over it only once complete, so a
    // failed transfer leaves an existing file as it was. Scratch files an earlier run left for the
    // same name are removed first.
    bool download(std::string_view remote_name, const std::string& local_path, ftp_transfer how,
                  bool fail_if_exists);
    // The same through memory, for small texts (a write also goes through a scratch name).
    bool read(std::string_view remote_name, std::string& bytes, ftp_transfer how);
    bool write(std::string_view remote_name, std::string_view bytes, ftp_transfer how);

private:
    struct state;
    std::unique_ptr<state> state_;
};

}  // namespace dravik
