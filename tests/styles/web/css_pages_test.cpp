// The category pages inside the "Insert CSS" dialog: what OK writes from them, and their previews
// as the browser renders them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "shared/ui/safe_colour_grid.h"
#include "styles/web/css_dialog_fixture.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using testing::css_dialog;
using testing::titled_page;

// The computed value of `property` of the first element matching `selector` in the preview.
std::string computed(frmcss& dialog, const std::string& selector, const std::string& property) {
    // The arguments are pasted between single quotes in the script, so neither may contain one.
    // preview_answer waits for the preview to settle, so a call right after an edit sees its
    // result.
    return css_dialog::preview_answer(dialog, "getComputedStyle(document.querySelector('" + selector +
                                                  "')).getPropertyValue('" + property + "')");
}

std::string style_attribute(frmcss& dialog, const std::string& selector) {
    // Gives the attribute's text as the page wrote it, before the browser drops or converts
    // values, which the computed style cannot show.
    return css_dialog::preview_answer(dialog, "document.querySelector('" + selector + "').getAttribute('style')");
}

TEST_F(css_dialog, a_background_colour_goes_last_into_an_existing_block_and_onto_the_preview_body) {
    const std::string page = "<html><head><style type=\"text/css\">\r\n<!--\r\np {\r\n\r\n}\r\n-->\r\n</style></head></html>";
    auto dialog = open(page);
    pick_tag(*dialog, "h1");
    press(*dialog, "cmd_next");
    child<QComboBox>(*dialog, "cmbbackgcolor").setEditText("#FF0000");
    // Typing a colour refreshes nothing; the next Background control that refreshes shows it.
    testing::choose_entry(child<QComboBox>(*dialog, "cmbbackgrepeat"), "no-repeat");
    EXPECT_EQ(computed(*dialog, "body", "background-color"), "rgb(255, 0, 0)");
    // Takes back the repeat choice, which served just to redraw the preview, so that the rule
    // holds the colour alone.
    child<QComboBox>(*dialog, "cmbbackgrepeat").setCurrentIndex(-1);
    press(*dialog, "cmdok");
    std::string expected = page;
    // The position is just behind the brace of the p rule. The new rule brings its own leading
    // line break and no trailing one, as the break already in front of --> follows it.
    expected.insert(expected.find("}\r\n-->") + 1, "\r\nh1 {\r\nbackground-color:#FF0000;\r\n\r\n}");
    EXPECT_EQ(shown.text(), expected);
}

TEST_F(css_dialog, an_untouched_page_previews_with_an_empty_style_attribute) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    EXPECT_EQ(style_attribute(*dialog, "body"), "");
    show_category(*dialog, "Box");
    EXPECT_EQ(style_attribute(*dialog, "p"), "");
    EXPECT_EQ(style_attribute(*dialog, "td"), "");
}

TEST_F(css_dialog, box_margins_land_on_the_paragraph_and_paddings_on_the_first_cell) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    show_category(*dialog, "Box");
    EXPECT_EQ(dialog->shown_page(), "frbox");
    testing::choose_entry(child<QComboBox>(*dialog, "cmbboxmtm"), "pixels");
    child<QComboBox>(*dialog, "cmbboxmtop").setEditText("17");
    testing::choose_entry(child<QComboBox>(*dialog, "cmbboxprm"), "pixels");
    child<QLineEdit>(*dialog, "txtboxpright").setText("9");
    EXPECT_EQ(computed(*dialog, "p", "margin-top"), "17px");
    EXPECT_EQ(computed(*dialog, "td", "padding-right"), "9px");
    // The second cell keeps its 1px, so the padding went to the first cell and not to the whole
    // table.
    EXPECT_EQ(computed(*dialog, "td + td", "padding-right"), "1px");
    // The browser turns the CRs inside the attribute into line feeds.
    EXPECT_EQ(style_attribute(*dialog, "p"), "margin-top:17px;\n");
}

TEST_F(css_dialog, quick_typing_into_a_position_field_reaches_the_browser_at_most_twice_and_shows_the_last) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    dialog_preview& preview = dialog->preview();
    // The baseline is taken after the preview has settled, or a load still under way would be
    // counted as one caused by the edits below.
    ASSERT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled(); }));
    const int loads_before = preview.loads();
    testing::choose_entry(child<QComboBox>(*dialog, "cmbbackgposym"), "pixels");
    ASSERT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled(); }));
    const int loads_typed_from = preview.loads();
    EXPECT_EQ(loads_typed_from, loads_before + 1);
    const int requests_before = preview.requests();
    QString typed;
    // Builds 0123456789 five times over, 50 keys in all, so a preview that stopped at an earlier
    // key would show a shorter number.
    for (int key = 0; key < 50; ++key) typed += QChar(u'0' + key % 10);
    QTest::keyClicks(child<QComboBox>(*dialog, "cmbbackgposy").lineEdit(), typed);
    // Requests count what the page asks for, one for each key; loads count what reaches the
    // browser.
    EXPECT_EQ(preview.requests() - requests_before, 50);
    // This call waits for the preview to settle, so it has to come before the loads are compared.
    EXPECT_EQ(style_attribute(*dialog, "body"), "background-position: " + typed.toStdString() + "px;\n");
    EXPECT_LE(preview.loads() - loads_typed_from, 2);
}

TEST_F(css_dialog, browse_opens_the_picker_in_the_background_mode_and_shows_its_address) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    child<QComboBox>(*dialog, "cmbbackgimage").setEditText("old.gif");
    // The first press finds the picker closed without a choice and must leave old.gif alone; the
    // second replaces it.
    picked_images = {std::nullopt, "img/back.gif"};
    press(*dialog, "cmd_background_image_browse");
    EXPECT_EQ(child<QComboBox>(*dialog, "cmbbackgimage").currentText(), "old.gif");
    press(*dialog, "cmd_background_image_browse");
    EXPECT_EQ(child<QComboBox>(*dialog, "cmbbackgimage").currentText(), "img/back.gif");
    EXPECT_EQ(picker_modes, (std::vector<std::int16_t>{9, 9}));
    EXPECT_EQ(style_attribute(*dialog, "body"), "background-image:url(\"img/back.gif\");");
}

TEST_F(css_dialog, ok_puts_the_declarations_of_every_page_in_the_rules_order) {
    auto dialog = open("<p>x</p>");
    // The class is typed without a dot; the rule's selector gets one and becomes .warn.
    child<QLineEdit>(*dialog, "txt_type_custom_class").setText("warn");
    press(*dialog, "cmd_next");
    show_category(*dialog, "Font");
    child<QComboBox>(*dialog, "cmbfontsize").setEditText("12");
    testing::choose_entry(child<QComboBox>(*dialog, "cmbfontlength"), "points");
    show_category(*dialog, "Text");
    child<QCheckBox>(*dialog, "chktextdecoration_0").click();
    show_category(*dialog, "Border");
    child<QComboBox>(*dialog, "cmbborderwb").setEditText("2");
    testing::choose_entry(child<QComboBox>(*dialog, "cmbborderwbm"), "pixels");
    EXPECT_EQ(computed(*dialog, "p", "border-bottom-width"), "0px");  // no style yet: the browser draws none
    testing::choose_entry(child<QComboBox>(*dialog, "cmbbordersb"), "solid");
    EXPECT_EQ(computed(*dialog, "p", "border-bottom-width"), "2px");
    // Clears the line style again, which was needed to make the browser draw the border, so that
    // the width alone goes into the rule.
    child<QComboBox>(*dialog, "cmbbordersb").setEditText("");
    press(*dialog, "cmdok");
    // The pages were filled in as Font, Text, Border, but the rule runs the other way round. The
    // document has no style block, so a new one goes in at the selection, which open put at the
    // start.
    EXPECT_EQ(shown.text(), "\r\n<style type=\"text/css\">\r\n<!--\r\n"
                            ".warn {\r\nborder-bottom-width:2px;\r\ntext-decoration:underline;\r\nfont-size:12pt;\r\n\r\n}\r\n"
                            "-->\r\n</style><p>x</p>");
}

// Cancels the colour chooser once it shows.
void cancel_the_chooser() {
    // Call this before the click that opens the chooser: the click does not return until the
    // chooser closes, and the timer fires from the event loop that runs meanwhile.
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<safecolormap*>(QApplication::activeModalWidget());
        // Leaves just this lambda on failure, not the test that scheduled it.
        ASSERT_NE(chooser, nullptr);
        chooser->reject();
    });
}

// Chooses the colour of cell `cell` in the chooser once it shows; answers nothing, the chooser's
// code arrives in `code`.
void choose_in_the_chooser(int cell, QString& code) {
    // code is captured by reference and filled in later, so the caller's variable has to live
    // until the chooser has closed.
    QTimer::singleShot(0, [cell, &code] {
        auto* chooser = qobject_cast<safecolormap*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        // Raises the grid's own signal in place of a mouse click, so no cell position has to be
        // worked out.
        emit chooser->findChild<safe_colour_grid*>("tcol")->cell_clicked(cell);
        // Read after the cell signal, which updates the label, and before accept closes the
        // chooser.
        code = chooser->findChild<QLabel*>("lblselcode")->text();
        chooser->accept();
    });
}

TEST_F(css_dialog, a_chooser_closed_without_a_choice_leaves_the_colour_field_and_its_button_as_they_were) {
    // A cancelled chooser must not bring this older colour into the field.
    hand_over.chosen_color_text = "#00FF00";  // chosen earlier in the run, elsewhere
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    show_category(*dialog, "Text");
    auto& field = child<QLineEdit>(*dialog, "txttextcolor");
    auto& button = child<QPushButton>(*dialog, "cmdtextcolor");
    field.setText("navy");
    cancel_the_chooser();
    button.click();
    EXPECT_EQ(field.text(), "navy");
    // A property that was never set reads as an invalid variant, so this shows that the button was
    // not given a swatch.
    EXPECT_FALSE(button.property("swatch").isValid());
    EXPECT_EQ(computed(*dialog, "div", "color"), "rgb(0, 0, 128)");

    show_category(*dialog, "Border");
    QString code;
    choose_in_the_chooser(5, code);
    press(*dialog, "cmdbordercl");
    EXPECT_EQ(child<QLineEdit>(*dialog, "txtbordercl").text(), code);
    EXPECT_EQ(child<QPushButton>(*dialog, "cmdbordercl").property("swatch").toString(), code);
    // Cancelling after a successful pick is a case of its own: the field has to keep the code
    // chosen before.
    cancel_the_chooser();
    press(*dialog, "cmdbordercl");
    EXPECT_EQ(child<QLineEdit>(*dialog, "txtbordercl").text(), code);

    show_category(*dialog, "Background");
    cancel_the_chooser();
    press(*dialog, "cmdbackgcolor");
    // The field stays empty although a colour was picked on the Border page earlier in the same
    // dialog.
    EXPECT_EQ(child<QComboBox>(*dialog, "cmbbackgcolor").currentText(), "");
}

TEST_F(css_dialog, cancel_after_a_colour_pick_leaves_no_inserted_text) {
    auto dialog = open(titled_page);
    pick_tag(*dialog, "p");
    press(*dialog, "cmd_next");
    QString code;
    choose_in_the_chooser(7, code);
    press(*dialog, "cmdbackgcolor");
    // A colour pick already writes its code into last_inserted_text, which is why Cancel has
    // something to clear.
    EXPECT_EQ(hand_over.last_inserted_text, code.toStdString());
    press(*dialog, "cmdcancel");
    EXPECT_TRUE(hand_over.last_inserted_text.empty());
    EXPECT_EQ(shown.text(), titled_page);
}

}  // namespace
}  // namespace dravik
