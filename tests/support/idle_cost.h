// What the editor costs while the user does nothing, measured one way for the benchmarks and the
// tests: the processor time of the whole program, every thread of it (the window's, the browser's
// compositor, the drawing threads), over a span of the wall clock in which the event loop waits.
// And the page that costs the most to show: boxes with huge blurred shadows, filters, backdrop
// filters and animations, which must cost nothing once it has left.
#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>

#include "platform/process_time.h"

namespace dravik::testing {

// Milliseconds of processor time per second of `span`; nothing when the system keeps no account.
inline std::optional<double> idle_processor_per_second(std::chrono::milliseconds span) {
    const std::optional<std::chrono::milliseconds> before = process_processor_time(::getpid());
    QElapsedTimer wall;
    wall.start();
    QEventLoop waiting;
    QTimer::singleShot(span, &waiting, &QEventLoop::quit);
    waiting.exec();
    const std::optional<std::chrono::milliseconds> after = process_processor_time(::getpid());
    if (!before || !after || wall.elapsed() <= 0) return std::nullopt;
    return static_cast<double>((*after - *before).count()) * 1000.0 / static_cast<double>(wall.elapsed());
}

inline std::string heavy_effects_page() {
    std::string boxes;
    for (int n = 0; n < 120; ++n)
        boxes += "<div class=\"box" + std::string(n % 2 == 0 ? " glass" : "") + "\" style=\"animation-delay: -" +
                 std::to_string(n * 70) + "ms\">box " + std::to_string(n) + "</div>\r\n";
    return "<!DOCTYPE html>\r\n<html><head><meta charset=\"utf-8\"><title>Heavy effects</title><style>\r\n"
           "body { background: linear-gradient(45deg, #123, #a56); }\r\n"
           ".box { width: 400px; height: 300px; margin: 60px; display: inline-block; color: white; font: 30px sans-serif;"
           " background: rgba(200, 80, 40, .6); box-shadow: 0 0 400px 200px rgba(0, 0, 255, .5), inset 0 0 120px 60px yellow;"
           " filter: blur(30px) drop-shadow(0 0 100px red) saturate(3);"
           " animation: spin 1.5s linear infinite, fade .7s ease-in-out infinite alternate; will-change: transform, opacity; }\r\n"
           ".glass { backdrop-filter: blur(60px) hue-rotate(90deg); }\r\n"
           "@keyframes spin { from { transform: rotate(0deg) scale(1); } to { transform: rotate(360deg) scale(1.5); } }\r\n"
           "@keyframes fade { from { opacity: 1; } to { opacity: .3; } }\r\n"
           "</style></head><body>\r\n" +
           boxes + "</body></html>\r\n";
}

}  // namespace dravik::testing
