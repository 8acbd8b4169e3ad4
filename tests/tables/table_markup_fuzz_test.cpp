/*
 * Feeds ten table writers with random wizard settings and checks that each result is either a
 * whole table or a clean refusal. any_settings fills the fields from a fixed stock of awkward
 * texts, and the test gives every writer its own copy of the same settings in each round. A result
 * that is not refused must end in that writer's closing text; a refused one must have no markup at
 * all. Only the ending is checked, not what stands in the cells.
 */
#include <gtest/gtest.h>

#include <random>

#include "tables/border_table_styles.h"
#include "tables/main_table_markup.h"
#include "tables/wrapped_table_styles.h"

namespace dravik {
namespace {

// Field texts of every kind a user can type: counts, words, list items and near misses.
const char* const field_texts[] = {"", "0", "1", "2", "-1", "-32768", "32767", "99999", "2.5", " 3 ", "abc", "<Value>",
                                   "Row(s)", "Column(s)", "Cell(s)", "rows", "Percent", "Pixels", "percent", "None",
                                   "Bold", "Bold Italic", "Italics", "#FFFFFF", "\"", "</tr>", "&nbsp;", "replace_me", "\xC3\xA9"};

// The distribution includes its upper bound, so the highest index is the number of texts less one.
std::string any_text(std::mt19937& random) {
    std::uniform_int_distribution<std::size_t> pick(0, std::size(field_texts) - 1);
    return field_texts[pick(random)];
}

// Builds one random set. Fields not named here keep the value the settings open with.
table_wizard_settings any_settings(std::mt19937& random) {
    table_wizard_settings s;
    std::bernoulli_distribution tick;
    // The range takes in negative counts and zero, so small sizes also cover values that are no
    // valid count.
    std::uniform_int_distribution<int> small(-3, 12);
    // This also fills the row and column fields. Each is then replaced by a small number about
    // half the time, so the order matters: filling them afterwards would undo the small sizes.
    for (std::string& field : s.Text1) field = any_text(random);
    // Mostly small sizes, so that the markup stays quick to build, sometimes anything at all.
    if (tick(random)) s.Text1[rows_field] = std::to_string(small(random));
    if (tick(random)) s.Text1[columns_field] = std::to_string(small(random));
    for (std::string* field : {&s.Combo1, &s.txttablebc, &s.txttabletxtc, &s.cmbaltalignfirst, &s.cmbtoprowtextstyle,
                               &s.txttoprowbgc, &s.txttoprowtc, &s.cmbleftcol_align, &s.cmbleftcol_tstyle, &s.txtleftcol_bc,
                               &s.txtleftcol_tc, &s.txtfirstbc, &s.txtfirst_tc, &s.txtsecbc, &s.txtsectc, &s.cmbswapcolors,
                               &s.cmbswapcol_rc, &s.txtthinb_bc, &s.txtthinbl_lc, &s.txtart_fc, &s.txtart2_trcapt,
                               &s.txtstripes_oc, &s.txttpicfr_image, &s.txtiectbo_lto})
        *field = any_text(random);
    for (bool* box : {&s.chk_width, &s.chk_border, &s.chktoprow, &s.chkleftcolumn, &s.chkswapcol}) *box = tick(random);
    return s;
}

TEST(table_markup_fuzz, every_writer_ends_its_table_or_refuses_the_size_whatever_the_fields_hold) {
    using writer = table_markup (*)(table_wizard_settings&);
    const struct {
        const char* name;
        // All writers are called through one plain function pointer type. The picture frame's
        // entry is a lambda without captures, which converts to that type.
        writer write;
        // The two artistic writers end with a CR LF after the last tag and the others do not, so
        // the ending is kept for each writer.
        const char* ending;
    } writers[] = {
        {"main", calculate_main_table_html, "</table>"},
        {"two-tone", calculate_two_tone_border_html, "</table>"},
        {"thin line", calculate_thin_border_with_line_html, "</table>"},
        {"picture frame", [](table_wizard_settings& s) { return calculate_picture_frame_html(s); }, "</table>"},
        {"artistic left", calculate_artistic_left_html, "</table>\r\n"},
        {"artistic right", calculate_artistic_right_html, "</table>\r\n"},
        {"thin border", calculate_thin_border_html, "</table>"},
        {"artistic II", calculate_artistic2_html, "</table>"},
        {"stripes", calculate_stripes_html, "</table>"},
        {"inner thin border", calculate_inner_thin_border_html, "</table>"},
    };
    // The fixed seed gives the same engine sequence on each run, so a failure can be repeated.
    std::mt19937 random(20261212);
    for (int round = 0; round < 300; ++round) {
        const table_wizard_settings settings = any_settings(random);
        for (const auto& w : writers) {
            // Writers take their settings by non-const reference. Without a fresh copy, a change
            // made by one would reach the next, and the trace below would no longer describe its
            // input.
            table_wizard_settings s = settings;
            const table_markup made = w.write(s);
            SCOPED_TRACE(std::string(w.name) + ", rows \"" + settings.Text1[rows_field] + "\", columns \"" +
                         settings.Text1[columns_field] + "\"");
            if (made.refused) {
                EXPECT_TRUE(made.html.empty());
                continue;
            }
            const std::string ending = w.ending;
            // A shorter result would make the subtraction below wrap round, so the size is
            // asserted first.
            ASSERT_GE(made.html.size(), ending.size());
            EXPECT_EQ(made.html.compare(made.html.size() - ending.size(), ending.size(), ending), 0);
        }
    }
}

}  // namespace
}  // namespace dravik
