/*
 * Scans page text for tags and turns their linking attributes into entries of the link lists; a
 * second scan finds the address that relative links resolve against. Both scans hop from one "<"
 * to the next, look up the tag's number in an index built from the dictionary, and parse
 * attributes just for a tag they want. The parse fills the caller's `lists`, which the value
 * lookups then read, so it must come before the lookups for the same tag.
 */
#include "publish/link_collection.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "shared/tag_recognition.h"

namespace dravik {

namespace {

struct linking_tag {
    std::initializer_list<const char*> tags;
    std::initializer_list<const char*> attributes;
};

// The order inside a row's attributes is the order its links are appended in: an img tag with
// usemap written before src still gives src first. A tag named in two rows would keep just the
// later one.
const std::array<linking_tag, 11> linking_tags = {{
    {{"a", "area", "base", "link"}, {"href"}},
    {{"body"}, {"background"}},
    {{"img"}, {"src", "longdesc", "usemap"}},
    {{"object"}, {"classid", "codebase", "data", "usemap"}},
    {{"applet"}, {"codebase"}},
    {{"blockquote", "del", "ins", "q"}, {"cite"}},
    {{"form"}, {"action"}},
    {{"input"}, {"src", "usemap"}},
    {{"frame", "iframe"}, {"longdesc", "src"}},
    {{"head"}, {"profile"}},
    {{"script"}, {"src", "for"}},
}};

// For each tag number, the attributes that hold its links; empty for every other tag.
std::vector<const linking_tag*> attributes_by_tag_number(const tag_dictionary& dictionary) {
    // The entries point into the static table above, so they stay valid after this function
    // returns.
    std::vector<const linking_tag*> by_number(tag_slot_count, nullptr);
    for (const linking_tag& row : linking_tags) {
        for (const char* name : row.tags) {
            const int number = dictionary.findtag(name);
            // A number outside the slots is dropped here, as writing it would fall outside the
            // vector.
            if (number >= 0 && number < tag_slot_count) by_number[static_cast<std::size_t>(number)] = &row;
        }
    }
    return by_number;
}

std::string without_quotes(std::string value) {
    // Quotes go wherever they stand, not just at the ends: "a'b.html" in double quotes becomes
    // ab.html.
    std::erase_if(value, [](char c) { return c == '"' || c == '\''; });
    return value;
}

}  // namespace

void get_res_links(link_lists& links, tag_attribute_lists& lists, const tag_dictionary& dictionary,
                   std::string_view text, const std::string& file) {
    const std::vector<const linking_tag*> by_number = attributes_by_tag_number(dictionary);
    const tag_name_index names(dictionary);
    // A "<" that is the last byte of the text is not looked at.
    for (std::size_t lt = text.find('<'); lt != std::string_view::npos && lt + 1 < text.size();
         lt = text.find('<', lt + 1)) {
        // One number serves as both the 1-based position of the "<" and the 0-based offset of the
        // character after it: in "x<a" the "<" is at offset 1 and position is 2.
        const auto position = static_cast<std::ptrdiff_t>(lt + 1);
        const int number = find_tag_number_in_text(names, text, position);
        if (number < 0 || number >= tag_slot_count) continue;
        const linking_tag* row = by_number[static_cast<std::size_t>(number)];
        if (!row) continue;
        parse_tag_attributes_in_text(lists, dictionary, text, position);
        for (const char* attribute : row->attributes) {
            std::string value = get_attribute_value(lists, attribute);
            // A missing attribute is told by the no_attribute value, so one that is merely empty
            // once its quotes are gone still becomes a link.
            if (value != no_attribute) links.append(without_quotes(std::move(value)), position, file);
        }
    }
}

std::string page_base_address(tag_attribute_lists& lists, const tag_dictionary& dictionary, std::string_view text,
                              const std::string& fetched_from) {
    const int base = dictionary.findtag("base");
    const tag_name_index names(dictionary);
    // A dictionary without a "base" tag ends the loop before its first pass, leaving the fetched
    // address as the answer.
    for (std::size_t lt = text.find('<'); base >= 0 && lt != std::string_view::npos && lt + 1 < text.size();
         lt = text.find('<', lt + 1)) {
        const auto position = static_cast<std::ptrdiff_t>(lt + 1);
        if (find_tag_number_in_text(names, text, position) != base) continue;
        parse_tag_attributes_in_text(lists, dictionary, text, position);
        const std::string href = get_attribute_value(lists, "href");
        if (href == no_attribute) continue;
        // Trimming follows the quote removal, so blanks just inside the quotes go too. For a page
        // at /docs/a.html, a href of "../img/" resolves to /img/ on the same host.
        const QUrl resolved = QUrl(QString::fromStdString(fetched_from))
                                  .resolved(QUrl(QString::fromStdString(without_quotes(href)).trimmed()));
        const QString scheme = resolved.scheme().toLower();
        // A base that fails this test does not end the search; a later one may still be taken.
        if (resolved.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
            !resolved.host().isEmpty())
            return resolved.toString(QUrl::FullyEncoded).toStdString();
    }
    return fetched_from;
}

}  // namespace dravik
