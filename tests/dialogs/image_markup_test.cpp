// The image element with its link, size, event scripts and border table.
#include "dialogs/image_markup.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// Checks the image element as it is built outward from the fields: the image with its size and
// event scripts, then an optional link around it, then an optional one-cell table that draws the
// border. Each case pairs the fields and a sparse set of scripts with the exact markup expected,
// blanks included.
struct image_case {
    std::string name;
    image_fields fields;
    std::vector<std::pair<std::size_t, std::string>> scripts;  // position, script
    std::string markup;
};

class image_markup : public ::testing::TestWithParam<image_case> {};

// Scripts are stored by position before the build, so the order in which a case names them has no
// effect: 9 before 0 still writes onclick before onkeyup.
TEST_P(image_markup, is_written_from_the_fields_and_scripts) {
    event_scripts scripts;
    // A position outside the event list throws instead of adding an entry, so a wrong number in a
    // case fails its test.
    for (const auto& [position, script] : GetParam().scripts) scripts.event_actions.at(position) = script;
    EXPECT_EQ(build_image_markup(GetParam().fields, scripts), GetParam().markup);
}

// Cases filled by position give the width before the height, but the markup writes the height
// first. A size needs its tick and both boxes filled, and a target is written only along with a
// link. An empty script writes no attribute, as position 4 shows. Sizes and colours are not
// checked for being numbers, only quoted, so "50%" and "thick" pass through. An empty image
// address still gives a src attribute.
INSTANTIATE_TEST_SUITE_P(
    fields, image_markup,
    ::testing::Values(
        image_case{"every_option",
                   {"images/a.gif", true, "40", "30", "pages/b.html", "New browser window ( _blank )", true, "2", "#FF0000"},
                   {{0, "go()"}},
                   "<table border=\"2\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#FF0000\"><tr><td>"
                   "<a href=\"pages/b.html\" target=\"_blank\" ><img src=\"images/a.gif\" height=\"30\" width=\"40\" "
                   "onclick=\"go()\"></a></td></tr></table>"},
        image_case{"address_alone", {.image_address = "a.gif", .size = true}, {}, "<img src=\"a.gif\">"},
        image_case{"size_needs_both_boxes", {.image_address = "a.gif", .size = true, .width = "40"}, {},
                   "<img src=\"a.gif\">"},
        image_case{"size_unticked_writes_none", {.image_address = "a.gif", .size = false, .width = "40", .height = "30"},
                   {}, "<img src=\"a.gif\">"},
        image_case{"link_without_target_has_a_space_before_its_bracket", {.image_address = "a.gif", .link_address = "b.html"},
                   {}, "<a href=\"b.html\" ><img src=\"a.gif\"></a>"},
        image_case{"typed_target_as_typed", {.image_address = "a.gif", .link_address = "b.html", .target = "main frame"},
                   {}, "<a href=\"b.html\" target=\"main frame\" ><img src=\"a.gif\"></a>"},
        image_case{"target_without_link_writes_nothing", {.image_address = "a.gif", .target = "_top"}, {},
                   "<img src=\"a.gif\">"},
        // Typed for onkeyup first, then onclick: the list's order decides.
        image_case{"events_in_list_order", {.image_address = "a.gif"}, {{9, "up()"}, {0, "go()"}, {4, ""}},
                   "<img src=\"a.gif\" onclick=\"go()\" onkeyup=\"up()\">"},
        image_case{"sizes_and_colours_that_are_no_numbers_as_typed",
                   {"a.gif", true, "50%", "x", "", "", true, "thick", "red"},
                   {},
                   "<table border=\"thick\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"red\"><tr><td>"
                   "<img src=\"a.gif\" height=\"x\" width=\"50%\"></td></tr></table>"},
        image_case{"quotes_cannot_end_a_value",
                   {"a\".gif", true, "4\"", "3\"", "b\".html", "ma\"in", true, "1\"", "#0\""},
                   {{0, "go(\"x\")"}},
                   "<table border=\"1&quot;\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#0&quot;\"><tr><td>"
                   "<a href=\"b&quot;.html\" target=\"ma&quot;in\" ><img src=\"a&quot;.gif\" height=\"3&quot;\" "
                   "width=\"4&quot;\" onclick=\"go(&quot;x&quot;)\"></a></td></tr></table>"},
        image_case{"empty_address_still_writes_src", {}, {}, "<img src=\"\">"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
