// The frame wizard driven headless through the dialog interface: the chooser's marking, scrolling
// and Next, the details page set up for every layout, its tick handlers, Back to the same chooser,
// and what Finish, Cancel and the close boxes leave in the page.
#include "frames/ui/frame_wizard.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "commands/ui/dialog_interface.h"
#include "editor/editing_fixture.h"
#include "frames/ui/frmsdetail.h"
#include "frames/ui/frmwiz.h"
#include "frames/ui/layout_picture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/text_stepper.h"
#include "support/modal_steps.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::modal_step;

// Controls of one family share a base name and differ by number, so indexed("frpic", 13) gives
// "frpic_13".
QString indexed(const char* name, int k) { return QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(k); }

// Finds a numbered control by its composed object name. On the chooser k is a layout number, on
// the details page a frame number. The temporary byte array behind constData() lives until the
// whole expression ends, so the pointer stays valid during the lookup.
template <typename control>
control& at(QWidget& window, const char* name, int k) {
    return child<control>(window, indexed(name, k).toUtf8().constData());
}

// The point is given because QTest otherwise clicks the centre, which in a check box wider than
// its caption can miss the part that reacts to the mouse.
void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(5, 5)); }

// Member order matters: dialogs takes the address of owner, so owner is declared first and is
// destroyed after it. The hand_over object is the one the wizard's services refer to, so a test
// can read there what a run left behind.
struct frame_wizard : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};

    void SetUp() override {
        editing_fixture::SetUp();
        // The services are put together when the wizard asks for them, not here, so *documents is
        // read at that moment. The lambda holds this, which is fine because dialogs is a member of
        // the same fixture.
        register_frame_wizard(dialogs, [this] { return frame_wizard_services{*documents, hand_over, dialogs, {}}; });
        // The bar marks the caret, here behind </html>, and is not part of the text the tests
        // compare.
        open("<html>\r\n<head>\r\n<title>x</title>\r\n</head>\r\n<body></body>\r\n</html>|");
        // Opening the page may colour it too. Emptying the record here means that whatever a test
        // finds in it later came from the wizard.
        coloured.clear();
    }

    // Runs the wizard through `steps`; each must have acted by the time it ends.
    void run(std::vector<modal_step> steps) {
        // Taken before the move, after which steps can no longer be relied on for its size.
        const std::size_t count = steps.size();
        // The driver has to exist before show(), because a modal show returns only when the wizard
        // has ended and the steps must act while it runs.
        testing::modal_steps driver(std::move(steps));
        EXPECT_EQ(dialogs.show("frmwiz", "Frame Wizard", dialog_showing::modal), dialog_outcome::closed);
        // Catches a step whose window did not come up: a run that ends early would otherwise pass
        // without its remaining checks.
        EXPECT_EQ(driver.acted(), count);
    }
    std::string text() const { return std::string(shown.text()); }
};

// A cast to a reference throws when the dialog is of another type, so a step that meets the wrong
// window fails instead of reading it as the chooser.
frmwiz& chooser(QDialog& d) { return dynamic_cast<frmwiz&>(d); }
std::vector<bool> marks(QDialog& d) {
    std::vector<bool> marked;
    for (int i = 0; i < wizard_layout_count; ++i) marked.push_back(at<layout_picture_box>(d, "frpic", i).marked());
    return marked;
}
// The whole expected vector for one marked picture. Comparing it with marks() checks both that
// this picture is marked and that the others are not.
std::vector<bool> only(int picture) {
    std::vector<bool> marked(wizard_layout_count, false);
    marked[static_cast<std::size_t>(picture)] = true;
    return marked;
}
// Positions are relative to the parent widget, so scrolling the pictures inside it shows up here
// as changed coordinates.
std::vector<QPoint> places(QDialog& d) {
    std::vector<QPoint> where;
    for (int i = 0; i < wizard_layout_count; ++i) where.push_back(at<layout_picture_box>(d, "frpic", i).pos());
    return where;
}
QString label(QDialog& d) { return child<QLabel>(d, "Label1").text(); }
void next(QDialog& d) { child<QPushButton>(d, "cmdnext").click(); }
void cancel(QDialog& d) { child<QPushButton>(d, "cmdcancel").click(); }
// Tabs a layout does not use are hidden, not removed: count() still includes them, so each is
// asked whether it is visible. The captions come out in tab order, which is frame order.
QStringList shown_tabs(QDialog& page) {
    auto& tabs = child<QTabWidget>(page, "SSTab2");
    QStringList captions;
    for (int t = 0; t < tabs.count(); ++t)
        if (tabs.isTabVisible(t)) captions << tabs.tabText(t);
    return captions;
}

TEST_F(frame_wizard, next_at_once_takes_the_first_layout_and_escape_cancels_either_page) {
    run({{"frmwiz",
          [](QDialog& d) {
              EXPECT_EQ(d.windowTitle(), QStringLiteral("Frame Wizard"));
              EXPECT_EQ(marks(d), only(0));
              EXPECT_EQ(label(d), QStringLiteral("Left"));
              next(d);
              // The choice can still be read after Next, and it is 0 although no picture was
              // clicked.
              EXPECT_EQ(chooser(d).frameset_layout(), 0);
          }},
         {"frmsdetail", [](QDialog& page) {
              EXPECT_EQ(page.windowTitle(), QStringLiteral("Frameset Details"));
              EXPECT_EQ(label(page), QStringLiteral("Left"));
              EXPECT_EQ(shown_tabs(page), (QStringList{"Left Frame", "Main Frame"}));
              QTest::keyClick(&page, Qt::Key_Escape);
              EXPECT_FALSE(page.isVisible()) << "Escape is the page's Cancel";
          }}});
    EXPECT_EQ(text(), "<html>\r\n<head>\r\n<title>x</title>\r\n</head>\r\n<body></body>\r\n</html>");
}

TEST_F(frame_wizard, a_clicked_picture_is_marked_alone_and_named_and_a_double_click_acts_as_next) {
    run({{"frmwiz",
          [](QDialog& d) {
              click(at<layout_picture_box>(d, "frpic", 13));
              EXPECT_EQ(marks(d), only(13));
              EXPECT_EQ(label(d), QStringLiteral("Left Nested Top ,Nested Bottom"));
              next(d);
              EXPECT_EQ(chooser(d).frameset_layout(), 13);
          }},
         {"frmsdetail", [](QDialog& page) {
              EXPECT_EQ(label(page), QStringLiteral("Left Nested Top ,Nested Bottom"));
              child<QPushButton>(page, "cmdback").click();
          }},
         {"frmwiz",
          [](QDialog& d) {
              // A user's double click starts with a press, which marks the picture.
              auto& picture = at<layout_picture_box>(d, "frpic", 5);
              click(picture);
              QTest::mouseDClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
              EXPECT_EQ(chooser(d).frameset_layout(), 5);
          }},
         {"frmsdetail", [](QDialog& page) {
              // No call to next() precedes this page, so only the double click can have opened it.
              // The tabs follow the frame numbers of layout 5, where the right column is frame 0.
              EXPECT_EQ(shown_tabs(page), (QStringList{"Right", "Top", "Main"}));
              cancel(page);
          }}});
}

// The keys go where the window's focus is, as a user's keys do.
void key(QDialog& d, Qt::Key k) { QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, k); }

TEST_F(frame_wizard, the_keyboard_alone_chooses_a_layout_and_finishes) {
    run({{"frmwiz",
          [](QDialog& d) {
              QWidget& pictures = child<QWidget>(d, "Frame1");
              EXPECT_EQ(d.focusWidget(), &pictures) << "the pictures start with the focus";
              EXPECT_FALSE(pictures.accessibleName().isEmpty());
              // Round the window with Tab and back to the pictures.
              key(d, Qt::Key_Tab);
              EXPECT_NE(d.focusWidget(), &pictures);
              // The limit ends the loop if the focus does not return. The assertion after it
              // leaves the step, since the arrow keys below would otherwise go to some other
              // control.
              for (int presses = 0; presses < 4 && d.focusWidget() != &pictures; ++presses) key(d, Qt::Key_Tab);
              ASSERT_EQ(d.focusWidget(), &pictures);
              // Pictures stand three to a row, so Up and Down move by 3. From 0 the keys give 1,
              // 2, 3 (over the row's end), back to 2, Up stays at 2, then 5, 8, 11, 14, the fifth
              // Down stays at 14, and the last Up gives 11.
              for (Qt::Key k : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down,
                                Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up})
                  key(d, k);
              // Right stops at nothing but the list's ends; Up from the top row and Down from the last do nothing.
              EXPECT_EQ(marks(d), only(11));
              // The focus stays on the container and not on a single picture, so its accessible
              // description has to follow the marked layout's name.
              EXPECT_EQ(label(d), pictures.accessibleDescription());
              // geometry() is in the coordinates of the picture's parent, so comparing it with the
              // rect of Frame1 holds only while the pictures are direct children of it.
              const QRect shown = at<layout_picture_box>(d, "frpic", 11).geometry();
              EXPECT_TRUE(pictures.rect().contains(shown)) << "the marked picture is scrolled into view";
              key(d, Qt::Key_Return);
              EXPECT_EQ(chooser(d).frameset_layout(), 11);
              EXPECT_EQ(label(d), QStringLiteral("Top Nested Right"));
          }},
         {"frmsdetail", [](QDialog& page) { key(page, Qt::Key_Return); }}});
    EXPECT_NE(text().find("<frameset"), std::string::npos) << text();
    // The second search starts one character behind the first hit. Layout 11 needs two framesets,
    // one for the rows and one inside it for the main and right frames that share the lower row.
    EXPECT_NE(text().find("<frameset", text().find("<frameset") + 1), std::string::npos) << "a nested layout";
}

TEST_F(frame_wizard, the_scroll_bar_moves_the_pictures_and_brings_them_back_and_one_page_click_spans_it) {
    run({{"frmwiz", [](QDialog& d) {
              auto& bar = child<QScrollBar>(d, "VScroll1");
              EXPECT_EQ(bar.minimum(), 0);
              EXPECT_EQ(bar.maximum(), 3845);
              const std::vector<QPoint> opening = places(d);
              // Rows 120, 2035, 3950, 5865 and 7780 twips down, columns 120, 2035 and 3950 across.
              EXPECT_EQ(opening[0], QPoint(8, 8));
              // The pixels are twips divided by 15 and rounded: 3950 / 15 = 263.3 gives 263, and
              // 2035 / 15 = 135.7 gives 136. Picture 5 is in row 1, column 2, counted from 0.
              EXPECT_EQ(opening[5], QPoint(263, 136));
              EXPECT_EQ(opening[13], QPoint(136, 519));
              bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
              EXPECT_EQ(bar.value(), 3845);
              // Here 3935 / 15 = 262.3 gives 262. Rounding the scroll distance on its own, 3845 /
              // 15 to 256, and taking it from 519 would give 263, so the check tells the two ways
              // of moving apart.
              EXPECT_EQ(places(d)[13], QPoint(136, 262)) << "7780 - 3845 twips";
              bar.setValue(1000);
              bar.setValue(0);
              // Exact equality shows that no rounding error is left over from going down and back
              // up.
              EXPECT_EQ(places(d), opening);
              cancel(d);
          }}});
}

TEST_F(frame_wizard, back_shows_the_same_chooser_and_another_layout_gives_a_fresh_page) {
    // Declared outside the steps because the first visit to the chooser fills it and the second
    // compares with it; both lambdas hold it by reference while run() is still going.
    std::vector<QPoint> left;
    run({{"frmwiz",
          [&left](QDialog& d) {
              click(at<layout_picture_box>(d, "frpic", 4));
              child<QScrollBar>(d, "VScroll1").setValue(1000);
              left = places(d);
              next(d);
          }},
         {"frmsdetail",
          [](QDialog& page) {
              // Typed for layout 4 only to be looked for later: the page for layout 6 must show an
              // empty source in the same frame.
              at<QLineEdit>(page, "txtsrc", 0).setText(QStringLiteral("typed.html"));
              child<QPushButton>(page, "cmdback").click();
          }},
         {"frmwiz",
          [&left](QDialog& d) {
              EXPECT_EQ(marks(d), only(4));
              EXPECT_EQ(label(d), QStringLiteral("Left Nested Top"));
              EXPECT_EQ(child<QScrollBar>(d, "VScroll1").value(), 1000);
              EXPECT_EQ(places(d), left);
              click(at<layout_picture_box>(d, "frpic", 6));
              next(d);
          }},
         {"frmsdetail", [](QDialog& page) {
              EXPECT_EQ(shown_tabs(page), (QStringList{"Left", "Main", "Bottom"}));
              EXPECT_EQ(at<QLineEdit>(page, "txtsrc", 0).text(), QString());
              cancel(page);
          }}});
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

// One layout's expected page. Entry k of tabs and of groups belongs to frame k, so both lists need
// the same length. A kind and frame pair that is not in editable is expected to be locked.
struct setup_case {
    int layout;
    QStringList tabs;
    QStringList groups;
    std::vector<size_group> editable;
};

// Whether the height ("row") or width ("col") group of frame k is editable or locked, as the user sees it.
void expect_group(QDialog& page, const char* kind, int k, bool editable, bool boxes_disabled, int layout) {
    // The kind is part of the control names: "row" with frame 2 leads to udsizerow_2,
    // cmbrowperc_2, chkremainingrow_2 and lblsizerow_2.
    const std::string name(kind);
    auto& size = at<text_stepper>(page, ("udsize" + name).c_str(), k);
    auto& unit = at<QComboBox>(page, ("cmb" + name + "perc").c_str(), k);
    auto& box = at<QCheckBox>(page, ("chkremaining" + name).c_str(), k);
    auto& caption = at<QLabel>(page, ("lblsize" + name).c_str(), k);
    const std::string where = "layout " + std::to_string(layout) + " " + name + " " + std::to_string(k);
    EXPECT_EQ(size.text(), editable ? QStringLiteral("10") : QStringLiteral("*")) << where;
    EXPECT_EQ(box.isChecked(), !editable) << where;
    // A locked group's box is ticked and cannot be unticked. With boxes_disabled even an editable
    // group has a disabled box: in layout 13 the width of frame 0 shows 10 and is unticked, yet
    // its box does not respond.
    EXPECT_EQ(box.isEnabled(), editable && !boxes_disabled) << where;
    for (QWidget* control : std::initializer_list<QWidget*>{&size, &size.field(), &unit, &caption})
        EXPECT_EQ(control->isEnabled(), editable) << where << " " << control->objectName().toStdString();
    EXPECT_EQ(unit.currentText(), QStringLiteral("Percent")) << where;
    EXPECT_TRUE(unit.isEditable());
}

TEST_F(frame_wizard, the_page_sets_itself_up_for_every_layout) {
    using enum size_kind;
    // In each row the main frame has no editable size and every other frame has exactly one: a
    // width for left and right, a height for top and bottom. In layout 6 that is the width of
    // frame 0 and the height of frame 2, while main, frame 1, takes the rest both ways.
    const std::vector<setup_case> cases = {
        {0, {"Left Frame", "Main Frame"}, {"Left", "Main"}, {{width, 0}}},
        {1, {"Main", "Right"}, {"Main Frame", "Right Frame"}, {{width, 1}}},
        {2, {"Top", "Main"}, {"Top Frame", "Main Frame"}, {{height, 0}}},
        {3, {"Main", "Bottom"}, {"Main Frame", "Bottom Frame"}, {{height, 1}}},
        {4, {"Left", "Top", "Main"}, {"Left Frame", "Top Frame", "Main Frame"}, {{width, 0}, {height, 1}}},
        {5, {"Right", "Top", "Main"}, {"Right Frame", "Top Frame", "Main Frame"}, {{width, 0}, {height, 1}}},
        {6, {"Left", "Main", "Bottom"}, {"Left Frame", "Main Frame", "Bottom Frame"}, {{width, 0}, {height, 2}}},
        {7, {"Right", "Main", "Bottom"}, {"Right Frame", "Main Frame", "Bottom Frame"}, {{width, 0}, {height, 2}}},
        {8, {"Left", "Main", "Bottom"}, {"Left Frame", "Main Frame", "Bottom Frame"}, {{width, 0}, {height, 2}}},
        {9, {"Right", "Main", "Bottom"}, {"Right Frame", "Main Frame", "Bottom Frame"}, {{width, 0}, {height, 2}}},
        {10, {"Left", "Main", "Top"}, {"Left Frame", "Main Frame", "Top Frame"}, {{width, 0}, {height, 2}}},
        {11, {"Right", "Main", "Top"}, {"Right Frame", "Main Frame", "Top Frame"}, {{width, 0}, {height, 2}}},
        {12, {"Top", "Main", "Bottom"}, {"Top Frame", "Main Frame", "Bottom Frame"}, {{height, 0}, {height, 2}}},
        {13, {"Left", "Top", "Main", "Bottom"}, {"Left Frame", "Top Frame", "Main Frame", "Bottom Frame"},
         {{width, 0}, {height, 1}, {height, 3}}},
        {14, {"Right", "Top", "Main", "Bottom"}, {"Right Frame", "Top Frame", "Main Frame", "Bottom Frame"},
         {{width, 0}, {height, 1}, {height, 3}}},
    };
    for (const setup_case& c : cases) {
        run({{"frmwiz",
              [&c](QDialog& d) {
                  // Marks by number instead of by mouse, so pictures further down need no
                  // scrolling first.
                  chooser(d).mark(c.layout);
                  next(d);
              }},
             {"frmsdetail", [&c](QDialog& page) {
                  EXPECT_EQ(shown_tabs(page), c.tabs) << c.layout;
                  // Layouts 13 and 14 are the ones with four frames.
                  const bool boxes_disabled = c.layout >= 13;
                  for (int k = 0; k < static_cast<int>(c.tabs.size()); ++k) {
                      EXPECT_EQ(at<QGroupBox>(page, "Frame1", k).title(), c.groups[k]) << c.layout;
                      for (const size_kind kind : {height, width}) {
                          // Both kinds are looked up for every frame, so a group that is wrongly
                          // editable fails just as one that is wrongly locked.
                          const bool editable = std::ranges::find(c.editable, size_group{kind, k}) != c.editable.end();
                          expect_group(page, kind == height ? "row" : "col", k, editable, boxes_disabled, c.layout);
                      }
                      EXPECT_EQ(at<QComboBox>(page, "cmbscrolling", k).currentText(), QStringLiteral("auto"));
                      EXPECT_TRUE(at<QCheckBox>(page, "chkborder", k).isChecked());
                  }
                  cancel(page);
              }}});
    }
}

TEST_F(frame_wizard, ticking_an_editable_size_disables_its_group_and_keeps_the_size_until_unticked) {
    run({{"frmwiz", [](QDialog& d) { next(d); }},
         {"frmsdetail", [](QDialog& page) {
              auto& box = at<QCheckBox>(page, "chkremainingcol", 0);
              // The line edit inside the stepper is listed as well as the stepper, so that the
              // field the user types in is checked by itself.
              const std::initializer_list<QWidget*> group{&at<QLabel>(page, "lblsizecol", 0),
                                                          &at<text_stepper>(page, "udsizecol", 0),
                                                          &at<QLineEdit>(page, "txtsizecol", 0),
                                                          &at<QComboBox>(page, "cmbcolperc", 0)};
              click(box);
              for (QWidget* control : group) EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
              // Unlike a group locked by the layout, which shows "*", a group the user ticks keeps
              // its number. The tick is reported separately in fields(), so unticking can bring
              // the old size back into use.
              EXPECT_EQ(at<QLineEdit>(page, "txtsizecol", 0).text(), QStringLiteral("10"));
              EXPECT_EQ(dynamic_cast<frmsdetail&>(page).fields().frames[0].width.takes_rest, tick::ticked);
              click(box);
              for (QWidget* control : group) EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
              // A kind that is neither "row" nor "col" locks nothing.
              dynamic_cast<frmsdetail&>(page).lock_remaining_size("Row", 0);
              EXPECT_TRUE(box.isEnabled());
              // This box was disabled from the start, as layout 0 gives frame 0 no editable
              // height; the call has not enabled it either.
              EXPECT_FALSE(at<QCheckBox>(page, "chkremainingrow", 0).isEnabled());
              cancel(page);
          }}});
}

// Example 2 of the markup: layout 8 with its three frames and an onload handler.
void fill_bottom_nested_left(QDialog& page) {
    const auto type = [&page](const char* name, int k, const char* text) {
        at<QLineEdit>(page, name, k).setText(QString::fromUtf8(text));
    };
    // With Pixels as the unit this is written as a bare 180, while the 15 for frame 2 below keeps
    // the default Percent and becomes 15%.
    type("txtsizecol", 0, "180");
    at<QComboBox>(page, "cmbcolperc", 0).setCurrentText(QStringLiteral("Pixels"));
    type("txtsrc", 0, "nav.html");
    type("txtname", 0, "nav");
    type("txtsrc", 1, "home.html");
    type("txtname", 1, "main");
    at<QComboBox>(page, "cmbscrolling", 1).setCurrentText(QStringLiteral("yes"));
    type("txtsizerow", 2, "15");
    type("txtsrc", 2, "footer.html");
    type("txtname", 2, "footer");
    at<QComboBox>(page, "cmbscrolling", 2).setEditText(QStringLiteral("no"));
    at<QCheckBox>(page, "chkborder", 2).setChecked(false);
    // Margins are shown and editable, and never written.
    at<QLineEdit>(page, "txtmarginwidth", 0).setText(QStringLiteral("4"));
    at<QLineEdit>(page, "txtmarginheight", 1).setText(QStringLiteral("3"));
    EXPECT_TRUE(at<text_stepper>(page, "udmarginh", 1).step_by(1));
    child<QLineEdit>(page, "txtonload").setText(QStringLiteral("init()"));
}

// The outer frameset splits the height between the nested one and the footer; the inner one splits
// the width between nav and home. The onload handler appears on both. There is no line break after
// the last tag, which matters for what follows the inserted text in the page.
const std::string bottom_nested_left =
    "<frameset cols=\"*\" rows=\"*,15%\" onload=\"init()\">\r\n"
    "<frameset cols=\"180,*\" onload=\"init()\">\r\n"
    "<frame src=\"nav.html\" name=\"nav\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
    "<frame src=\"home.html\" name=\"main\" scrolling=\"yes\" noresize frameborder=\"1\">\r\n"
    "</frameset>\r\n"
    "<frame src=\"footer.html\" name=\"footer\" scrolling=\"no\" noresize frameborder=\"0\">\r\n"
    "</frameset>\r\n"
    "<noframes></noframes>";

TEST_F(frame_wizard, finish_puts_the_frameset_behind_the_head_colours_it_alone_and_keeps_the_selection) {
    // A selection away from the insertion point shows that Finish neither replaces it nor inserts
    // there: the body must still be in the page afterwards.
    select("<body></body>");
    run({{"frmwiz",
          [](QDialog& d) {
              chooser(d).mark(8);
              next(d);
          }},
         {"frmsdetail", [](QDialog& page) {
              fill_bottom_nested_left(page);
              // Return inside a line edit has to act as Finish, so no button is clicked here.
              QTest::keyClick(&at<QLineEdit>(page, "txtname", 2), Qt::Key_Return);
          }}});
    const std::string head = "<html>\r\n<head>\r\n<title>x</title>\r\n</head>";
    // The frameset follows </head> directly. The line break after it is the page's own, which
    // stood between the head and the body before.
    EXPECT_EQ(text(), head + bottom_nested_left + "\r\n<body></body>\r\n</html>");
    EXPECT_EQ(hand_over.last_inserted_text, bottom_nested_left);
    // A single range, starting where the head ends and as long as the inserted text, so the rest
    // of the page is not coloured again.
    EXPECT_EQ(coloured, (std::vector<text_range>{{head.size(), bottom_nested_left.size()}}));
}

TEST_F(frame_wizard, finish_on_a_page_without_head_or_html_puts_the_frameset_at_the_caret) {
    open("ab|cd");
    run({{"frmwiz", [](QDialog& d) { next(d); }},
         {"frmsdetail", [](QDialog& page) { child<QPushButton>(page, "cmdfinish").click(); }}});
    // An untouched page gives frame 0 the default 10 Percent and leaves the rest to main, hence
    // "10%,*".
    EXPECT_TRUE(text().starts_with("ab<frameset cols=\"10%,*\">\r\n")) << text();
    EXPECT_TRUE(text().ends_with("<noframes></noframes>cd")) << text();
}

TEST_F(frame_wizard, cancel_and_the_close_boxes_insert_nothing_and_leave_no_answer) {
    const std::string page_text = text();
    // Each entry is one complete run, ending on the chooser, on the details page, or on the
    // chooser again after Back.
    const std::vector<std::vector<modal_step>> ways = {
        {{"frmwiz", [](QDialog& d) { cancel(d); }}},
        {{"frmwiz", [](QDialog& d) { d.close(); }}},
        {{"frmwiz", [](QDialog& d) { next(d); }}, {"frmsdetail", [](QDialog& page) { cancel(page); }}},
        {{"frmwiz", [](QDialog& d) { next(d); }}, {"frmsdetail", [](QDialog& page) { page.close(); }}},
        {{"frmwiz", [](QDialog& d) { next(d); }},
         {"frmsdetail", [](QDialog& page) { child<QPushButton>(page, "cmdback").click(); }},
         {"frmwiz", [](QDialog& d) { cancel(d); }}},
    };
    for (const std::vector<modal_step>& way : ways) {
        // Set before each run, so that finding it empty afterwards proves this run cleared it and
        // not an earlier one.
        hand_over.last_inserted_text = "picked.html|||+|||Home";  // as a Browse would have left it
        run(way);
        EXPECT_EQ(text(), page_text);
        EXPECT_EQ(hand_over.last_inserted_text, "");
        EXPECT_TRUE(coloured.empty());
    }
}

}  // namespace
}  // namespace dravik
