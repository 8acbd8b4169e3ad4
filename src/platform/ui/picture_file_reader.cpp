#include "platform/ui/picture_file_reader.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

#include "platform/ui/regular_qfile.h"

namespace dravik {

QImage read_picture_file(const std::string& path, std::initializer_list<QByteArray> formats) {
    QFile file;
    if (!open_regular_qfile(file, path)) return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // A phone stores an upright photo on its side with a tag saying so; Qt reads it as stored
    // unless asked.
    reader.setAutoTransform(true);
    if (formats.size() != 0 && std::find(formats.begin(), formats.end(), reader.format()) == formats.end()) return {};
    return reader.read();
}

}  // namespace dravik
