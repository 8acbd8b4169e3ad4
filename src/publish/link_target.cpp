#include "publish/link_target.h"

#include <QUrl>

#include <filesystem>


namespace dravik {

namespace {

QString qt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The scheme of an absolute link ("mailto"), or "" for a relative one.
std::string scheme_of(std::string_view link) {
    const std::size_t colon = link.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = link[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return {};
    }
    std::string scheme(link.substr(0, colon));
    for (char& c : scheme) c = static_cast<char>(c | 0x20);
    return scheme;
}

bool is_web_scheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

link_target web(const QUrl& address) {
    if (!address.isValid() || !is_web_scheme(address.scheme().toLower().toStdString()) || address.host().isEmpty())
        return {};
    return {link_target::kind::web, address.toString(QUrl::FullyEncoded).toStdString()};
}

link_target against_web_address(std::string_view link, std::string base) {
    if (scheme_of(base).empty()) base = "http://" + base;
    return web(QUrl(qt(base)).resolved(QUrl(qt(link))));
}

}  // namespace

link_target resolve_link(std::string_view link, const link_bases& bases) {
    link = trimmed(link);
    if (link.empty() || link.front() == '#') return {};
    const std::string scheme = scheme_of(link);
    if (!scheme.empty()) return is_web_scheme(scheme) ? web(QUrl(qt(link))) : link_target{};
    const std::string_view base_url = trimmed(bases.base_url);
    if (!base_url.empty()) return against_web_address(link, std::string(base_url));
    if (is_web_scheme(scheme_of(bases.page))) return against_web_address(link, bases.page);
    // A local page: the file beside it that the link names.
    if (link.starts_with('/')) return {};
    const std::string_view path = link.substr(0, link.find_first_of("?#"));
    if (path.empty()) return {};
    const std::string decoded = QUrl::fromPercentEncoding(QByteArray(path.data(), static_cast<qsizetype>(path.size()))).toStdString();
    const std::filesystem::path page(bases.page);
    return {link_target::kind::local_file, (page.parent_path() / decoded).lexically_normal().string()};
}

}  // namespace dravik
