/*
 * Builds the preview text for a syntax group together with the colour spans to paint over it. The
 * samples come from a fixed table, except the attribute-value one, which is put together from the
 * web address. Spans are located by searching the finished text, so their offsets follow when a
 * table line changes. Their order matters: the span over the whole text comes first and the
 * narrower ones paint over it.
 */
#include "options/syntax_samples.h"

namespace dravik {

namespace {

// Every group but "HTML Attribute Value" (whose sample holds the web address): the whole sample
// in the group colour, then its attribute values and plain text.
struct sample_row {
    // The views point at string literals, which live as long as the program. Each value or plain
    // text has to occur in the joined lines exactly as written, or it gets no span.
    std::string_view group;
    std::vector<std::string_view> lines;
    std::vector<std::string_view> values;  // attribute values, quotes included
    std::vector<std::string_view> plain;   // black text
};

const std::vector<sample_row>& sample_rows() {
    static const std::vector<sample_row> rows{
        {"HTML All Other Tags", {"<test_tag>", "</test_tag>"}, {}, {}},
        {"HTML Font Tags", {"<font size=\"+2\">Nimbrel Software</font>"}, {"\"+2\""}, {"Nimbrel Software"}},
        {"HTML Form Tags", {"<form name=\"Form1\"></form>"}, {"\"Form1\""}, {}},
        {"HTML Frame Tags",
         {"<frameset>", "<frame name=\"Top Frame\">", " <frame name=\"Main Frame\">", "</frameset>",
          "<noframes></noframes>"},
         {"\"Top Frame\"", "\"Main Frame\""},
         {}},
        {"HTML Global Structure Tags", {"<html>", "<body>Test</body>", "</html>"}, {}, {"Test"}},
        {"HTML Heading Tags", {"<h1>Nimbrel Software</h1>"}, {}, {"Nimbrel Software"}},
        {"HTML Image Tags", {"<img src=\"./halvernsoftware.jpg\">"}, {"\"./halvernsoftware.jpg\""}, {}},
        {"HTML List Tags", {"<ol>", "<li>List Item</li>", "<li></li>", "</ol>"}, {}, {"List Item"}},
        {"HTML Object Tags", {"<object codetype=\"application/java\"></object>"}, {"\"application/java\""}, {}},
        {"HTML Script Tags", {"<script language=\"JavaScript1.2\"></script>"}, {"\"JavaScript1.2\""}, {}},
        {"HTML Style Tags",
         {"<style type=\"text/css\">", "div { letter-spacing:5px;}", "</style>"},
         {"\"text/css\""},
         {"div { letter-spacing:5px;}"}},
        {"HTML Table Tags", {"<table border=\"0\"><tr><td></td></tr></table>"}, {"\"0\""}, {}},
        {"HTML Text", {"This is plain text inside a html page"}, {}, {}},
        {"HTML Text Tags", {"<blockquote>Nimbrel Software</blockquote>"}, {}, {"Nimbrel Software"}},
    };
    return rows;
}

// Only the first occurrence is coloured, so a text that appears twice in a sample needs a longer,
// distinct search text. One that is not found adds nothing.
void colour_text(syntax_sample& sample, std::string_view span, colour_value colour) {
    const std::size_t at = sample.text.find(span);
    if (at != std::string::npos) sample.spans.push_back({at, span.size(), colour});
}

}  // namespace

std::optional<syntax_sample> syntax_group_sample(std::string_view group, colour_value group_colour,
                                                 colour_value attribute_value_colour) {
    if (group == "HTML Attribute Value") {
        // This group is the attribute value itself, so the quoted address takes group_colour and
        // attribute_value_colour is not used. The rest of the tag gets no span and keeps the box's
        // own colour.
        const std::string quoted = std::string("\"") + sample_web_address + "\"";
        syntax_sample sample{"<a href=" + quoted + ">", {}};
        colour_text(sample, quoted, group_colour);
        return sample;
    }
    for (const sample_row& row : sample_rows()) {
        if (row.group != group) continue;
        syntax_sample sample;
        for (std::string_view line : row.lines) {
            // The break is put before each line but the first, so the sample never ends in one.
            // This relies on the first line not being empty.
            if (!sample.text.empty()) sample.text += "\r\n";
            sample.text += line;
        }
        // For the font sample this gives the group colour at 0 for 39 bytes, then "+2" with its
        // quotes at 11 for 4, then the plain text at 16 for 16.
        sample.spans.push_back({0, sample.text.size(), group_colour});
        for (std::string_view value : row.values) colour_text(sample, value, attribute_value_colour);
        for (std::string_view text : row.plain) colour_text(sample, text, 0);
        return sample;
    }
    return std::nullopt;
}

}  // namespace dravik
