#include "platform/ui/page_scheme.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QRandomGenerator>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <algorithm>

#include "platform/page_reach.h"
#include "platform/ui/web_view.h"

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

void page_scheme_handler::set_charset(const std::string& host, const std::string& path, std::string charset) {
    // A name that is not a plain charset name never reaches the answer's header.
    const bool plain = std::all_of(charset.begin(), charset.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == ':';
    });
    if (!plain) charset.clear();
    view_place& view = views_[host];
    view.charset_path = path;
    view.charset = std::move(charset);
}

long long page_scheme_handler::bytes_read(const std::string& host) const {
    const auto view = views_.find(host);
    return view == views_.end() ? 0 : view->second.bytes_read->load();
}

std::string page_scheme_handler::showing_host(const std::string& host, unsigned long showing) {
    return host + showing_mark + std::to_string(showing);
}

std::string page_scheme_handler::keep(const std::string& host, const std::string& path, std::string html) {
    view_place& view = views_[view_of_host(host)];
    view.kept_path = path;
    view.kept_html = std::move(html);
    return address_of_file(host, path);
}

std::string page_scheme_handler::address_of_file(const std::string& host, const std::string& path) {
    QUrl address;
    address.setScheme(QString::fromUtf8(page_scheme));
    address.setHost(QString::fromStdString(host));
    address.setPath(QString::fromStdString(path));
    return address.toString(QUrl::FullyEncoded).toStdString();
}

std::string page_scheme_handler::file_of_address(const QUrl& address) {
    if (address.scheme() != QLatin1String(page_scheme)) return "";
    return address.path().toStdString();
}

void page_scheme_handler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl address = job->requestUrl();
    const auto view = views_.find(view_of_host(address.host().toStdString()));
    if (view == views_.end()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    if (!view->second.kept_path.empty() && address.path().toStdString() == view->second.kept_path) {
        auto* body = new counted_body<QBuffer>(view->second.bytes_read, job);
        body->setData(QByteArray::fromStdString(view->second.kept_html));
        body->open(QIODevice::ReadOnly);
        job->reply("text/html;charset=utf-8", body);
        return;
    }
    std::vector<std::string> places = view->second.places;
    places.insert(places.end(), program_data_.begin(), program_data_.end());
    const std::optional<std::string> path =
        reachable_file(address.path(QUrl::FullyEncoded).toStdString(), places);
    auto* file = path ? new counted_body<QFile>(view->second.bytes_read, job) : nullptr;
    if (file) file->setFileName(QString::fromStdString(*path));
    if (!file || !file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    // A page the program wrote is answered with the charset it was written in; any other file's
    // own declaration decides how it reads, as for a file.
    QByteArray type = QMimeDatabase().mimeTypeForFile(file->fileName(), QMimeDatabase::MatchExtension).name().toUtf8();
    const std::string& charset = view->second.charset;
    if (!charset.empty() && address.path().toStdString() == view->second.charset_path)
        type += ";charset=" + QByteArray::fromStdString(charset);
    job->reply(type, file);
}

}  // namespace dravik
