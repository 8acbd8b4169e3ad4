// Rebuilding a page from its template: editable text carried over by name, repeated regions
// given the page's number of entries, each entry keeping its own editable text.
#include "templates/instance_rebuild.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "support/named_case.h"
#include "support/temp_folder.h"
#include "templates/repeated_table.h"
#include "templates/template_fixtures.h"
#include "templates/template_instances.h"

namespace dravik {
namespace {

using namespace dravik::testing;

struct rebuild_case {
    std::string name;
    std::string template_text;
    std::string instance_text;
    std::string expected;
};

class rebuild_cases : public ::testing::TestWithParam<rebuild_case> {};

// Page, expected text and call all use the same template name P. Rows differ only in what stands
// inside the frame.
TEST_P(rebuild_cases, rebuilds_the_page) {
    const instance_rebuild rebuilt = update_instance_from_template(GetParam().template_text, GetParam().instance_text, "P");
    EXPECT_EQ(rebuilt.text, GetParam().expected);
}

// A region with no entries, even one holding only blanks, stays empty, whereas a region the page
// lacks altogether gets the template's default row. In the row and rows case the template never
// closes row, so its body runs up to the end marker of rows, whose name merely begins with row.
// That body, X with the begin marker of rows and Y, is repeated for the page's two entries, and
// the end marker of rows is left over behind them.
INSTANTIATE_TEST_SUITE_P(
    instance_rebuild, rebuild_cases,
    ::testing::Values(
        rebuild_case{"locked_text_from_the_template_editable_text_kept", editable("A", "x", in_template),
                     framed("P", "old" + editable("A", "mine") + "old"), framed("P", editable("A", "mine"))},
        rebuild_case{"region_missing_in_the_page_keeps_the_template_text", editable("A", "x", in_template),
                     framed("P", "old"), framed("P", editable("A", "x"))},
        rebuild_case{"two_template_regions_of_one_name_take_the_first",
                     editable("A", "1", in_template) + "|" + editable("A", "2", in_template),
                     framed("P", editable("A", "first") + editable("A", "second")),
                     framed("P", editable("A", "first") + "|" + editable("A", "first"))},
        rebuild_case{"three_entries", repeated("R", "<tr></tr>", in_template),
                     framed("P", repeated("R", entry("a") + entry("b") + entry("c"))),
                     framed("P", repeated("R", entry("<tr></tr>") + entry("<tr></tr>") + entry("<tr></tr>")))},
        rebuild_case{"no_entries_empty_region", repeated("R", "<tr></tr>", in_template), framed("P", repeated("R", "")),
                     framed("P", repeated("R", ""))},
        rebuild_case{"blank_region_without_entries_stays_empty", repeated("R", "<tr></tr>", in_template),
                     framed("P", repeated("R", "\r\n ")), framed("P", repeated("R", ""))},
        rebuild_case{"no_region_in_the_page_gets_the_default_row", repeated("R", "<tr></tr>", in_template), framed("P", ""),
                     framed("P", repeated("R", "<tr></tr>"))},
        rebuild_case{"default_row_of_a_new_page_keeps_its_text",
                     repeated("R", "<tr><td>" + editable("c", "x", in_template) + "</td></tr>", in_template),
                     framed("P", repeated("R", "<tr><td>" + editable("c", "mine") + "</td></tr>")),
                     framed("P", repeated("R", "<tr><td>" + editable("c", "mine") + "</td></tr>"))},
        rebuild_case{"default_row_takes_the_new_layout_and_its_own_text",
                     "<p>" + editable("c", "top", in_template) + "</p>" +
                         repeated("R", "<tr class=\"n\"><td>" + editable("c", "x", in_template) + "</td></tr>", in_template),
                     framed("P", editable("c", "head") + repeated("R", "<tr><td>" + editable("c", "caf\xC3\xA9 & <b>") + "</td></tr>")),
                     framed("P", "<p>" + editable("c", "head") + "</p>" +
                                     repeated("R", "<tr class=\"n\"><td>" + editable("c", "caf\xC3\xA9 & <b>") + "</td></tr>"))},
        rebuild_case{"unclosed_region_ends_at_a_longer_name",
                     "<!--#template#repeated#begin#row#-->X" + repeated("rows", "Y", in_template),
                     framed("P", repeated("row", entry("1") + entry("2"))),
                     framed("P", "<!--#instance#repeated#begin#row#-->" + entry("X<!--#instance#repeated#begin#rows#-->Y") +
                                     entry("X<!--#instance#repeated#begin#rows#-->Y") +
                                     "<!--#instance#repeated#end#rows#-->")},
        rebuild_case{"unclosed_template_editable_region_keeps_its_text",
                     "<!--#template#editable#begin#A#-->x", framed("P", editable("A", "mine")),
                     framed("P", "<!--#instance#editable#begin#A#-->x")},
        rebuild_case{"unclosed_page_region_keeps_the_template_text", editable("A", "x", in_template),
                     framed("P", "<!--#instance#editable#begin#A#-->mine"), framed("P", editable("A", "x"))},
        rebuild_case{"optional_regions_come_from_the_template",
                     "<!--#template#optional#begin#O#-->new<!--#template#optional#end#O#-->",
                     framed("P", "<!--#instance#optional#begin#O#-->old<!--#instance#optional#end#O#-->"),
                     framed("P", "<!--#instance#optional#begin#O#-->new<!--#instance#optional#end#O#-->")}),
    testing::case_name());

// All three cells share one region name, so a lookup by name alone would put a into each row. The
// text has to be taken from the entry at the same position, while Title, outside the repeated
// region, is looked up in the page.
TEST(instance_rebuild, each_entry_keeps_its_own_editable_text) {
    const std::string cell = editable("RTEditable_Region1", "cell", in_template);
    const std::string page = framed("P", "<h1>" + editable("Title", "T") + "</h1>" +
                                             repeated("rows", entry("<td>" + editable("RTEditable_Region1", "a") + "</td>") +
                                                                  entry("<td>" + editable("RTEditable_Region1", "b") + "</td>") +
                                                                  entry("<td>" + editable("RTEditable_Region1", "c") + "</td>")));
    const instance_rebuild rebuilt = update_instance_from_template(
        "<h2>" + editable("Title", "t", in_template) + "</h2>" + repeated("rows", "<td class=\"n\">" + cell + "</td>", in_template),
        page, "P");
    // Builds the expected row: the cell's new class comes from the template, the text from the
    // page.
    const auto row = [](const std::string& text) {
        return entry("<td class=\"n\">" + editable("RTEditable_Region1", text) + "</td>");
    };
    EXPECT_EQ(rebuilt.text, framed("P", "<h2>" + editable("Title", "T") + "</h2>" + repeated("rows", row("a") + row("b") + row("c"))));
    EXPECT_TRUE(rebuilt.dropped_regions.empty());
}

// The entries are equal byte for byte, so nothing but their position tells them apart. Both must
// survive, which makes the page its own expected result.
TEST(instance_rebuild, identical_entries_give_every_entry_the_first_text) {
    const std::string body = "<li>" + editable("item", "x", in_template) + "</li>";
    const std::string page_entry = entry("<li>" + editable("item", "same") + "</li>");
    const instance_rebuild rebuilt =
        update_instance_from_template(repeated("L", body, in_template), framed("P", repeated("L", page_entry + page_entry)), "P");
    EXPECT_EQ(rebuilt.text, framed("P", repeated("L", page_entry + page_entry)));
}

// The second entry has no item of its own. It gets one, the first item text found in the page, and
// not the template's x.
TEST(instance_rebuild, an_entry_without_the_region_takes_the_first_text_of_the_page) {
    const std::string body = "<li>" + editable("item", "x", in_template) + "</li>";
    const instance_rebuild rebuilt = update_instance_from_template(
        repeated("L", body, in_template), framed("P", repeated("L", entry("<li>" + editable("item", "one") + "</li>") + entry("<li></li>"))),
        "P");
    const std::string filled = entry("<li>" + editable("item", "one") + "</li>");
    EXPECT_EQ(rebuilt.text, framed("P", repeated("L", filled + filled)));
}

// The repeated-table dialog's rows From to To, as a page just made from the template holds them:
// its default rows, which the update must neither drop nor refuse to carry.
TEST(instance_rebuild, a_page_just_made_from_a_repeated_table_template_rebuilds_to_itself) {
    // The fields are strings, as typed into the dialog. Rows 2 to 3 of a three-row table form the
    // repeated region.
    repeated_table_fields fields;
    fields.txtregname = "rows";
    fields.rows = "3";
    fields.txtrepfrom = "2";
    fields.txtrepto = "3";
    const std::string template_text = "<body>" + repeated_table_html(fields).html + "</body>";
    std::string page = make_template_instance(template_text, "P");
    // Searches for the region name, then for the end of its begin marker, and steps over the three
    // characters of that arrow. Replacing zero characters there inserts the text as the region's
    // first content, so the page differs from a fresh instance and the rebuild has something to
    // carry.
    page.replace(page.find("-->", page.find("RTEditable_Region3")) + 3, 0, "typed");
    const instance_rebuild rebuilt = update_instance_from_template(template_text, page, "P");
    EXPECT_EQ(rebuilt.text, page);
    EXPECT_TRUE(rebuilt.dropped_regions.empty());
}

// Old occurs twice in the page but is named once. Empty is missing from the template too, yet it
// holds no text, so nothing is lost with it and it is not reported.
TEST(instance_rebuild, names_the_regions_whose_text_would_be_lost) {
    const std::string page = framed("P", editable("Main", "kept") + editable("Old", "mine") + editable("Empty", "") +
                                             editable("Old", "again"));
    const instance_rebuild rebuilt = update_instance_from_template(editable("Main", "", in_template), page, "P");
    EXPECT_EQ(rebuilt.dropped_regions, std::vector<std::string>{"Old"});
}

// The begin marker reads a#b while the end marker reads only b. Neither a template region called b
// nor an unrelated c may pick up this text, and the report uses the full name from the begin
// marker.
TEST(instance_rebuild, text_under_a_name_holding_a_hash_cannot_be_carried_and_is_named) {
    const std::string page = framed("P", "<!--#instance#editable#begin#a#b#-->mine<!--#instance#editable#end#b#-->");
    for (const char* region_name : {"b", "c"}) {
        EXPECT_EQ(update_instance_from_template(editable(region_name, "", in_template), page, "P").dropped_regions,
                  std::vector<std::string>{"a#b"})
            << region_name;
    }
}

// The renamed region is new to the page, so it gets its default row, which takes the text of the
// page's first "cell"; the text of any later entry has no place.
TEST(instance_rebuild, entries_lost_with_a_renamed_repeated_region_are_named) {
    const std::string template_text = repeated("lines", editable("cell", "", in_template), in_template);
    const instance_rebuild two = update_instance_from_template(
        template_text, framed("P", repeated("rows", entry(editable("cell", "a")) + entry(editable("cell", "b")))), "P");
    // Text a moves into the default row, which has no entry marks. Only b is lost, and since the
    // report works by region name it says cell, although one cell text was kept.
    EXPECT_EQ(two.text, framed("P", repeated("lines", editable("cell", "a"))));
    EXPECT_EQ(two.dropped_regions, std::vector<std::string>{"cell"});
    // With a single entry its text finds a place in the default row, so nothing is reported even
    // though the region around it was renamed.
    const instance_rebuild one =
        update_instance_from_template(template_text, framed("P", repeated("rows", entry(editable("cell", "a")))), "P");
    EXPECT_TRUE(one.dropped_regions.empty());
}

// The text mixes characters of two, three and four bytes, and the template starts with a two-byte
// one. Offsets counted in characters in one place and in bytes in another would cut the text at
// the wrong spot.
TEST(instance_rebuild, utf8_editable_text_travels_unchanged) {
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
    const instance_rebuild rebuilt =
        update_instance_from_template("\xC3\xBC" + editable("A", "x", in_template), framed("P", editable("A", text)), "P");
    EXPECT_EQ(rebuilt.text, framed("P", "\xC3\xBC" + editable("A", text)));
}

// Entries are counted only inside the region of the given name. An unknown region gives 0, and so
// does one without its end marker, even with an entry after its begin marker.
TEST(repeat_entry_count, counts_entries_of_each_region) {
    const std::string page = framed("P", repeated("A", entry("1") + entry("2")) + repeated("B", entry("3")));
    EXPECT_EQ(count_instance_repeat_entries(page, "A"), 2);
    EXPECT_EQ(count_instance_repeat_entries(page, "B"), 1);
    EXPECT_EQ(count_instance_repeat_entries(page, "C"), 0);
    EXPECT_EQ(count_instance_repeat_entries("<!--#instance#repeated#begin#A#-->" + entry("1"), "A"), 0);
}

// The highest count is 32767, the largest signed 16-bit value, so 32768 entries are one too many.
// Counting throws, but the rebuild turns this into the text 888ERROR888, which a caller must check
// for before saving the result as a page.
TEST(repeat_entry_count, past_the_sixteen_bit_range_fails_and_the_rebuild_answers_the_error) {
    std::string entries;
    for (int k = 0; k < 32768; ++k) entries += entry("");
    const std::string page = framed("P", repeated("R", entries));
    EXPECT_THROW(count_instance_repeat_entries(page, "R"), std::overflow_error);
    EXPECT_EQ(update_instance_from_template(repeated("R", "x", in_template), page, "P").text, "888ERROR888");
    // Removing one entry from the front leaves 32767, which is still counted normally.
    entries.erase(0, entry("").size());
    EXPECT_EQ(count_instance_repeat_entries(framed("P", repeated("R", entries)), "R"), 32767);
}

// A whole page against the reviewed result in tests/data/templates; a mismatch writes the new
// result beside it as .new for review.
TEST(instance_rebuild, a_whole_page_matches_its_golden_file) {
    // DRAVIK_TEST_DATA has to be defined by the build as a string holding the data folder's path.
    const std::string folder = std::string(DRAVIK_TEST_DATA) + "/templates/";
    const instance_rebuild rebuilt =
        update_instance_from_template(read_file_bytes(folder + "rebuild_template.dvkt"),
                                      read_file_bytes(folder + "rebuild_page.html"), "/site/templates/main.dvkt");
    const std::string expected = read_file_bytes(folder + "rebuild_expected.html");
    if (rebuilt.text != expected) {
        // The stream is a temporary, so the file is closed when this statement ends. Binary mode
        // keeps the line ends as they are, which matters as the comparison is byte for byte. If
        // the folder cannot be written to, the stream fails quietly and the comparison below still
        // reports the mismatch.
        std::ofstream(folder + "rebuild_expected.html.new", std::ios::binary) << rebuilt.text;
    }
    EXPECT_EQ(rebuilt.text, expected);
    EXPECT_TRUE(rebuilt.dropped_regions.empty());
}

}  // namespace
}  // namespace dravik
