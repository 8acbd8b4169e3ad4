// The FTP server of the network tests: our pyftpdlib script, run by the system's Python as a
// child process on 127.0.0.1 at a port the kernel chooses, ended by its pid when the test ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/ftp_session.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik::testing {

struct ftp_server_options {
    std::string root;  // the folder the server shows, usually a temp_folder of the test
    std::string user = "u";
    std::string password = "p";
    bool anonymous = false;
    // Closes the data and the control connection after this many bytes of a RETR or STOR; 0 never.
    long drop_after = 0;
    // Ends the whole server once this many bytes of a STOR have arrived; 0 never.
    long die_after = 0;
    // What the account may do, in pyftpdlib's permission letters ("elrwMT": write, but neither
    // rename nor delete).
    std::string perm = "elradfmwMT";
    // Whether a rename onto an existing name is refused ("550 Cannot create a file when that file
    // already exists."), as some servers do, instead of replacing it.
    bool rename_refuses_existing = false;
    // Names the server will neither rename onto nor delete ("550 ... is locked."), as a file in use
    // on a Windows server or a name a server forbids.
    std::vector<std::string> locked;
    // Whether every RNTO is refused once RNFR was agreed, as servers that check the right to
    // rename only then do.
    bool rename_target_refused = false;
    // Bytes a second each data connection moves; 0 as fast as it can.
    long throttle = 0;
    // Names every listing (LIST's and MLSD's) adds as file lines, whatever the folder holds
    // ("../escaped.txt").
    std::vector<std::string> listed;
    // Names of `long_name_length` bytes every listing adds, `long_names` of them (made by the
    // server: names of megabytes do not fit on its command line).
    int long_names = 0;
    long long_name_length = 0;
    // How the server treats EPRT and PORT: as a server should, agreeing and never connecting
    // (what NAT does to active mode), or answering 502.
    enum class active_mode { normal, never_connects, refused } active = active_mode::normal;
    // Whether FEAT offers the machine listing (MLSD), and whether MLSD, though offered, is then
    // refused with a 500 answer.
    enum class machine_listing { offered, not_offered, refused } mlsd = machine_listing::offered;
    // LIST's lines in the DOS layout a Windows server writes ("03-05-23  02:14PM  <DIR>  name").
    bool dos_listing = false;
    // Whether listings leave out names that start with a dot, as Unix servers do by default.
    bool hide_dot_files = false;
    // Whether names that differ only in ASCII case or trailing blanks and dots are one entry, as
    // on a FAT or exFAT disk.
    bool fold_names = false;
    // Commands answered "550 Permission denied." whatever they name ("MDTM", "SIZE").
    std::vector<std::string> denied;
    // Transfer commands ("STOR", "RETR", "LIST", "NLST", "MLSD") one of which has its final answer
    // come late, as from a slow server still writing what it took: the transfer ends on the data
    // connection, and the answer comes only once the client sends its next command (read no
    // sooner). A client that closes the connection meanwhile never gets it.
    std::vector<std::string> held;
    // What the held answer is: the transfer confirmed ("226"), an error instead ("451", "426"),
    // or none, the control connection cut.
    enum class held_answer { confirmed, error, cut } held_as = held_answer::confirmed;
    // Transfers by those commands answered at once before the one held.
    int held_after = 0;
};

// Limits only a hang reaches, for a server that answers: a busy machine only makes it answer
// later. A test of a server that stays silent sets the limit it means to reach.
inline ftp_limits ftp_test_limits() {
    ftp_limits limits;
    limits.connect = hang_limit;
    limits.answer = hang_limit;
    limits.data_connection = hang_limit;
    limits.stall = hang_limit;
    return limits;
}

class ftp_test_server {
public:
    explicit ftp_test_server(ftp_server_options options);
    ~ftp_test_server();
    ftp_test_server(const ftp_test_server&) = delete;
    ftp_test_server& operator=(const ftp_test_server&) = delete;

    int port() const { return port_; }
    // The commands the server has received so far, in order ("USER", "EPRT", "LIST" ...).
    std::vector<std::string> commands() const;
    // The same with their arguments ("TYPE A", "LIST /new"), the password left out.
    std::vector<std::string> command_lines() const;
    // How many final answers the server has held so far (see ftp_server_options::held).
    std::size_t answers_held() const;

private:
    void stop();

    temp_folder scratch_;
    pid_t pid_ = -1;
    int port_ = 0;
};

// Debian's vsftpd on 127.0.0.1, serving `root` to an anonymous user who may write there. It runs
// as the user of the test, without a change of root, so the session starts in `root` itself and
// absolute paths are the machine's own.
class vsftpd_server {
public:
    static bool installed();
    explicit vsftpd_server(const std::string& root);
    ~vsftpd_server();
    vsftpd_server(const vsftpd_server&) = delete;
    vsftpd_server& operator=(const vsftpd_server&) = delete;

    int port() const { return port_; }

private:
    void stop();

    temp_folder scratch_;
    pid_t pid_ = -1;
    int port_ = 0;
};

}  // namespace dravik::testing
