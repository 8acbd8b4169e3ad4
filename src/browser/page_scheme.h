// The program's URL scheme: every page a preview shows comes through it, each view under a host
// of its own and each showing of a page in a view under a host of that showing, which answers
// only for the page it was made for, whatever the view shows next. A page reads only the files its
// showing was given (page_reach), never the disk at large; pages the program writes are kept here
// and served at an address, so no page text ever goes into a script.
//
// What a page's addresses name outside its folder (a site's sheet one folder up, its pictures,
// fonts, scripts and frames) is shown as a browser opening the page's file shows it, and is never
// the page's to read: the engine keeps a page from reading another origin's sheets and pictures
// only for files of the file scheme, so such a file is handed to the page there, at an address
// marked by the scheme (shown_marks) that the page's script may neither make up nor read from
// (page_request_gate); a frame's document from outside, whose own pictures the file scheme would
// not load, comes under a host of its own that serves that document alone; a font, which a page
// reads only as glyphs, under a host of the showing's that serves fonts alone.
//
// The files beside a page may lie on a share that stops answering, and a page may ask for a file
// of gigabytes many times over: they are found and read on threads of their own, never on the
// window's, a few at a time for each view, each handed on in pieces (streamed_file_body).
#pragma once

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "platform/detached_call.h"
#include "platform/page_file_answer.h"

class QWebEngineUrlRequestJob;

namespace dravik {

class page_scheme_handler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    // The handler of the default profile, installed on first use with the profile's gate.
    static page_scheme_handler& instance();

    // A new view's host: an unguessable name, so a page of one view cannot ask for another's files.
    std::string add_view();
    void remove_view(const std::string& host);

    // The host of one showing of a page in the view (`host` and the showing's number).
    static std::string showing_host(const std::string& host, unsigned long showing);
    // What a showing reaches: its page, asked at `shown_path` (absolute) and read from `file` (the
    // same path, or a copy kept elsewhere), answered as `answer` says; and the files and folders
    // (absolute) its page may read, beside the program's data. Set once for the showing, or anew
    // for the same page shown again there; whatever it kept (keep) goes.
    void set_showing(const std::string& showing, std::vector<std::string> places, const std::string& shown_path,
                     const std::string& file, const page_file_answer& answer);
    // The showings of the view (`host`) whose pages are still in it, shown or being read: the
    // others are answered nothing from now on.
    void keep_showings(const std::string& host, const std::vector<std::string>& showings);

    // The program's data folders every view may read (page_reach's program_data_places), and the
    // program's private folders no page is ever shown (the copies of open pages): the program's
    // own lists (browser_setup), read where a page asks for a file.
    static void set_program_data(const std::vector<std::string>* places);
    static void set_private_places(const std::vector<std::string>* places);

    // Serves `text` at `path` (absolute) of `host` (the view's own or a showing's), in place of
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

    // How long a file beside a page may take to be found, opened and each of its pieces read, as
    // long as the program waits for a share elsewhere; the request then fails and the page goes on
    // without it.
    static constexpr std::chrono::seconds neighbour_time_limit{10};
    // The files beside its pages a view reads at once; the page's other requests wait their turn.
    // Each holds a few pieces of its file (streamed_file_body), so this bounds what a view's page
    // holds of the editor's memory, however many times it asks. A file still taken after
    // long_read_after (a film, a sound) reads on as one of the view's long reads, so the page's
    // pictures do not wait for it, as long as it has fewer than most_long_reads_per_view.
    static constexpr int most_reads_per_view = 6;
    static constexpr std::chrono::seconds long_read_after{1};
    static constexpr int most_long_reads_per_view = 24;
    // Reads given up on and still held by their files, past which a new request fails at once: a
    // share that stopped answering holds each thread sent to it, and a page refreshed at every
    // pause in the typing would send more and more.
    static constexpr int most_stalled_reads = 16;

signals:
    // A read of a file beside a page started, was given up on or ended; or a view read a page.
    void neighbour_reads_changed();

private:
    // What one showing of a page reaches, and what the program kept for it.
    struct showing_place {
        std::vector<std::string> places;
        std::string page_path;
        std::string page_file;
        std::string page_type;
        std::string kept_path;
        std::string kept_text;
        kept_type kept_as = kept_type::page;
    };
    // A request waiting for one of the view's reads: the file it names, what the page may read,
    // and how the answer may go when the file lies outside it.
    struct read_request {
        QPointer<QWebEngineUrlRequestJob> job;
        std::string encoded;
        std::vector<std::string> places;
        std::string showing;
        // The frame document's host may serve this file itself.
        bool frame_document = false;
        bool font = false;
        // Asked in the engine's cross-origin mode, whose answers a page may read.
        bool readable_mode = false;
        bool navigation = false;
    };
    struct view_place {
        std::map<std::string, showing_place, std::less<>> showings;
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
        // Reads under way, each until its answer is over or it became a long read, the long reads,
        // and the requests waiting their turn.
        int reading = 0;
        int long_reads = 0;
        std::deque<read_request> queued;
    };

    void serve_kept(QWebEngineUrlRequestJob* job, const std::string& view, const showing_place& showing);
    void serve_page(QWebEngineUrlRequestJob* job, const std::string& view, const showing_place& showing);
    // Starts the waiting requests of the view while it has reads to spare.
    void start_reads(const std::string& view);
    // Finds the file a request names off the window's thread and answers it: with the file, read
    // in pieces, when the page may read it; else as the page may be shown it, or not at all. The
    // answer comes within neighbour_time_limit, or the request fails.
    void start_read(const std::string& view, read_request request);
    // A read of the view's is over, or became a long read (`long_read`): the next one may start.
    void read_over(const std::string& view, bool long_read = false);
    // The body of a file read, handed on: a long read once it is still taken after long_read_after.
    void follow_body(const std::string& view, QObject* body);
    // The view's document read anew: the reads of the one before count no more.
    void page_read(const std::string& host);
    void read_given_up(const std::string& host, unsigned long document);
    void read_ended(const std::string& host, unsigned long read);

    unsigned long reads_ = 0;
    static const std::vector<std::string>& program_data();
    static const std::vector<std::string>& private_places();
    std::map<std::string, view_place, std::less<>> views_;
    detached_answers answers_{*this};
};

// Registers the scheme; must run before the application object exists.
void register_page_scheme();

}  // namespace dravik
