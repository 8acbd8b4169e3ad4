#include "publish/link_target.h"

#include <QUrl>

#include <filesystem>

#include "platform/address_paths.h"
#include "shared/paths_and_urls.h"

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

// The web address of a local page under the Project Base URL: the base as a folder, followed by
// the page's path below the site root, each step percent-encoded.
std::string page_address_under(std::string base, const link_bases& bases) {
    if (!base.ends_with('/')) base += '/';
    if (bases.site_root.empty()) return base;
    const std::filesystem::path below = std::filesystem::path(bases.page).lexically_relative(bases.site_root);
    if (below.empty() || *below.begin() == "..") return base;
    // Each byte of the path's own, in whatever charset its folders are named (path_address).
    return base + path_address(below.generic_string());
}

}  // namespace

link_target resolve_link(std::string_view link, const link_bases& bases) {
    link = trimmed(link);
    if (link.empty() || link.front() == '#') return {};
    const std::string scheme = scheme_of(link);
    if (!scheme.empty()) return is_web_scheme(scheme) ? web(QUrl(qt(link))) : link_target{};
    const std::string_view base_url = trimmed(bases.base_url);
    if (!base_url.empty()) {
        if (is_web_scheme(scheme_of(bases.page))) return against_web_address(link, bases.page);
        return against_web_address(link, page_address_under(std::string(base_url), bases));
    }
    if (is_web_scheme(scheme_of(bases.page))) return against_web_address(link, bases.page);
    // A local page: the file beside it that the link names.
    if (link.starts_with('/')) return {};
    const std::string_view path = link.substr(0, link.find_first_of("?#"));
    if (path.empty()) return {};
    // Read back byte by byte, as the preview reads an address: a name in any charset is found.
    // An escape that names no byte is taken as it stands.
    const std::string decoded = file_path_of_address(path).value_or(std::string(path));
    const std::filesystem::path page(bases.page);
    return {link_target::kind::local_file, (page.parent_path() / decoded).lexically_normal().string()};
}

std::string common_folder(const std::vector<std::string>& pages) {
    std::filesystem::path common;
    bool first = true;
    for (const std::string& page : pages) {
        const std::filesystem::path folder = std::filesystem::path(page).lexically_normal().parent_path();
        if (first) {
            common = folder;
            first = false;
            continue;
        }
        std::filesystem::path shared;
        for (auto a = common.begin(), b = folder.begin(); a != common.end() && b != folder.end() && *a == *b; ++a, ++b)
            shared /= *a;
        common = shared;
    }
    return common.string();
}

}  // namespace dravik
