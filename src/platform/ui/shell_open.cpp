#include "platform/ui/shell_open.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "platform/address_paths.h"

namespace dravik {

namespace {

bool ends_with_ignoring_case(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

// The path from the root, by its bytes: relative to the working folder when it is not.
std::string absolute_path(const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    char folder[PATH_MAX];
    if (!::getcwd(folder, sizeof folder)) return path;
    return std::string(folder) + "/" + path;
}

}  // namespace

bool shell_open(const std::string& file_or_address) {
    struct stat info {};
    if (!file_or_address.empty() && ::stat(file_or_address.c_str(), &info) == 0) {
        const std::string path = absolute_path(file_or_address);
        if (S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0 && !ends_with_ignoring_case(path, ".html") &&
            !ends_with_ignoring_case(path, ".htm"))
            return QProcess::startDetached(QString::fromStdString(path), {});
        // The file's address keeps its path's bytes, in whatever charset its folders are named.
        return QDesktopServices::openUrl(QUrl(QString::fromLatin1("file://" + address_path_of_file(path)), QUrl::StrictMode));
    }
    const QUrl url(QString::fromStdString(file_or_address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace dravik
