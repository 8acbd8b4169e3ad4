#include "browser/page_scheme.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QTimer>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <algorithm>
#include <optional>

#include <unistd.h>

#include "browser/page_request_gate.h"
#include "browser/scheme_hosts.h"
#include "browser/shown_marks.h"
#include "browser/streamed_file_body.h"
#include "platform/address_paths.h"
#include "platform/page_reach.h"
#include "platform/regular_file.h"
#include "platform/ui/regular_qfile.h"
#include "platform/ui/browser_control.h"

namespace dravik {

namespace {

// A body whose reads are counted for the view that asked for it.
template <typename device>
class counted_body : public device {
public:
    counted_body(std::shared_ptr<std::atomic<long long>> count, QObject* parent) : device(parent), count_(std::move(count)) {}

protected:
    qint64 readData(char* data, qint64 most) override {
        const qint64 read = device::readData(data, most);
        if (read > 0) *count_ += read;
        return read;
    }

private:
    std::shared_ptr<std::atomic<long long>> count_;
};

// A file opened for a page, closed unless handed on.
class opened_file {
public:
    explicit opened_file(int fd) : fd_(fd) {}
    ~opened_file() {
        if (fd_ >= 0) ::close(fd_);
    }
    opened_file(const opened_file&) = delete;
    opened_file& operator=(const opened_file&) = delete;
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// What a request was found to name: a file the page may read, opened; a file it may only be
// shown, at the path it asked for; or nothing it may have.
struct found_file {
    enum class kind { none, readable, showable };
    kind is = kind::none;
    std::shared_ptr<opened_file> file;
    std::uint64_t size = 0;
    QByteArray type;
    std::string asked_path;
};

std::string get_file_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

found_file opened(const std::string& file) {
    const regular_file_opening opening = open_regular_file(file);
    if (opening.refusal != open_refusal::none) return {};
    found_file found;
    found.is = found_file::kind::readable;
    found.file = std::make_shared<opened_file>(opening.fd);
    found.size = static_cast<std::uint64_t>(opening.status.st_size);
    found.type = QMimeDatabase().mimeTypeForFile(QString::fromUtf8(get_file_name(file)), QMimeDatabase::MatchExtension).name().toUtf8();
    return found;
}

// Runs on a thread of its own: every call here may wait on a share.
found_file find_file(const std::string& encoded, const std::vector<std::string>& places, bool frame_document,
                     const std::vector<std::string>& never_shown) {
    if (const std::optional<std::string> file = reachable_file(encoded, places)) return opened(*file);
    const std::optional<std::string> shown = showable_file(encoded, never_shown);
    if (!shown) return {};
    if (frame_document) return opened(*shown);
    found_file found;
    found.is = found_file::kind::showable;
    found.asked_path = file_path_of_address(encoded).value_or("");
    return found;
}

// Reads given up on whose threads still wait on their files, for every view.
std::atomic<int> stalled_reads{0};

// Where a read stands, between its thread and the window's.
enum read_state : int { reading, finished, given_up };

}  // namespace

void register_page_scheme() {
    QWebEngineUrlScheme scheme(page_scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Local access lets a page show what the scheme hands it at a file address, which the engine
    // keeps from its script; the gate (page_request_gate) lets through only what the scheme marked,
    // and never a read. Its own pictures and the text the program rewrites come through the scheme.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
}

page_scheme_handler& page_scheme_handler::instance() {
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (auto* installed = dynamic_cast<page_scheme_handler*>(
            const_cast<QWebEngineUrlSchemeHandler*>(profile->urlSchemeHandler(page_scheme))))
        return *installed;
    // A page loaded from a file (a character table of the program's) must not read other files either.
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    profile->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    profile->setUrlRequestInterceptor(new page_request_gate(profile));
    auto* handler = new page_scheme_handler(profile);
    profile->installUrlSchemeHandler(page_scheme, handler);
    return *handler;
}

namespace {
const std::vector<std::string>* program_data_given = nullptr;
const std::vector<std::string>* private_places_given = nullptr;
}  // namespace

void page_scheme_handler::set_program_data(const std::vector<std::string>* places) { program_data_given = places; }

void page_scheme_handler::set_private_places(const std::vector<std::string>* places) { private_places_given = places; }

const std::vector<std::string>& page_scheme_handler::program_data() {
    static const std::vector<std::string> none;
    return program_data_given ? *program_data_given : none;
}

const std::vector<std::string>& page_scheme_handler::private_places() {
    static const std::vector<std::string> none;
    return private_places_given ? *private_places_given : none;
}

std::string page_scheme_handler::add_view() {
    std::string host = "v";
    for (int n = 0; n < 4; ++n) host += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0').toStdString();
    views_[host].showings[host];
    return host;
}

void page_scheme_handler::remove_view(const std::string& host) {
    if (const auto found = views_.find(host); found != views_.end()) views_.erase(found);
}

std::string page_scheme_handler::showing_host(const std::string& host, unsigned long showing) {
    return host + '-' + std::to_string(showing);
}

void page_scheme_handler::set_showing(const std::string& showing, std::vector<std::string> places, const std::string& shown_path,
                                      const std::string& file, const page_file_answer& answer) {
    const std::optional<scheme_host> host = read_scheme_host(showing);
    const auto view = host ? views_.find(host->view) : views_.end();
    if (view == views_.end() || host->showing != showing) return;
    showing_place& place = view->second.showings[showing];
    place = showing_place{};
    place.places = std::move(places);
    place.page_path = shown_path;
    place.page_file = file;
    place.page_type = page_content_type(answer);
}

void page_scheme_handler::keep_showings(const std::string& host, const std::vector<std::string>& showings) {
    const auto view = views_.find(host);
    if (view == views_.end()) return;
    std::erase_if(view->second.showings, [&](const auto& each) {
        return each.first != host && std::find(showings.begin(), showings.end(), each.first) == showings.end();
    });
}

long long page_scheme_handler::bytes_read(const std::string& host) const {
    const auto view = views_.find(host);
    return view == views_.end() ? 0 : view->second.bytes_read->load();
}

std::string page_scheme_handler::keep(const std::string& host, const std::string& path, std::string text, kept_type type) {
    const std::optional<scheme_host> read = read_scheme_host(host);
    const auto view = read ? views_.find(read->view) : views_.end();
    if (view != views_.end() && read->is != scheme_host::kind::fonts && read->is != scheme_host::kind::frame_document) {
        showing_place& place = view->second.showings[host];
        place.kept_path = path;
        place.kept_text = std::move(text);
        place.kept_as = type;
    }
    return address_of_file(host, path);
}

std::string page_scheme_handler::address_of_file(const std::string& host, const std::string& path) {
    return std::string(page_scheme) + "://" + host + address_path_of_file(path);
}

std::string page_scheme_handler::file_of_address(const QUrl& address) {
    if (address.scheme() != QLatin1String(page_scheme)) return "";
    return file_path_of_address(address.path(QUrl::FullyEncoded).toStdString()).value_or("");
}

void page_scheme_handler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl address = job->requestUrl();
    const std::optional<scheme_host> host = read_scheme_host(address.host().toStdString());
    const auto view = host ? views_.find(host->view) : views_.end();
    const std::string encoded = address.path(QUrl::FullyEncoded).toStdString();
    const std::optional<std::string> asked = file_path_of_address(encoded);
    if (view == views_.end() || !asked) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // A showing the view no longer holds is answered nothing, least of all the next page's.
    const auto showing = view->second.showings.find(host->showing.empty() ? host->view : host->showing);
    if (showing == view->second.showings.end()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    const showing_place& place = showing->second;
    const bool own_host = host->is == scheme_host::kind::view || host->is == scheme_host::kind::showing;
    if (own_host && !place.kept_path.empty() && *asked == place.kept_path) {
        serve_kept(job, view->first, place);
        return;
    }
    // The page is read from the file the view named for it, the program's own copy; any other
    // file only when the showing may reach it, and as its name says.
    if (own_host && !place.page_path.empty() && *asked == place.page_path) {
        serve_page(job, view->first, place);
        return;
    }
    const QMap<QByteArray, QByteArray> headers = job->requestHeaders();
    read_request request;
    request.job = job;
    request.encoded = encoded;
    request.showing = host->showing;
    request.font = host->is == scheme_host::kind::fonts;
    request.readable_mode = headers.contains("Origin");
    request.navigation = headers.value("Accept").startsWith("text/html");
    // A frame's document from outside has a host of its own, which serves that document as a
    // frame and nothing else as the page's to read.
    if (host->is != scheme_host::kind::frame_document) {
        request.places = place.places;
        request.places.insert(request.places.end(), program_data().begin(), program_data().end());
    } else {
        request.frame_document = request.navigation && host->mark == shown_mark(shown_purpose::frame_document, *asked);
    }
    view->second.queued.push_back(std::move(request));
    start_reads(view->first);
}

void page_scheme_handler::serve_kept(QWebEngineUrlRequestJob* job, const std::string& view, const showing_place& showing) {
    page_read(view);
    auto* body = new counted_body<QBuffer>(views_[view].bytes_read, job);
    body->setData(QByteArray::fromStdString(showing.kept_text));
    body->open(QIODevice::ReadOnly);
    job->reply(showing.kept_as == kept_type::page ? "text/html;charset=utf-8" : "text/plain;charset=utf-8", body);
}

void page_scheme_handler::serve_page(QWebEngineUrlRequestJob* job, const std::string& view, const showing_place& showing) {
    page_read(view);
    auto* body = new counted_body<QFile>(views_[view].bytes_read, job);
    if (!open_regular_qfile(*body, showing.page_file)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(QByteArray::fromStdString(showing.page_type), body);
}

void page_scheme_handler::page_read(const std::string& host) {
    ++views_[host].documents;
    emit neighbour_reads_changed();
}

void page_scheme_handler::read_given_up(const std::string& host, unsigned long document) {
    if (const auto view = views_.find(host); view != views_.end())
        view->second.given_up_document = std::max(view->second.given_up_document, document);
    emit neighbour_reads_changed();
}

void page_scheme_handler::read_ended(const std::string& host, unsigned long read) {
    if (const auto view = views_.find(host); view != views_.end()) view->second.waiting.erase(read);
    emit neighbour_reads_changed();
}

page_scheme_handler::neighbour_wait page_scheme_handler::neighbour_wait_of(const std::string& host) const {
    neighbour_wait wait;
    const auto view = views_.find(host);
    if (view == views_.end()) return wait;
    const view_place& place = view->second;
    wait.given_up = place.given_up_document == place.documents && place.documents != 0;
    for (const auto& [number, read] : place.waiting)
        if (read.document == place.documents && (!wait.waiting_since || read.since < *wait.waiting_since))
            wait.waiting_since = read.since;
    return wait;
}

void page_scheme_handler::start_reads(const std::string& view) {
    for (;;) {
        const auto found = views_.find(view);
        if (found == views_.end() || found->second.reading >= most_reads_per_view || found->second.queued.empty()) return;
        read_request request = std::move(found->second.queued.front());
        found->second.queued.pop_front();
        // A request whose page went meanwhile is dropped with it.
        if (request.job) start_read(view, std::move(request));
    }
}

void page_scheme_handler::read_over(const std::string& view, bool long_read) {
    const auto found = views_.find(view);
    if (found == views_.end()) return;
    --(long_read ? found->second.long_reads : found->second.reading);
    // Not from inside the answer being given: the next read starts once it is over.
    QTimer::singleShot(0, this, [this, view] { start_reads(view); });
}

void page_scheme_handler::follow_body(const std::string& view, QObject* body) {
    const auto long_read = std::make_shared<bool>(false);
    QTimer::singleShot(long_read_after, body, [this, view, long_read] {
        const auto found = views_.find(view);
        if (found == views_.end() || found->second.long_reads >= most_long_reads_per_view) return;
        ++found->second.long_reads;
        *long_read = true;
        read_over(view);
    });
    // The read is over once its answer is: the engine has taken the file, or gone.
    connect(body, &QObject::destroyed, this, [this, view, long_read] { read_over(view, *long_read); });
}

void page_scheme_handler::start_read(const std::string& view_host, read_request request) {
    view_place& view = views_[view_host];
    ++view.reading;
    if (stalled_reads.load() >= most_stalled_reads) {
        request.job->fail(QWebEngineUrlRequestJob::RequestFailed);
        read_given_up(view_host, view.documents);
        read_over(view_host);
        return;
    }
    const unsigned long read = ++reads_;
    const unsigned long document = view.documents;
    view.waiting[read] = {document, std::chrono::steady_clock::now()};
    emit neighbour_reads_changed();
    const auto state = std::make_shared<std::atomic<int>>(reading);
    // Both answers run on the window's thread: whichever comes first answers the job.
    const QPointer<QWebEngineUrlRequestJob> asked = request.job;
    const auto answered = std::make_shared<bool>(false);
    QTimer::singleShot(neighbour_time_limit, this, [this, view_host, read, document, asked, answered, state] {
        if (int was = reading; state->compare_exchange_strong(was, given_up)) ++stalled_reads;
        if (std::exchange(*answered, true)) return;
        read_ended(view_host, read);
        read_given_up(view_host, document);
        if (asked) asked->fail(QWebEngineUrlRequestJob::RequestFailed);
        read_over(view_host);
    });
    // Taken out of the request before the call: the answer below takes the request itself, and a
    // call's arguments are made in no set order.
    std::string encoded = request.encoded;
    std::vector<std::string> places = std::move(request.places);
    const bool frame_document = request.frame_document;
    answers_.call<found_file>(
        [encoded = std::move(encoded), places = std::move(places), frame_document, never_shown = private_places(), state] {
            struct counted {
                std::atomic<int>& state;
                ~counted() {
                    if (int was = reading; !state.compare_exchange_strong(was, finished)) --stalled_reads;
                }
            } while_reading{*state};
            return find_file(encoded, places, frame_document, never_shown);
        },
        [this, view_host, read, document, asked, answered, request = std::move(request)](std::optional<found_file> found) {
            if (std::exchange(*answered, true)) return;
            read_ended(view_host, read);
            if (!asked || !found || found->is == found_file::kind::none) {
                if (asked) asked->fail(QWebEngineUrlRequestJob::UrlNotFound);
                read_over(view_host);
                return;
            }
            if (found->is == found_file::kind::readable) {
                const auto view = views_.find(view_host);
                auto* body = new streamed_file_body(
                    found->file->release(), found->size, neighbour_time_limit,
                    view != views_.end() ? view->second.bytes_read : std::make_shared<std::atomic<long long>>(0), stalled_reads,
                    [this, view_host, document] { read_given_up(view_host, document); }, asked.data());
                follow_body(view_host, body);
                asked->reply(found->type, body);
                return;
            }
            read_over(view_host);
            // What the page may only be shown: never in the mode whose answers it may read, but
            // as a frame of its own, or at a marked file address.
            if (request.readable_mode && !request.font) {
                asked->fail(QWebEngineUrlRequestJob::RequestDenied);
            } else if (request.navigation && !request.showing.empty()) {
                asked->redirect(QUrl(QString::fromStdString(
                    address_of_file(frame_document_host(request.showing, shown_mark(shown_purpose::frame_document, found->asked_path)),
                                    found->asked_path))));
            } else {
                asked->redirect(QUrl(QString::fromStdString("file://" + address_path_of_file(found->asked_path) + "?shown=" +
                                                            shown_mark(shown_purpose::picture_or_sheet, found->asked_path))));
            }
        });
}

}  // namespace dravik
