#include "platform/ui/graphics_driver_warmup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>

#include <thread>

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace dravik {

namespace {

// The thread that loads the driver, waited for as the application ends: a program that ends while
// a library is being loaded ends in the middle of the loader.
class driver_load : public QObject {
public:
    explicit driver_load(QObject& application) : QObject(&application), loading_([] { load(); }) {}
    ~driver_load() override { loading_.join(); }

private:
    // The first question about the display's OpenGL loads the driver that answers it. The
    // connection is this thread's own: the window's thread never shares it, and the X library
    // takes calls from several threads since the X platform started (it asks for that itself).
    static void load() {
        Display* display = XOpenDisplay(nullptr);
        if (!display) return;
        glXQueryExtensionsString(display, DefaultScreen(display));
        XCloseDisplay(display);
    }

    std::thread loading_;
};

}  // namespace

void load_graphics_driver_aside() {
    if (!qApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    new driver_load(*qApp);
}

}  // namespace dravik
