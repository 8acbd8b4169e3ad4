/*
 * Turns two typed texts into settings, or into a message about the first one that does not fit.
 * Threads is read first, so when both are wrong only its message is given.
 */
#include "publish/link_check_settings.h"

#include <charconv>
#include <optional>

namespace dravik {

namespace {

// A whole number from 0 to `most`, blanks around it allowed.
std::optional<int> bounded_number(const std::string& text, int most) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    // Text that is empty or all blanks has no position to build the pointers below from.
    if (first == std::string::npos) return std::nullopt;
    int value = 0;
    const char* end = text.data() + last + 1;
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    // Parsing must stop exactly at the last non-blank character: " 12 " gives 12, while "3x" and
    // "3 4" are refused. A number too large for int comes back as an error.
    if (error != std::errc() || stop != end || value < 0 || value > most) return std::nullopt;
    return value;
}

}  // namespace

std::variant<link_check_settings, std::string> read_link_check_settings(const std::string& threads,
                                                                        const std::string& retries) {
    link_check_settings read;
    const std::optional<int> t = bounded_number(threads, link_check_settings::max_threads);
    if (!t) return "Threads must be a whole number from 0 to " + std::to_string(link_check_settings::max_threads) + ".";
    const std::optional<int> r = bounded_number(retries, link_check_settings::max_retries);
    if (!r) return "Retries must be a whole number from 0 to " + std::to_string(link_check_settings::max_retries) + ".";
    read.threads = *t;
    read.retries = *r;
    return read;
}

}  // namespace dravik
