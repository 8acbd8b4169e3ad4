// The Table Autoformat dialog driven headless over a set of open documents: OK's images and
// frame with its one undo step, Command1, the controls that do nothing, and its refusals.
#include "tables/ui/table_autoformat.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "editor/document_fixture.h"
#include "editor/undo_commands.h"
#include "shared/hand_over_values.h"
#include "support/widget_lookup.h"
#include "tables/rounded_corners.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::child;

// Only these four names are checked. They stand in the order the images are written, which is why
// the test with a missing folder expects its message to name botleft.jpg.
const char* const corner_files[] = {"botleft.jpg", "botright.jpg", "topleft.jpg", "topright.jpg"};

// Holds what the dialog works on besides the open document: the hand-over record, the chooser's
// next answer, a count of colouring requests and the image folder. The dialog is declared last so
// that it is destroyed first, before the members its chooser callback reaches through this.
struct table_autoformat_test : testing::document_fixture {
    hand_over_values hand_over;
    std::optional<std::string> colour_answer;  // the chooser's answer; nothing = cancel
    int colourings = 0;
    std::string images;
    std::unique_ptr<table_autoformat> dialog;

    void SetUp() override {
        document_fixture::SetUp();
        // Counts the requests instead of colouring, so a test can show that the frame is inserted
        // without one.
        hooks.set_color_syntax_range = [this](std::size_t, std::size_t) { ++colourings; };
        start();
        images = folder.path() + "site/";
        // The folder must exist before OK is clicked, because the dialog reports a missing folder
        // as a failed write and does not create it.
        fs::create_directories(images);
        open();
    }
    void open() {
        // A second call replaces the dialog. The new one is built before the old one is released,
        // so both exist for a moment.
        dialog = std::make_unique<table_autoformat>(table_autoformat_services{
            *documents, hand_over, ui, DRAVIK_PROGRAM_DATA "/", {}, [this] {
                // A cancel returns before the hand-over record is touched, so whatever it held
                // stays there. A choice sets the text and the value together. The value is fixed
                // at red with the red byte lowest, which agrees with the one colour the tests
                // choose, #FF0000.
                if (!colour_answer) return false;
                hand_over.chosen_color_text = *colour_answer;
                hand_over.chosen_color_value = 0x0000FF;
                return true;
            }});
        dialog->show();
    }
    template <typename control>
    control& find(const char* name) { return child<control>(*dialog, name); }
    // Sets the three inputs that decide the result, in the order table colour, page colour, image
    // folder.
    void fill(const char* table, const char* page, const std::string& where) {
        find<QLineEdit>("txttbackcolor").setText(table);
        find<QLineEdit>("txtwpbackcolor").setText(page);
        find<QLineEdit>("txtroundbodir").setText(QString::fromStdString(where));
    }
    // Returns a copy, so a text kept from one run can be compared after the page has been changed
    // again.
    std::string page_text() { return std::string(shown.text()); }
    const std::vector<clsundo>& undo_stack() { return documents->shown_document()->UNDOSTACK; }
};

TEST_F(table_autoformat_test, ok_writes_the_corners_and_puts_the_frame_over_the_selection_and_one_undo_takes_it_back) {
    shown.set_text("<p>ABC</p>");
    // The pair is start and length: three characters from offset 3 of "<p>ABC</p>" are "ABC".
    shown.set_selection({3, 3});
    // A marker value: if OK recorded its insertion here, the check further down would see it
    // change.
    hand_over.last_inserted_text = "earlier";
    // Counted after the page is prepared, so only records added by OK make a difference.
    const std::size_t records = undo_stack().size();
    // Cuts the slash off the end of the folder, so this test covers the box without one while the
    // others pass it with one.
    fill("#FF0000", "#FFFFFF", images.substr(0, images.size() - 1));
    find<QPushButton>("cmdok").click();

    const std::string frame = rounded_gethtml("#FF0000");
    EXPECT_EQ(page_text(), "<p>" + frame + "</p>");
    // The caret ends up directly behind the inserted frame, which began at offset 3.
    EXPECT_EQ(shown.selection().start, 3 + frame.size());
    for (const char* name : corner_files)
        EXPECT_EQ(QImage(QString::fromStdString(images + name), "JPEG").size(), QSize(35, 35)) << name;
    // Pixel 34,34 is the bottom right one of the top left corner, the one nearest the table. The
    // tolerance of 4 per channel allows for JPEG loss.
    const QRgb table_side = QImage(QString::fromStdString(images + "topleft.jpg")).pixel(34, 34);
    EXPECT_TRUE(qRed(table_side) >= 251 && qGreen(table_side) <= 4 && qBlue(table_side) <= 4) << "the table side is red";
    EXPECT_EQ(colourings, 0) << "the frame is not coloured";
    EXPECT_EQ(hand_over.last_inserted_text, "earlier");
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(undo_stack().size(), records + 1);
    // The record keeps the new text, the text it replaced, the offset and the caption. Undo needs
    // the first three to put "ABC" back in place of the whole frame.
    EXPECT_EQ(undo_stack().back(), (clsundo{frame, "ABC", 3, "Table Autoformat"}));
    undo_last_actions(*documents, 1);
    EXPECT_EQ(page_text(), "<p>ABC</p>");
}

TEST_F(table_autoformat_test, command1_writes_the_corners_only_and_cancel_and_esc_leave_the_dialog_open) {
    shown.set_text("keep");
    fill("#00FF00", "#000000", images);
    find<QPushButton>("Command1").click();
    for (const char* name : corner_files) EXPECT_TRUE(fs::exists(images + name)) << name;
    EXPECT_EQ(page_text(), "keep");
    EXPECT_TRUE(dialog->isVisible());
    find<QPushButton>("cmdcancel").click();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(page_text(), "keep");
}

TEST_F(table_autoformat_test, enter_in_a_box_acts_as_ok) {
    shown.set_text("");
    // The page is empty and the page colour is left blank, so the text afterwards must be exactly
    // the frame for the table colour.
    fill("#336699", "", images);
    QTest::keyClick(&find<QLineEdit>("txtwpbackcolor"), Qt::Key_Return);
    EXPECT_EQ(page_text(), rounded_gethtml("#336699"));
    EXPECT_FALSE(dialog->isVisible());
}

// Runs OK twice with the same three inputs, the second time with other controls changed as well,
// and compares the page text and one image byte for byte.
TEST_F(table_autoformat_test, the_list_the_check_box_and_the_row_boxes_change_nothing) {
    shown.set_text("");
    fill("#FF0000", "#FFFFFF", images);
    find<QPushButton>("cmdok").click();
    const std::string plain = page_text();
    const std::string plain_image = testing::read_file_bytes(images + "botleft.jpg");

    shown.set_text("");
    // The first OK closed the dialog, so the second run needs a fresh one.
    open();
    fill("#FF0000", "#FFFFFF", images);
    find<QListWidget>("lstautoformat").setCurrentRow(0);
    find<QCheckBox>("chktroundedcorn").setChecked(true);
    find<QLineEdit>("txtaltfirstcol").setText("#0000FF");
    find<QLineEdit>("txtaltsecol").setText("#00FFFF");
    find<QLineEdit>("txtaltotherswap").setText("3");
    find<QComboBox>("Combo1").setEditText("Every third Row");
    find<QComboBox>("cmbaltalignfirst").setEditText("Left");
    // No chooser answer is set, so a chooser opened by this button would report a cancel.
    find<QPushButton>("cmdaltfirstcol").click();
    find<QPushButton>("cmdok").click();
    EXPECT_EQ(page_text(), plain);
    EXPECT_EQ(testing::read_file_bytes(images + "botleft.jpg"), plain_image);
    EXPECT_EQ(find<QListWidget>("lstautoformat").item(0)->text(), "No spaces and lines between");
}

TEST_F(table_autoformat_test, an_empty_folder_box_or_an_image_that_cannot_be_written_inserts_nothing_and_keeps_it_open) {
    shown.set_text("keep");
    // One answer for each of the three refusals below: OK and Command1 with an empty folder, then
    // OK with a folder that does not exist.
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok).answer_message(message_answer::ok);
    fill("#FF0000", "#FFFFFF", "");
    find<QPushButton>("cmdok").click();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked().back().text, "Please choose the folder for the image files.");
    find<QPushButton>("Command1").click();
    EXPECT_EQ(ui.asked().back().text, "Please choose the folder for the image files.");
    // Joining an empty folder with the name gives "/botleft.jpg", so an accepted empty box would
    // aim at the root of the file system.
    EXPECT_FALSE(fs::exists("/botleft.jpg"));

    fill("#FF0000", "#FFFFFF", folder.path() + "missing/");
    find<QPushButton>("cmdok").click();
    ASSERT_EQ(ui.asked().size(), 3u);
    // Finding the expected text at position 0 is a test for a prefix. The system's own reason
    // after the colon is left open.
    EXPECT_EQ(ui.asked().back().text.rfind("Cannot write " + folder.path() + "missing/botleft.jpg: ", 0), 0u)
        << ui.asked().back().text;
    EXPECT_EQ(page_text(), "keep");
    EXPECT_TRUE(dialog->isVisible());
    // Preparing the page may itself leave undo records, so the check looks at the caption and does
    // not demand an empty stack.
    EXPECT_TRUE(undo_stack().empty() || undo_stack().back().comcaption != "Table Autoformat");
}

TEST_F(table_autoformat_test, a_cancelled_chooser_or_folder_dialog_keeps_the_box_and_a_choice_fills_it) {
    fill("#111111", "", images);
    colour_answer.reset();
    find<QPushButton>("cmdtbackcolor").click();
    EXPECT_EQ(find<QLineEdit>("txttbackcolor").text(), "#111111");
    colour_answer = "#FF0000";
    find<QPushButton>("cmdwpbackcolor").click();
    EXPECT_EQ(find<QLineEdit>("txtwpbackcolor").text(), "#FF0000");
    EXPECT_EQ(find<QPushButton>("cmdwpbackcolor").property("swatch").toString(), "#FF0000");

    // Answers are used in order: the first click gets a cancel, the second gets the folder.
    ui.answer_folder(std::nullopt).answer_folder(folder.path() + "other/");
    find<QPushButton>("cmdroundbodir").click();
    EXPECT_EQ(find<QLineEdit>("txtroundbodir").text().toStdString(), images);
    find<QPushButton>("cmdroundbodir").click();
    EXPECT_EQ(find<QLineEdit>("txtroundbodir").text().toStdString(), folder.path() + "other/");
}

}  // namespace
}  // namespace dravik
