#include "platform/ftp_session.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "platform/curl_perform.h"
#include "platform/detached_file_reader.h"
#include "platform/regular_file.h"

namespace dravik {

// The figures of the running operation, kept between the library's reports, so the watcher can be
// asked again while nothing moves. Outside the anonymous namespace, as the next one: the session's
// state holds one.
struct ftp_watched_operation {
    ftp_progress progress;
    std::uint64_t done = 0;
    std::uint64_t total = 0;
    bool go_on() const { return !progress || progress(done, total); }
};

// What the server answered during one operation.
struct ftp_server_answers {
    // The last line, so a refusal can be told in the server's own words.
    std::string last;
    // Every line, while an operation reads a whole answer (FEAT's); null otherwise.
    std::vector<std::string>* all = nullptr;
    // The data connection's bytes as they arrive, while a listing is read; null otherwise. The
    // library turns every CR of a text transfer (and a listing is one) into a line end, so a
    // name's own line break could not be told from the end of its line in what it hands over.
    std::string* raw = nullptr;
    std::uint64_t raw_cap = 0;
    bool raw_over_cap = false;
};

// An upload's local file as the transfer reads it: a read that cannot be had fails the transfer
// with its reason in `failure`, one stopped meanwhile stops it. Outside the anonymous namespace,
// as the ones above.
struct ftp_file_source {
    detached_file_reader* file;
    detached_file_reader::waiting wait;
    std::string failure;
};

namespace {

// The server names paths in its control connection line by line: a line break or NUL inside a
// name would end the command early and start another one.
bool holds_control_break(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Every byte but the unreserved ones and "/" percent-encoded, so names with blanks, "#" or "?"
// travel whole.
std::string encode_path(std::string_view path) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::size_t read_from_source(char* data, std::size_t size, std::size_t count, void* source) {
    auto& from = *static_cast<ftp_file_source*>(source);
    std::size_t got = 0;
    return from.file->read(data, size * count, from.wait, got, from.failure) == detached_file_reader::outcome::done
               ? got
               : CURL_READFUNC_ABORT;
}
struct text_source {
    std::string_view rest;
};
std::size_t read_from_text(char* data, std::size_t size, std::size_t count, void* source) {
    auto& from = static_cast<text_source*>(source)->rest;
    const std::size_t n = std::min(size * count, from.size());
    std::memcpy(data, from.data(), n);
    from.remove_prefix(n);
    return n;
}

// The failures that mean the server could not open the data connection to us.
bool data_connection_failed(CURLcode code, long reply) {
    return code == CURLE_FTP_PORT_FAILED || code == CURLE_FTP_ACCEPT_FAILED ||
           code == CURLE_FTP_ACCEPT_TIMEOUT || (code != CURLE_OK && reply == 425);
}

// The longest part of a name a scratch name keeps: with its dot and ".part-XXXXXX" it stays within
// the 255 bytes a file name may have, however long the name it stands for.
constexpr std::size_t scratch_name_keeps = 200;

// Whether a disk that ignores ASCII case and trailing blanks and dots takes `a` and `b` for one
// name.
bool same_on_a_folding_disk(std::string_view a, std::string_view b) {
    const auto folded = [](std::string_view name) {
        while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.remove_suffix(1);
        std::string lower(name);
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return lower;
    };
    return a != "." && a != ".." && b != "." && b != ".." && folded(a) == folded(b);
}

std::string scratch_prefix(const std::string& name) { return "." + name.substr(0, scratch_name_keeps) + ".part-"; }

// Scratch files an earlier run left for `name` (a program ended before it could remove them).
void remove_stale_scratch_files(const std::string& folder, const std::string& name) {
    const std::string prefix = scratch_prefix(name);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string found = entry->path().filename().string();
        if (found.size() == prefix.size() + 6 && found.starts_with(prefix) && entry->is_regular_file(error))
            std::filesystem::remove(entry->path(), error);
    }
}

// A scratch file beside `target`, in its folder, so the final rename never crosses file systems.
struct scratch_file {
    std::string path;
    file_ptr file;
    ~scratch_file() {
        file.reset();
        if (!path.empty()) ::unlink(path.c_str());
    }
};

// Six letters that make a scratch name on the server unlikely to meet another one.
std::string random_suffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::string made;
    for (int i = 0; i < 6; ++i) made += letters[source() % (sizeof letters - 1)];
    return made;
}

bool open_scratch_beside(const std::string& target, scratch_file& scratch, std::string& error) {
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    remove_stale_scratch_files(folder, name);
    std::string pattern = folder + scratch_prefix(name) + "XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = target + ": " + std::strerror(errno);
        return false;
    }
    // The finished file gets the target's permissions, or the usual ones for a new file.
    struct stat existing {};
    mode_t mode = 0;
    if (::stat(target.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    scratch.path = pattern;
    scratch.file.reset(::fdopen(fd, "wb"));
    if (!scratch.file) {
        ::close(fd);
        error = target + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// A runner that keeps one connection, the session's control connection: one the library found
// unusable and replaced is closed, not kept beside it.
CURLM* make_runner() {
    CURLM* multi = curl_multi_init();
    if (multi) curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 1L);
    return multi;
}

int report_progress(void* watcher, curl_off_t down_total, curl_off_t down_now, curl_off_t up_total,
                    curl_off_t up_now) {
    auto& watching = *static_cast<ftp_watched_operation*>(watcher);
    const bool up = up_total > 0 || up_now > 0;
    watching.done = static_cast<std::uint64_t>(up ? up_now : down_now);
    watching.total = static_cast<std::uint64_t>(up ? up_total : down_total);
    return watching.go_on() ? 0 : 1;
}

int keep_server_answer(CURL*, curl_infotype type, char* data, std::size_t size, void* answers) {
    auto& kept = *static_cast<ftp_server_answers*>(answers);
    if (type == CURLINFO_DATA_IN && kept.raw && !kept.raw_over_cap) {
        if (kept.raw->size() + size > kept.raw_cap) kept.raw_over_cap = true;
        else kept.raw->append(data, size);
        return 0;
    }
    if (type != CURLINFO_HEADER_IN) return 0;
    std::string line(data, size);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    if (line.empty()) return 0;
    if (kept.all) kept.all->push_back(line);
    kept.last = std::move(line);
    return 0;
}

// Whether FEAT's answer offers the machine listing: a feature line " MLST facts..." (which
// brings MLSD with it) or, from some servers, " MLSD".
bool offers_machine_listing(const std::vector<std::string>& answer) {
    for (const std::string& line : answer) {
        if (line.empty() || line[0] != ' ') continue;
        const std::size_t end = line.find(' ', 1);
        std::string word = line.substr(1, end == std::string::npos ? std::string::npos : end - 1);
        for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (word == "MLST" || word == "MLSD") return true;
    }
    return false;
}

// A failure that is the server's refusal, and the refusal ("4xx" or "5xx" and its text) it gave:
// other failures (no answer, a lost connection, a local file) are told in the library's words,
// as an earlier refusal of an optional command may still stand as the last answer.
bool server_refused(CURLcode code) {
    switch (code) {
        case CURLE_LOGIN_DENIED:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_QUOTE_ERROR:
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_FTP_COULDNT_RETR_FILE:
        case CURLE_UPLOAD_FAILED:
        case CURLE_REMOTE_DISK_FULL:
        case CURLE_REMOTE_FILE_EXISTS:
        case CURLE_FTP_COULDNT_SET_TYPE:
        case CURLE_FTP_WEIRD_SERVER_REPLY:
        case CURLE_FTP_PORT_FAILED: return true;
        default: return false;
    }
}
// The library reports a "421" answer, the server closing the connection (too many sessions from
// this address, an idle limit), as a timeout: the server's own words tell why.
bool closed_by_server(CURLcode code, const std::string& last) {
    return code == CURLE_OPERATION_TIMEDOUT && last.starts_with("421");
}
bool is_refusal(const std::string& line) {
    return line.size() >= 4 && (line[0] == '4' || line[0] == '5') && std::isdigit(static_cast<unsigned char>(line[1])) &&
           std::isdigit(static_cast<unsigned char>(line[2])) && (line[3] == ' ' || line[3] == '-');
}

}  // namespace

struct ftp_session::state {
    ftp_limits limits;
    curl_ptr handle;
    // Runs every operation and keeps the control connection from one to the next.
    std::unique_ptr<CURLM, multi_cleanup> multi{make_runner()};
    ftp_login login;
    bool open = false;
    bool passive = false;
    std::string folder = "/";
    std::string error;
    bool stopped = false;
    ftp_watched_operation watching;
    ftp_server_answers server_answer;
    // The server's reply code to the last operation's last command.
    long reply = 0;
    // Whether folders are listed with MLSD: asked of the server once per connection.
    bool machine_listing = false;
    // Set while the session tidies up after a stopped operation: the watcher, which stopped it,
    // would stop the tidying too.
    bool unwatched = false;
    // The running operation's sink, whose own reason a failed write or a cap gives.
    const bounded_sink* sink = nullptr;
    // The running upload's local file, whose own reason a failed read gives.
    ftp_file_source* source = nullptr;
    // Whether uploads go straight onto their names: the server has refused to rename.
    bool direct_uploads = false;
    // What the last upload wants the user to know though it may have succeeded.
    std::string note;
    // Whether the last upload wrote to (or deleted) the target itself.
    bool target_touched = false;

    // The options every operation starts from; the handle is reset between operations (which
    // keeps its connection) so nothing of one operation leaks into the next.
    bool prepare(const std::string& remote_path) {
        CURL* h = handle.get();
        if (!h) {
            error = "There is no session.";
            return false;
        }
        curl_easy_reset(h);
        server_answer.last.clear();
        stopped = false;
        std::string host = login.host;
        if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
        std::unique_ptr<CURLU, url_cleanup> url(curl_url());
        // An absolute path is written "/%2F..." so the server is handed it from its root.
        const std::string path = remote_path.empty() ? "/" : "/%2F" + encode_path(remote_path.substr(1));
        char* text = nullptr;
        if (!url || curl_url_set(url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK ||
            curl_url_set(url.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK ||
            curl_url_set(url.get(), CURLUPART_PORT, std::to_string(login.port).c_str(), 0) != CURLUE_OK ||
            curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), 0) != CURLUE_OK ||
            curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK) {
            error = "The server address \"" + login.host + "\" is not valid.";
            return false;
        }
        curl_easy_setopt(h, CURLOPT_URL, text);
        curl_free(text);
        curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
        // Credentials go through their own options, never into the address, so no error text
        // or log line built from the address can show them.
        curl_easy_setopt(h, CURLOPT_USERNAME, login.user.c_str());
        curl_easy_setopt(h, CURLOPT_PASSWORD, login.password.c_str());
        if (!login.proxy.empty()) curl_easy_setopt(h, CURLOPT_PROXY, login.proxy.c_str());
        // The debug stream carries the server's answers; nothing of it is printed.
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, keep_server_answer);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &server_answer);
        watching.done = watching.total = 0;
        if (watching.progress && !unwatched) {
            curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, report_progress);
            curl_easy_setopt(h, CURLOPT_XFERINFODATA, &watching);
        }
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
        curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, whole_seconds(limits.answer));
        curl_easy_setopt(h, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(limits.data_connection.count()));
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, whole_seconds(limits.stall));
        // Paths are absolute and handed whole to each command: the server's own current folder
        // never matters, so no folder change precedes a transfer.
        curl_easy_setopt(h, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
        if (!passive) curl_easy_setopt(h, CURLOPT_FTPPORT, "-");
        return true;
    }

    // Runs one operation: `configure` adds its own options to the prepared handle. An operation
    // that opens a data connection, which the server could not reach in active mode, is tried
    // once more passively, and the session stays passive.
    bool perform(const std::string& remote_path, const std::function<void(CURL*)>& configure,
                 bool uses_data_connection, const std::function<void()>& before_retry = {}) {
        for (;;) {
            if (!prepare(remote_path)) return false;
            configure(handle.get());
            curl_socket_t kept = CURL_SOCKET_BAD;
            const CURLcode code = multi ? perform_while(multi.get(), handle.get(),
                                                        [this] { return unwatched || watching.go_on(); }, &kept)
                                        : CURLE_FAILED_INIT;
            reply = 0;
            curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &reply);
            if (code == CURLE_OK) {
                error.clear();
                return true;
            }
            const bool refused = server_refused(code) && is_refusal(server_answer.last);
            // Only a refusal is an answer read to the end: after anything else (a stop, a lost or
            // silent server) the server may still owe an answer, which the next command on a
            // connection the library kept would take for its own.
            if (!refused && kept != CURL_SOCKET_BAD) drop_connection(kept);
            stopped = code == CURLE_ABORTED_BY_CALLBACK;
            if (stopped && source && !source->failure.empty()) {
                // The local file, not the user, ended it.
                stopped = false;
                error = source->failure;
                source->failure.clear();
            } else if (stopped) {
                error = "Cancelled.";
            } else if (refused || closed_by_server(code, server_answer.last)) {
                error = server_answer.last;
            } else {
                error = transfer_failure_text(handle.get(), code, sink);
            }
            if (stopped || !uses_data_connection || passive || !data_connection_failed(code, reply)) return false;
            passive = true;
            if (before_retry) before_retry();
        }
    }

    // Ends the kept control connection at once, so the next operation logs in on a new one. It is
    // shut first: the goodbye its closing sends then fails at once instead of waiting (up to two
    // minutes, the library's own limit) behind an answer the server still owes, such as a slow
    // server's confirmation of a transfer stopped after its last byte left.
    void drop_connection(curl_socket_t kept) {
        ::shutdown(kept, SHUT_RDWR);
        multi.reset(make_runner());
    }

    // Runs server commands that need no data connection, such as MKD or RNFR and RNTO.
    bool commands(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) {
            if (holds_control_break(line)) {
                error = "A name may not hold a line break.";
                return false;
            }
        }
        std::unique_ptr<curl_slist, slist_cleanup> list;
        for (const std::string& line : lines) list.reset(curl_slist_append(list.release(), line.c_str()));
        return perform("", [&](CURL* h) {
            curl_easy_setopt(h, CURLOPT_QUOTE, list.get());
            curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        }, false);
    }

    // Runs `operation` with `used` as the sink whose reason a failure gives.
    bool through(const bounded_sink& used, const std::function<bool()>& operation) {
        sink = &used;
        const bool ok = operation();
        sink = nullptr;
        return ok;
    }

    // Runs `step` after a failed or stopped operation, unwatched, and keeps that operation's
    // error and stop as the ones reported.
    void tidy_up(const std::function<void()>& step) {
        const std::string kept_error = error;
        const bool kept_stop = stopped;
        unwatched = true;
        step();
        unwatched = false;
        error = kept_error;
        stopped = kept_stop;
    }

    // Runs the server commands `lines` and answers how they ended: `accepted` counts the lines
    // the server agreed to before one was refused.
    struct command_outcome {
        bool ok = false;
        bool refused = false;  // a 5xx answer: the server will not, however often it is asked
        int accepted = 0;
    };
    command_outcome answered(const std::vector<std::string>& lines) {
        std::vector<std::string> answer;
        server_answer.all = &answer;
        command_outcome outcome;
        outcome.ok = commands(lines);
        server_answer.all = nullptr;
        outcome.refused = !outcome.ok && !stopped && reply >= 500 && reply <= 599;
        for (const std::string& line : answer) {
            // Log-in, type and the like answer with 2xx and 3xx too: only RNFR answers 350, and
            // the commands after it count from there.
            if (line.starts_with("350")) ++outcome.accepted;
        }
        return outcome;
    }

    // Removes a scratch file after whatever happened to its upload, unwatched. One that stays
    // is named in `told`, so the user knows what is left on the server: a refused deletion is
    // taken back only when a listing of its folder shows the file gone. A refused MDTM says
    // nothing of it: a server that denies the command answers 550 for every file.
    void remove_scratch(const std::string& scratch, std::string& told) {
        std::string why;
        tidy_up([&] {
            if (commands({"DELE " + scratch})) return;
            why = error;
            const std::size_t slash = scratch.rfind('/');
            std::vector<std::string> names;
            if (list_names(scratch.substr(0, slash + 1), names) &&
                listed_presence(names, scratch.substr(slash + 1)) == ftp_presence::absent)
                why.clear();
        });
        if (!why.empty())
            told += std::string(told.empty() ? "" : " ") + "Left on the server: " + scratch + " (" + why + ").";
    }

    // What a folder's listing `names` tells of `name`: listed, or absent where the listing would
    // show it. NLST hides names starting with a dot on some servers: only a machine listing, or
    // one that shows some such name (other than "." and ".."), rules out one of them.
    ftp_presence listed_presence(const std::vector<std::string>& names, std::string_view name) const {
        if (std::find(names.begin(), names.end(), name) != names.end()) return ftp_presence::present;
        if (!name.starts_with('.') || machine_listing) return ftp_presence::absent;
        const bool shows_hidden = std::any_of(names.begin(), names.end(), [](const std::string& listed) {
            return listed.starts_with('.') && listed != "." && listed != "..";
        });
        return shows_hidden ? ftp_presence::absent : ftp_presence::unknown;
    }

    // The names a listing of a folder holds: MLSD's after their facts, NLST's after the last "/"
    // of the path some servers give.
    std::vector<std::string> names_listed(std::string_view lines) const {
        std::vector<std::string> names;
        while (!lines.empty()) {
            const std::size_t end = lines.find('\n');
            std::string_view line = lines.substr(0, end);
            lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
            if (line.ends_with('\r')) line.remove_suffix(1);
            if (machine_listing) {
                const std::size_t blank = line.find(' ');
                line = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
            } else if (const std::size_t slash = line.rfind('/'); slash != std::string_view::npos) {
                line.remove_prefix(slash + 1);
            }
            if (!line.empty() && !holds_control_break(line)) names.emplace_back(line);
        }
        return names;
    }

    // Lists the names of `folder` ("" for the root), hidden ones included where the server shows
    // them: a machine listing shows names that start with a dot; NLST hides them on some servers
    // unless asked for all ("-a"), which others take for a name.
    bool list_names(const std::string& folder, std::vector<std::string>& names) {
        std::string lines;
        const std::string listed = folder.empty() ? "/" : folder;
        const bool ok = machine_listing ? read_listing("MLSD " + listed, lines)
                                        : read_listing("NLST -a " + listed, lines) ||
                                              (!stopped && read_listing("NLST " + listed, lines));
        if (ok) names = names_listed(lines);
        return ok;
    }

    // Removes the scratch files an earlier run left for `name` in `folder` (a connection lost or
    // a program ended before they could go): a web server may hand them to anyone. Only a stop
    // ends the upload here; a server that lists nothing or refuses the deletions is left so.
    bool remove_stale_scratch(const std::string& folder, const std::string& name) {
        const std::string prefix = scratch_prefix(name);
        std::vector<std::string> names;
        const bool ok = list_names(folder, names);
        if (stopped) return false;
        error.clear();
        if (!ok) return true;
        for (const std::string& found : names) {
            if (found.size() != prefix.size() + 6 || !found.starts_with(prefix)) continue;
            if (!commands({"DELE " + folder + found}) && stopped) return false;
        }
        error.clear();
        return true;
    }

    // Whether the absolute `path` names an entry on the server: a file's time answers at once;
    // else the listing of its folder is read. What no answer rules out stays possible: a folder
    // that cannot be listed, a name starting with a dot that a server's NLST may hide, and a
    // listed look-alike that the server's disk may take for the same name (FAT and exFAT ignore
    // case, Windows trailing blanks and dots) where the server gives no time for it either, so
    // its silence on `path` proves nothing.
    // A look-alike that is `besides` (the absolute path of the entry a rename moves) is that
    // entry itself, which a rename onto a look-alike of its own name only renames.
    ftp_presence presence_of(const std::string& path, const std::string& besides) {
        if (path == "/") return ftp_presence::present;
        if (answered({"MDTM " + path}).ok) return ftp_presence::present;
        if (stopped) return ftp_presence::unknown;
        const std::size_t slash = path.rfind('/');
        const std::string folder = path.substr(0, slash + 1);
        const std::string name = path.substr(slash + 1);
        std::vector<std::string> names;
        const bool listed = list_names(folder, names);
        if (stopped || !listed) return ftp_presence::unknown;
        ftp_presence presence = listed_presence(names, name);
        for (const std::string& found : names) {
            if (presence != ftp_presence::absent) break;
            if (same_on_a_folding_disk(found, name) && folder + found != besides &&
                !answered({"MDTM " + folder + found}).ok)
                presence = ftp_presence::unknown;
        }
        error.clear();
        return presence;
    }

    // Writes straight onto `target`: for servers that allow no renaming, where a broken upload
    // cannot leave the old file whole, as the failure says.
    bool send_direct(const std::string& target, const std::function<void(CURL*)>& configure,
                     const std::function<void()>& before_retry) {
        target_touched = true;
        if (perform(target, configure, true, before_retry)) return true;
        if (!stopped) error += " " + target + " on the server may now be incomplete.";
        return false;
    }

    // Removes the scratch file of an upload that failed, naming it when it stays.
    // A stopped upload's error is only "Cancelled.": what it left goes into the note, which a
    // cancel's report tells.
    bool fail_with_scratch_removed(const std::string& scratch) {
        std::string told;
        remove_scratch(scratch, told);
        std::string& said = stopped ? note : error;
        if (!told.empty()) said += (said.empty() ? "" : " ") + told;
        return false;
    }

    // Sends to a scratch name beside `target`, which takes the target's place only once whole, so
    // a stopped or broken upload leaves the server's file as it was; the scratch file goes then.
    // Servers differ in what they allow: a rename onto an existing name refused is done again
    // once the old file is deleted (a gap the length of a rename). Only a server that renames
    // nothing for this account (RNFR refused, or the scratch file refused a new name that surely
    // is free) has the session write its uploads straight onto their names from then on; a
    // refusal of this target alone (a folder of that name, a locked file, a forbidden name) fails
    // this file with its reason and leaves the other uploads safe.
    bool send_via_scratch(const std::string& target, const std::function<void(CURL*)>& configure,
                          const std::function<void()>& before_retry) {
        note.clear();
        target_touched = false;
        const std::size_t slash = target.rfind('/');
        const std::string folder = target.substr(0, slash + 1);
        const std::string name = target.substr(slash + 1);
        if (!remove_stale_scratch(folder, name)) return false;
        if (direct_uploads) return send_direct(target, configure, before_retry);
        std::string scratch = folder + scratch_prefix(name) + random_suffix();
        if (!perform(scratch, configure, true, before_retry)) return fail_with_scratch_removed(scratch);
        command_outcome renamed = answered({"RNFR " + scratch, "RNTO " + target});
        if (renamed.ok) return true;
        // Stopped, or the connection lost: the scratch file goes, the target stays as it is.
        if (!renamed.refused) return fail_with_scratch_removed(scratch);
        std::string refusal = error;
        if (renamed.accepted == 1) {
            // RNFR agreed and RNTO refused: often the target's existence, which some servers
            // will not rename over.
            if (commands({"DELE " + target})) {
                target_touched = true;
                renamed = answered({"RNFR " + scratch, "RNTO " + target});
                if (renamed.ok) return true;
                if (!renamed.refused) return keep_new_copy_told(target, scratch);
                refusal = error;
            }
            // Refused again: is it this target, or every rename? A name beside it that no file
            // has tells.
            const std::string free_name = folder + scratch_prefix(name) + random_suffix();
            const command_outcome moved = answered({"RNFR " + scratch, "RNTO " + free_name});
            if (moved.ok) {
                scratch = free_name;
                error = refusal;
                if (target_touched) return keep_new_copy_told(target, scratch);
                return fail_with_scratch_removed(scratch);
            }
            if (!moved.refused) {
                error = refusal;
                if (target_touched) return keep_new_copy_told(target, scratch);
                return fail_with_scratch_removed(scratch);
            }
        }
        // This server renames nothing for this account: the file is written onto its name.
        direct_uploads = true;
        note = "This server allows no renaming (" + refusal + "): uploads now go straight onto their names.";
        if (before_retry) before_retry();
        const bool sent = send_direct(target, configure, before_retry);
        std::string told;
        remove_scratch(scratch, told);
        if (told.empty()) return sent;
        if (sent || stopped) note += (note.empty() ? "" : " ") + told;
        else error += " " + told;
        return sent;
    }

    // The old file is gone and the new one could not take its name: it stays under its scratch
    // name, and the user is told where.
    bool keep_new_copy_told(const std::string& target, const std::string& scratch) {
        error += " " + target + " was deleted to make room for the new copy, which is on the server as " + scratch + ".";
        return false;
    }

    // Asks FEAT whether the server offers the machine listing. A server that knows no FEAT
    // offers nothing of it; only a stop ends the log-in.
    bool ask_features() {
        std::vector<std::string> answer;
        server_answer.all = &answer;
        std::unique_ptr<curl_slist, slist_cleanup> command(curl_slist_append(nullptr, "*FEAT"));
        const bool asked = perform("", [&](CURL* h) {
            curl_easy_setopt(h, CURLOPT_QUOTE, command.get());
            curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
        }, false);
        server_answer.all = nullptr;
        machine_listing = asked && offers_machine_listing(answer);
        if (stopped) return false;
        error.clear();
        return true;
    }

    // Reads a listing into `lines` through `command`, within the listing's caps.
    bool read_listing(const std::string& command, std::string& lines) {
        std::string received;
        std::string raw;
        bounded_sink sink;
        sink.text = &received;
        sink.cap = limits.listing_bytes;
        server_answer.raw = &raw;
        server_answer.raw_cap = limits.listing_bytes;
        server_answer.raw_over_cap = false;
        const bool ok = through(sink, [&] {
            return perform("", [&](CURL* h) {
                curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, command.c_str());
                curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_to_sink);
                curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
            }, true, [&] {
                received.clear();
                raw.clear();
                server_answer.raw_over_cap = false;
                sink.received = 0;
            });
        });
        server_answer.raw = nullptr;
        if (sink.over_cap || server_answer.raw_over_cap) {
            error = "The listing is longer than the limit of " + size_text(limits.listing_bytes) + ".";
            return false;
        }
        if (!ok) return false;
        if (std::count(raw.begin(), raw.end(), '\n') > limits.listing_lines) {
            error = "The listing has more than " + std::to_string(limits.listing_lines) + " lines.";
            return false;
        }
        lines = std::move(raw);
        return true;
    }

    bool usable_name(std::string_view name) {
        if (!holds_control_break(name)) return true;
        error = "A name may not hold a line break.";
        return false;
    }
};

ftp_session::ftp_session(ftp_limits limits) : state_(std::make_unique<state>()) {
    state_->limits = limits;
}

ftp_session::~ftp_session() = default;

bool ftp_session::open(const ftp_login& login) {
    close();
    state& s = *state_;
    s.handle.reset(curl_easy_init());
    if (!s.handle) {
        s.error = "The transfer library could not be started.";
        return false;
    }
    s.login = login;
    if (!s.perform("", [](CURL* h) { curl_easy_setopt(h, CURLOPT_NOBODY, 1L); }, false)) {
        s.handle.reset();
        return false;
    }
    const char* entry = nullptr;
    curl_easy_getinfo(s.handle.get(), CURLINFO_FTP_ENTRY_PATH, &entry);
    s.folder = entry && entry[0] == '/' ? entry : "/";
    if (s.folder.size() > 1 && s.folder.back() == '/') s.folder.pop_back();
    if (!s.ask_features()) {
        s.handle.reset();
        return false;
    }
    s.open = true;
    return true;
}

void ftp_session::close() {
    state& s = *state_;
    s.handle.reset();
    // The kept connection ends with the runner that holds it: the server is told goodbye.
    s.multi.reset(make_runner());
    s.open = false;
    s.passive = false;
    s.machine_listing = false;
    s.direct_uploads = false;
    s.note.clear();
    // Not `= "..."`: GCC 12 at -O2 takes assigning a literal over a string for a possible overflow.
    s.folder.assign(1, '/');
}

bool ftp_session::is_open() const { return state_->open; }
const std::string& ftp_session::error() const { return state_->error; }
bool ftp_session::stopped() const { return state_->stopped; }
void ftp_session::watch(ftp_progress progress) { state_->watching.progress = std::move(progress); }
bool ftp_session::passive() const { return state_->passive; }
const std::string& ftp_session::note() const { return state_->note; }
bool ftp_session::target_touched() const { return state_->target_touched; }
const std::string& ftp_session::current_folder() const { return state_->folder; }

std::string ftp_session::resolve(std::string_view name) const {
    std::vector<std::string> steps;
    std::string_view rest = name;
    std::string start = name.starts_with('/') ? "" : state_->folder;
    for (std::string_view all : {std::string_view(start), rest}) {
        while (!all.empty()) {
            const std::size_t slash = all.find('/');
            const std::string_view step = all.substr(0, slash);
            all = slash == std::string_view::npos ? std::string_view() : all.substr(slash + 1);
            if (step.empty() || step == ".") continue;
            if (step == "..") {
                if (!steps.empty()) steps.pop_back();
                continue;
            }
            steps.emplace_back(step);
        }
    }
    std::string path;
    for (const std::string& step : steps) path += "/" + step;
    return path.empty() ? "/" : path;
}

bool ftp_session::change_folder(std::string_view path) {
    state& s = *state_;
    if (!s.usable_name(path)) return false;
    const std::string target = resolve(path);
    if (!s.commands({"CWD " + target})) return false;
    s.folder = target;
    return true;
}

bool ftp_session::list(std::string_view pattern, std::string& lines, ftp_listing_form& form) {
    state& s = *state_;
    if (!s.usable_name(pattern)) return false;
    // The listing commands name their folder or pattern themselves; the address carries no path.
    // MLSD lists a folder, never a pattern.
    const std::string target = pattern.empty() ? s.folder : resolve(pattern);
    if (s.machine_listing && pattern.empty()) {
        if (s.read_listing("MLSD " + target, lines)) {
            form = ftp_listing_form::machine;
            return true;
        }
        // A server that offered MLSD and refuses it for good is listed with LIST instead.
        if (s.stopped || s.reply < 500 || s.reply > 599) return false;
        if (s.reply == 500 || s.reply == 502) s.machine_listing = false;
    }
    if (!s.read_listing("LIST " + target, lines)) return false;
    form = ftp_listing_form::list;
    return true;
}

bool ftp_session::make_folder(std::string_view name) {
    return state_->commands({"MKD " + resolve(name)});
}

bool ftp_session::remove_folder(std::string_view name) {
    return state_->commands({"RMD " + resolve(name)});
}

bool ftp_session::rename(std::string_view from, std::string_view to) {
    return state_->commands({"RNFR " + resolve(from), "RNTO " + resolve(to)});
}

bool ftp_session::remove_file(std::string_view name) {
    return state_->commands({"DELE " + resolve(name)});
}

ftp_presence ftp_session::presence(std::string_view name, std::string_view besides) {
    state& s = *state_;
    if (!s.usable_name(name)) return ftp_presence::unknown;
    return s.presence_of(resolve(name), besides.empty() ? std::string() : resolve(besides));
}

bool ftp_session::upload(const std::string& local_path, std::string_view remote_name, ftp_transfer how) {
    state& s = *state_;
    if (!s.usable_name(remote_name)) return false;
    detached_file_reader file(local_path);
    ftp_file_source source{&file, {[&s] { return s.watching.go_on(); }, s.limits.stall}, ""};
    std::uint64_t size = 0;
    switch (file.wait_opened(source.wait, size, s.error)) {
        case detached_file_reader::outcome::done: break;
        case detached_file_reader::outcome::stopped:
            s.stopped = true;
            s.error = "Cancelled.";
            return false;
        case detached_file_reader::outcome::failed: s.stopped = false; return false;
    }
    s.source = &source;
    const bool sent = s.send_via_scratch(resolve(remote_name), [&](CURL* h) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, how == ftp_transfer::ascii ? 1L : 0L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, read_from_source);
        curl_easy_setopt(h, CURLOPT_READDATA, &source);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    }, [&] { file.rewind(); });
    s.source = nullptr;
    return sent;
}

bool ftp_session::download(std::string_view remote_name, const std::string& local_path, ftp_transfer how,
                           bool fail_if_exists) {
    state& s = *state_;
    if (!s.usable_name(remote_name)) return false;
    if (fail_if_exists && ::access(local_path.c_str(), F_OK) == 0) {
        s.error = local_path + ": the file exists already.";
        return false;
    }
    scratch_file scratch;
    if (!open_scratch_beside(local_path, scratch, s.error)) return false;
    bounded_sink sink;
    sink.file = scratch.file.get();
    const bool ok = s.through(sink, [&] {
        return s.perform(resolve(remote_name), [&](CURL* h) {
            curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, how == ftp_transfer::ascii ? 1L : 0L);
            curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_to_sink);
            curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
        }, true, [&] {
            std::fflush(scratch.file.get());
            if (::ftruncate(::fileno(scratch.file.get()), 0) == 0) std::rewind(scratch.file.get());
        });
    });
    if (!ok) return false;
    const bool written = std::fflush(scratch.file.get()) == 0 && ::fsync(::fileno(scratch.file.get())) == 0;
    scratch.file.reset();
    if (!written || std::rename(scratch.path.c_str(), local_path.c_str()) != 0) {
        s.error = local_path + ": " + std::strerror(errno);
        return false;
    }
    scratch.path.clear();
    return true;
}

bool ftp_session::read(std::string_view remote_name, std::string& bytes, ftp_transfer how) {
    state& s = *state_;
    if (!s.usable_name(remote_name)) return false;
    std::string received;
    bounded_sink sink;
    sink.text = &received;
    sink.cap = s.limits.listing_bytes;
    const bool ok = s.through(sink, [&] {
        return s.perform(resolve(remote_name), [&](CURL* h) {
            curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, how == ftp_transfer::ascii ? 1L : 0L);
            curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, write_to_sink);
            curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
        }, true, [&] {
            received.clear();
            sink.received = 0;
        });
    });
    if (ok) bytes = std::move(received);
    return ok;
}

bool ftp_session::write(std::string_view remote_name, std::string_view bytes, ftp_transfer how) {
    state& s = *state_;
    if (!s.usable_name(remote_name)) return false;
    text_source source{bytes};
    return s.send_via_scratch(resolve(remote_name), [&](CURL* h) {
        curl_easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(h, CURLOPT_TRANSFERTEXT, how == ftp_transfer::ascii ? 1L : 0L);
        curl_easy_setopt(h, CURLOPT_READFUNCTION, read_from_text);
        curl_easy_setopt(h, CURLOPT_READDATA, &source);
        curl_easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
    }, [&] { source.rest = bytes; });
}

}  // namespace dravik
