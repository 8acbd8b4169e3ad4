#include "platform/ui/shell_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace dravik {

bool shell_open(const std::string& file_or_address) {
    const QString target = QString::fromStdString(file_or_address);
    const QFileInfo file(target);
    if (file.isFile() && file.isExecutable() && !target.endsWith(QStringLiteral(".html"), Qt::CaseInsensitive) &&
        !target.endsWith(QStringLiteral(".htm"), Qt::CaseInsensitive))
        return QProcess::startDetached(file.absoluteFilePath(), {});
    if (file.exists()) return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace dravik
