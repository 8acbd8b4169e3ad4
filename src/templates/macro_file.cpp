#include "templates/macro_file.h"

#include <optional>

#include "platform/utf8.h"

namespace dravik {

namespace {

constexpr std::string_view line_end = "\r\n";

std::string caret_change_text(const macro_caret_change& change) {
    if (const auto* read = std::get_if<std::string>(&change)) return *read;
    const std::int32_t number = std::get<std::int32_t>(change);
    // Appended piece by piece: GCC 12 at -O2 takes a literal put in front of a string for a possible overflow.
    std::string text = number < 0 ? std::string() : std::string(1, ' ');
    text += std::to_string(number);
    text += ' ';
    return text;
}

// The lines of a text: CR LF, a lone LF and a lone CR each end one; a last line end opens no
// further line.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, line_end) == 0 ? 2 : 1);
    }
    return lines;
}

// "\\" for a backslash, "\r" for a CR and "\n" for an LF: the text on one line.
std::string escaped_line(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// The text escaped_line wrote; a backslash before any other character stays as it is.
std::string unescaped(std::string_view line) {
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char next = i + 1 < line.size() ? line[i + 1] : '\0';
        if (line[i] != '\\' || (next != '\\' && next != 'r' && next != 'n')) {
            out += line[i];
            continue;
        }
        out += next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
        ++i;
    }
    return out;
}

}  // namespace

std::string macro_file_text(const macro_steps& steps) {
    std::string out;
    const auto line = [&out](std::string_view text) {
        out += text;
        out += line_end;
    };
    for (std::size_t i = 0; i < steps.macro_command_names.size(); ++i) {
        line(macro_command_name_marker);
        line(steps.macro_command_names[i]);
        const std::string& pasted = steps.macro_pasted_strings[i];
        if (pasted.find_first_of("\r\n") == std::string::npos) {
            line(macro_pasted_string_marker);
            line(pasted);
        } else {
            line(macro_escaped_string_marker);
            line(escaped_line(pasted));
        }
        line(macro_selstart_change_marker);
        line(caret_change_text(steps.macro_caret_changes[i]));
    }
    return out;
}

macro_steps read_macro_file_text(std::string_view bytes) {
    const std::vector<std::string_view> lines = lines_of(bytes);
    macro_steps steps;
    std::optional<std::string> name;  // of the step being read, until its caret change completes it
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == macro_command_name_marker) {
            if (++i == lines.size()) break;
            name = utf8_or_windows_1252(lines[i]);
        } else if (lines[i] == macro_pasted_string_marker || lines[i] == macro_escaped_string_marker) {
            const bool escaped = lines[i] == macro_escaped_string_marker;
            std::string pasted;
            std::size_t at = i + 1;
            for (; at < lines.size() && lines[at] != macro_selstart_change_marker; ++at) {
                if (at > i + 1) pasted += line_end;
                pasted += lines[at];
            }
            if (escaped) pasted = unescaped(pasted);
            i = at + 1;
            if (i >= lines.size()) break;
            if (name) {
                steps.macro_command_names.push_back(std::move(*name));
                steps.macro_pasted_strings.push_back(utf8_or_windows_1252(pasted));
                steps.macro_caret_changes.emplace_back(utf8_or_windows_1252(lines[i]));
            }
            name.reset();
        }
    }
    return steps;
}

}  // namespace dravik
