/*
 * Adds up the sizes of the files a page's tags name and turns byte counts into the report's
 * figures. scan_dependencies goes through the tags in text order, reads a file name from those
 * that count one, and stops at the first it cannot resolve to a regular file. weigh_page takes
 * plain byte counts, so it does not depend on a scan having been made, and writes its numbers
 * through general_number.
 */
#include "tools/page_weight.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "shared/ascii_case.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

// The value of `attribute` in the tag text by the report's own rule: the first occurrence of the
// name anywhere in the lower-cased tag, its "=", and what follows up to a blank or ">".
std::string counted_value(std::string_view tag, std::string_view attribute) {
    // The lower-cased copy serves only to find positions; the value is cut from the original tag
    // so that a file name keeps its letter case.
    const std::string lower = to_ascii_lower(tag);
    const std::size_t name = lower.find(attribute);
    if (name == std::string_view::npos) return {};
    const std::size_t equals = lower.find('=', name);
    if (equals == std::string_view::npos) return {};
    std::size_t end = lower.find(' ', equals);
    const std::size_t gt = lower.find('>', equals);
    // The nearer of blank and ">" ends the value. In <IMG SRC="a.gif"> the "=" is at 8 and the ">"
    // at 16, so the 7 characters from 9 are taken and lose their quotes below.
    if (end == std::string_view::npos || (gt != std::string_view::npos && gt < end)) end = gt;
    if (end == std::string_view::npos || end <= equals + 1) return {};
    std::string value(tag.substr(equals + 1, end - equals - 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return value;
}

// The attribute that names a counted file of a tag, or nothing for a tag that counts none.
std::optional<std::string_view> counted_attribute(std::string_view tag) {
    // The search starts at 1 to skip the "<". A closing tag keeps its slash in the name, so it
    // counts no file.
    const std::size_t name_end = tag.find_first_of(" \r\n>", 1);
    const std::string name = to_ascii_lower(tag.substr(1, name_end == std::string_view::npos ? std::string_view::npos : name_end - 1));
    if (name == "img" || name == "embed") return "src";
    if (name == "applet") return "code";
    return std::nullopt;
}

}  // namespace

dependency_scan scan_dependencies(std::string_view text, const std::string& folder) {
    dependency_scan scan;
    std::string last_value;
    // The failure names the value read last, and the answer keeps the bytes and lines gathered
    // before it.
    const auto fail = [&] {
        scan.failed = true;
        scan.failure = "Error: File " + last_value + " Not Found ";
        return scan;
    };
    // The search resumes one character after the "<", not after the ">", so a "<" inside a tag is
    // looked at as well.
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
        const std::size_t gt = text.find('>', lt);
        if (gt == std::string_view::npos) {
            // A "<" at the very start has an empty tag; any other without its ">" ends the report.
            if (lt == 0) continue;
            return fail();
        }
        const std::string_view tag = text.substr(lt, gt - lt + 1);
        const std::optional<std::string_view> attribute = counted_attribute(tag);
        if (!attribute) continue;
        last_value = counted_value(tag, *attribute);
        if (last_value.empty()) return fail();
        std::filesystem::path file(url_decode(last_value));
        // A relative name is taken from `folder`; an absolute one is used as it stands.
        if (file.is_relative()) file = std::filesystem::path(folder) / file;
        std::error_code error;
        // The error_code overloads report a missing or unreadable file without throwing, so it
        // ends in the failure text.
        if (!std::filesystem::is_regular_file(file, error)) return fail();
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(file, error));
        if (error) return fail();
        // A file named by two tags is counted twice.
        scan.total_bytes += size;
        scan.lines += "\r\n" + last_value + std::to_string(size);
    }
    return scan;
}

std::string general_number(double value, char decimal_point) {
    char text[64];
    // Up to 15 significant digits without trailing zeros: 12.5 gives "12.5" and 2.0 gives "2".
    std::snprintf(text, sizeof text, "%.15g", value);
    std::string shown(text);
    for (char& c : shown) {
        if (c == '.') c = decimal_point;
    }
    return shown;
}

page_weight_figures weigh_page(std::int64_t document_bytes, std::int64_t dependency_bytes, char decimal_point) {
    // A KB is 1000 bytes here. 10000 and 2500 bytes make 12.5, and the rates below then give 8, 4
    // and 2 sec.
    const double total = static_cast<double>(document_bytes + dependency_bytes) / 1000;
    page_weight_figures figures;
    figures.document_kb = general_number(static_cast<double>(document_bytes) / 1000, decimal_point);
    figures.dependencies_kb = general_number(static_cast<double>(dependency_bytes) / 1000, decimal_point);
    figures.total_kb = general_number(total, decimal_point);
    const double rates[] = {1.5625, 3.125, 6.25};
    // `rates` needs at least as many entries as `figures.times`, whose size alone bounds the loop.
    for (std::size_t i = 0; i < figures.times.size(); ++i)
        figures.times[i] = general_number(total / rates[i], decimal_point) + " sec";
    return figures;
}

}  // namespace dravik
