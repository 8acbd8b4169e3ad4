/*
 * Turns lines of text into one HTML list and works out the address of its bullet image. The list
 * type selects a set of opening, closing and item pieces, and each line of the items is then
 * written between the item pieces, either as it stands or as escaped content. Which of the two
 * applies is decided by a count of the selection's lines, used up as items match them.
 */
#include "builders/list_markup.h"

#include <unordered_map>

#include "shared/attribute_escape.h"
#include "shared/element_content.h"
#include "shared/paths_and_urls.h"

namespace dravik {

namespace {

struct list_pieces {
    std::string opening;
    std::string item_start;
    // The two ends are views because they point at string literals; the other two pieces are
    // strings because they can be put together from field values.
    std::string_view item_end;
    std::string_view closing;
};

// Definition lists and custom bullets share the same elements; a custom bullet differs by the
// image written at the start of each item.
list_pieces pieces_of(const list_fields& fields, std::string_view image_address) {
    switch (fields.type) {
    case list_type::bullets:
        return {"<ul type=\"" + escape_attribute_value(fields.type_value) + "\">", "<li>", "</li>", "</ul>"};
    case list_type::numbers: {
        std::string opening = "<ol type=\"" + escape_attribute_value(fields.type_value) + "\"";
        // Only arabic numbering counts from a chosen number; "1" is where every list starts anyway.
        if (fields.type_value == "1" && !fields.start.empty() && fields.start != "1")
            opening += " start=\"" + escape_attribute_value(fields.start) + "\"";
        return {opening + ">", "<li>", "</li>", "</ol>"};
    }
    case list_type::definition:
        return {"<dl>", "<dd>", "</dd>", "</dl>"};
    case list_type::custom_bullets:
        return {"<dl>", "<dd><img src=\"" + escape_attribute_value(image_address) + "\">", "</dd>", "</dl>"};
    }
    // Reached just for a value outside the enumeration; the pieces are then empty and the items
    // stand bare.
    return {};
}

// Calls `each` with every CR LF-separated piece of `text`; nothing for an empty text.
template <typename Each>
void for_each_line(std::string_view text, Each&& each) {
    if (text.empty()) return;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find("\r\n", from);
        // The last piece has no separator after it and runs to the end: "a", CR LF, "b" gives "a"
        // and "b", while "a", CR LF gives "a" and an empty piece.
        each(text.substr(from, end == std::string_view::npos ? text.npos : end - from));
        if (end == std::string_view::npos) return;
        from = end + 2;
    }
}

}  // namespace

std::string calculate_list_html(const list_fields& fields, std::string_view image_address) {
    const list_pieces pieces = pieces_of(fields, image_address);
    const std::string_view text = fields.items;
    std::string html;
    // An estimate that saves reallocations; the string still grows when the markup needs more.
    html.reserve(text.size() + text.size() / 4 + pieces.opening.size() + 64);
    html += pieces.opening;
    html += "\r\n";
    // How many times each selected line may still be written as the markup it is.
    std::unordered_map<std::string_view, std::size_t> selected_lines;
    // The keys are views into fields.selection, which must stay unchanged while the map is in use.
    // A line that stands twice in the selection counts 2.
    for_each_line(fields.selection, [&](std::string_view line) { ++selected_lines[line]; });
    for_each_line(text, [&](std::string_view item) {
        html += pieces.item_start;
        const auto kept = selected_lines.find(item);
        // With "<b>x</b>" once in the selection and twice in the items, the first is written as
        // markup and lowers the count to 0, so the second is escaped as text.
        if (kept != selected_lines.end() && kept->second > 0) {
            --kept->second;
            html += item;
        } else {
            append_element_content(html, item);
        }
        html += pieces.item_end;
        html += "\r\n";
    });
    html += pieces.closing;
    return html;
}

std::string bullet_address_in_page(const std::string& site_root, const std::string& document_filename,
                                   const std::string& copied_bullet_path) {
    std::string address = get_relative_url(get_relative_path(site_root, copied_bullet_path));
    // The document is tried only when the site root gave no address and the page has a file name
    // to start from.
    if (address.empty() && !document_filename.empty())
        address = get_relative_url(get_relative_path(document_filename, copied_bullet_path, true));
    if (address.empty()) address = get_relative_url(copied_bullet_path);
    return address;
}

}  // namespace dravik
