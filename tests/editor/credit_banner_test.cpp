/*
 * Checks the credit banner's markup and its insertion into a page held by an in-memory editor. The
 * expected page texts are built from the same markup function that the insertion is compared with,
 * so the first test pins down the markup itself by literal pieces. The others cover where the
 * banner goes, how it is styled and when it is refused.
 */
#include "editor/credit_banner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shared/ascii_case.h"

namespace dravik {
namespace {

// The space in the folder name makes the escaping visible: it must appear as %20 in the image
// address.
const std::string folder = "/opt/dravik web/";

// Matches may overlap, since the search resumes one byte after the start of the last match.
std::size_t occurrences_in_any_case(std::string_view text, std::string_view needle) {
    std::size_t count = 0;
    for (std::size_t at = ascii_ifind(text, needle); at != std::string_view::npos; at = ascii_ifind(text, needle, at + 1))
        ++count;
    return count;
}

TEST(credit_banner, the_markup_links_the_site_and_the_logo_of_the_program_folder) {
    const std::string banner = credit_banner_markup(folder);
    EXPECT_EQ(banner.rfind("<div align=\"center\"><table width=\"98%\" border=\"0\"><tr bgcolor=\"#93C9FF\">", 0), 0u);
    EXPECT_EQ(occurrences_in_any_case(banner, std::string("<a href=\"") + credit_site_address + "\">"), 2u);
    EXPECT_NE(banner.find("<img src=\"file:///opt/dravik%20web/images/dravik_logo2.jpg\"  border=\"0\"></a>"),
              std::string::npos);
    EXPECT_NE(banner.find(">Dravik Webpage Editor</a> ,an excellent webpage editor."), std::string::npos);
    // The closing tags are 37 bytes long, so this compares exactly the end of the banner.
    EXPECT_EQ(banner.substr(banner.size() - 37), "</div></font></td></tr></table></div>");
}

TEST(credit_banner, goes_once_before_the_first_closing_html_tag_in_its_own_look) {
    // The first closing tag is in capitals and a second one follows, so the search has to ignore
    // case and stop at the first. The text before it is 20 bytes long, hence the offsets below.
    const std::string page = "<html><body>x</body></HTML>\r\n</html>";
    memory_editor ed(page);
    ed.set_selection({6, 6});
    ASSERT_TRUE(insert_credit_banner(ed, folder));

    const std::string banner = credit_banner_markup(folder);
    EXPECT_EQ(ed.text(), "<html><body>x</body>" + banner + "</HTML>\r\n</html>");
    const std::vector<style_number> styles = ed.styles_in({20, banner.size()});
    EXPECT_EQ(std::count(styles.begin(), styles.end(), text_styles::credit_banner),
              static_cast<std::ptrdiff_t>(banner.size()));
    // Bytes 19 and 20 + size are the neighbours on either side of the banner; its style must not
    // spill onto them.
    EXPECT_EQ(ed.style_at(19), text_styles::plain);
    EXPECT_EQ(ed.style_at(20 + banner.size()), text_styles::plain);
    EXPECT_EQ(ed.look(text_styles::credit_banner), credit_banner_look);
    EXPECT_EQ(ed.selection(), (text_range{6, 6}));  // the same offsets, not moved by the banner
}

TEST(credit_banner, a_page_without_a_closing_html_tag_gets_it_at_the_end) {
    memory_editor ed("<p>no html element");
    ASSERT_TRUE(insert_credit_banner(ed, folder));
    EXPECT_EQ(ed.text(), "<p>no html element" + credit_banner_markup(folder));
}

TEST(credit_banner, a_page_that_holds_it_in_any_letter_case_gets_no_second_one) {
    const std::string banner = credit_banner_markup(folder);
    // In the second round the whole banner is in capitals, addresses included, so an exact
    // comparison would miss it.
    for (const std::string& held : {banner, to_ascii_upper(banner)}) {
        const std::string page = "<html>" + held + "</html>";
        memory_editor ed(page);
        EXPECT_FALSE(insert_credit_banner(ed, folder));
        EXPECT_EQ(ed.text(), page);
    }
    memory_editor twice("<html></html>");
    insert_credit_banner(twice, folder);
    EXPECT_FALSE(insert_credit_banner(twice, folder));
    EXPECT_EQ(occurrences_in_any_case(twice.text(), banner), 1u);
}

}  // namespace
}  // namespace dravik
