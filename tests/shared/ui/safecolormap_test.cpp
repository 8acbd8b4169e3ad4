/*
 * Drives the colour chooser as a user does, with pointer, keys, name list and buttons, and checks
 * both the preview and the values it leaves in hand_over. The fixture writes a colour list, fills
 * hand_over with an earlier choice and opens the chooser, so each test starts from a shown window.
 * Hovering changes only the preview, a click or arrow key fixes it, and OK, a double click or the
 * further colour prompt hands it over. Cancelling must leave the earlier choice as it was.
 */
#include "shared/ui/safecolormap.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/scripted_prompts.h"
#include "platform/ui/qt_colour.h"
#include "shared/colour_codes.h"
#include "shared/safe_colours.h"
#include "shared/ui/safe_colour_grid.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// All three bytes differ, so swapping red and blue on the way to the swatch would show.
constexpr colour_value dialog_grey = 0xD0E0F0;
// A colour_value holds red in its lowest byte, the reverse of the written code: 0x0000FF is
// #FF0000.
constexpr colour_value red = 0x0000FF;

// The named colours as the program folder holds them: the list element first, unsorted, one name
// written twice and one code in lower case.
const char* colour_list =
    "<colors>\r\n"
    "  <Color><colname>Teal</colname><colcode>#008080</colcode></Color>\r\n"
    "  <Color><colname>Orange</colname><colcode>#ff8000</colcode></Color>\r\n"
    "  <Color><colname>Twin</colname><colcode>#111111</colcode></Color>\r\n"
    "  <Color><colname>Twin</colname><colcode>#222222</colcode></Color>\r\n"
    "</colors>\r\n";

struct chooser_fixture : ::testing::Test {
    testing::temp_folder program_folder;
    scripted_prompts asker;
    hand_over_values hand_over;
    // Declared last and so destroyed first, while the folder, the prompts and the shared values it
    // was given still exist.
    std::unique_ptr<safecolormap> chooser;

    chooser_fixture() {
        // The list and the earlier choice must be in place before open(), because the chooser gets
        // both at its construction.
        program_folder.write("colorcodes.xml", colour_list);
        hand_over.chosen_color_text = "#FF0000";
        hand_over.chosen_color_value = red;
        hand_over.last_inserted_text = "<p>";
        open();
    }

    // Also called by a test that needs a second chooser on the same shared values; the former one
    // is destroyed on assignment. A failing ASSERT leaves only this function, so such a test would
    // run on.
    void open() {
        chooser = std::make_unique<safecolormap>(
            colour_chooser_services{hand_over, asker, {QIcon(), dialog_grey}, program_folder.path()});
        chooser->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser.get(), dravik::testing::hang_limit_ms));
    }

    template <typename T>
    T* control(const char* name) {
        // Controls are found by type and object name, so renaming one in the chooser breaks these
        // tests; the message then gives the name that was looked for.
        T* found = chooser->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    safe_colour_grid* grid() { return control<safe_colour_grid>("tcol"); }
    QString code() { return control<QLabel>("lblselcode")->text(); }
    // Reads the palette's Window role, so the chooser has to colour the label through its palette
    // for this to see it.
    QColor swatch() { return control<QLabel>("lblselcolor")->palette().color(QPalette::Window); }
    QComboBox* names() { return control<QComboBox>("cmbcolnames"); }

    void hover(int cell) { QTest::mouseMove(grid(), safe_colour_grid::cell_rect(cell).center()); }
    void click(int cell) { QTest::mouseClick(grid(), Qt::LeftButton, {}, safe_colour_grid::cell_rect(cell).center()); }
    void choose_name(int index) {
        // As the user does it: the list opens and one of its lines is clicked.
        names()->showPopup();
        // The line's rectangle is asked for after the popup has opened, when the view has been
        // laid out.
        QAbstractItemView* view = names()->view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(index, 0)).center());
    }
    void press(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }

    // The four shared values the chooser writes.
    void expect_hand_over(const char* text, colour_value value, const char* inserted, const char* answer) {
        EXPECT_EQ(hand_over.chosen_color_text, text);
        EXPECT_EQ(hand_over.chosen_color_value, value);
        EXPECT_EQ(hand_over.last_inserted_text, inserted);
        EXPECT_EQ(hand_over.dialog_answer, answer);
    }
};

TEST_F(chooser_fixture, grid_cells_show_their_colours_under_the_pointer) {
    EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Choose Color"));
    EXPECT_EQ(swatch(), to_qcolor(dialog_grey));
    EXPECT_EQ(code(), QString());
    // The fixture had put "<p>" here, so opening the chooser is what emptied it.
    EXPECT_EQ(hand_over.last_inserted_text, "");
    // This text stands for no answer yet, and it is still there after a cancel.
    EXPECT_EQ(hand_over.dialog_answer, "888NONE888");

    struct row {
        int cell;
        const char* code;
    };
    // The codes follow from the cell number in base 6, one digit each for red, green and blue,
    // times 0x33. Cell 100 is 2*36 + 4*6 + 4, which gives 66, CC and CC; cell 215 has three fives
    // and is white.
    const row rows[] = {{0, "#000000"},   {5, "#0000FF"},   {6, "#003300"},   {9, "#003399"},
                        {10, "#0033CC"},  {100, "#66CCCC"}, {180, "#FF0000"}, {215, "#FFFFFF"}};
    for (const row& r : rows) {
        hover(r.cell);
        EXPECT_EQ(code(), QLatin1String(r.code)) << r.cell;
        EXPECT_EQ(swatch(), QColor(QLatin1String(r.code))) << r.cell;
        EXPECT_EQ(grid()->frame_cell(), r.cell);
    }
    // Cell 10 opens the second row; cell 215 is the sixth of the 22nd.
    EXPECT_EQ(safe_colour_grid::cell_rect(10).topLeft(), QPoint(0, safe_colour_grid::cell_size));
    EXPECT_EQ(safe_colour_grid::cell_rect(215).topLeft(),
              QPoint(5 * safe_colour_grid::cell_size, 21 * safe_colour_grid::cell_size));
}

TEST_F(chooser_fixture, a_click_fixes_the_preview_until_another_click) {
    hover(5);
    // From here on, hovering over 215 and 0 must change neither code nor frame; only the click on
    // 6 moves them.
    click(100);
    hover(215);
    hover(0);
    EXPECT_EQ(code(), QStringLiteral("#66CCCC"));
    EXPECT_EQ(grid()->frame_cell(), 100);
    click(6);
    hover(215);
    EXPECT_EQ(code(), QStringLiteral("#003300"));
    EXPECT_EQ(grid()->frame_cell(), 6);
}

TEST_F(chooser_fixture, the_arrow_keys_move_over_the_grid_and_choose_as_a_click_does) {
    EXPECT_FALSE(grid()->accessibleName().isEmpty()) << "a screen reader names the grid";
    grid()->setFocus(Qt::TabFocusReason);
    struct step {
        Qt::Key key;
        int cell;  // where the frame stands after it
    };
    // The first arrow chooses the first cell; the edges hold the frame.
    const step steps[] = {{Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Down, 11}, {Qt::Key_Left, 10},
                          {Qt::Key_Left, 10}, {Qt::Key_Up, 0},    {Qt::Key_Up, 0}};
    // Down adds ten and Right adds one: 0, 1, 11, 10. The next Left stays at 10 because that cell
    // begins its row, and the last Up stays at 0 in the top row.
    for (const step& s : steps) {
        QTest::keyClick(grid(), s.key);
        EXPECT_EQ(grid()->frame_cell(), s.cell) << s.key;
        EXPECT_EQ(code(), QString::fromStdString(color_to_html_code(safe_colour(s.cell)))) << s.key;
        EXPECT_EQ(grid()->accessibleDescription(), code()) << "read as the grid's value";
    }
    // If the keys had only previewed the cell, this hover would replace the code.
    hover(215);
    EXPECT_EQ(code(), QString::fromStdString(color_to_html_code(safe_colour(0)))) << "chosen as a click chooses";
    press("cmdok");
    EXPECT_EQ(hand_over.chosen_color_text, color_to_html_code(safe_colour(0)));
}

TEST_F(chooser_fixture, a_named_colour_after_a_click_keeps_the_frame_and_ok_hands_over_its_code) {
    choose_name(0);
    EXPECT_EQ(names()->currentText(), QStringLiteral("Teal"));
    click(9);
    EXPECT_EQ(names()->currentText(), QString());  // the click empties the name box
    // The same line as before is chosen again; it must take effect because the click in between
    // emptied the box.
    choose_name(0);
    EXPECT_EQ(code(), QStringLiteral("#008080"));
    EXPECT_EQ(swatch(), QColor(0, 0x80, 0x80));
    // The frame stays on the clicked cell although the code now comes from the name.
    EXPECT_EQ(grid()->frame_cell(), 9);
    press("cmdok");
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_FALSE(chooser->isVisible());
    // The code #008080 has red 00, green 80 and blue 80; with red in the lowest byte this is
    // 0x808000.
    expect_hand_over("#008080", 0x808000, "#008080", "#008080");
}

TEST_F(chooser_fixture, a_name_shows_its_first_entry_as_the_list_writes_it) {
    // Index 1 is Orange, the second entry of the file, so the box keeps the file's order. Its
    // lower-case code is shown and handed over unchanged.
    choose_name(1);
    EXPECT_EQ(code(), QStringLiteral("#ff8000"));
    choose_name(3);  // the second "Twin"
    EXPECT_EQ(code(), QStringLiteral("#111111"));
    hover(10);  // no cell clicked yet: the pointer takes the preview back
    EXPECT_EQ(code(), QStringLiteral("#0033CC"));
    choose_name(1);
    press("cmdok");
    EXPECT_EQ(hand_over.chosen_color_text, "#ff8000");
}

TEST_F(chooser_fixture, double_click_on_a_cell_chooses_it) {
    QTest::mouseDClick(grid(), Qt::LeftButton, {}, safe_colour_grid::cell_rect(215).center());
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_FALSE(chooser->isVisible());
    expect_hand_over("#FFFFFF", 0xFFFFFF, "#FFFFFF", "#FFFFFF");
}

TEST_F(chooser_fixture, cancel_and_the_close_box_keep_the_previous_choice_and_insert_nothing) {
    click(5);
    press("cmdcancel");
    EXPECT_EQ(chooser->result(), QDialog::Rejected);
    EXPECT_FALSE(chooser->isVisible());
    expect_hand_over("#FF0000", red, "", "888NONE888");

    // The second round starts from what the first cancel left behind, and red must survive closing
    // the window as well.
    open();
    click(215);
    chooser->close();
    EXPECT_EQ(chooser->result(), QDialog::Rejected);
    expect_hand_over("#FF0000", red, "", "888NONE888");
}

TEST_F(chooser_fixture, ok_with_nothing_chosen_hands_over_the_empty_code_and_the_dialog_colour) {
    press("cmdok");
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    // With nothing chosen, the value is the colour the swatch had on opening, and the code stays
    // empty.
    expect_hand_over("", dialog_grey, "", "");
}

TEST_F(chooser_fixture, more_colours_returns_to_the_grid_when_cancelled_and_chooses_otherwise) {
    click(0);
    // The prompts are answered in this order: the first is cancelled, the second picks a colour.
    asker.answer_colour(std::nullopt).answer_colour(0x123456);
    press("cmdmore");
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(code(), QStringLiteral("#000000"));
    EXPECT_EQ(hand_over.chosen_color_text, "#FF0000");
    press("cmdmore");
    EXPECT_EQ(chooser->result(), QDialog::Accepted);
    EXPECT_FALSE(chooser->isVisible());
    // 0x123456 has 56 as its lowest byte, hence #563412. Unlike OK, this way out leaves
    // dialog_answer as it was on opening.
    expect_hand_over("#563412", 0x123456, "#563412", "888NONE888");
    EXPECT_EQ(asker.asked().size(), 2u);
}

TEST_F(chooser_fixture, choose_tells_whether_a_colour_was_chosen) {
    chooser->hide();
    // choose() returns only once the window is closed, so the clicks are queued first and run from
    // its event loop. Cell 36 is 1*36, which is #330000.
    QTimer::singleShot(0, chooser.get(), [this] { click(36); press("cmdok"); });
    EXPECT_TRUE(chooser->choose());
    EXPECT_EQ(hand_over.chosen_color_text, "#330000");
    // The same chooser is used again, so the earlier acceptance must not leak into this answer.
    QTimer::singleShot(0, chooser.get(), [this] { press("cmdcancel"); });
    EXPECT_FALSE(chooser->choose());
}

TEST(colour_chooser, without_a_colour_list_the_name_box_is_empty_and_the_grid_works) {
    // Built without the fixture, which would write a colour list into its folder.
    testing::temp_folder empty_folder;
    scripted_prompts asker;
    hand_over_values hand_over;
    safecolormap chooser(colour_chooser_services{hand_over, asker, {QIcon(), dialog_grey}, empty_folder.path()});
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser, dravik::testing::hang_limit_ms));
    EXPECT_EQ(chooser.findChild<QComboBox*>(QStringLiteral("cmbcolnames"))->count(), 0);
    auto* grid = chooser.findChild<safe_colour_grid*>(QStringLiteral("tcol"));
    QTest::mouseDClick(grid, Qt::LeftButton, {}, safe_colour_grid::cell_rect(5).center());
    EXPECT_EQ(hand_over.chosen_color_text, "#0000FF");
}

}  // namespace
}  // namespace dravik
