// The category pages as the user works them: how their controls start, which controls ask for a
// preview, and what the pages read into the rule.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include "shared/hand_over_values.h"
#include "shared/ui/font_families.h"
#include "styles/ui/css_background_page.h"
#include "styles/ui/css_border_page.h"
#include "styles/ui/css_box_page.h"
#include "styles/ui/css_font_page.h"
#include "styles/ui/css_text_page.h"

#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Works the category pages one at a time, without the dialog around them: a test builds a page,
// calls fill_lists, finds controls by object name and edits them as a user would. Results are read
// at two ends, the preview_requested signal counted by a QSignalSpy and the text that add_css
// returns. The controls hold the state between the two, so an edit that raises no signal still
// reaches the rule. Pages that take services get them from a shared fixture.
TEST(css_box_page, starts_empty_with_no_entry_chosen) {
    css_box_page page(nullptr);
    page.fill_lists();
    for (const char* name : {"cmbboxmtop", "cmbboxmtm", "cmbboxprm"}) {
        auto& box = child<QComboBox>(page, name);
        EXPECT_EQ(box.currentIndex(), -1) << name;
        EXPECT_EQ(box.currentText(), "") << name;
    }
    EXPECT_EQ(child<QComboBox>(page, "cmbboxmtop").count(), 3);
    EXPECT_EQ(child<QComboBox>(page, "cmbboxptm").count(), 10);
    EXPECT_EQ(page.add_css("p {\r\n"), "p {\r\n");
}

TEST(css_box_page, asks_for_a_preview_only_on_the_events_it_lists) {
    css_box_page page(nullptr);
    // The spy is connected before fill_lists, so a signal raised while the lists are being filled
    // would be counted and fail the check for 0.
    QSignalSpy asked(&page, &css_category_page::preview_requested);
    page.fill_lists();
    EXPECT_EQ(asked.count(), 0);

    auto& margin = child<QComboBox>(page, "cmbboxmtop");
    margin.setEditText("1");
    EXPECT_EQ(asked.count(), 1);
    testing::choose_entry(child<QComboBox>(page, "cmbboxmtm"), "pixels");
    EXPECT_EQ(asked.count(), 2);
    child<QLineEdit>(page, "txtboxptop").setText("4");
    EXPECT_EQ(asked.count(), 3);
    // Typing a unit by hand, or choosing a padding unit, waits for the next refresh.
    child<QComboBox>(page, "cmbboxmtm").setEditText("points");
    testing::choose_entry(child<QComboBox>(page, "cmbboxptm"), "points");
    EXPECT_EQ(asked.count(), 3);
    // The unit set last wins: the margin was picked as pixels, then retyped as points, so 1
    // becomes 1pt. The two edits to points raised no signal, yet both are read here.
    EXPECT_EQ(page.add_css(""), "margin-top:1pt;\r\npadding-top:4pt;\r\n");
}

// hand_over comes first because services is initialised from it, and members are initialised in
// declaration order.
struct css_page_with_services : ::testing::Test {
    hand_over_values hand_over;
    css_page_services services{hand_over, {}, {}};
};

TEST_F(css_page_with_services, unit_combos_show_percent_with_no_entry_chosen_and_the_others_start_empty) {
    css_background_page background(services, nullptr);
    css_text_page text(services, nullptr);
    css_font_page font(nullptr);
    css_border_page border(services, nullptr);
    // The element type is spelled out because a braced list of pointers to four different page
    // classes has no single type to deduce.
    for (css_category_page* page : std::initializer_list<css_category_page*>{&background, &text, &font, &border})
        page->fill_lists();
    const std::pair<css_category_page*, const char*> unit_boxes[] = {
        {&background, "cmbbackgposxm"}, {&background, "cmbbackgposym"}, {&text, "cmbtextindm"},
        {&text, "cmbtextletterspm"},    {&text, "cmbtextwordspm"},      {&font, "cmbfontlength"}};
    for (const auto& [page, name] : unit_boxes) {
        auto& box = child<QComboBox>(*page, name);
        EXPECT_EQ(box.currentIndex(), -1) << name;
        // The shown text and the chosen index are separate: the box reads pixels while no entry is
        // chosen, so the index alone does not tell which unit is on show.
        EXPECT_EQ(box.currentText(), "pixels") << name;
    }
    const std::pair<css_category_page*, const char*> empty[] = {
        {&background, "cmbbackgcolor"}, {&text, "cmbtextalign"}, {&font, "cmbfontffamily"},
        {&border, "cmbborderwtm"},      {&border, "cmbborderst"}};
    for (const auto& [page, name] : empty) {
        auto& box = child<QComboBox>(*page, name);
        EXPECT_EQ(box.currentIndex(), -1) << name;
        EXPECT_EQ(box.currentText(), "") << name;
    }
    // A unit alone writes nothing: every page starts untouched.
    for (css_category_page* page : std::initializer_list<css_category_page*>{&background, &text, &font, &border})
        EXPECT_EQ(page->add_css("p {\r\n"), "p {\r\n") << page->title().toStdString();
}

TEST_F(css_page_with_services, typing_into_a_click_only_combo_asks_for_no_preview) {
    css_text_page text(services, nullptr);
    text.fill_lists();
    QSignalSpy asked(&text, &css_category_page::preview_requested);
    child<QComboBox>(text, "cmbtextalign").setEditText("left");
    child<QComboBox>(text, "cmbtextletterspm").setEditText("pixels");
    child<QLineEdit>(text, "txttextcolor").setText("navy");
    EXPECT_EQ(asked.count(), 0);
    testing::choose_entry(child<QComboBox>(text, "cmbtextalign"), "right");
    child<QComboBox>(text, "cmbtextlettersp").setEditText("3");
    child<QCheckBox>(text, "chktextdecoration_1").click();
    child<QLineEdit>(text, "txttextindent").setText("2");
    EXPECT_EQ(asked.count(), 4);
    // The indent's box shows the unit an untouched box writes behind a bare number.
    EXPECT_EQ(child<QComboBox>(text, "cmbtextindm").currentText(), "pixels");
    // The order is the page's own, not that of the edits. The colour and the typed unit raised no
    // signal but are written all the same, and pixels turns into px behind the 3.
    EXPECT_EQ(text.add_css(""), "text-decoration:overline;\r\ncolor:navy;\r\ntext-align:right;\r\nletter-spacing:3px;\r\n"
                                "text-indent:2px;\r\n");
    testing::choose_entry(child<QComboBox>(text, "cmbtextindm"), "%");
    EXPECT_TRUE(text.add_css("").ends_with("text-indent:2%;\r\n")) << "picked, the percent stays";
}

TEST(css_font_page, lists_the_screen_fonts_in_the_systems_order_without_an_empty_entry) {
    css_font_page font(nullptr);
    font.fill_lists();
    const QStringList families = installed_font_families();
    auto& list = child<QComboBox>(font, "cmbfontffamily");
    ASSERT_EQ(list.count(), families.size());
    // This has to stop the test on failure, because front and back below are undefined on an empty
    // list.
    ASSERT_FALSE(families.isEmpty());
    EXPECT_EQ(list.itemText(0), families.front());
    EXPECT_EQ(list.itemText(list.count() - 1), families.back());
    EXPECT_EQ(list.findText(""), -1);
    testing::choose_entry(list, families.back());
    // The family name is written exactly as listed, with no quotes around it.
    EXPECT_EQ(font.add_css(""), "font-family:" + families.back().toStdString() + ";\r\n");
}

}  // namespace
}  // namespace dravik
