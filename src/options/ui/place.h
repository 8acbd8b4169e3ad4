// Placing a control of an options page at its designed place, given in twips.
#pragma once

#include <QWidget>

#include "shell/ui/design_geometry.h"

namespace dravik {

template <typename Control>
Control* place(Control* control, float left, float top, float width, float height) {
    control->setGeometry(to_pixels({left, top, width, height}));
    return control;
}

}  // namespace dravik
