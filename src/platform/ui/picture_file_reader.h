// Reading a picture file as the user sees it: named by the bytes of its path, only a regular file,
// and turned as its orientation tag says, as browsers show it.
#pragma once

#include <QByteArray>
#include <QImage>

#include <initializer_list>
#include <string>

namespace dravik {

// The picture in the file `path` (a name that is not UTF-8 is read too), turned upright as its
// EXIF orientation says; a tag out of its eight values, or one cut short, leaves it as stored. A
// null image when the file holds no picture Qt reads, or one of a format (told by the content,
// never the name) not among `formats` when they are given.
QImage read_picture_file(const std::string& path, std::initializer_list<QByteArray> formats = {});

}  // namespace dravik
