// Controls are made with the names tests and the window's own code find them by.
#pragma once

#include <QString>

namespace dravik {

template <typename control>
control* named(control* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}

}  // namespace dravik
