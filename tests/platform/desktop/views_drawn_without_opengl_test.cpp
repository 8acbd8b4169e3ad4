// Without the GPU a page is drawn in software from the browser to the screen: on an X display the
// program never loads the system's OpenGL, a library of many megabytes whose loading was a fifth
// of a cold start, and the page still reaches the screen.
#include "platform/ui/web_view.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// The libraries of the system's OpenGL implementation, not the small dispatchers every Qt program
// is linked with.
bool opengl_implementation_loaded() {
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    for (const char* library : {"libGLX_mesa", "libEGL_mesa", "libLLVM", "libgallium", "_dri.so"})
        if (all.find(library) != std::string::npos) return true;
    return false;
}

TEST(views_drawn_without_opengl, a_page_reaches_an_x_display_with_no_opengl_loaded) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X display here: " << testing::desktop_unavailable();
    const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags || browser_draws_with_gpu(flags)) GTEST_SKIP() << "the browser has the GPU here";
    EXPECT_EQ(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));

    web_view view;
    view.resize(160, 120);
    view.show();
    ASSERT_TRUE(view.load_and_wait("about:blank", testing::hang_limit));
    ASSERT_TRUE(view.run_script_and_wait("document.documentElement.style.background = 'rgb(200, 0, 0)'; 1",
                                         testing::hang_limit));
    EXPECT_TRUE(testing::wait_until([&] { return view.grab().toImage().pixelColor(80, 60) == QColor(200, 0, 0); }))
        << "the page was never drawn in the view";
    EXPECT_FALSE(opengl_implementation_loaded());
}

}  // namespace
}  // namespace dravik
