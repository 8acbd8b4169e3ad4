#include "browser/page_request_gate.h"

#include <QUrlQuery>
#include <QWebEngineUrlRequestInfo>

#include <optional>
#include <string>

#include "browser/scheme_hosts.h"
#include "browser/shown_marks.h"
#include "platform/address_paths.h"
#include "platform/ui/browser_control.h"

namespace dravik {

namespace {

using kind = QWebEngineUrlRequestInfo::ResourceType;

// What a page shows of what it asks for: what its script may read (a request of its own, a
// worker, a prefetch, a ping) is none of these.
bool shows(kind asked) {
    switch (asked) {
        case kind::ResourceTypeSubFrame:
        case kind::ResourceTypeStylesheet:
        case kind::ResourceTypeScript:
        case kind::ResourceTypeImage:
        case kind::ResourceTypeFontResource:
        case kind::ResourceTypeObject:
        case kind::ResourceTypeMedia:
        case kind::ResourceTypeFavicon: return true;
        default: return false;
    }
}

QUrl scheme_address(const std::string& host, const QString& encoded_path) {
    return QUrl(QString::fromLatin1(page_scheme) + QStringLiteral("://") + QString::fromStdString(host) + encoded_path,
                QUrl::StrictMode);
}

void judge_file(QWebEngineUrlRequestInfo& info) {
    const QUrl asked = info.requestUrl();
    // The program's own navigation to a file of its data.
    if (info.resourceType() == kind::ResourceTypeMainFrame && info.initiator().isEmpty()) return;
    const QString encoded_path = asked.path(QUrl::FullyEncoded);
    const std::optional<std::string> path = file_path_of_address(encoded_path.toStdString());
    if (!shows(info.resourceType()) || !path) {
        info.block(true);
        return;
    }
    const QString mark = QUrlQuery(asked).queryItemValue(QStringLiteral("shown"), QUrl::FullyDecoded);
    if (!mark.isEmpty() && mark.toStdString() == shown_mark(shown_purpose::picture_or_sheet, *path)) return;
    // Asked for by a page of the scheme, a frame of its or a sheet it showed: the page scheme
    // judges it as it judges any address of the page's.
    const QUrl first = info.firstPartyUrl();
    const std::optional<scheme_host> host =
        first.scheme() == QLatin1String(page_scheme) ? read_scheme_host(first.host().toStdString()) : std::nullopt;
    if (!host || host->showing.empty()) {
        info.block(true);
        return;
    }
    info.redirect(scheme_address(
        info.resourceType() == kind::ResourceTypeFontResource ? fonts_host(host->showing) : host->showing, encoded_path));
}

void judge_scheme(QWebEngineUrlRequestInfo& info) {
    const QUrl asked = info.requestUrl();
    const std::optional<scheme_host> host = read_scheme_host(asked.host().toStdString());
    if (!host) return;
    const kind what = info.resourceType();
    // A frame's document from outside shows what it names as the page does, and reads nothing.
    if ((host->is == scheme_host::kind::fonts && what != kind::ResourceTypeFontResource) ||
        (host->is == scheme_host::kind::frame_document && !shows(what))) {
        info.block(true);
        return;
    }
    // A font, which the engine asks for in the mode whose answers a page may read, comes from the
    // host that serves fonts alone.
    if (what == kind::ResourceTypeFontResource && host->is != scheme_host::kind::fonts && !host->showing.empty())
        info.redirect(scheme_address(fonts_host(host->showing), asked.path(QUrl::FullyEncoded)));
}

}  // namespace

void page_request_gate::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QString scheme = info.requestUrl().scheme();
    if (scheme == QLatin1String("file")) {
        judge_file(info);
    } else if (scheme == QLatin1String(page_scheme)) {
        judge_scheme(info);
    } else if (scheme == QLatin1String("qrc")) {
        // The engine's own resources are no page's.
        info.block(true);
    }
}

}  // namespace dravik
