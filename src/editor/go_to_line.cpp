#include "editor/go_to_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

namespace dravik {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether the text is digits with at most one point among them (at least one digit), then an
// optional exponent with digits.
bool is_decimal(std::string_view text) {
    std::size_t i = 0;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (is_digit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!is_digit(text[i])) return false;
    return true;
}

}  // namespace

std::optional<double> line_number_answer(std::string_view answer) {
    std::string_view number = trimmed(answer);
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    if (!is_decimal(number)) return std::nullopt;
    double value = 0;
    // A number a double cannot hold, however tiny, lies beyond every line.
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec == std::errc::result_out_of_range)
        value = std::numeric_limits<double>::infinity();
    return negative ? -value : value;
}

void mnugo_to_linenumber_Click(editor& shown, dravik::prompts& prompts, const go_to_line_hooks& hooks) {
    const std::size_t count = shown.line_count();
    const std::optional<std::string> answer =
        prompts.input_box("Enter Line number: ( 1 - " + std::to_string(count) + " )", go_to_line_title, "");
    // Cancel (or Escape) was the user's choice, not a wrong answer.
    if (!answer) return;
    const std::optional<double> number = line_number_answer(*answer);
    if (!number) {
        prompts.message_box(go_to_line_not_a_number, message_buttons::ok, message_icon::error);
        return;
    }
    // Rounded as a 32-bit conversion does: halves to the even neighbour.
    const double target = std::nearbyint(*number - 1);
    if (!(target >= std::numeric_limits<std::int32_t>::min() && target <= std::numeric_limits<std::int32_t>::max()))
        throw std::out_of_range("line number out of range");
    const std::ptrdiff_t position = shown.line_index(static_cast<std::ptrdiff_t>(target));
    hooks.show_editor();
    if (position != -1) shown.set_selection({static_cast<std::size_t>(position), 0});
    hooks.drawnumbers();
}

void register_go_to_line_command(command_registry& commands, editor& shown, dravik::prompts& prompts,
                                 go_to_line_hooks hooks) {
    commands.add("mnugo_to_linenumber_click", [&shown, &prompts, hooks = std::move(hooks)] {
        mnugo_to_linenumber_Click(shown, prompts, hooks);
    });
}

}  // namespace dravik
