// The property panel's widgets over an editor text: what a fill shows, focus and write-back,
// keys between rows, and the choosers.
#include "inspector/ui/property_panel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "inspector/property_fixture.h"
#include "platform/scripted_prompts.h"
#include "shared/common_file_dialog.h"
#include "shared/file_pickers.h"
#include "support/editor_fixtures.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// The background that a row's label and a drop-down list have at rest. A text cell at rest is
// white instead, and focus_colour paints both the cell and its label while the cell has the focus.
const QColor panel_colour(0xFB, 0xFA, 0xE8);
const QColor focus_colour(0xFE, 0x52, 0x3F);

// A real message box takes the focus while it is up and gives it back when it closes.
class focus_taking_prompts final : public prompts {
public:
    // Both arguments are kept as references, so the script and the widget must outlive this
    // object; the fixture declares them before it.
    focus_taking_prompts(prompts& answers, QWidget& box) : answers_(answers), box_(box) {}
    message_answer message_box(const std::string& text, message_buttons buttons, message_icon icon,
                               const std::string& title) override {
        QWidget* had = QApplication::focusWidget();
        box_.setFocus(Qt::ActiveWindowFocusReason);
        const message_answer answer = answers_.message_box(text, buttons, icon, title);
        if (had) had->setFocus(Qt::ActiveWindowFocusReason);
        return answer;
    }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        return answers_.input_box(prompt, title, default_text);
    }
    std::optional<std::string> open_file(const file_dialog_request& request) override {
        return answers_.open_file(request);
    }
    std::optional<std::string> save_file(const file_dialog_request& request) override {
        return answers_.save_file(request);
    }
    std::optional<std::string> pick_folder(const std::string& title, const std::string& folder) override {
        return answers_.pick_folder(title, folder);
    }
    std::optional<colour_value> pick_colour(colour_value initial) override { return answers_.pick_colour(initial); }

private:
    prompts& answers_;
    QWidget& box_;
};

// An edit made to the text after the panel was filled.
struct text_edit_case {
    const char* name;
    // Start and length in bytes of what is replaced; a length of 0 inserts. {2, 3} on "xx<p>a</p>"
    // takes out "<p>".
    text_range replaced;
    const char* by;
};

// Members are built in the order they stand. The panel comes last because it is handed references
// to the editor, dictionary, lists, switches, state and prompts, and its callbacks read the
// answers and append to the recorded steps. A test fills the panel, moves the focus or presses
// keys, then compares the editor's text, the prompts asked and the steps.
struct property_panel_widgets : ::testing::Test {
    std::unique_ptr<tag_dictionary> dictionary = testing::property_dictionary();
    memory_editor ed;
    tag_attribute_lists lists;
    editor_switches switches;
    inspector_state state;
    scripted_prompts prompts;
    common_file_dialog editdialog{prompts};
    // Read by the callback when a button is clicked, so a test sets it before the click. With an
    // empty answer the tag stays as it was.
    std::string colour_answer;
    std::string filename;
    // The steps the write-backs recorded: their captions, and the text each one undoes to.
    std::vector<std::string> captions;
    std::vector<std::string> undone_texts;
    QWidget host;
    // Both edits are children of host and members too. Declared after it, they are destroyed first
    // and leave its list of children, so host does not delete them again.
    QLineEdit outside{&host};
    QLineEdit message_box_stand_in{&host};
    focus_taking_prompts asking{prompts, message_box_stand_in};
    property_panel* panel = new property_panel(
        &host, {ed, *dictionary, lists, switches, state, asking,
                [](const std::string&) {
                    // The same blue square for each name. What counts is that the icon is not
                    // null, as the tests tell the chooser's picture from a painted button by
                    // icon().isNull().
                    QPixmap picture(16, 16);
                    picture.fill(Qt::blue);
                    return QIcon(picture);
                },
                [this] { return browse_html_file(editdialog); }, [this] { return colour_answer; },
                [this] { return filename; },
                [this](text_change change, const std::string& caption) {
                    captions.push_back(caption);
                    // The editor must already hold the change here, since the inserted text is
                    // looked up at change.start in the present text. Swapping it for the removed
                    // text gives the page one undo would leave: "<td>" goes back to "<td
                    // width='10'>". For a pure removal the inserted text is empty and the check
                    // above passes by itself, so the undone text is the proof.
                    std::string undone(ed.text());
                    EXPECT_EQ(undone.substr(change.start, change.inserted.size()), change.inserted) << caption;
                    undone.replace(change.start, change.inserted.size(), change.removed);
                    undone_texts.push_back(undone);
                }});

    // A widget becomes QApplication::focusWidget() only in the active window, so the tests wait
    // for host to be active. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        outside.setGeometry(400, 0, 50, 20);
        message_box_stand_in.setGeometry(400, 30, 50, 20);
        host.resize(500, 400);
        host.show();
        QApplication::setActiveWindow(&host);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host, dravik::testing::hang_limit_ms));
    }
    // The | sign in marked is the caret: it is taken out, and its offset becomes both the
    // selection and property_tag_position before the panel is filled. "<td| width='10'>" gives the
    // text "<td width='10'>" and position 3.
    void fill(std::string_view marked) {
        testing::marked_text t = testing::doc(marked);
        ed.set_text(t.text);
        ed.set_selection({static_cast<std::size_t>(t.caret), 0});
        switches.property_tag_position = static_cast<std::int32_t>(t.caret);
        panel->fill_properties_panel();
    }
    // Giving one cell the focus takes it from another, and that loss writes the other cell's value
    // back, so this call is often the action under test. A failed ASSERT_EQ leaves only this
    // helper; the test itself goes on.
    void focus(QWidget& cell) {
        cell.setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), &cell);
    }
    static QColor back(const QWidget& w) { return w.palette().color(QPalette::Base); }
};

// An img tag has five rows of 19 pixels, hence the surface height of 5 * 19 = 95. Names are
// matched without regard to case: WIDTH=10 fills the row labelled width.
TEST_F(property_panel_widgets, an_image_tag_fills_five_rows_in_place_without_touching_caret_or_focus) {
    focus(outside);
    ed.set_text("<img src=\"a.gif\" WIDTH=10 align=left>");
    // A selection with a length, so that a fill which collapsed or moved it would show.
    ed.set_selection({3, 2});
    switches.property_tag_position = 3;
    panel->fill_properties_panel();

    for (int r = 0; r < 5; ++r) {
        EXPECT_FALSE(panel->proplbl(r).isHidden()) << r;
        EXPECT_EQ(panel->proplbl(r).y(), 19 * r) << r;
    }
    EXPECT_TRUE(panel->proplbl(5).isHidden());
    EXPECT_EQ(panel->proplbl(0).text(), QStringLiteral("src "));
    EXPECT_EQ(panel->proptxt(0).text(), QStringLiteral("a.gif"));
    // A row with a button shares its space: 88 for the text and 25 for the button, from x 80 to
    // 193. The width row has no button, so its cell takes 88 + 25 = 113.
    EXPECT_EQ(panel->proptxt(0).geometry(), QRect(80, 0, 88, 19));
    EXPECT_EQ(panel->prop_cmd(0).text(), QStringLiteral("..."));
    EXPECT_EQ(panel->prop_cmd(0).geometry(), QRect(168, 0, 25, 19));
    EXPECT_FALSE(panel->prop_cmd(0).isHidden());
    EXPECT_EQ(panel->proplbl(2).text(), QStringLiteral("width "));
    EXPECT_EQ(panel->proptxt(2).text(), QStringLiteral("10"));
    EXPECT_EQ(panel->proptxt(2).width(), 113);
    QComboBox& align = panel->propcmb(3);
    EXPECT_FALSE(align.isHidden());
    EXPECT_TRUE(panel->proptxt(3).isHidden());
    EXPECT_EQ(align.currentText(), QStringLiteral("left"));
    EXPECT_EQ(align.count(), 3);
    EXPECT_EQ(back(align), panel_colour);
    EXPECT_EQ(panel->picprop().height(), 95);
    EXPECT_EQ(ed.selection(), (text_range{3, 2}));
    EXPECT_EQ(QApplication::focusWidget(), &outside);
    EXPECT_EQ(panel->vscrollprop().height(), 241) << "the design's visible height";
}

TEST_F(property_panel_widgets, colour_buttons_show_the_decoded_colour_or_the_chooser_picture) {
    fill("<body| text=\"red\" bgcolor=\"#00FF00\">");
    EXPECT_EQ(panel->prop_cmd(0).palette().color(QPalette::Button), QColor(0, 255, 0));
    // The colour expected for text="red" depends on the fill: green while bgcolor holds #00FF00,
    // and black in the second fill, where bgcolor is absent.
    EXPECT_EQ(panel->prop_cmd(1).palette().color(QPalette::Button), QColor(0, 255, 0));
    EXPECT_TRUE(panel->prop_cmd(0).icon().isNull());
    EXPECT_FALSE(panel->prop_cmd(2).icon().isNull()) << "an empty colour shows the chooser's picture";
    EXPECT_EQ(panel->prop_cmd(2).text(), QString());
    fill("<body| text=\"red\">");
    EXPECT_EQ(panel->prop_cmd(1).palette().color(QPalette::Button), QColor(0, 0, 0));
    EXPECT_FALSE(panel->prop_cmd(0).icon().isNull());
}

// The range is the height of the rows less the visible 241. A table has 30 rows, 570 - 241 = 329;
// td has 20, 380 - 241 = 139; img has 5, only 95 high, so its range is 0.
TEST_F(property_panel_widgets, the_surface_scrolls_with_the_bar_and_each_fill_pulls_it_into_range) {
    fill("<table|>");
    EXPECT_EQ(panel->vscrollprop().maximum(), 329);
    EXPECT_EQ(panel->vscrollprop().pageStep(), 110);
    panel->vscrollprop().setValue(329);
    EXPECT_EQ(panel->picprop().y(), -329);
    // The bar stands at 329, beyond the new maximum of 139. The fill has to bring the bar, the
    // surface and the scroll value in the shared state back together.
    fill("<td|>");
    EXPECT_EQ(panel->vscrollprop().maximum(), 139);
    EXPECT_EQ(panel->picprop().y(), -139);
    EXPECT_EQ(state.prop_scroll_value, 139);
    for (int r = 20; r < 30; ++r) EXPECT_TRUE(panel->proptxt(r).isHidden()) << r;
    fill("<img|>");
    EXPECT_EQ(panel->vscrollprop().maximum(), 0);
    EXPECT_EQ(panel->picprop().y(), 0);
}

TEST_F(property_panel_widgets, leaving_a_cell_and_enter_write_the_value_into_the_tag) {
    fill("<td| width='10'>");
    focus(panel->proptxt(3));
    EXPECT_EQ(back(panel->proptxt(3)), focus_colour);
    EXPECT_EQ(panel->proplbl(3).palette().color(QPalette::Window), focus_colour);
    // An emptied cell takes the whole attribute out of the tag, together with the space in front
    // of it.
    panel->proptxt(3).clear();
    focus(panel->proptxt(4));
    EXPECT_EQ(ed.text(), "<td>");
    EXPECT_EQ(back(panel->proptxt(3)), QColor(Qt::white));
    EXPECT_EQ(panel->proplbl(3).palette().color(QPalette::Window), panel_colour);

    QTest::keyClicks(&panel->proptxt(4), "20");
    // Enter writes without leaving the cell. An attribute the tag lacks is added in double quotes
    // with a space after it, hence the gap before the closing bracket.
    QTest::keyClick(&panel->proptxt(4), Qt::Key_Return);
    EXPECT_EQ(ed.text(), "<td height=\"20\" >");
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(4)) << "Enter keeps the focus";
    EXPECT_EQ(back(panel->proptxt(4)), QColor(Qt::white)) << "and paints the row at rest";
    EXPECT_TRUE(state.tag_tree_outdated);
    // One step for each write that changed the text. The first undoes to the single quotes the
    // page had, the second to the text as the first write left it.
    EXPECT_EQ(captions, (std::vector<std::string>{"Set width", "Set height"}));
    EXPECT_EQ(undone_texts, (std::vector<std::string>{"<td width='10'>", "<td>"}));

    focus(outside);
    EXPECT_EQ(ed.text(), "<td height=\"20\" >") << "the same value again changes nothing";
    EXPECT_EQ(captions.size(), 2u);
}

TEST_F(property_panel_widgets, a_value_that_breaks_its_quotes_is_not_written) {
    fill("<td| width=\"10\">");
    focus(panel->proptxt(3));
    // The value stands in double quotes in the page, so this one would end after the a and leave
    // the rest loose in the tag.
    panel->proptxt(3).setText(QStringLiteral("a\"b"));
    // Queued before the focus moves, because the question is asked during the move.
    prompts.answer_message(message_answer::ok);
    focus(outside);
    EXPECT_EQ(ed.text(), "<td width=\"10\">");
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().kind, prompt_kind::message);
    EXPECT_EQ(panel->proptxt(3).text(), QStringLiteral("a\"b")) << "the cell keeps what was typed";
    EXPECT_TRUE(captions.empty());
}

TEST_F(property_panel_widgets, text_put_in_front_of_the_tag_moves_the_value_with_it) {
    // The bare td at the end would show a value written into the wrong tag.
    fill("<p>a</p><td| width=\"10\"><td>");
    // Each edit lies in front of the tag or behind it, never in it.
    const text_edit_case edits[] = {{"typed in front", {0, 0}, "xx"},
                                    {"removed in front", {2, 3}, ""},
                                    {"replaced right up to the tag", {2, 5}, "\xC3\xA9"},
                                    {"typed behind", {19, 0}, "yy"}};
    // Each edit's offsets count in the text the edits before it left. The tag starts at 8; "xx"
    // moves it to 10, removing "<p>" to 7, and putting two bytes in place of "a</p>" to 4. It is
    // 15 bytes long and so ends at 19, where "yy" goes in.
    for (const text_edit_case& e : edits) {
        ed.set_selection(e.replaced);
        ed.replace_selection(e.by);
    }
    ASSERT_EQ(ed.text(), "xx\xC3\xA9<td width=\"10\">yy<td>");
    focus(panel->proptxt(3));
    panel->proptxt(3).setText(QStringLiteral("20"));
    focus(outside);
    EXPECT_EQ(ed.text(), "xx\xC3\xA9<td width=\"20\">yy<td>");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_EQ(captions, (std::vector<std::string>{"Set width"}));
    EXPECT_EQ(undone_texts, (std::vector<std::string>{"xx\xC3\xA9<td width=\"10\">yy<td>"}));

    ed.set_selection({0, 0});
    ed.replace_selection("z");
    focus(panel->proptxt(4));
    panel->proptxt(4).setText(QStringLiteral("5"));
    focus(outside);
    EXPECT_EQ(ed.text(), "zxx\xC3\xA9<td width=\"20\" height=\"5\" >yy<td>") << "its own write-back is followed too";
}

// The tag's bracket stands at 3 in a text of 19 bytes. An x at 4 makes the name xtd. Removing
// three bytes from 1 takes "p><" and joins the first bracket to the rest, which reads like the
// same tag but is not the one the panel was filled from. The last case puts an equal-looking td in
// place of everything.
TEST_F(property_panel_widgets, a_value_for_a_tag_that_was_edited_or_replaced_is_refused_and_the_cell_shows_the_page) {
    const text_edit_case cases[] = {
        {"typed into the tag's name", {4, 0}, "x"},
        {"removed across its bracket", {1, 3}, ""},
        {"the whole text replaced, as a switch of document does", {0, 19}, "<td width=\"10\">"}};
    for (const text_edit_case& c : cases) {
        fill("<p><td| width=\"10\">a");
        // The script's record runs on through the cases, so each one compares with the count at
        // its own start.
        const std::size_t asked = prompts.asked().size();
        ed.set_selection(c.replaced);
        ed.replace_selection(c.by);
        const std::string edited(ed.text());
        focus(panel->proptxt(3));
        panel->proptxt(3).setText(QStringLiteral("20"));
        prompts.answer_message(message_answer::ok);
        focus(outside);
        EXPECT_EQ(ed.text(), edited) << c.name;
        ASSERT_EQ(prompts.asked().size(), asked + 1) << c.name;
        EXPECT_EQ(prompts.asked().back().text, "The tag has changed; click it again in the tag tree.") << c.name;
        // The cell is set back to the page's value here, unlike one with a bad quote, which keeps
        // what was typed so that it can be corrected.
        EXPECT_EQ(panel->proptxt(3).text(), QStringLiteral("10")) << c.name;
        EXPECT_TRUE(captions.empty()) << c.name;
    }

    // Leaving a cell whose value was not changed says nothing.
    focus(panel->proptxt(3));
    const std::size_t asked = prompts.asked().size();
    focus(outside);
    EXPECT_EQ(prompts.asked().size(), asked);
}

TEST_F(property_panel_widgets, a_refused_value_is_told_once_per_enter_and_again_on_leaving_the_cell) {
    fill("<td| width=\"10\">");
    focus(panel->proptxt(3));
    panel->proptxt(3).setText(QStringLiteral("a\"b"));
    // One answer is queued for the one question Enter may ask. The box moves the focus away and
    // back, and the cell must not treat that as being left.
    prompts.answer_message(message_answer::ok);
    QTest::keyClick(&panel->proptxt(3), Qt::Key_Return);
    EXPECT_EQ(prompts.asked().size(), 1u) << "the box taking the focus is no second leaving";
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(3));

    prompts.answer_message(message_answer::ok);
    focus(outside);
    EXPECT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(ed.text(), "<td width=\"10\">");
}

TEST_F(property_panel_widgets, an_editable_list_keeps_its_items_on_enter_and_up_down_move_rows) {
    fill("<img| align=left>");
    QComboBox& align = panel->propcmb(3);
    focus(align);
    align.lineEdit()->selectAll();
    QTest::keyClicks(&align, "top");
    QTest::keyClick(&align, Qt::Key_Return);
    // The page's unquoted style is kept when a listed attribute changes.
    EXPECT_EQ(ed.text(), "<img align=top>");
    EXPECT_EQ(align.count(), 3) << "typed text is no new item";
    EXPECT_EQ(QApplication::focusWidget(), &align);
    QTest::keyClick(&align, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(4));
    EXPECT_EQ(align.currentText(), QStringLiteral("top")) << "Down picks no other item";

    focus(align);
    // Cleared by hand, as a write-back sets it; one caused by the pop-up would set it again.
    state.tag_tree_outdated = false;
    align.showPopup();
    ASSERT_NE(QApplication::focusWidget(), &align) << "the pop-up takes the focus";
    EXPECT_FALSE(state.tag_tree_outdated) << "the list's own pop-up is no loss of focus";
    align.hidePopup();
}

TEST_F(property_panel_widgets, keys_move_between_rows_and_scroll_the_target_into_view) {
    fill("<table|>");
    focus(panel->proptxt(12));
    QTest::keyClick(&panel->proptxt(12), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(13));
    // Row 13 comes to the top of the view: 13 * 19 = 247.
    EXPECT_EQ(panel->vscrollprop().value(), 247);
    focus(panel->proptxt(25));
    QTest::keyClick(&panel->proptxt(25), Qt::Key_Down);
    // Row 26 would need 26 * 19 = 494, past the end of the range, so the bar stops at 329.
    EXPECT_EQ(panel->vscrollprop().value(), 329);
    focus(panel->proptxt(29));
    // Row 29 is the last one for a table; Down goes round to row 0 and scrolls to the top.
    QTest::keyClick(&panel->proptxt(29), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(0));
    EXPECT_EQ(panel->vscrollprop().value(), 0);

    fill("<p|>");
    focus(panel->proptxt(2));
    QTest::keyClick(&panel->proptxt(2), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(5));
    QTest::keyClick(&panel->proptxt(5), Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(1)) << "the hidden row 9 is passed over";
    QTest::keyClick(&panel->proptxt(1), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(1));
    focus(panel->proptxt(0));
    QTest::keyClick(&panel->proptxt(0), Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), &panel->proptxt(6));
}

TEST_F(property_panel_widgets, the_file_chooser_writes_the_address_relative_to_the_document) {
    fill("<img| src=\"a.gif\">");
    filename = "/d/index.html";
    prompts.answer_open(std::nullopt);
    panel->prop_cmd(0).click();
    EXPECT_EQ(ed.text(), "<img src=\"a.gif\">") << "Cancel changes nothing";
    EXPECT_EQ(panel->proptxt(0).text(), QStringLiteral("a.gif"));

    prompts.answer_open("/d/pages/a.html");
    panel->prop_cmd(0).click();
    // The document lies in /d, so the address starts from there and goes between the quotes
    // already in the tag.
    EXPECT_EQ(ed.text(), "<img src=\"./pages/a.html\">");
    EXPECT_EQ(prompts.asked().back().detail.substr(0, 10), "HTML Files");

    // A name without a folder gives nothing to be relative to, so the full path is written as a
    // file address. The space becomes %20 and the accented letter its two UTF-8 bytes, %C3%A9.
    filename = "Untitled 1";
    prompts.answer_open("/d/my pages/\xC3\xA9.html");
    panel->prop_cmd(0).click();
    EXPECT_EQ(ed.text(), "<img src=\"file:///d/my%20pages/%C3%A9.html\">");
}

TEST_F(property_panel_widgets, the_colour_chooser_writes_its_code_and_paints_the_button) {
    fill("<body| text=\"red\">");
    colour_answer = "";
    panel->prop_cmd(0).click();
    EXPECT_EQ(ed.text(), "<body text=\"red\">");
    colour_answer = "#00FF00";
    // A chosen code is added to the tag like a typed value, behind the attributes already there,
    // and also reaches the cell and the button's background without another fill by the test.
    panel->prop_cmd(0).click();
    EXPECT_EQ(ed.text(), "<body text=\"red\" bgcolor=\"#00FF00\" >");
    EXPECT_EQ(panel->prop_cmd(0).palette().color(QPalette::Button), QColor(0, 255, 0));
    EXPECT_EQ(panel->proptxt(0).text(), QStringLiteral("#00FF00"));
}

TEST_F(property_panel_widgets, refresh_fills_for_the_caret) {
    ed.set_text("<p title=x> <img src=b.gif>");
    // The second tag's bracket stands at 12, so 16 is just behind "<img". The click has to copy
    // this caret to property_tag_position itself, which fill() otherwise does.
    ed.set_selection({16, 0});
    panel->cmd_refresh_prop_panel().click();
    EXPECT_EQ(switches.property_tag_position, 16);
    EXPECT_EQ(panel->proptxt(0).text(), QStringLiteral("b.gif"));
    EXPECT_TRUE(panel->cmd_refresh_prop_panel().isHidden());
}

}  // namespace
}  // namespace dravik
