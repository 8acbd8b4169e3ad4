// The program's URL scheme: every page a preview shows comes through it, each view under a host
// of its own, and a page reads only the files its view was given (page_reach), never the disk at
// large. Pages the program writes are kept here and served at an address, so no page text ever
// goes into a script. The files beside a page (its sheets and pictures) may lie on a share that
// stops answering: they are found and read on threads of their own, never on the window's.
#pragma once

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/detached_call.h"
#include "platform/page_file_answer.h"

namespace dravik {

class page_scheme_handler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // The handler of the default profile, installed on first use.
    static page_scheme_handler& instance();

    // A new view's host: an unguessable name, so a page of one view cannot ask for another's files.
    std::string add_view();
    void remove_view(const std::string& host);
    // The files and folders (absolute) the view's pages may read, beside the program's data.
    void set_reach(const std::string& host, std::vector<std::string> places);
    // The view's page: asked at `shown_path` (absolute), it is read from `file` (the same path, or
    // a copy kept elsewhere) and answered as `answer` says, until the next one set.
    void set_page(const std::string& host, const std::string& shown_path, const std::string& file, const page_file_answer& answer);
    // The program's data folders every view may read (page_reach's program_data_places): the
    // program's own list (browser_setup), read where a page asks for a file.
    static void set_program_data(const std::vector<std::string>* places);

    // The host of one showing of a page in the view (`host` and the showing's number), which
    // reaches what the view's host reaches: its pictures are read anew, not kept from before.
    static std::string showing_host(const std::string& host, unsigned long showing);

    // Serves `text` at `path` (absolute) of the view (`host` its own or a showing's), in place of
    // the file there, until the next text kept, as a page or as plain text; answers the address.
    enum class kept_type { page, plain_text };
    std::string keep(const std::string& host, const std::string& path, std::string text, kept_type type = kept_type::page);
    // The address of the file at `path` (absolute) in the view, its bytes kept to the end
    // (address_paths), and the path an address names ("" for an address of another scheme).
    static std::string address_of_file(const std::string& host, const std::string& path);
    static std::string file_of_address(const QUrl& address);

    // How many bytes the view's pages have read so far: the engine reads a page as it parses it,
    // so a count that grows is a renderer at work.
    long long bytes_read(const std::string& host) const;

    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // How the files beside the document a view read last (its page asked for last, shown or
    // refreshed) stand: the start of the oldest read still waited for, and whether one was given
    // up on (at neighbour_time_limit, or at once while shares held most_stalled_reads).
    struct neighbour_wait {
        std::optional<std::chrono::steady_clock::time_point> waiting_since;
        bool given_up = false;
    };
    neighbour_wait neighbour_wait_of(const std::string& host) const;

    // How long a file beside a page may take to be found and read, as long as the program waits
    // for a share elsewhere; the request then fails and the page goes on without it.
    static constexpr std::chrono::seconds neighbour_time_limit{10};
    // The largest file beside a page that is served: each is read whole off the window's thread.
    static constexpr std::uintmax_t most_neighbour_bytes = std::uintmax_t{256} << 20;
    // Reads given up on and still held by their files, past which a new request fails at once: a
    // share that stopped answering holds each thread sent to it, and a page refreshed at every
    // pause in the typing would send more and more.
    static constexpr int most_stalled_reads = 16;

signals:
    // A read of a file beside a page started, was given up on or ended; or a view read a page.
    void neighbour_reads_changed();

private:
    // Finds the file at `encoded` among `places` and reads it off the window's thread; the job
    // is answered when it comes within neighbour_time_limit, else failed. The read counts for the
    // document the view `host` read last.
    void answer_neighbour(QWebEngineUrlRequestJob* job, const std::string& host, std::string encoded,
                          std::vector<std::string> places, std::shared_ptr<std::atomic<long long>> bytes_read);
    // The view's document read anew: the reads of the one before count no more.
    void page_read(const std::string& host);
    void read_given_up(const std::string& host, unsigned long document);
    void read_ended(const std::string& host, unsigned long read);

    struct view_place {
        std::vector<std::string> places;
        std::string kept_path;
        std::string kept_text;
        kept_type kept_as = kept_type::page;
        std::string page_path;
        std::string page_file;
        std::string page_type;
        std::shared_ptr<std::atomic<long long>> bytes_read = std::make_shared<std::atomic<long long>>(0);
        // The documents the view read, counted; the reads of files beside them still waited for,
        // by their number, with the document each counts for and its start; and the last
        // document one was given up for.
        unsigned long documents = 0;
        struct waiting_read {
            unsigned long document;
            std::chrono::steady_clock::time_point since;
        };
        std::map<unsigned long, waiting_read> waiting;
        unsigned long given_up_document = 0;
    };
    unsigned long reads_ = 0;
    static const std::vector<std::string>& program_data();
    std::map<std::string, view_place, std::less<>> views_;
    detached_answers answers_{*this};
};

// Registers the scheme; must run before the application object exists.
void register_page_scheme();

}  // namespace dravik
