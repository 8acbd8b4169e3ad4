#include "publish/cftp.h"

#include <QDate>

#include "publish/ftp_listing.h"

namespace dravik {

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

int CFtp::Port() {
    if (port_ == 0) port_ = 21;
    return port_;
}

void CFtp::Port(int nNew) {
    if (nNew < 0 || nNew > 65535) throw std::out_of_range("A port lies between 1 and 65535.");
    port_ = nNew;
}

void CFtp::raise_no_session_error() const {
    if (!session_.is_open()) throw ftp_error(ftp_no_session_error, "There is no session.");
}

ftp_transfer CFtp::transfer() const {
    return transfer_type_ == ftp_transfer_ascii ? ftp_transfer::ascii : ftp_transfer::binary;
}

bool CFtp::MakeDir(const std::string& DirectoryName) {
    raise_no_session_error();
    return session_.make_folder(DirectoryName);
}

bool CFtp::ListDir(const std::string& Pattern) {
    raise_no_session_error();
    std::string lines;
    ftp_listing_form form = ftp_listing_form::list;
    const bool listed = session_.list(Pattern, lines, form);
    files_.Clear();
    long_names_left_out_ = 0;
    if (!listed) return false;
    const std::vector<ftp_listing_entry> entries = form == ftp_listing_form::machine
                                                       ? parse_ftp_machine_listing(lines, &long_names_left_out_)
                                                       : parse_ftp_listing(lines, QDate::currentDate(), &long_names_left_out_);
    for (const ftp_listing_entry& entry : entries) files_.Add(entry.date, entry.size, entry.name, entry.attributes);
    return true;
}

std::string CFtp::GetCurrDir() {
    raise_no_session_error();
    return session_.current_folder();
}

bool CFtp::ChangeDir(const std::string& sPath) {
    raise_no_session_error();
    return session_.change_folder(sPath);
}

bool CFtp::DeleteDir(const std::string& sPath) {
    raise_no_session_error();
    return session_.remove_folder(sPath);
}

bool CFtp::RenFile(const std::string& sOldName, const std::string& sNewName) {
    raise_no_session_error();
    return session_.rename(sOldName, sNewName);
}

std::string CFtp::ResolvePath(const std::string& sName) {
    raise_no_session_error();
    return session_.resolve(sName);
}

ftp_presence CFtp::EntryPresence(const std::string& sName, const std::string& sBesides) {
    raise_no_session_error();
    return session_.presence(sName, sBesides);
}

bool CFtp::DeleteFile(const std::string& sName) {
    raise_no_session_error();
    return session_.remove_file(sName);
}

bool CFtp::PutFile(const std::string& sLocalFile, const std::string& sFileName) {
    raise_no_session_error();
    return session_.upload(sLocalFile, sFileName, transfer());
}

bool CFtp::GetFile(const std::string& sRemoteFile, const std::string& sLocalFile, bool FailIfExists) {
    raise_no_session_error();
    return session_.download(sRemoteFile, sLocalFile, transfer(), FailIfExists);
}

bool CFtp::ReadAsciiFile(const std::string& RemoteFile, std::string& Buffer) {
    raise_no_session_error();
    return session_.read(RemoteFile, Buffer, ftp_transfer::ascii);
}

bool CFtp::WriteAsciiFile(const std::string& RemoteFile, const std::string& Text) {
    raise_no_session_error();
    return session_.write(RemoteFile, Text, ftp_transfer::ascii);
}

bool CFtp::Connect(const std::string& RemoteHost, const std::string& UserName, const std::string& Password,
                   const std::string& ProxyName) {
    CloseConnection();
    if (!ProxyName.empty()) proxy_name_ = trimmed(ProxyName);
    if (!UserName.empty()) user_name_ = UserName;
    if (!Password.empty()) password_ = Password;
    if (user_name_.empty()) {
        user_name_ = "anonymous";
        password_ = "plumb";
    }
    if (!RemoteHost.empty()) remote_host_ = RemoteHost;
    return session_.open({remote_host_, Port(), user_name_, password_, proxy_name_});
}

}  // namespace dravik
