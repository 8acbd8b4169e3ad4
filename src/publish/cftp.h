// One FTP session as the FTP client window uses it (`CFtp`): connection settings, the operations
// on the server and the listing of the current remote folder.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/ftp_session.h"
#include "publish/ftp_files.h"

namespace dravik {

// An operation that needs a session, called without one.
inline constexpr long ftp_no_session_error = -2147220582;

class ftp_error : public std::runtime_error {
public:
    ftp_error(long number, const std::string& description) : std::runtime_error(description), number_(number) {}
    long number() const { return number_; }

private:
    long number_;
};

// `TransferType` values.
inline constexpr int ftp_transfer_ascii = 1;
inline constexpr int ftp_transfer_binary = 2;

class CFtp {
public:
    explicit CFtp(ftp_limits limits = {}) : session_(limits) {}
    ~CFtp() { CloseConnection(); }
    CFtp(const CFtp&) = delete;
    CFtp& operator=(const CFtp&) = delete;

    // The listing of the last `ListDir`.
    const CFtpFiles& Files() const { return files_; }

    const std::string& ProxyName() const { return proxy_name_; }
    void ProxyName(const std::string& sNew) { proxy_name_ = sNew; }
    // 0 means not set; reading it then stores and answers 21.
    int Port();
    // 0 to 65535; any other number throws std::out_of_range and changes nothing.
    void Port(int nNew);
    const std::string& UserName() const { return user_name_; }
    void UserName(const std::string& sNew) { user_name_ = sNew; }
    const std::string& Password() const { return password_; }
    void Password(const std::string& sNew) { password_ = sNew; }
    int TransferType() const { return transfer_type_; }
    void TransferType(int eNew) { transfer_type_ = eNew; }
    const std::string& RemoteHost() const { return remote_host_; }
    void RemoteHost(const std::string& sNew) { remote_host_ = sNew; }

    // Every operation below but Connect and CloseConnection throws ftp_error
    // (ftp_no_session_error, "There is no session.") without a session, and changes nothing.
    bool MakeDir(const std::string& DirectoryName);
    // Replaces `Files` by the listing; a listing that fails leaves `Files` empty.
    bool ListDir(const std::string& Pattern);
    // How many entries the last listing left out for a name longer than a file's can be.
    std::size_t LongNamesLeftOut() const { return long_names_left_out_; }
    std::string GetCurrDir();
    bool ChangeDir(const std::string& sPath);
    bool DeleteDir(const std::string& sPath);
    bool RenFile(const std::string& sOldName, const std::string& sNewName);
    // The absolute server path a name (or a path) stands for, resolved against the current folder.
    std::string ResolvePath(const std::string& sName);
    // Whether a name (or a path) is on the server, asked of it; see ftp_session::presence.
    ftp_presence EntryPresence(const std::string& sName, const std::string& sBesides = "");
    bool DeleteFile(const std::string& sName);
    bool PutFile(const std::string& sLocalFile, const std::string& sFileName);
    bool GetFile(const std::string& sRemoteFile, const std::string& sLocalFile, bool FailIfExists);
    bool ReadAsciiFile(const std::string& RemoteFile, std::string& Buffer);
    bool WriteAsciiFile(const std::string& RemoteFile, const std::string& Text);

    // Closes an open session, fills in what the arguments give (each may be empty) and logs in;
    // true when a session is open afterwards.
    bool Connect(const std::string& RemoteHost, const std::string& UserName, const std::string& Password,
                 const std::string& ProxyName);
    void CloseConnection() { session_.close(); }

    // Why the last failed operation failed, in the server's or the transfer library's words;
    // never the password.
    const std::string& LastError() const { return session_.error(); }
    // What the last upload leaves the user to know, success or not; see ftp_session::note.
    const std::string& LastNote() const { return session_.note(); }
    // Whether the last upload changed the server's file itself; see ftp_session::target_touched.
    bool TargetTouched() const { return session_.target_touched(); }
    // Whether the last operation was stopped by the watcher; see ftp_session::watch.
    bool Stopped() const { return session_.stopped(); }
    void Watch(ftp_progress progress) { session_.watch(std::move(progress)); }

private:
    void raise_no_session_error() const;
    ftp_transfer transfer() const;

    ftp_session session_;
    CFtpFiles files_;
    std::size_t long_names_left_out_ = 0;
    std::string proxy_name_;
    int port_ = 0;
    std::string user_name_;
    std::string password_;
    int transfer_type_ = 0;
    std::string remote_host_;
};

}  // namespace dravik
