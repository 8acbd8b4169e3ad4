#include "templates/auto_file_lists.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"
#include "shared/css_escape.h"
#include "shared/element_content.h"
#include "shared/paths_and_urls.h"
#include "shared/script_string.h"
#include "shared/url_components.h"
#include "templates/folder_listing.h"

namespace dravik {

namespace {

namespace fs = std::filesystem;

bool pattern_matches(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return text == pattern;
    return text.starts_with(pattern.substr(0, star)) && text.ends_with(pattern.substr(star + 1));
}

// Both texts already in lower case.
bool lower_wildcard_matches(std::string_view name, std::string_view pattern) {
    const std::size_t pattern_dot = pattern.rfind('.');
    if (pattern_dot == std::string_view::npos) return pattern_matches(name, pattern);
    const std::size_t name_dot = name.rfind('.');
    const std::string_view stem = name_dot == std::string_view::npos ? name : name.substr(0, name_dot);
    const std::string_view extension = name_dot == std::string_view::npos ? std::string_view() : name.substr(name_dot + 1);
    return pattern_matches(stem, pattern.substr(0, pattern_dot)) &&
           pattern_matches(extension, pattern.substr(pattern_dot + 1));
}

void list_folder(autofilelist_pending& pending, const fs::path& folder, bool include_subfolders,
                 const std::vector<std::string>& lower_wildcards) {
    const folder_listing listing = list_folder_by_name(folder);
    const std::string prefix = add_trailing_backslash(folder.string());
    for (const std::string& name : listing.files) {
        const std::string lower_name = to_ascii_lower(name);
        for (const std::string& wildcard : lower_wildcards) {
            if (lower_wildcard_matches(lower_name, wildcard)) pending.append(prefix + name);
        }
    }
    if (!include_subfolders) return;
    for (const std::string& name : listing.folders) list_folder(pending, folder / name, true, lower_wildcards);
}

// Each field runs up to its delimiter; a missing delimiter is told by the field's message.
struct field_rule {
    std::string_view delimiter;
    std::string_view message;
};
constexpr std::array<field_rule, 5> field_rules = {{
    {"#", "Error . No correct name for Auto Filelist"},
    {"#", "Error . Please insert if subdirs will be included or not in the Auto Filelist."},
    {"#", "Error . Please insert the wildcards of files that will be included in the Auto Filelist."},
    {"#", "Error . Please insert in your Auto Filelist to whom will be the filenames be relative to."},
    {"#-->", "Error . Please insert in a directory for your Auto Filelist."},
}};

// Whether the file-name tag at `at` stands inside a start tag (an href or a src value) rather
// than in the text: a "<" after the last ">" before it.
bool inside_a_tag(std::string_view body, std::size_t at) {
    const std::size_t open = body.rfind('<', at == 0 ? std::string_view::npos : at - 1);
    if (at == 0 || open == std::string_view::npos) return false;
    const std::size_t close = body.rfind('>', at - 1);
    return close == std::string_view::npos || close < open;
}

// Whether `at` stands in the text of the element whose start tag begins with `open` ("<script"):
// one opened before it and not closed before it.
bool inside_element_text(std::string_view page, std::size_t at, std::string_view open, std::string_view close) {
    const std::size_t opened = ascii_irfind(page, open, at);
    if (opened == std::string_view::npos) return false;
    const std::size_t closed = ascii_irfind(page, close, at);
    return closed == std::string_view::npos || closed < opened;
}

// The quote of the script string that holds `at`: the last one written before it in the script.
char script_quote_before(std::string_view page, std::size_t at) {
    const std::size_t opened = ascii_irfind(page, "<script", at);
    const std::size_t quote = page.substr(opened, at - opened).find_last_of("'\"");
    return quote == std::string_view::npos ? '"' : page[opened + quote];
}

// A listed path as the place of the file-name tag at `at` reads it: in a script's string or a
// style sheet by their own rules, as an address inside a start tag, as text elsewhere, so no
// file name can add an attribute, an element or a statement.
std::string file_name_for_its_place(std::string_view page, std::size_t at, const std::string& path) {
    if (inside_element_text(page, at, "<script", "</script"))
        return escape_script_string(path, script_quote_before(page, at));
    if (inside_element_text(page, at, "<style", "</style")) return escape_css_value(encode_relative_address(path));
    if (inside_a_tag(page, at)) return escape_attribute_value(encode_relative_address(path));
    return escape_element_content(path);
}

// Appends copies of the body (a part of `page`) while files remain, each tag of a copy taking
// the next file.
void write_copies(std::string& out, std::string_view page, std::string_view body, autofilelist_pending& pending) {
    const auto body_start = static_cast<std::size_t>(body.data() - page.data());
    while (!pending.empty()) {
        std::size_t copied = 0;
        for (std::size_t tag = ascii_ifind(body, autofilename_tag); tag != std::string_view::npos;
             tag = ascii_ifind(body, autofilename_tag, copied)) {
            const std::string path = pending.pop_next_listed_file();
            out.append(body.substr(copied, tag - copied)).append(file_name_for_its_place(page, body_start + tag, path));
            copied = tag + autofilename_tag.size();
        }
        out.append(body.substr(copied));
    }
}

}  // namespace

std::string autofilelist_pending::pop_next_listed_file() {
    const std::size_t line_end = lines_.find("\r\n", next_);
    if (line_end == std::string::npos) {
        clear();
        return "";
    }
    std::string line = lines_.substr(next_, line_end - next_);
    next_ = line_end + 2;
    if (empty()) clear();
    return line;
}

bool wildcard_matches(std::string_view file_name, std::string_view wildcard) {
    return lower_wildcard_matches(to_ascii_lower(file_name), to_ascii_lower(wildcard));
}

void list_files_matching(autofilelist_pending& pending, const std::string& directory, bool include_subfolders,
                         std::string_view wildcards) {
    if (directory.empty()) return;
    std::vector<std::string> split;
    for (std::size_t from = 0;;) {
        const std::size_t comma = wildcards.find(',', from);
        split.push_back(to_ascii_lower(wildcards.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from)));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    list_folder(pending, fs::path(directory), include_subfolders, split);
}

autofilelist_fields_read read_autofilelist_fields(std::string_view text, std::size_t begin) {
    std::array<std::string, 5> values;
    // A name has at least one character: its "#" is searched from the one after its first.
    std::size_t at = begin + autofilelist_begin.size();
    for (std::size_t k = 0; k < field_rules.size(); ++k) {
        const std::size_t from = k == 0 ? at + 1 : at;
        const std::size_t close = from > text.size() ? std::string_view::npos : text.find(field_rules[k].delimiter, from);
        if (close == std::string_view::npos) return {std::nullopt, std::string(field_rules[k].message)};
        values[k] = std::string(text.substr(at, close - at));
        at = close + field_rules[k].delimiter.size();
    }
    return {autofilelist_fields{values[0], values[1], values[2], values[3], values[4], at}, ""};
}

auto_file_list_result execute_auto_filelists(std::string_view text, autofilelist_pending& pending) {
    if (text.find(autofilename_tag) == std::string_view::npos) {
        return {std::string(text),
                "Error . No autofilename tag was found . Go to Commands->Auto Filelist->Insert Autofilename"};
    }
    std::string out;
    out.reserve(text.size());
    std::size_t copied = 0;
    for (std::size_t begin = ascii_ifind(text, autofilelist_begin); begin != std::string_view::npos;
         begin = ascii_ifind(text, autofilelist_begin, copied)) {
        const autofilelist_fields_read read = read_autofilelist_fields(text, begin);
        const auto stop = [&](std::string message) {
            out.append(text.substr(copied));
            return auto_file_list_result{std::move(out), std::move(message)};
        };
        if (!read.fields) return stop(read.message);
        const autofilelist_fields& fields = *read.fields;
        const std::string end_comment = std::string(autofilelist_end).append(fields.name).append("#-->");
        const std::size_t end = ascii_ifind(text, end_comment, begin);
        if (end == std::string_view::npos) return stop("Error. Autofilelist " + fields.name + " was not closed correctly.");
        pending.clear();
        list_files_matching(pending, fields.directory, equals_ignoring_case(fields.subdirs, "subdirs"),
                            fields.wildcards);
        const std::string_view body = text.substr(fields.body_start, std::max(end, fields.body_start) - fields.body_start);
        if (!pending.empty() && ascii_ifind(body, autofilename_tag) == std::string_view::npos) {
            return stop("Error. Autofilelist " + fields.name + " holds no autofilename tag.");
        }
        out.append(text.substr(copied, begin - copied));
        write_copies(out, text, body, pending);
        copied = end + end_comment.size();
    }
    out.append(text.substr(copied));
    return {std::move(out), ""};
}

}  // namespace dravik
