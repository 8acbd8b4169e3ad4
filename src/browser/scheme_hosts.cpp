/*
 * Takes a request's host apart into view, showing and variant, and builds the two variant names.
 * The suffixes written by fonts_host and frame_document_host must stay in step with those
 * read_scheme_host accepts, since it refuses every other form.
 */
#include "browser/scheme_hosts.h"

#include <algorithm>

namespace dravik {

namespace {

// Empty text fails, which is how "v1-" is refused, and so do upper-case hexadecimal digits.
bool all_of_digits(std::string_view text, bool hexadecimal) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [hexadecimal](char c) {
        return (c >= '0' && c <= '9') || (hexadecimal && c >= 'a' && c <= 'f');
    });
}

}  // namespace

// For example, "v3f-12-dab0" gives view "v3f", showing "v3f-12", kind frame_document and mark
// "ab0"; "v3f-12-x" gives nothing.
std::optional<scheme_host> read_scheme_host(std::string_view host) {
    scheme_host read;
    const std::size_t first = host.find('-');
    read.view = std::string(host.substr(0, first));
    if (read.view.size() < 2 || read.view.front() != 'v' || !all_of_digits(std::string_view(read.view).substr(1), true))
        return std::nullopt;
    if (first == std::string_view::npos) return read;
    const std::size_t second = host.find('-', first + 1);
    if (!all_of_digits(host.substr(first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1), false))
        return std::nullopt;
    // Keeps the view's part in front; with no second dash, substr takes the whole host.
    read.showing = std::string(host.substr(0, second));
    read.is = scheme_host::kind::showing;
    if (second == std::string_view::npos) return read;
    const std::string_view variant = host.substr(second + 1);
    if (variant == "f") {
        read.is = scheme_host::kind::fonts;
        return read;
    }
    if (variant.size() > 1 && variant.front() == 'd' && all_of_digits(variant.substr(1), true)) {
        read.is = scheme_host::kind::frame_document;
        read.mark = std::string(variant.substr(1));
        return read;
    }
    return std::nullopt;
}

std::string fonts_host(const std::string& showing) { return showing + "-f"; }

std::string frame_document_host(const std::string& showing, const std::string& mark) { return showing + "-d" + mark; }

}  // namespace dravik
