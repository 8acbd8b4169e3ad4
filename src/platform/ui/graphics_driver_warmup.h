// The main window is made for the browser's OpenGL drawing from the start (window_composition.h),
// and making it so loads the system's OpenGL driver: on a machine without a graphics card a
// software renderer of tens of megabytes, a fifth of a second of every start before the editor
// takes keys. The driver is loaded beside the start instead, on a thread of its own with its own
// connection to the X server, while the window is still being built: the window then finds it
// loaded.
#pragma once

namespace dravik {

// Starts loading the OpenGL driver of the X display the application runs on, aside; does nothing
// on another platform. The application object must exist; its end waits for the load.
void load_graphics_driver_aside();

}  // namespace dravik
