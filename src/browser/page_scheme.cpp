#include "browser/page_scheme.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QRandomGenerator>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <algorithm>
#include <optional>

#include <unistd.h>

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

std::string get_file_name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// A file beside a page as the scheme serves it; nothing when it is out of reach, no regular
// file, larger than most_neighbour_bytes or unreadable.
struct neighbour_file {
    QByteArray bytes;
    QByteArray type;
};

std::optional<neighbour_file> read_neighbour(const std::string& encoded, const std::vector<std::string>& places) {
    const std::optional<std::string> file = reachable_file(encoded, places);
    if (!file) return std::nullopt;
    const regular_file_opening opened = open_regular_file(*file);
    if (opened.refusal != open_refusal::none) return std::nullopt;
    neighbour_file read;
    const auto size = static_cast<std::uintmax_t>(opened.status.st_size);
    bool ok = size <= page_scheme_handler::most_neighbour_bytes;
    if (ok) read.bytes.resize(static_cast<qsizetype>(size));
    for (qsizetype at = 0; ok && at < read.bytes.size();) {
        const ssize_t got = ::read(opened.fd, read.bytes.data() + at, static_cast<std::size_t>(read.bytes.size() - at));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            // A file cut short meanwhile gives what it still holds.
            ok = got == 0;
            read.bytes.truncate(at);
            break;
        }
        at += got;
    }
    ::close(opened.fd);
    if (!ok) return std::nullopt;
    read.type = QMimeDatabase().mimeTypeForFile(QString::fromUtf8(get_file_name(*file)), QMimeDatabase::MatchExtension).name().toUtf8();
    return read;
}

// Reads given up on whose threads still wait on their files, for every view.
std::atomic<int> stalled_reads{0};

// Where a read stands, between its thread and the window's.
enum read_state : int { reading, finished, given_up };

// Between a view's host (a "v" and hexadecimal digits) and the number of a showing.
constexpr char showing_mark = '-';

// The view a host belongs to: its own, or one of its showings'.
std::string view_of_host(const std::string& host) { return host.substr(0, host.find(showing_mark)); }

}  // namespace

void register_page_scheme() {
    QWebEngineUrlScheme scheme(page_scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    // Not local: a page of the scheme may not load file:// addresses. Its own pictures and the
    // text the program rewrites come through the scheme, which answers only what page_reach allows.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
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
    auto* handler = new page_scheme_handler(profile);
    profile->installUrlSchemeHandler(page_scheme, handler);
    return *handler;
}

namespace {
const std::vector<std::string>* program_data_given = nullptr;
}  // namespace

void page_scheme_handler::set_program_data(const std::vector<std::string>* places) { program_data_given = places; }

const std::vector<std::string>& page_scheme_handler::program_data() {
    static const std::vector<std::string> none;
    return program_data_given ? *program_data_given : none;
}

std::string page_scheme_handler::add_view() {
    std::string host = "v";
    for (int n = 0; n < 4; ++n) host += QString::number(QRandomGenerator::system()->generate(), 16).rightJustified(8, u'0').toStdString();
    views_[host];
    return host;
}

void page_scheme_handler::remove_view(const std::string& host) {
    if (const auto found = views_.find(host); found != views_.end()) views_.erase(found);
}

void page_scheme_handler::set_reach(const std::string& host, std::vector<std::string> places) {
    views_[host].places = std::move(places);
}

void page_scheme_handler::set_page(const std::string& host, const std::string& shown_path, const std::string& file,
                                   const page_file_answer& answer) {
    view_place& view = views_[host];
    view.page_path = shown_path;
    view.page_file = file;
    view.page_type = page_content_type(answer);
}

long long page_scheme_handler::bytes_read(const std::string& host) const {
    const auto view = views_.find(host);
    return view == views_.end() ? 0 : view->second.bytes_read->load();
}

std::string page_scheme_handler::showing_host(const std::string& host, unsigned long showing) {
    return host + showing_mark + std::to_string(showing);
}

std::string page_scheme_handler::keep(const std::string& host, const std::string& path, std::string text, kept_type type) {
    view_place& view = views_[view_of_host(host)];
    view.kept_path = path;
    view.kept_text = std::move(text);
    view.kept_as = type;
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
    const auto view = views_.find(view_of_host(address.host().toStdString()));
    const std::string encoded = address.path(QUrl::FullyEncoded).toStdString();
    const std::optional<std::string> asked = file_path_of_address(encoded);
    if (view == views_.end() || !asked) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    view_place& place = view->second;
    if (!place.kept_path.empty() && *asked == place.kept_path) {
        page_read(view->first);
        auto* body = new counted_body<QBuffer>(place.bytes_read, job);
        body->setData(QByteArray::fromStdString(place.kept_text));
        body->open(QIODevice::ReadOnly);
        job->reply(place.kept_as == kept_type::page ? "text/html;charset=utf-8" : "text/plain;charset=utf-8", body);
        return;
    }
    // The page is read from the file the view named for it, the program's own copy; any other
    // file only when the view may reach it, and as its name says.
    if (place.page_path.empty() || *asked != place.page_path) {
        std::vector<std::string> places = place.places;
        places.insert(places.end(), program_data().begin(), program_data().end());
        answer_neighbour(job, view->first, encoded, std::move(places), place.bytes_read);
        return;
    }
    page_read(view->first);
    auto* body = new counted_body<QFile>(place.bytes_read, job);
    if (!open_regular_qfile(*body, place.page_file)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(QByteArray::fromStdString(place.page_type), body);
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

void page_scheme_handler::answer_neighbour(QWebEngineUrlRequestJob* job, const std::string& host, std::string encoded,
                                           std::vector<std::string> places,
                                           std::shared_ptr<std::atomic<long long>> bytes_read) {
    view_place& view = views_[host];
    if (stalled_reads.load() >= most_stalled_reads) {
        job->fail(QWebEngineUrlRequestJob::RequestFailed);
        read_given_up(host, view.documents);
        return;
    }
    const unsigned long read = ++reads_;
    view.waiting[read] = {view.documents, std::chrono::steady_clock::now()};
    emit neighbour_reads_changed();
    const auto state = std::make_shared<std::atomic<int>>(reading);
    // Both answers run on the window's thread: whichever comes first answers the job.
    const QPointer<QWebEngineUrlRequestJob> asked(job);
    const auto answered = std::make_shared<bool>(false);
    QTimer::singleShot(neighbour_time_limit, this, [this, host, read, document = view.documents, asked, answered, state] {
        if (int was = reading; state->compare_exchange_strong(was, given_up)) ++stalled_reads;
        if (std::exchange(*answered, true)) return;
        read_ended(host, read);
        read_given_up(host, document);
        if (asked) asked->fail(QWebEngineUrlRequestJob::RequestFailed);
    });
    answers_.call<std::optional<neighbour_file>>(
        [encoded = std::move(encoded), places = std::move(places), state] {
            struct counted {
                std::atomic<int>& state;
                ~counted() {
                    if (int was = reading; !state.compare_exchange_strong(was, finished)) --stalled_reads;
                }
            } while_reading{*state};
            return read_neighbour(encoded, places);
        },
        [this, host, read_number = read, asked, answered, bytes_read = std::move(bytes_read)](
            std::optional<std::optional<neighbour_file>> read) {
            if (std::exchange(*answered, true)) return;
            read_ended(host, read_number);
            if (!asked) return;
            if (!read || !*read) {
                asked->fail(QWebEngineUrlRequestJob::UrlNotFound);
                return;
            }
            auto* body = new counted_body<QBuffer>(bytes_read, asked.data());
            body->setData((*read)->bytes);
            body->open(QIODevice::ReadOnly);
            asked->reply((*read)->type, body);
        });
}

}  // namespace dravik
