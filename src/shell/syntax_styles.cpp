/*
 * Turns the groups of an XML file into flat per-tag arrays, so that a tag number leads straight to
 * its style. Each group is read into a group_style and copied to the slots of the tags it lists.
 * The fallback group must come after that, because it recognises unstyled tags by their empty text
 * colour. A single colour_reader serves the whole load, so the order in which colours are read can
 * affect the result.
 */
#include "shell/syntax_styles.h"

#include <cstdint>

#include "shared/colour_codes.h"
#include "shared/xml_routines.h"

namespace dravik {

namespace {

struct group_style {
    colour_value text_color = 0;
    colour_value back_color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The colour codes of one load are read into one set of bytes, which a text that is no colour
// code leaves wholly or partly as the code before it set them.
class colour_reader {
public:
    // Packs red into the lowest byte, then green, then blue: red 255, green 128, blue 0 gives 255
    // + 128 * 256 = 33023.
    colour_value read(const std::string& code) {
        html_code_to_rgb(code, red_, green_, blue_);
        return static_cast<colour_value>(red_) | static_cast<colour_value>(green_) << 8 |
               static_cast<colour_value>(blue_) << 16;
    }

private:
    std::uint8_t red_ = 0, green_ = 0, blue_ = 0;
};

// Only the word "TRUE", in any letter case, switches a style on; other text such as "1" or "yes"
// leaves it off.
bool switched_on(pugi::xml_node group, const char* name) {
    return equals_ignoring_case(xml_element_text(group.child(name)), "TRUE");
}

// The text colour is read before the background, so a background that is no colour code takes over
// bytes from this group's text colour.
group_style read_group(pugi::xml_node group, colour_reader& colours) {
    group_style s;
    s.text_color = colours.read(xml_element_text(group.child("textcolor")));
    s.back_color = colours.read(xml_element_text(group.child("backgcolor")));
    s.bold = switched_on(group, "bold");
    s.italic = switched_on(group, "italic");
    s.underline = switched_on(group, "underline");
    return s;
}

// `tag` must be below tag_slot_count. Even black is stored as the text "0", never as "", so a
// styled tag always differs from an unstyled one.
void style_tag(syntax_style_tables& styles, size_t tag, const group_style& s) {
    styles.tag_text_colors[tag] = std::to_string(s.text_color);
    styles.tag_back_colors[tag] = std::to_string(s.back_color);
    styles.tag_bold[tag] = s.bold;
    styles.tag_italic[tag] = s.italic;
    styles.tag_underline[tag] = s.underline;
}

// The first group whose type matches exactly, or a null node, which tests as false in the callers'
// conditions.
pugi::xml_node group_named(pugi::xml_node container, const std::string& type) {
    for (pugi::xml_node group : container.children("el"))
        if (xml_element_text(group.child("type")) == type) return group;
    return {};
}

}  // namespace

load_report load_syntax_coloring(const std::string& path, const tag_dictionary& dictionary,
                                 syntax_style_tables& styles) {
    // Emptied before the file is opened, so a failed load cannot leave the tags of an earlier one
    // styled.
    styles.tag_text_colors.fill({});
    styles.tag_back_colors.fill({});
    styles.tag_bold.fill(false);
    styles.tag_italic.fill(false);
    styles.tag_underline.fill(false);

    pugi::xml_document doc;
    std::string error;
    if (!load_xml_file(doc, path, error))
        return {false, "The syntax colours could not be read from " + path + ": " + error};
    const pugi::xml_node container = doc.document_element();

    colour_reader colours;
    for (pugi::xml_node group : container.children("el")) {
        const group_style s = read_group(group, colours);
        for (pugi::xml_node tag : group.child("tags").children("tag")) {
            const int number = dictionary.findtag(xml_element_text(tag));
            // The number from the dictionary is used as an array index, so anything outside the
            // slots is dropped first.
            if (number >= 0 && number < tag_slot_count) style_tag(styles, static_cast<size_t>(number), s);
        }
    }

    if (pugi::xml_node others = group_named(container, "HTML All Other Tags")) {
        const group_style s = read_group(others, colours);
        for (size_t tag = 0; tag < styles.tag_text_colors.size(); ++tag)
            if (styles.tag_text_colors[tag].empty()) style_tag(styles, tag, s);
    }

    // These fields were not reset above, so without this group they keep their earlier values.
    if (pugi::xml_node values = group_named(container, "HTML Attribute Value")) {
        const group_style s = read_group(values, colours);
        styles.attr_value_text_color = s.text_color;
        styles.attr_value_back_color = s.back_color;
        styles.attr_value_bold = s.bold;
        styles.attr_value_italic = s.italic;
        styles.attr_value_underline = s.underline;
    }
    return {};
}

}  // namespace dravik
