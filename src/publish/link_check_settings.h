// The two numbers a link check runs with, and reading them from what the user typed.
#pragma once

#include <string>
#include <variant>

namespace dravik {

// Connections 0 to `threads` are used (threads + 1 at once), and a link that failed is fetched
// again up to `retries` times.
struct link_check_settings {
    static constexpr int max_threads = 50;
    static constexpr int max_retries = 99;
    int threads = 3;
    int retries = 1;
};

// The settings from the typed texts, or the message saying which one is out of bounds.
std::variant<link_check_settings, std::string> read_link_check_settings(const std::string& threads,
                                                                        const std::string& retries);

}  // namespace dravik
