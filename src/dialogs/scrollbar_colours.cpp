#include "dialogs/scrollbar_colours.h"

#include <charconv>
#include <optional>

#include "shared/css_escape.h"
#include "shared/line_ends.h"
#include "shared/paths_and_urls.h"
#include "shared/style_rules.h"

namespace dravik {

namespace {

std::string style_block(std::string_view start_tag, const scrollbar_colours& colours) {
    std::string block(start_tag);
    block += crlf;
    block += "body{";
    for (std::size_t i = 0; i < scrollbar_colour_count; ++i) {
        if (i > 0) block += crlf;
        block += scrollbar_colour_rows[i].property;
        block += ": ";
        block += escape_css_value(colours[i]);
        block += ";";
    }
    block += crlf;
    block += "}";
    block += crlf;
    block += "</style>";
    return block;
}

struct rule_place {
    std::int32_t rule = 0;
    std::int32_t style_start = 0;
    std::int32_t style_tag_end = 0;
};

std::optional<std::int32_t> number_at(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The three numbers of a found rule, "rule|start|tag end"; nothing for "-1" or any other answer.
std::optional<rule_place> split_rule_answer(std::string_view answer) {
    const std::size_t first = answer.find('|');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = answer.find('|', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto rule = number_at(answer.substr(0, first));
    const auto start = number_at(answer.substr(first + 1, second - first - 1));
    const auto tag_end = number_at(answer.substr(second + 1));
    if (!rule || !start || !tag_end) return std::nullopt;
    return rule_place{*rule, *start, *tag_end};
}

// A small picture of the triangle with corners `points`, filled with `colour`, as a style address.
// The colour is percent-encoded with the rest, so whatever the box holds stays inside the address.
std::string arrow_picture(std::string_view points, std::string_view colour) {
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'><polygon points='" +
                            std::string(points) + "' fill='" + std::string(colour) + "'/></svg>";
    return "url(\"data:image/svg+xml," + url_encode(svg, false) + "\")";
}

}  // namespace

std::string calculate_sb_html(const scrollbar_colours& colours) { return style_block("<style>", colours); }

std::string paste_sb_html(editor& ed, const tag_dictionary& dictionary, const scrollbar_colours& colours) {
    const std::optional<rule_place> found = split_rule_answer(css_find_selector_rule(ed, dictionary, "BODY"));
    if (!found) return style_block("<style type=\"text/css\">", colours);
    // Each call reads the rule again, so it sees the declarations the calls before it added.
    for (std::size_t i = 0; i < scrollbar_colour_count; ++i)
        css_set_property(ed, scrollbar_colour_rows[i].property, escape_css_value(colours[i]), found->rule, found->style_start,
                         found->style_tag_end);
    return "";
}

std::string scrollbar_preview_page(const scrollbar_colours& colours) {
    scrollbar_colours safe;
    for (std::size_t i = 0; i < scrollbar_colour_count; ++i) safe[i] = escape_css_value(colours[i]);
    const std::string& arrow = safe[0];
    const std::string& light = safe[1];
    const std::string& highlight = safe[2];
    const std::string& face = safe[3];
    const std::string& shadow = safe[4];
    const std::string& dark_shadow = safe[5];
    const std::string& track = safe[6];
    // The browser paints none of the legacy properties; its own scroll bar rules show them. Each
    // colour stands in a declaration of its own, so a text that is no colour drops only that one.
    std::string own = "<style>html{overflow-y:scroll}body{min-height:300vh}"
                      "::-webkit-scrollbar{width:17px;height:17px}"
                      "::-webkit-scrollbar-track{background-color:" + track + "}"
                      "::-webkit-scrollbar-thumb,::-webkit-scrollbar-button{border-style:solid;border-width:2px;"
                      "background-color:" + face + ";border-top-color:" + light + ";border-left-color:" + highlight +
                      ";border-right-color:" + shadow + ";border-bottom-color:" + dark_shadow + "}"
                      "::-webkit-scrollbar-button:single-button{display:block;width:17px;height:17px;"
                      "background-repeat:no-repeat;background-position:center}";
    own += "::-webkit-scrollbar-button:vertical:decrement{background-image:" + arrow_picture("0,7 9,7 4.5,2", arrow) + "}";
    own += "::-webkit-scrollbar-button:vertical:increment{background-image:" + arrow_picture("0,2 9,2 4.5,7", arrow) + "}";
    own += "::-webkit-scrollbar-button:horizontal:decrement{background-image:" + arrow_picture("7,0 7,9 2,4.5", arrow) + "}";
    own += "::-webkit-scrollbar-button:horizontal:increment{background-image:" + arrow_picture("2,0 2,9 7,4.5", arrow) + "}";
    own += "</style>";
    return "<html><head>" + calculate_sb_html(colours) + std::string(crlf) + own + "</head></html>";
}

}  // namespace dravik
