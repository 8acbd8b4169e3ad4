#include "dialogs/page_properties_markup.h"

#include <algorithm>
#include <optional>

#include "dialogs/small_insert_markup.h"
#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"
#include "shared/attribute_rewriting.h"
#include "shared/editor_text_mirror.h"
#include "shared/element_content.h"
#include "shared/head_insertion.h"
#include "shared/markup_scan.h"
#include "shared/page_title.h"

namespace dravik {

namespace {

constexpr std::string_view language_codes[] = {
    "af", "sq", "ar", "eu", "br", "bg", "be", "ca", "zh", "hr", "cs", "da", "nl", "en", "et", "fo", "fa", "fi", "fr", "gd",
    "de", "el", "he", "hi", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "mk", "ms", "mt", "no", "pl", "pt", "rm", "ro",
    "ru", "sz", "sr", "tn", "sk", "sl", "es", "sx", "sv", "th", "ts", "tr", "uk", "ur", "vi", "xh", "yi", "zu"};

bool less_ignoring_case(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return ascii_lower(x) < ascii_lower(y); });
}

// The caret offset just inside the first start tag named `name`, where the attribute writer
// finds the tag; nothing when the page has none.
std::optional<std::ptrdiff_t> inside_start_tag(std::string_view text, std::string_view name) {
    const std::size_t at = find_start_tag(text, name);
    if (at == no_index) return std::nullopt;
    return static_cast<std::ptrdiff_t>(at + 1);
}

// Just after the ">" of the first start tag named `name`; no_index without one.
std::size_t after_start_tag(std::string_view text, std::string_view name) {
    const std::optional<text_range> tag = find_html_tag(text, name, false);
    return tag ? tag->end() : no_index;
}

std::size_t meta_insertion_point(std::string_view text) { return head_insertion_point(text); }

void insert_at(editor& ed, std::size_t offset, std::string_view markup) {
    if (markup.empty()) return;
    ed.set_selection({offset, 0});
    ed.replace_selection(markup);
}

void write_attribute(editor& ed, tag_attribute_lists& lists, const tag_dictionary& dictionary, std::ptrdiff_t offset,
                     std::string_view name, std::string_view value) {
    set_tag_attribute(lists, ed, dictionary, offset, name, escape_attribute_value(value));
}

}  // namespace

std::vector<std::string> page_languages() {
    std::vector<std::string> list(std::begin(language_codes), std::end(language_codes));
    list.emplace_back(page_default_entry);
    std::stable_sort(list.begin(), list.end(), less_ignoring_case);
    return list;
}

std::vector<body_attribute_value> read_body_attributes(const editor& ed, tag_attribute_lists& lists,
                                                       const tag_dictionary& dictionary) {
    const std::optional<std::ptrdiff_t> body = inside_start_tag(ed.text(), "body");
    if (!body) return {};
    parse_tag_attributes_at(lists, editor_text_mirror(ed), dictionary, *body, false);
    std::vector<body_attribute_value> found;
    for (std::size_t i = 0; i < lists.tag_attr_names.size(); ++i) {
        const auto known = std::find_if(page_body_attributes.begin(), page_body_attributes.end(),
                                        [&](std::string_view name) { return equals_ignoring_case(name, lists.tag_attr_names[i]); });
        if (known == page_body_attributes.end()) continue;
        found.push_back({static_cast<std::size_t>(known - page_body_attributes.begin()), lists.tag_attr_values[i]});
    }
    return found;
}

void apply_page_properties(editor& ed, tag_attribute_lists& lists, const tag_dictionary& dictionary,
                           const page_properties_fields& fields) {
    // Every edit lies in the head or in the html and body start tags: a caret in the body keeps
    // its distance from the end of the text, one before the body content keeps its offset.
    const text_range caret = ed.selection();
    const std::size_t body_content = after_start_tag(ed.text(), "body");
    const bool caret_in_body = body_content != no_index && caret.start >= body_content;
    const std::size_t from_end = ed.length() - caret.start;

    if (fields.title != fields.title_shown) set_title_in_html(ed, escape_element_content(fields.title));

    if (const std::optional<std::ptrdiff_t> body = inside_start_tag(ed.text(), "body")) {
        // Every edit lies behind the tag's "<", so the offset holds for all ten.
        for (std::size_t i = 0; i < page_body_attributes.size(); ++i)
            write_attribute(ed, lists, dictionary, *body, page_body_attributes[i], fields.body[i]);
    }

    if (const std::optional<std::ptrdiff_t> html = inside_start_tag(ed.text(), "html")) {
        if (fields.language != page_default_entry) write_attribute(ed, lists, dictionary, *html, "lang", fields.language);
        if (fields.direction != page_default_entry)
            write_attribute(ed, lists, dictionary, *html, "dir", fields.direction == page_left_to_right ? "ltr" : "rtl");
    }

    std::string meta;
    const std::pair<std::string_view, const std::string*> lines[] = {
        {"Title", &fields.meta_title}, {"Description", &fields.meta_description}, {"Keywords", &fields.meta_keywords}};
    for (const auto& [name, content] : lines)
        if (!content->empty()) meta += build_meta_element(name, *content);
    const std::size_t point = meta_insertion_point(ed.text());
    insert_at(ed, point, meta);

    // A rule changed in place answers nothing; a new style element goes in before the meta lines.
    if (fields.custom_scrollbar) insert_at(ed, point, paste_sb_html(ed, dictionary, fields.scrollbar));

    const std::size_t start = caret_in_body ? ed.length() - from_end : std::min(caret.start, ed.length());
    ed.set_selection({start, std::min(caret.length, ed.length() - start)});
}

}  // namespace dravik
