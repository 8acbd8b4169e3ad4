// The List, Table, Positioning, Classification and Dimension pages inside the "Insert CSS" dialog:
// their place in the rule among all ten pages, and their previews as the browser renders them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "styles/web/css_dialog_fixture.h"
#include "support/event_wait.h"
#include "support/hostile_text.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::css_dialog;
using testing::titled_page;

// Drives the whole dialog and checks two results: the rule that OK hands over, and the preview
// page, questioned by running scripts in it. A test opens the dialog on a page of text, presses
// Next, shows a category by its caption, edits controls by name and asks the preview what it
// rendered. The sample picture has to be copied into the program folder before the dialog opens,
// since the Classification and Dimension previews load it from there. Picture sizes are polled,
// while other values are read once the preview has settled.
constexpr const char* sample_image = "basic/preview/css_background.jpg";

struct css_layout_pages : css_dialog {
    // Copies the picture from the program data to the same relative path in the fixture's folder,
    // which the dialog uses as its program folder while program_folder is empty.
    void ship_sample_image() {
        folder.write(sample_image, testing::read_file_bytes(std::string(DRAVIK_PROGRAM_DATA "/") + sample_image));
    }
    QComboBox& box(frmcss& dialog, const char* name) { return child<QComboBox>(dialog, name); }
    // The dialog on its Dimension page (the rule for `tag` when one is given), once the preview
    // shows the sample picture.
    std::unique_ptr<frmcss> open_dimension_page(const char* tag = nullptr) {
        ship_sample_image();
        auto dialog = open(titled_page);
        // The tag is picked before Next is pressed, while the dialog is still on its first page.
        if (tag) pick_tag(*dialog, tag);
        press(*dialog, "cmd_next");
        show_category(*dialog, "Dimension");
        // 160 is the picture's own width, so this answer proves that it has loaded. A failure is
        // recorded without leaving the function, because the ASSERT macros cannot be used in one
        // that returns a value.
        EXPECT_EQ(preview_until(*dialog, "String(document.images[0].naturalWidth)", "160"), "160");
        return dialog;
    }
    // Runs `script` in the preview once it has settled; waits for `expected` up to the hang limit.
    static std::string preview_until(frmcss& dialog, const std::string& script, const std::string& expected) {
        // Declared outside the lambda so that the last answer read survives a wait that runs out
        // and can be reported to the caller.
        std::string answer;
        // The caller compares the answer, which says more than whether the wait ran out.
        static_cast<void>(dravik::testing::wait_until(
            [&] {
                // Each poll runs the script anew, so a value that changes after the preview has
                // settled, such as the width of a picture still loading, is caught.
                answer = preview_answer(dialog, script);
                return answer == expected;
            }));
        return answer;
    }
};

TEST_F(css_layout_pages, one_rule_over_every_page_keeps_the_order_of_the_pages_builders) {
    auto dialog = open(titled_page);
    pick_tag(*dialog, "p");
    press(*dialog, "cmd_next");
    // One value for each of the ten pages, set in the exact reverse of the order expected in the
    // rule, so the order of editing cannot produce the right result by chance.
    const std::pair<const char*, const char*> settings[] = {
        {"cmbfontffamily", "Arial"}, {"cmbdim_height", "auto"}, {"cmbtextalign", "center"}, {"cmbtabletlayout", "fixed"},
        {"cmblist_style_type", "disc"}, {"cmbposzindex", "2"}, {"cmbclfloat", "left"}, {"cmbboxmtop", "auto"},
        {"cmbborderst", "solid"}, {"cmbbackgcolor", "#FF0000"},
    };
    // The pages are not shown first: their controls can be found by name and are read by OK even
    // if the user never visited them.
    for (const auto& [name, value] : settings) box(*dialog, name).setEditText(QString::fromUtf8(value));
    press(*dialog, "cmdok");
    // The blank lines after table-layout and before the closing brace are part of the output, and
    // the comparison is exact.
    const std::string rule =
        "p {\r\nbackground-color:#FF0000;\r\nborder-top-style:solid;\r\nmargin-top:auto;\r\nfloat:left;\r\nz-index:2;\r\n"
        "list-style-type:disc;\r\ntable-layout:fixed;\r\n\r\ntext-align:center;\r\nheight:auto;\r\nfont-family:Arial;\r\n\r\n}\r\n";
    EXPECT_EQ(hand_over.last_inserted_text, "\r\n<style type=\"text/css\">\r\n<!--\r\n" + rule + "-->\r\n</style>");
}

TEST_F(css_layout_pages, start_with_pixel_units_on_positioning_and_empty_units_on_dimension_then_write_pixels) {
    auto dialog = open(titled_page);
    for (const char* unit : {"cmbpostopm", "cmbposbotm", "cmbposlefm", "cmbposrigm", "cmbposvalignm"})
        EXPECT_EQ(box(*dialog, unit).currentText(), "pixels") << unit;
    for (const char* unit : {"cmbdim_heightm", "cmbdim_widthm", "cmbdim_lheightm"})
        EXPECT_EQ(box(*dialog, unit).currentText(), "") << unit;
    box(*dialog, "cmbpostop").setEditText("10");
    box(*dialog, "cmbdim_lheight").setEditText("1.5");
    // The tag may be picked after the values, and OK works without Next: the rule is put together
    // when OK is pressed.
    pick_tag(*dialog, "p");
    press(*dialog, "cmdok");
    // An untouched unit gives a bare number pixels; line-height keeps its plain multiple.
    EXPECT_NE(hand_over.last_inserted_text.find("p {\r\ntop:10px;\r\nline-height:1.5;\r\n\r\n\r\n}"), std::string::npos)
        << hand_over.last_inserted_text;
}

TEST_F(css_layout_pages, positioning_and_table_leave_the_background_preview_in_the_browser) {
    auto dialog = open(titled_page);
    box(*dialog, "cmbbackgcolor").setEditText("#00FF00");
    press(*dialog, "cmd_next");
    const std::string background = "rgb(0, 255, 0)";
    const std::string colour_script = "getComputedStyle(document.body).backgroundColor";
    // Stops the test if the colour is not there, since the checks below would then prove nothing.
    // The answer also waits for the preview to settle, so the request count taken next is a steady
    // baseline.
    ASSERT_EQ(preview_answer(*dialog, colour_script), background);
    const int requests = dialog->preview().requests();
    for (const char* caption : {"Positioning", "Table"}) {
        show_category(*dialog, caption);
        EXPECT_EQ(preview_answer(*dialog, colour_script), background) << caption;
    }
    // Neither page's controls ask for a preview either.
    testing::choose_entry(box(*dialog, "cmbtablebordercollapse"), "collapse");
    // The loop ended on Table, so the first choice is made with that page showing; Positioning has
    // to be brought back for the second.
    show_category(*dialog, "Positioning");
    testing::choose_entry(box(*dialog, "cmbposoverflow"), "hidden");
    EXPECT_EQ(dialog->preview().requests(), requests);
}

TEST_F(css_layout_pages, the_list_preview_takes_the_chosen_type_and_every_image_edit) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    show_category(*dialog, "List");
    const std::string type_script = "getComputedStyle(document.querySelector('ol')).listStyleType";
    // Decimal is the browser's default for an ordered list, so the untouched page adds no type of
    // its own.
    EXPECT_EQ(preview_answer(*dialog, type_script), "decimal");
    EXPECT_EQ(preview_answer(*dialog, "document.querySelectorAll('ol > li').length"), "5");
    testing::choose_entry(box(*dialog, "cmblist_style_type"), "upper-roman");
    EXPECT_EQ(preview_answer(*dialog, type_script), "upper-roman");

    // Typing a type waits for the next refresh; an edit of the image field is one.
    box(*dialog, "cmblist_style_type").setEditText("square");
    EXPECT_EQ(preview_answer(*dialog, type_script), "upper-roman");
    // The redraw reads the whole page, not just the field that changed, so the typed square
    // appears together with the image.
    box(*dialog, "cmblist_style_image").setEditText("dot.gif");
    EXPECT_EQ(preview_answer(*dialog, type_script), "square");
    // The address is wrapped in url("..."), and no line break follows the last declaration.
    EXPECT_EQ(preview_answer(*dialog, "document.querySelector('ol').getAttribute('style')"),
              "list-style-type:square;\nlist-style-image:url(\"dot.gif\");");
}

TEST_F(css_layout_pages, list_browse_picks_in_its_mode_and_redraws_however_the_picker_closed) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    show_category(*dialog, "List");
    box(*dialog, "cmblist_style_image").setEditText("old.gif");
    // The answers are used up in turn: the first press gets a picker closed without a choice, the
    // second gets an address.
    picked_images = {std::nullopt, "images/dot.gif"};
    const std::string style_script = "document.querySelector('ol').getAttribute('style')";
    ASSERT_EQ(preview_answer(*dialog, style_script), "list-style-image:url(\"old.gif\");");
    int requests = dialog->preview().requests();
    press(*dialog, "cmd_list_browse");
    EXPECT_EQ(box(*dialog, "cmblist_style_image").currentText(), "old.gif");
    // A dismissed picker keeps the old address but still costs one preview request.
    EXPECT_EQ(dialog->preview().requests(), requests + 1);
    press(*dialog, "cmd_list_browse");
    EXPECT_EQ(box(*dialog, "cmblist_style_image").currentText(), "images/dot.gif");
    // This button opens the picker in mode 10, where the Background page's button uses 9.
    EXPECT_EQ(picker_modes, (std::vector<std::int16_t>{10, 10}));
    EXPECT_EQ(preview_answer(*dialog, style_script), "list-style-image:url(\"images/dot.gif\");");
}

TEST_F(css_layout_pages, the_classification_picture_loads_and_display_none_hides_it_on_click_only) {
    ship_sample_image();
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    show_category(*dialog, "Classification");
    // While the picture is loading this yields "false", and 0 if it failed to load, so 160 means
    // both finished and decoded.
    const std::string loaded = "String(document.images[0].complete && document.images[0].naturalWidth)";
    EXPECT_EQ(preview_until(*dialog, loaded, "160"), "160");
    EXPECT_EQ(preview_answer(*dialog, "document.images[0].getAttribute('style')"), "");

    // Typed text waits for a chosen entry or the page's next showing.
    box(*dialog, "cmbcldisplay").setEditText("none");
    // offsetWidth is 0 for an element that is not laid out, which makes it a check on what is
    // really shown and not just on the style.
    const std::string width = "String(document.images[0].offsetWidth)";
    EXPECT_EQ(preview_answer(*dialog, width), "160");
    // Choosing a cursor redraws from all the page's controls, so the none typed earlier takes
    // effect now.
    testing::choose_entry(box(*dialog, "cmbclcursor"), "pointer");
    EXPECT_EQ(preview_answer(*dialog, "getComputedStyle(document.images[0]).display"), "none");
    EXPECT_EQ(preview_answer(*dialog, width), "0");
    // Hiding the picture leaves the text around it in place, and the wording is compared exactly.
    EXPECT_EQ(preview_answer(*dialog, "document.body.innerText"),
              "The image does has the style properties you have specified.This is text that goes before the image.This "
              "is text that goes after the image.");
}

TEST_F(css_layout_pages, the_classification_picture_loads_from_a_program_folder_named_in_any_charset) {
    for (const testing::named_folder& named : testing::hostile_folder_names()) {
        // Has to be set before open, which passes it to the dialog. It ends in a slash, as the
        // relative picture path is appended to it.
        program_folder = folder.path() + named.folder + "/";
        folder.write(named.folder + "/" + sample_image, testing::read_file_bytes(std::string(DRAVIK_PROGRAM_DATA "/") + sample_image));
        auto dialog = open(titled_page);
        press(*dialog, "cmd_next");
        show_category(*dialog, "Classification");
        EXPECT_EQ(preview_until(*dialog, "String(document.images[0].complete && document.images[0].naturalWidth)", "160"), "160")
            << named.name;
    }
}

TEST_F(css_layout_pages, the_dimension_picture_takes_the_size_and_the_lines_the_line_height) {
    auto dialog = open_dimension_page();
    testing::choose_entry(box(*dialog, "cmbdim_widthm"), "pixels");
    box(*dialog, "cmbdim_width").setEditText("40");
    testing::choose_entry(box(*dialog, "cmbdim_lheight"), "normal");
    // Overwrites the entry just chosen: the text showing last counts, so normal gives way to 30
    // and, with pixels picked, to 30px.
    box(*dialog, "cmbdim_lheight").setEditText("30");
    testing::choose_entry(box(*dialog, "cmbdim_lheightm"), "pixels");
    // width is the size as rendered, while naturalWidth would stay at 160 whatever the style says.
    EXPECT_EQ(preview_until(*dialog, "String(document.images[0].width)", "40"), "40");
    EXPECT_EQ(preview_answer(*dialog, "getComputedStyle(document.querySelector('div')).lineHeight"), "30px");
}

TEST_F(css_layout_pages, a_width_without_a_unit_is_50_pixels_in_the_preview_and_the_rule_and_percent_stays_when_picked) {
    auto dialog = open_dimension_page("img");
    // In standards mode a browser ignores a width without a unit, so a picture 50 wide proves that
    // px was written into the style.
    EXPECT_EQ(preview_answer(*dialog, "document.compatMode"), "CSS1Compat") << "the new page's doctype";
    box(*dialog, "cmbdim_width").setEditText("50");
    EXPECT_EQ(preview_until(*dialog, "String(document.images[0].width)", "50"), "50");
    press(*dialog, "cmdok");
    EXPECT_NE(hand_over.last_inserted_text.find("img {\r\nwidth:50px;\r\n\r\n\r\n}"), std::string::npos)
        << hand_over.last_inserted_text;

    // open sets the document text anew, so the rule inserted above does not carry over into this
    // second run.
    auto percent = open_dimension_page("img");
    testing::choose_entry(box(*percent, "cmbdim_widthm"), "%");
    box(*percent, "cmbdim_width").setEditText("50");
    press(*percent, "cmdok");
    EXPECT_NE(hand_over.last_inserted_text.find("img {\r\nwidth:50%;\r\n\r\n\r\n}"), std::string::npos)
        << hand_over.last_inserted_text;
}

TEST_F(css_layout_pages, a_quote_or_a_brace_in_a_value_stays_inside_the_preview_style) {
    auto dialog = open_dimension_page();
    box(*dialog, "cmbdim_width").setEditText("40");
    // The quote could end the style attribute and the brace could end a rule, so this text tries
    // both at once.
    box(*dialog, "cmbdim_height").setEditText("1\" onerror=\"x}");
    EXPECT_EQ(preview_until(*dialog, "String(document.images[0].width)", "40"), "40");
    // A third name here would mean that the quote had closed the attribute and onerror had become
    // one of its own.
    EXPECT_EQ(preview_answer(*dialog, "String(document.images[0].getAttributeNames().length)"), "2")
        << "style and src only";
    // Line breaks are folded to spaces first. The brace arrives as the CSS escape \7D, whose
    // trailing space ends the escape, and the quote reads back as typed because getAttribute
    // returns the decoded text.
    EXPECT_EQ(preview_answer(*dialog, "document.images[0].getAttribute('style').replace(/\\s+/g, ' ')"),
              "height:1\" onerror=\"x\\7D ; width:40px; ");
}

TEST_F(css_layout_pages, a_missing_sample_picture_shows_nothing_and_says_nothing) {
    auto dialog = open(titled_page);
    press(*dialog, "cmd_next");
    show_category(*dialog, "Dimension");
    EXPECT_EQ(preview_answer(*dialog, "String(document.images[0].naturalWidth)"), "0");
    // The div shows that the page itself was rendered, so the 0 above comes from the picture and
    // not from an empty preview.
    EXPECT_EQ(preview_answer(*dialog, "String(document.querySelectorAll('div').length)"), "1");
    EXPECT_TRUE(ui.asked().empty());
}

}  // namespace
}  // namespace dravik
