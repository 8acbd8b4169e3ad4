// The window-update lock over Qt widgets: locking stops a window's painting, the last unlock lets
// it paint again and repaints it.
#pragma once

#include "shared/window_update_lock.h"

namespace dravik {

window_update_lock make_widget_update_lock();

}  // namespace dravik
