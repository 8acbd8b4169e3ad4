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
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

// The program and every process it started and that runs on (the browser's renderers and their
// helpers), by process id: the processes whose parent is one of them, read from /proc.
inline std::vector<long> program_processes() {
    std::map<long, long> parent_of;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", unreadable)) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The command name, in parentheses, may hold anything; the state and the parent follow its last ")".
        const std::size_t name_end = line.rfind(')');
        if (name_end == std::string::npos) continue;
        std::istringstream fields(line.substr(name_end + 1));
        std::string state;
        long parent = 0;
        if (fields >> state >> parent) parent_of[std::stol(name)] = parent;
    }
    std::vector<long> family{static_cast<long>(::getpid())};
    for (std::size_t at = 0; at < family.size(); ++at)
        for (const auto& [pid, parent] : parent_of)
            if (parent == family[at]) family.push_back(pid);
    return family;
}

// Milliseconds of processor time per second of `span` the program and the processes it started
// used together, counted for those that ran all through it; nothing when the system keeps no account.
inline std::optional<double> family_processor_per_second(std::chrono::milliseconds span) {
    std::map<long, std::chrono::milliseconds> before;
    for (const long pid : program_processes())
        if (const std::optional<std::chrono::milliseconds> used = process_processor_time(pid)) before[pid] = *used;
    if (before.empty()) return std::nullopt;
    QElapsedTimer wall;
    wall.start();
    QEventLoop waiting;
    QTimer::singleShot(span, &waiting, &QEventLoop::quit);
    waiting.exec();
    std::chrono::milliseconds used_in_span{0};
    for (const auto& [pid, used] : before)
        if (const std::optional<std::chrono::milliseconds> after = process_processor_time(pid); after && *after >= used)
            used_in_span += *after - used;
    if (wall.elapsed() <= 0) return std::nullopt;
    return static_cast<double>(used_in_span.count()) * 1000.0 / static_cast<double>(wall.elapsed());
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
