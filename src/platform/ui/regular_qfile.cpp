#include "platform/ui/regular_qfile.h"

#include <QFile>

#include <unistd.h>

#include "platform/regular_file.h"

namespace dravik {

bool open_regular_qfile(QFile& file, const std::string& path) {
    const regular_file_opening opened = open_regular_file(path);
    if (opened.refusal != open_refusal::none) return false;
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(opened.fd);
        return false;
    }
    return true;
}

}  // namespace dravik
