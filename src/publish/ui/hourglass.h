// The hourglass pointer over the whole program for as long as the object lives.
#pragma once

#include <QApplication>

namespace dravik {

class hourglass {
public:
    hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~hourglass() { QApplication::restoreOverrideCursor(); }
    hourglass(const hourglass&) = delete;
    hourglass& operator=(const hourglass&) = delete;
};

}  // namespace dravik
