// The stored FTP server list, configuration/ftpservers.xml: one `ftpserver` element per server
// under the root, with its seven attributes; the password kept in its scrambled form.
#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

namespace dravik {

struct ftp_server_entry {
    std::string session;
    std::string hostname;
    std::string username;
    std::string password;  // as typed; scrambled only in the file
    std::string port;
    std::string remotedirectory;
    std::string proxy;
};

// Where the list lives in the program folder (which ends with "/").
inline std::string ftp_server_list_file(const std::string& program_folder) {
    return program_folder + "configuration/ftpservers.xml";
}

class ftp_server_store {
public:
    enum class file_state { loaded, missing, malformed };

    // `path` is the list's file, "<program folder>configuration/ftpservers.xml".
    explicit ftp_server_store(std::string path) : path_(std::move(path)) {}

    // Reads the file afresh. A missing file is an empty list that the first save creates; a
    // malformed one is an empty list that is never written over.
    file_state load();
    file_state state() const { return state_; }
    // Why the file could not be read, when it is malformed.
    const std::string& error() const { return error_; }

    std::vector<ftp_server_entry> entries() const;
    // The entry at a position counted from 0; nothing outside the list. An attribute the
    // element lacks reads as "".
    std::optional<ftp_server_entry> entry(std::size_t position) const;

    // Each change saves the whole list, owner-only since it holds passwords. False (with
    // `error()`) when the position is outside the list, the file is malformed or the save failed.
    bool append(const ftp_server_entry& server);
    bool edit(std::size_t position, const ftp_server_entry& server);
    bool remove(std::size_t position);

private:
    pugi::xml_node root();
    pugi::xml_node server_at(std::size_t position) const;
    // A malformed file is never written over.
    bool writable();
    bool save();

    std::string path_;
    pugi::xml_document document_;
    file_state state_ = file_state::missing;
    std::string error_;
};

}  // namespace dravik
