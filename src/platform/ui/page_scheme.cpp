#include "platform/ui/page_scheme.h"

#include <QBuffer>
#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "platform/ui/web_view.h"

namespace dravik {

void register_page_scheme() {
    QWebEngineUrlScheme scheme(page_scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // A page shown from a file fetches its rewritten text from here, so the scheme must answer
    // other origins; its pages may show the user's local pictures.
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalAccessAllowed |
                    QWebEngineUrlScheme::CorsEnabled | QWebEngineUrlScheme::ContentSecurityPolicyIgnored);
    QWebEngineUrlScheme::registerScheme(scheme);
}

page_scheme_handler& page_scheme_handler::instance() {
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (auto* installed = dynamic_cast<page_scheme_handler*>(
            const_cast<QWebEngineUrlSchemeHandler*>(profile->urlSchemeHandler(page_scheme))))
        return *installed;
    auto* handler = new page_scheme_handler(profile);
    profile->installUrlSchemeHandler(page_scheme, handler);
    return *handler;
}

std::string page_scheme_handler::keep(const std::string& key, std::string html) {
    pages_[key] = std::move(html);
    // A new address each time, so the browser never answers from its cache.
    return std::string(page_scheme) + ":/" + key + "/" + std::to_string(++serial_);
}

void page_scheme_handler::forget(const std::string& key) { pages_.erase(key); }

namespace {
constexpr const char* file_prefix = "/file";
}

std::string page_scheme_handler::address_of_file(const std::string& path) {
    QUrl address;
    address.setScheme(QString::fromUtf8(page_scheme));
    address.setPath(QString::fromUtf8(file_prefix) + QString::fromStdString(path));
    return address.toString(QUrl::FullyEncoded).toStdString();
}

std::string page_scheme_handler::file_of_address(const QUrl& address) {
    const QString path = address.path();
    if (address.scheme() != QLatin1String(page_scheme) || !path.startsWith(QLatin1String(file_prefix) + u'/')) return "";
    return path.mid(static_cast<qsizetype>(std::string_view(file_prefix).size())).toStdString();
}

void page_scheme_handler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (const std::string path = file_of_address(job->requestUrl()); !path.empty()) {
        auto* file = new QFile(QString::fromStdString(path), job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // A page's own charset declaration decides how it reads, as for a file.
        job->reply(QMimeDatabase().mimeTypeForFile(file->fileName(), QMimeDatabase::MatchExtension).name().toUtf8(), file);
        return;
    }
    // "/<key>/<serial>"
    const std::string path = job->requestUrl().path().toStdString();
    const std::size_t last_slash = path.rfind('/');
    const auto found = last_slash == std::string::npos || last_slash == 0
                           ? pages_.end()
                           : pages_.find(std::string_view(path).substr(1, last_slash - 1));
    if (found == pages_.end()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* body = new QBuffer(job);
    body->setData(QByteArray::fromStdString(found->second));
    body->open(QIODevice::ReadOnly);
    job->reply("text/html;charset=utf-8", body);
}

}  // namespace dravik
