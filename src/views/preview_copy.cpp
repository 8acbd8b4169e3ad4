#include "views/preview_copy.h"

#include <QUrl>

#include <algorithm>
#include <optional>
#include <vector>

#include "editor/code_window.h"
#include "editor/preview_copies.h"
#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"
#include "shared/document_paths.h"
#include "shared/head_insertion.h"
#include "shared/page_encoding.h"
#include "shared/page_files.h"
#include "shared/page_tokens.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

bool read_as_xhtml(const clscodewindow& record) {
    const std::string extension = to_ascii_lower(get_file_extension(record.FILENAME).value_or(""));
    return extension == "xhtml" || extension == "xht";
}

}  // namespace

namespace {

// A change to the page's text: the bytes [begin, end) replaced.
struct text_change {
    std::size_t begin;
    std::size_t end;
    std::string bytes;
};

// An address attribute of a start tag: where its value stands (quotes and all) and what a browser
// reads from it as an address, the white space around it and the tabs and line breaks in it gone.
struct address_attribute {
    std::size_t value_begin;
    std::size_t value_end;
    bool has_value;
    std::string address;
};

std::optional<address_attribute> attribute_of(std::string_view text, const page_token& tag, std::string_view name) {
    for (const token_attribute& attribute : tag.attributes) {
        if (!equals_ignoring_case(text.substr(attribute.name_begin, attribute.name_end - attribute.name_begin), name)) continue;
        std::string_view value = text.substr(attribute.value_begin, attribute.value_end - attribute.value_begin);
        if (attribute.quote != 0 && value.size() >= 2) value = value.substr(1, value.size() - 2);
        std::string address;
        for (const char c : decode_attribute_value(value))
            if (c != '\t' && c != '\n' && c != '\r') address += c;
        const std::size_t first = address.find_first_not_of(" \f");
        address = first == std::string::npos ? std::string() : address.substr(first, address.find_last_not_of(" \f") - first + 1);
        return address_attribute{attribute.has_value ? attribute.value_begin : attribute.name_end,
                                 attribute.has_value ? attribute.value_end : attribute.name_end, attribute.has_value,
                                 std::move(address)};
    }
    return std::nullopt;
}

text_change address_written(const address_attribute& attribute, const std::string& address) {
    return {attribute.value_begin, attribute.value_end,
            (attribute.has_value ? "\"" : "=\"") + escape_attribute_value(address) + "\""};
}

// The attribute by which a start tag of this name leads to another page, if any.
std::string_view link_attribute(std::string_view tag_name) {
    const std::string name = to_ascii_lower(tag_name);
    if (name == "a" || name == "area") return "href";
    if (name == "form") return "action";
    if (name == "button" || name == "input") return "formaction";
    return "";
}

}  // namespace

std::string outside_browser_text(std::string_view text, const std::string& page, const std::string& copy) {
    if (page.empty()) return std::string(text);
    const std::string copy_address = create_url_from_path(copy);
    std::vector<text_change> changes;
    std::optional<std::size_t> own_base;
    std::optional<std::size_t> empty_base;
    std::vector<text_change> in_page_links;
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        if (token.kind != token_kind::start_tag || token.foreign) continue;
        const std::string_view name = text.substr(token.name_begin, token.name_end - token.name_begin);
        if (equals_ignoring_case(name, "base")) {
            // The first base with an address is the document's; one that names none (a target
            // alone, an empty address) is no base of the page's own.
            const std::optional<address_attribute> href = attribute_of(text, token, "href");
            if (!href || own_base || empty_base) continue;
            if (href->address.empty()) {
                empty_base = token.begin;
                continue;
            }
            own_base = token.begin;
            // A relative base is read against the page's file, where the page lies.
            const QUrl given(QString::fromStdString(href->address));
            if (given.isRelative())
                changes.push_back(address_written(
                    *href, QUrl(QString::fromStdString(create_url_from_path(page))).resolved(given).toString(QUrl::FullyEncoded).toStdString()));
            continue;
        }
        const std::string_view attribute_name = link_attribute(name);
        if (attribute_name.empty()) continue;
        const std::optional<address_attribute> link = attribute_of(text, token, attribute_name);
        if (link && (link->address.empty() || link->address.front() == '#' || link->address.front() == '?'))
            in_page_links.push_back(address_written(*link, copy_address + link->address));
    }
    if (!own_base) {
        // Self-closed, so a page read as XHTML stays well formed; before a base that names nothing.
        const std::string base = "<base href=\"" + escape_attribute_value(create_url_from_path(get_document_directory(page))) + "\" />";
        const std::size_t at = std::min(head_insertion_point(text), empty_base.value_or(text.size()));
        changes.push_back({at, at, base});
        changes.insert(changes.end(), in_page_links.begin(), in_page_links.end());
    }
    std::sort(changes.begin(), changes.end(), [](const text_change& a, const text_change& b) { return a.begin > b.begin; });
    std::string written(text);
    for (const text_change& change : changes) written.replace(change.begin, change.end - change.begin, change.bytes);
    return written;
}

preview_copy_result write_preview_copy(clscodewindow& record, std::string_view text, copy_reader reader,
                                       const std::string& program_folder) {
    std::string error;
    // Each reader has a file of its own, so a refresh of the views never takes the base out of
    // the page an outside browser may read again.
    std::string& name = reader == copy_reader::views ? record.tempFilename : record.outside_copy;
    const std::string path = get_preview_temp_filename(name, read_as_xhtml(record), program_folder, error);
    if (path.empty()) return {"", error + "."};
    if (!ready_preview_copy_folder(path, error)) return {path, "Error while saving file " + path + " : " + error};
    std::string bytes = reader == copy_reader::outside_browser
                            ? outside_browser_text(text, record.new_doc ? "" : record.FILENAME, path) + "\r\n"
                            : std::string(text);
    // The copy is the page as Save writes it, in the encoding its text declares, so the preview
    // shows what browsers will show.
    const page_encoding encoding = encoding_declared_otherwise(bytes, record.encoding).value_or(record.encoding);
    const file_write_result written = write_page_file(path, bytes, encoding, true);
    if (!written.ok) return {path, "Error while saving file " + path + " : " + written.error};
    return {path, ""};
}

page_file_answer preview_copy_answer(const clscodewindow& record, std::string_view text) {
    page_file_answer answer;
    answer.charset = written_charset(encoding_declared_otherwise(text, record.encoding).value_or(record.encoding));
    answer.xhtml = read_as_xhtml(record);
    if (!record.new_doc) answer.folder = get_document_directory(record.FILENAME);
    return answer;
}

}  // namespace dravik
