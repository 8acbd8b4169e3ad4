#include "platform/file_filter.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace dravik {

namespace {

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (true) {
        auto end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

std::string with_case(std::string s, int (*convert)(int)) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [convert](unsigned char c) { return static_cast<char>(convert(c)); });
    return s;
}

std::string qt_patterns(const std::string& patterns) {
    std::vector<std::string> out;
    auto add = [&out](const std::string& p) {
        if (!p.empty() && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    };
    for (const std::string& raw : split(patterns, ';')) {
        std::string p = trimmed(raw);
        if (p == "*.*") p = "*";
        add(with_case(p, ::tolower));
        add(with_case(p, ::toupper));
    }
    std::string joined;
    for (const std::string& p : out) joined += (joined.empty() ? "" : " ") + p;
    return joined;
}

}  // namespace

std::string to_qt_file_filter(const std::string& system_filter) {
    if (system_filter.empty()) return "";
    std::vector<std::string> parts = split(system_filter, '|');
    std::string result;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (!result.empty()) result += ";;";
        std::string description = parts[i];
        // Qt reads the patterns from the parentheses, so a description's own list is replaced.
        if (auto open = description.find('('); open != std::string::npos)
            description = trimmed(description.substr(0, open));
        result += description + " (" + qt_patterns(parts[i + 1]) + ")";
    }
    return result;
}

std::string qt_selected_filter(const std::string& system_filter, int filter_index) {
    std::string converted = to_qt_file_filter(system_filter);
    std::string::size_type start = 0;
    for (int pair = std::max(filter_index, 1); pair > 1; --pair) {
        start = converted.find(";;", start);
        if (start == std::string::npos) return "";
        start += 2;
    }
    return converted.substr(start, converted.find(";;", start) - start);
}

}  // namespace dravik
