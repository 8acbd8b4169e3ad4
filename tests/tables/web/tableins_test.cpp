/*
 * Drives the table wizard without a user: tests set fields, click buttons and queue prompt
 * answers, then look at the editor text, the preview page and the files on disk. open() builds the
 * wizard around the fixture's editor, prompts and hand-over record, and settle() waits for the
 * preview before the page is read. An answer has to be queued before the click that asks for it.
 * The first tests use a small image style that can fail on demand; the later ones use the
 * program's own styles and decode the images. Previews draw in a scratch folder, while OK writes
 * beside the page.
 */
#include "tables/ui/tableins.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shared/colour_codes.h"
#include "shared/common_file_dialog.h"
#include "shared/hand_over_values.h"
#include "shared/table_rows.h"
#include "shared/ui/dialog_preview.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"
#include "tables/dotted_heading.h"
#include "tables/gradient_heading.h"
#include "tables/main_table_markup.h"
#include "tables/rounded_corners.h"
#include "tables/tab_table.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An image style whose writer puts one real file into the folder and can be told to fail after it.
struct one_image_style : image_table_style {
    // Read on each save, so a test can switch the failure on while the wizard is already open.
    bool fail = false;
    void save_images(const table_wizard_settings&, const std::string& folder, std::vector<std::string>& created) override {
        // The name is simply appended, so the folder has to end in a slash.
        const std::string image = folder + "corner.gif";
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before a failure is thrown.
        std::ofstream(image) << "GIF89a";
        // Recorded before the possible throw, so the caller learns about the file even when the
        // save fails and can remove it.
        created.push_back(image);
        if (fail) throw std::runtime_error("Failed to save to JPG " + folder + "edge.jpg");
    }
    table_markup markup(table_wizard_settings& s, const std::string& document) override {
        table_markup made = calculate_main_table_html(s);
        // Builds the picture's address from the same folder box that names where images go,
        // relative to the document, and puts the picture in front of the plain table.
        made.html = "<img src=\"" + table_image_url(document, s.txtroundbodir + "corner.gif") + "\">" + made.html;
        return made;
    }
};

// Gives each test its own copy of the program folder, a temporary site folder and a fresh editor.
// The wizard is declared last so that it is destroyed before the editor, the prompts and the other
// members it was given to work with.
struct wizard_test : ::testing::Test {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    scripted_prompts prompts;
    hand_over_values hand_over;
    common_file_dialog editdialog{prompts};
    code_editor text;
    std::vector<std::pair<std::size_t, std::size_t>> coloured;
    std::vector<std::optional<std::string>> colour_answers;  // the chooser's answers in turn; nothing = cancel
    // The style list holds the same object through a shared pointer, so setting a flag here
    // changes what the open wizard uses.
    std::shared_ptr<one_image_style> rounded = std::make_shared<one_image_style>();
    image_table_styles styles{{"Rounded Corners", rounded}};
    std::unique_ptr<tableins> wizard;

    std::string scratch() const { return program.folder() + "tabledesigner/temp/"; }

    // The default name has no folder, which the wizard treats as an untitled document. Passing a
    // full path makes it a saved one, with folder boxes that start at that path.
    tableins& open(const std::string& document = "Untitiled-1.html") {
        table_wizard_services services{program.folder(), document, hand_over, prompts, editdialog, {}, text,
                                       [this](std::size_t first, std::size_t last) { coloured.emplace_back(first, last); },
                                       [this] {
                                           // Running out of answers counts as a cancel, just like
                                           // an empty answer. Each call uses up one entry from the
                                           // front.
                                           if (colour_answers.empty()) return false;
                                           std::optional<std::string> answer = colour_answers.front();
                                           colour_answers.erase(colour_answers.begin());
                                           if (!answer) return false;
                                           // Text and value are set together from the same answer,
                                           // as the wizard receives a choice through this record
                                           // and not through the return value.
                                           hand_over.chosen_color_text = *answer;
                                           hand_over.chosen_color_value = html_code_to_color(*answer);
                                           return true;
                                       },
                                       nullptr,
                                       styles};
        wizard = std::make_unique<tableins>(std::move(services));
        wizard->show();
        // Waits for the first preview, so a request count taken after opening is not disturbed by
        // the opening itself.
        settle();
        return *wizard;
    }
    // A failed ASSERT leaves only the function it stands in, here settle(). The test is marked as
    // failed but carries on after the call.
    void settle() { ASSERT_TRUE(dravik::testing::wait_until([this] { return wizard->preview().settled(); })); }
    template <typename T>
    T& find(const char* name) {
        T* found = wizard->findChild<T*>(name);
        // A misspelt name or a wrong control type ends the test with the name in the message,
        // instead of a null reference.
        if (!found) throw std::logic_error(std::string("no control ") + name);
        return *found;
    }
    QLineEdit& field(const char* name) { return find<QLineEdit>(name); }
    // The button stores the colour it shows as text in a property, so no painted pixels have to be
    // read.
    QString swatch(const char* name) { return find<QPushButton>(name).property("swatch").toString(); }
    int requests() const { return wizard->preview().requests(); }
    void choose_style(const char* style, bool on_style_tab = true) {
        // Tab 2 is the style tab. With false the current tab is left alone, which is how a test
        // makes a choice from elsewhere.
        if (on_style_tab) find<QTabWidget>("tabtable").setCurrentIndex(2);
        // The name must match an entry exactly, because front() below needs at least one result.
        auto& list = find<QListWidget>("lst_style");
        QListWidgetItem* item = list.findItems(style, Qt::MatchExactly).front();
        list.setCurrentItem(item);
        // Setting the current item in code does not emit itemClicked, so the signal is sent by
        // hand as a real click would send it.
        emit list.itemClicked(item);
    }
    // The texts of the shown page's cells, joined by "|".
    std::string cells() {
        settle();
        // Non-breaking spaces are taken out, so a blank cell becomes an empty text between two
        // bars. A page without cells gives an empty string, which differs from the marker returned
        // when the page did not answer in time.
        return wizard->preview().run_script_and_wait(
                   "Array.from(document.querySelectorAll('td')).map(c => c.textContent.replace(/\\u00a0/g, '')).join('|')", dravik::testing::hang_limit)
            .value_or("<no answer>");
    }
    std::vector<std::string> scratch_pages() const {
        std::vector<std::string> pages;
        // With an error code a missing scratch folder gives an empty list instead of an exception,
        // which matters for wizards that have not written a preview.
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(scratch(), error))
            if (entry.path().filename().string().rfind("tempo", 0) == 0) pages.push_back(entry.path().string());
        return pages;
    }
};

TEST_F(wizard_test, ok_with_the_defaults_puts_the_table_over_the_selection_and_colours_exactly_it) {
    text.set_text("XYZ");
    // Covers the whole text, so nothing is left on either side and the table goes in without added
    // line breaks.
    text.set_selection({0, 3});
    open();
    find<QPushButton>("cmdok").click();
    // Freshly made settings match what the dialog shows when it opens, so the calculation gives
    // the expected text without reading any control.
    table_wizard_settings defaults;
    const std::string expected = calculate_main_table_html(defaults).html;
    EXPECT_EQ(text.text(), expected);
    EXPECT_EQ(text.selection().start, expected.size());
    EXPECT_EQ(hand_over.last_inserted_text, expected);
    // The pair is the start and the end of the inserted text, and one entry means it was coloured
    // once.
    EXPECT_EQ(coloured, (std::vector<std::pair<std::size_t, std::size_t>>{{0, expected.size()}}));
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
}

TEST_F(wizard_test, the_folder_boxes_start_at_a_saved_documents_folder_and_empty_for_an_untitled_one) {
    const char* boxes[] = {"txtroundbodir", "txtttabimgdir", "txtgrad_imgdir", "txtdoth_imgdir"};
    open(folder.path() + "site/p.html");
    for (const char* box : boxes) EXPECT_EQ(field(box).text().toStdString(), folder.path() + "site/") << box;
    // Opening again replaces the wizard, so the empty boxes come from the new document name and
    // not from clearing the old ones.
    open();
    for (const char* box : boxes) EXPECT_EQ(field(box).text(), "") << box;
}

TEST_F(wizard_test, style_choices_on_the_style_tab_and_nowhere_else) {
    open();
    // Passing false keeps the wizard on the tab it opened with, so the same click must have no
    // effect.
    choose_style("Borderless - Colored Top Row", false);
    EXPECT_EQ(field("Text1_5_text").text(), "") << "on the Basic tab choosing does nothing";
    EXPECT_TRUE(find<QWidget>("frbolesstr").isHidden());

    // Counted before the choice, because setting three fields could easily cause a refresh for
    // each of them.
    int before = requests();
    choose_style("Borderless - Colored Top Row");
    for (const char* number : {"Text1_5_text", "Text1_4_text", "Text1_6_text"}) EXPECT_EQ(field(number).text(), "0") << number;
    EXPECT_FALSE(find<QWidget>("frbolesstr").isHidden());
    EXPECT_EQ(requests(), before + 1) << "one refresh for the choice and the three fields it set";

    before = requests();
    choose_style("Tab Table");
    EXPECT_EQ(requests(), before + 1) << "the preview follows the style";
    choose_style("Tab Table");
    EXPECT_EQ(requests(), before + 1) << "choosing the style shown again refreshes nothing";
    EXPECT_FALSE(find<QWidget>("frtabtable").isHidden());
    EXPECT_TRUE(find<QWidget>("frbolesstr").isHidden());
    EXPECT_EQ(field("Text1_5_text").text(), "0") << "another style leaves the zeros";

    // click() works on a hidden button as long as it is enabled, so the direction can be set
    // before its frame is shown. The label must already be right when the frame appears.
    find<QRadioButton>("optgrad_vertical").click();
    choose_style("Gradient Heading Table");
    EXPECT_EQ(find<QLabel>("lblgradhh").text(), "Heading Height (in Pixels)");
    find<QRadioButton>("optgrad_horizontal").click();
    EXPECT_EQ(find<QLabel>("lblgradhh").text(), "Heading Width (in Pixels)");
}

TEST_F(wizard_test, the_preview_of_none_writes_no_file_and_shows_test_in_every_cell) {
    open();
    // Four cells are the default 2 by 2 table.
    EXPECT_EQ(cells(), "test|test|test|test");
    EXPECT_TRUE(scratch_pages().empty());
    // Without a page file, the preview has no path to report; plain markup is shown directly.
    EXPECT_EQ(wizard->last_preview_page(), "");
}

TEST_F(wizard_test, the_artistic_preview_leaves_the_grid_blank_around_the_tests) {
    open();
    choose_style("Artistic Table");
    find<QPushButton>("cmdrefreshprev").click();
    const std::string shown = cells();
    EXPECT_NE(shown.find("|test|test|test|test|"), std::string::npos) << shown;
    // The markup uses this text as a placeholder; the preview must have swapped it for the test
    // words or a blank.
    EXPECT_EQ(shown.find("replace_me"), std::string::npos) << shown;
    // Two bars at the very start mean that the first two cells are empty.
    EXPECT_EQ(shown.rfind("||", 0), 0u) << "the grid's first cells are empty: " << shown;
}

TEST_F(wizard_test, a_cleared_count_stays_empty_while_typing_and_ok_asks_for_a_number_in_range) {
    text.set_text("keep");
    open();
    // An empty count is allowed as a passing state while typing. If the box put a number back at
    // once, the user could not clear it and type another.
    field("Text1_0_text").setText("");
    EXPECT_EQ(field("Text1_0_text").text(), "");
    EXPECT_EQ(cells(), "") << "no rows yet";
    // Sends one key at a time, so the box passes through 4, 40, 400 and 4000 on the way. The last
    // value is above the limit and still has to stay as typed, since range is checked on OK.
    QTest::keyClicks(&field("Text1_0_text"), "40000");
    EXPECT_EQ(field("Text1_0_text").text(), "40000");

    // The fourth case has both counts in range but 120000 cells, so it gets the size message. In
    // the last case the rows are out of range and the cell count is 120000 as well, and the range
    // message comes first.
    const struct {
        const char* rows;
        const char* columns;
        std::string told;
    } refusals[] = {
        {"40000", "2", "Please type a number of rows from 1 to 32767."},
        {"", "2", "Please type a number of rows from 1 to 32767."},
        {"3", "", "Please type a number of columns from 1 to 32767."},
        {"30000", "4", table_too_large_message},
        {"40000", "3", "Please type a number of rows from 1 to 32767."},
    };
    for (const auto& refused : refusals) {
        field("Text1_0_text").setText(refused.rows);
        field("Text1_8_text").setText(refused.columns);
        // Queued inside the loop because each refusal uses up one answer.
        prompts.answer_message(message_answer::ok);
        find<QPushButton>("cmdok").click();
        ASSERT_FALSE(prompts.asked().empty());
        EXPECT_EQ(prompts.asked().back().text, refused.told) << refused.rows << " x " << refused.columns;
        EXPECT_EQ(text.text(), "keep");
        EXPECT_TRUE(wizard->isVisible());
    }
}

TEST_F(wizard_test, a_placeholder_corner_size_is_refused_and_the_table_stands_on_its_own_lines) {
    text.set_text("<p>ab</p>");
    // Offset 4 with length 0 is a caret between a and b, as "<p>a" is four characters long.
    text.set_selection({4, 0});
    open();
    choose_style("Rounded Corners");
    // The text an editable list may show before a size is typed; it is no number, so OK must
    // refuse it and not draw with it.
    find<QComboBox>("cmbtrocosize").setEditText("<Value>");
    prompts.answer_message(message_answer::ok);
    find<QPushButton>("cmdok").click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "Please type a corner size in pixels from 1 to 1000.");
    EXPECT_EQ(text.text(), "<p>ab</p>");

    // Goes back to a style without a corner size, which shows that the refusal left the wizard
    // usable.
    choose_style("None");
    find<QPushButton>("cmdok").click();
    table_wizard_settings defaults;
    const std::string table = calculate_main_table_html(defaults).html;
    // There is text on both sides of the caret, so a line break is added before and after the
    // table. Both breaks belong to the recorded insertion too.
    EXPECT_EQ(text.text(), "<p>a\r\n" + table + "\r\nb</p>");
    EXPECT_EQ(hand_over.last_inserted_text, "\r\n" + table + "\r\n");
}

TEST_F(wizard_test, unticked_preview_follows_only_the_refresh_button_and_the_width_unit) {
    open();
    // The box starts ticked, so one click turns the automatic preview off.
    find<QCheckBox>("chkpreview").click();
    const int before = requests();
    field("Text1_0_text").setText("3");
    field("txtfirstbc").setText("#00FF00");
    find<QCheckBox>("chktoprow").click();
    EXPECT_EQ(requests(), before);
    find<QPushButton>("cmdrefreshprev").click();
    EXPECT_EQ(requests(), before + 1);
    auto& unit = find<QComboBox>("Combo1");
    unit.setCurrentIndex(1);
    // setCurrentIndex does not emit activated, so the signal for a user's pick is sent by hand.
    emit unit.activated(1);
    // The width unit refreshes even with the box unticked, so the count goes up by a second one.
    EXPECT_EQ(requests(), before + 2);
    // Three rows of two columns: the row count typed while the preview was off is read when it is
    // drawn.
    EXPECT_EQ(cells(), "test|test|test|test|test|test");
}

TEST_F(wizard_test, the_swap_count_refreshes_once_for_a_pick_and_once_per_typed_change) {
    open();
    auto& every = find<QComboBox>("cmbswapcolors");
    int before = requests();
    every.setCurrentIndex(2);  // a pick changes the text, then reports the pick
    emit every.activated(2);
    // Lets queued work run before counting, so a second refresh that was merely postponed would
    // show up here.
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(), before + 1);
    before = requests();
    emit every.activated(2);  // the same item again: no text change, still one refresh
    QCoreApplication::processEvents();
    EXPECT_EQ(requests(), before + 1);
    before = requests();
    every.setEditText("12");
    // Counted without running the event loop, so a typed change has to ask for its refresh
    // straight away.
    EXPECT_EQ(requests(), before + 1);
    EXPECT_EQ(cells(), "test|test|test|test");
}

TEST_F(wizard_test, typed_colours_paint_the_swatches_and_refresh_the_preview_in_every_frame) {
    open();
    int before = requests();
    // One change has to do two things, paint the button beside the field and ask for exactly one
    // preview.
    field("txtfirstbc").setText("#FF0000");
    EXPECT_EQ(swatch("cmdfirstbc"), "#FF0000");
    EXPECT_EQ(requests(), before + 1);

    choose_style("Thin Border Table");
    before = requests();
    field("txtthinb_bc").setText("#FF0000");
    EXPECT_EQ(swatch("cmdthinb_bc"), "#FF0000");
    EXPECT_EQ(requests(), before + 1);

    // A valid colour comes first, so the black afterwards is the result of the unreadable "12" and
    // not a colour left from the start.
    field("txttablebc").setText("#00FF00");
    field("txttablebc").setText("12");
    EXPECT_EQ(swatch("cmdtablebc"), "#000000");
}

TEST_F(wizard_test, the_colour_chooser_fills_field_and_swatch_and_a_cancel_keeps_both) {
    open();
    field("txtart_fc").setText("#123456");
    // Kept before the cancel, because the typed colour has already painted the button.
    const QString face = swatch("cmdart_fc");
    // Two clicks take the answers in turn, first a cancel and then red.
    colour_answers = {std::nullopt, "#FF0000"};
    find<QPushButton>("cmdart_fc").click();
    EXPECT_EQ(field("txtart_fc").text(), "#123456");
    EXPECT_EQ(swatch("cmdart_fc"), face);
    find<QPushButton>("cmdart_fc").click();
    EXPECT_EQ(field("txtart_fc").text(), "#FF0000");
    EXPECT_EQ(swatch("cmdart_fc"), "#FF0000");
}

TEST_F(wizard_test, a_cancelled_folder_dialog_or_picture_picker_keeps_the_box_and_a_choice_fills_it) {
    open(folder.path() + "p.html");
    // Folder and picture answers are queued in pairs, a cancel before each choice. The folder is
    // given without a slash at its end, which the box must add.
    prompts.answer_folder(std::nullopt).answer_folder(folder.path() + "pics").answer_open(std::nullopt).answer_open(folder.path() + "img/a b.png");
    find<QPushButton>("cmdttabimgdir").click();
    EXPECT_EQ(field("txtttabimgdir").text().toStdString(), folder.path());
    find<QPushButton>("cmdttabimgdir").click();
    EXPECT_EQ(field("txtttabimgdir").text().toStdString(), folder.path() + "pics/");
    // A value set beforehand makes it visible that a cancelled picker does not clear the box.
    field("txttpicfr_image").setText("keep.png");
    find<QPushButton>("cmdtpicfr_image").click();
    EXPECT_EQ(field("txttpicfr_image").text(), "keep.png");
    find<QPushButton>("cmdtpicfr_image").click();
    // The path is written relative to the folder of p.html, with the space encoded as %20 so that
    // the address works in markup.
    EXPECT_EQ(field("txttpicfr_image").text(), "./img/a%20b.png");
    // Nothing left over means that each of the four clicks asked its question.
    EXPECT_EQ(prompts.unanswered(), 0u);
}

TEST_F(wizard_test, cancel_removes_the_preview_pages_and_the_close_box_leaves_them) {
    fs::create_directories(scratch());
    const std::string earlier = scratch() + "tempo1.html";  // left by an earlier wizard's close box
    std::ofstream(earlier) << "<p>earlier</p>";
    open();
    find<QPushButton>("cmdcancel").click();
    // The wizard removes only pages it wrote itself; a page already in the scratch folder is not
    // its to delete.
    EXPECT_EQ(scratch_pages(), std::vector<std::string>{earlier}) << "cancel right after opening deletes nothing";
    // Taken away so that the page counts below include only what the next wizards write.
    fs::remove(earlier);

    open();
    choose_style("Thin Border Table");
    find<QPushButton>("cmdrefreshprev").click();
    find<QPushButton>("cmdrefreshprev").click();
    EXPECT_EQ(scratch_pages().size(), 1u) << "each preview removes the page before it";
    EXPECT_EQ(field("Text1_4_text").text(), "0") << "the thin border's zeros show in the fields";
    find<QPushButton>("cmdcancel").click();
    EXPECT_TRUE(scratch_pages().empty());

    open();
    choose_style("Table with Stripes");
    find<QPushButton>("cmdrefreshprev").click();
    // The list is read before closing, so the comparison shows that closing the window neither
    // removes nor adds a page.
    const std::vector<std::string> pages = scratch_pages();
    wizard->close();
    EXPECT_EQ(scratch_pages(), pages);
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(wizard_test, a_table_too_large_is_refused_on_ok_and_shown_as_no_table) {
    text.set_text("keep");
    open();
    prompts.answer_message(message_answer::ok);
    // Turns the automatic preview off, so the two counts can be set without drawing the sizes in
    // between.
    find<QCheckBox>("chkpreview").click();
    // 400 by 400 makes 160000 cells. Each count alone is well within range, so only the check on
    // the product can refuse it.
    field("Text1_0_text").setText("400");
    field("Text1_8_text").setText("400");
    find<QPushButton>("cmdrefreshprev").click();
    settle();
    // The preview must show the message as page text and build no table at all, instead of trying
    // to lay out the large one.
    EXPECT_EQ(wizard->preview().run_script_and_wait("document.querySelectorAll('table').length + ' ' + document.body.textContent", dravik::testing::hang_limit),
              std::string("0 ") + table_too_large_message);
    find<QPushButton>("cmdok").click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, table_too_large_message);
    EXPECT_EQ(text.text(), "keep");
    EXPECT_TRUE(wizard->isVisible());
}

TEST_F(wizard_test, an_image_style_needs_a_folder_and_a_failed_image_leaves_the_dialog_open_with_nothing_inserted) {
    open();
    // Two refusals follow, one for the empty folder and one for the failed image, and each needs
    // its answer ready.
    prompts.answer_message(message_answer::ok).answer_message(message_answer::ok);
    choose_style("Rounded Corners");
    field("txtroundbodir").setText("");
    find<QPushButton>("cmdok").click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "Please choose the folder for the image files.");
    EXPECT_EQ(text.text(), "");

    const std::string images = folder.path() + "images/";
    fs::create_directories(images);
    field("txtroundbodir").setText(QString::fromStdString(images));
    rounded->fail = true;
    // A marker that must survive, since a failed OK may not record an insertion.
    hand_over.last_inserted_text = "earlier";
    find<QPushButton>("cmdok").click();
    // The path in the message shows that OK first draws into a staged folder in the scratch area.
    // Files go to the user's folder only after the drawing has succeeded.
    EXPECT_EQ(prompts.asked().back().text, "Failed to save to JPG " + scratch() + "staged/edge.jpg");
    EXPECT_EQ(text.text(), "");
    EXPECT_EQ(hand_over.last_inserted_text, "earlier");
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_FALSE(fs::exists(images + "corner.gif")) << "a drawing that fails writes nothing into the user's folder";
    // The file finished before the failure was in the staged folder, and it must be cleaned up as
    // well.
    EXPECT_FALSE(fs::exists(scratch() + "staged/corner.gif"));
}

TEST_F(wizard_test, cancel_leaves_a_read_only_image_that_a_preview_would_remove) {
    open(folder.path() + "p.html");
    choose_style("Rounded Corners");
    find<QPushButton>("cmdrefreshprev").click();
    ASSERT_TRUE(fs::exists(scratch() + "corner.gif"));
    // Takes away write permission, as a user or another program might have done to a file of that
    // name.
    fs::permissions(scratch() + "corner.gif", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    find<QPushButton>("cmdrefreshprev").click();
    // The style creates its file with normal permissions, so a file the owner can write to must be
    // a new one, not the old one left in place.
    EXPECT_NE(fs::status(scratch() + "corner.gif").permissions() & fs::perms::owner_write, fs::perms::none)
        << "a new file: the preview removed the read-only one before writing";
    fs::permissions(scratch() + "corner.gif", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    find<QPushButton>("cmdcancel").click();
    // On POSIX systems deleting depends on the folder's permissions, not the file's. Leaving the
    // image is therefore the wizard's own choice and not a failed delete.
    EXPECT_TRUE(fs::exists(scratch() + "corner.gif"));
}

TEST_F(wizard_test, an_image_style_previews_from_the_scratch_folder_and_keeps_the_users_folder) {
    fs::create_directories(folder.path() + "site");
    open(folder.path() + "site/p.html");
    choose_style("Rounded Corners");
    find<QPushButton>("cmdrefreshprev").click();
    EXPECT_TRUE(fs::exists(scratch() + "corner.gif"));
    EXPECT_FALSE(fs::exists(folder.path() + "site/corner.gif"));
    // The preview draws elsewhere, but the box must show the user's folder afterwards, because OK
    // takes its target from it.
    EXPECT_EQ(field("txtroundbodir").text().toStdString(), folder.path() + "site/");
    find<QPushButton>("cmdok").click();
    EXPECT_TRUE(fs::exists(folder.path() + "site/corner.gif"));
    // The picture is named relative to the page, so the scratch path of the preview may not appear
    // in the inserted text.
    EXPECT_EQ(text.text().rfind("<img src=\"./corner.gif\">", 0), 0u) << text.text();
}

// The wizard with the styles the program registers, drawing real corner images.
struct real_styles_test : wizard_test {
    // Runs before the test body opens a wizard, so the styles are in place when the services are
    // put together. They read their data from the private copy of the program folder.
    real_styles_test() { styles = table_image_styles(program.folder()); }
    std::vector<std::string> scratch_images() const {
        std::vector<std::string> found;
        // Preview pages and names starting with a dot are skipped, but folders are not, so a
        // staged folder left behind would show up in the lists the tests compare. Unlike
        // scratch_pages(), this throws if the scratch folder does not exist.
        for (const auto& entry : fs::directory_iterator(scratch()))
            if (const std::string name = entry.path().filename().string(); name.front() != '.' && !name.ends_with(".html"))
                found.push_back(name);
        // A folder is listed in no fixed order, so the names are sorted before they are compared
        // with a literal list.
        std::sort(found.begin(), found.end());
        return found;
    }
    std::optional<std::string> script(const std::string& text) { return wizard->preview().run_script_and_wait(text, dravik::testing::hang_limit); }
    // The shown page's pictures, both <img> and cell backgrounds, loaded again one by one: for
    // each, its file name and its size once loaded ("0x0" when it failed).
    std::string pictures_in_page() {
        settle();
        // Starts the loading and returns at once; the images stay in a window variable so that
        // later calls can ask about them. The closing 1 gives the script a simple result.
        script("window.probes = Array.from(document.images).map(i => i.src).concat("
               "Array.from(document.querySelectorAll('td[background]')).map(c => c.getAttribute('background'))).map(a => {"
               " const i = new Image(); i.src = a; return i; }); 1");
        std::string answer;
        EXPECT_TRUE(dravik::testing::wait_until(
            [&] {
                // complete also becomes true for a picture that failed, which then reports 0x0. An
                // empty answer means not finished, so a page without pictures would wait until the
                // time limit and fail.
                answer = script("probes.every(i => i.complete) ? probes.map(i => decodeURIComponent(i.src.split('/').pop())"
                                " + ':' + i.naturalWidth + 'x' + i.naturalHeight).join(' ') : ''")
                             .value_or("");
                return !answer.empty();
            }));
        return answer;
    }
    void choose_colour(const char* button, const char* colour) {
        // Replaces the whole queue, so answers left from an earlier step cannot be taken by this
        // click.
        colour_answers = {colour};
        find<QPushButton>(button).click();
    }
};

TEST_F(real_styles_test, the_rounded_preview_draws_its_corners_in_the_scratch_folder_and_the_page_shows_them) {
    const std::string site = folder.path() + "site/";
    fs::create_directories(site);
    open(site + "p.html");
    choose_style("Rounded Corners");
    field("txttbackcolor").setText("#FF0000");
    field("txtwpbackcolor").setText("#FFFFFF");
    find<QPushButton>("cmdrefreshprev").click();
    find<QPushButton>("cmdrefreshprev").click();
    const std::vector<std::string> corners{"botleft.jpg", "botright.jpg", "topleft.jpg", "topright.jpg"};
    EXPECT_EQ(scratch_images(), corners) << "two previews leave one set";
    // The second preview drew the same four names again, and the record holds each once, not eight
    // entries.
    EXPECT_EQ(wizard->created_files().size(), 4u);
    EXPECT_TRUE(fs::is_empty(site));
    EXPECT_EQ(field("txtroundbodir").text().toStdString(), site);
    settle();
    // The page is shown once it is read; its pictures come after.
    const auto pictures = [&] {
        return wizard->preview().run_script_and_wait(
            "Array.from(document.images).every(i => i.complete) ? "
            "Array.from(document.images).map(i => i.src.split('/').pop() + ':' + i.naturalWidth).join(' ') : ''",
            dravik::testing::hang_limit);
    };
    EXPECT_TRUE(testing::wait_until([&] { return !pictures().value_or("").empty(); }));
    // This is the order of the pictures in the page, top row first, which differs from the order
    // in which they are written. A width of 35 shows that the picture was really loaded.
    EXPECT_EQ(pictures(), "topleft.jpg:35 topright.jpg:35 botleft.jpg:35 botright.jpg:35");
    find<QPushButton>("cmdcancel").click();
    EXPECT_TRUE(scratch_images().empty());
}

// Each preview draws its corners afresh under the same names: a second colour once showed the
// first colour's pictures, kept by the browser from the page before.
TEST_F(real_styles_test, a_second_preview_of_another_colour_shows_its_own_corners) {
    open();
    choose_style("Rounded Corners");
    field("txtwpbackcolor").setText("#FFFFFF");
    // The colour of the top left corner's pixel at the table's side, as the page shows it.
    const auto table_side = [&] {
        std::string answer;
        EXPECT_TRUE(testing::wait_until([&] {
            settle();
            // Draws the picture on a canvas and reads its last pixel, the one nearest the table.
            // Each channel becomes F above 127 and 0 otherwise, so JPEG loss does not matter and
            // pure red reads as #F00. An empty answer means that the picture is not loaded yet.
            answer = script("(() => { const i = Array.from(document.images).find(i => i.src.endsWith('topleft.jpg'));"
                            " if (!i || !i.complete || !i.naturalWidth) return '';"
                            " const c = document.createElement('canvas'); c.width = i.naturalWidth; c.height = i.naturalHeight;"
                            " const g = c.getContext('2d'); g.drawImage(i, 0, 0);"
                            " const p = g.getImageData(c.width - 1, c.height - 1, 1, 1).data;"
                            " return '#' + [p[0], p[1], p[2]].map(v => (v > 127 ? 'F' : '0')).join(''); })()")
                         .value_or("");
            return !answer.empty();
        }));
        return answer;
    };
    // Red comes back at the end, so a picture kept from an earlier preview would be noticed in
    // that direction too.
    for (const auto& [typed, shown] : {std::pair{"red", "#F00"}, {"#0000FF", "#00F"}, {"lime", "#0F0"}, {"red", "#F00"}}) {
        field("txttbackcolor").setText(typed);
        find<QPushButton>("cmdrefreshprev").click();
        EXPECT_EQ(table_side(), shown) << typed;
    }
}

TEST_F(real_styles_test, ok_writes_the_corners_beside_the_page_and_a_broken_list_names_its_line_and_inserts_nothing) {
    const std::string site = folder.path() + "site/";
    fs::create_directories(site);
    text.set_text("keep");
    text.set_selection({0, 4});
    open(site + "p.html");
    choose_style("Rounded Corners");
    const std::string list = program.folder() + "tabledesigner/wp_topright.txt";
    // The original bytes are kept so that the second half of the test can restore the list
    // exactly.
    const std::string good = testing::read_file_bytes(list);
    std::ofstream(list, std::ios::binary | std::ios::trunc) << "0,0\r\n3;4\r\n";
    prompts.answer_message(message_answer::ok);
    find<QPushButton>("cmdok").click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked().back().text, "Error in pixel list " + list + ", line 2: \"3;4\" is not a pixel \"x,y\"");
    EXPECT_EQ(text.text(), "keep");
    EXPECT_TRUE(wizard->isVisible());

    std::ofstream(list, std::ios::binary | std::ios::trunc) << good;
    // The same dialog is used again after the refusal, so the failed attempt must not have spoiled
    // its state.
    find<QPushButton>("cmdok").click();
    table_wizard_settings s;
    // The folder is the only setting that differs from the defaults: the wizard filled it in from
    // the page's path.
    s.txtroundbodir = site;
    EXPECT_EQ(text.text(), calculate_rounded_corners_html(s, site + "p.html").html);
    for (const char* name : {"botleft.jpg", "botright.jpg", "topleft.jpg", "topright.jpg"})
        EXPECT_TRUE(fs::exists(site + name)) << name;
}

// The user's own topleft.jpg was once drawn over before the table's size was checked, then
// deleted by Cancel as a file of the wizard's.
TEST_F(real_styles_test, the_users_own_picture_of_a_corners_name_survives_a_refusal_a_declined_ok_and_cancel) {
    const std::string site = folder.path() + "my site/";
    const std::string users = folder.write("my site/topleft.jpg", "the user's own picture");
    text.set_text("keep");
    open(site + "p.html");
    choose_style("Rounded Corners");
    field("txttbackcolor").setText("red");

    // 1000 by 101 is 101000 cells. Both counts are in range, so this reaches the check for the
    // table's size.
    field("Text1_0_text").setText("1000");
    field("Text1_8_text").setText("101");
    prompts.answer_message(message_answer::ok);
    find<QPushButton>("cmdok").click();
    EXPECT_EQ(prompts.asked().back().text, table_too_large_message);
    EXPECT_EQ(testing::read_file_bytes(users), "the user's own picture");
    EXPECT_FALSE(fs::exists(site + "botleft.jpg")) << "nothing is written before every check has passed";

    // A small table passes the size check, so the next thing to stop OK is the question about the
    // existing picture.
    field("Text1_0_text").setText("2");
    field("Text1_8_text").setText("2");
    // Declining must end OK altogether: the three corners that are not in the folder yet are not
    // written either.
    prompts.answer_message(message_answer::no);
    find<QPushButton>("cmdok").click();
    EXPECT_EQ(prompts.asked().back().text, "The folder " + site + " already holds topleft.jpg. Replace them?");
    EXPECT_EQ(testing::read_file_bytes(users), "the user's own picture");
    EXPECT_FALSE(fs::exists(site + "botleft.jpg"));
    EXPECT_EQ(text.text(), "keep");
    EXPECT_TRUE(wizard->isVisible());

    // The picture has the name of a corner, but this wizard did not write it to the folder, so
    // Cancel may not count it among its own files.
    find<QPushButton>("cmdcancel").click();
    EXPECT_EQ(testing::read_file_bytes(users), "the user's own picture");
}

TEST_F(real_styles_test, a_bad_colour_is_refused_and_a_replaced_picture_is_the_users_choice) {
    const std::string site = folder.path() + "site/";
    const std::string users = folder.write("site/topleft.jpg", "the user's own picture");
    open(site + "p.html");
    choose_style("Rounded Corners");
    // Two digits fit neither #RGB nor #RRGGBB. The refusal quotes the text and the label of its
    // box, and it comes before the question about replacing files.
    field("txttbackcolor").setText("#12");
    prompts.answer_message(message_answer::ok);
    find<QPushButton>("cmdok").click();
    EXPECT_EQ(prompts.asked().back().text,
              "\"#12\" in \"Table Background Color:\" is no colour: please type a colour name such as red, or #RGB or #RRGGBB.");
    EXPECT_EQ(testing::read_file_bytes(users), "the user's own picture");

    field("txttbackcolor").setText("red");
    // One answer is enough, because the wizard asks once for the whole set, even though only one
    // name is taken.
    prompts.answer_message(message_answer::yes);
    find<QPushButton>("cmdok").click();
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_NE(testing::read_file_bytes(users), "the user's own picture");
    EXPECT_EQ(QImage(QString::fromStdString(users)).size(), QSize(35, 35));
    for (const char* name : {"botleft.jpg", "botright.jpg", "topright.jpg"}) EXPECT_TRUE(fs::exists(site + name)) << name;
}

// A link in the folder that leads out of it is the user's: once replacing is agreed, the link is
// replaced, and the file it leads to is never written; a picture with a second hard link in a
// backup is replaced by its name alone, the backup keeping its bytes. A replaced picture is a new
// file, with the time it was written, so that a sending of the newer files takes it.
TEST_F(real_styles_test, a_link_out_of_the_folder_is_replaced_not_written_through_and_pictures_get_their_time) {
    const std::string site = folder.path() + "site/";
    const std::string outside = folder.write("elsewhere/keep.jpg", "not the site's");
    const std::string old = folder.write("site/botleft.jpg", "an older picture");
    fs::create_directories(folder.file("backup"));
    // Both names lead to the same file data, so writing into the old picture in place would change
    // the backup as well.
    fs::create_hard_link(old, folder.file("backup/botleft.jpg"));
    fs::create_symlink(outside, site + "topleft.jpg");
    // An age of 400 days makes it plain whether the new picture kept the old time.
    fs::last_write_time(old, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
    // Two seconds of slack allow for file systems that store times coarsely.
    const auto before = fs::file_time_type::clock::now() - std::chrono::seconds(2);
    open(site + "p.html");
    choose_style("Rounded Corners");
    field("txttbackcolor").setText("red");
    prompts.answer_message(message_answer::yes);
    find<QPushButton>("cmdok").click();
    EXPECT_FALSE(wizard->isVisible());
    // Only the names already present are listed, and the link counts as one of them.
    EXPECT_EQ(prompts.asked().back().text, "The folder " + site + " already holds botleft.jpg, topleft.jpg. Replace them?");
    EXPECT_EQ(testing::read_file_bytes(outside), "not the site's");
    EXPECT_EQ(testing::read_file_bytes(folder.file("backup/botleft.jpg")), "an older picture");
    // A count of 1 shows that the name now belongs to a new file, no longer shared with the
    // backup.
    EXPECT_EQ(fs::hard_link_count(old), 1u);
    EXPECT_FALSE(fs::is_symlink(site + "topleft.jpg"));
    EXPECT_EQ(QImage(QString::fromStdString(site + "topleft.jpg")).size(), QSize(35, 35));
    EXPECT_GE(fs::last_write_time(old), before);
}

TEST_F(real_styles_test, each_image_styles_preview_shows_its_pictures_loaded_from_the_scratch_folder) {
    const std::string site = folder.path() + "site/";
    fs::create_directories(site);
    open(site + "p.html");
    // The colour boxes are empty, so the names have nothing where a colour would stand, as in
    // tabtable__.jpg. The dotted page uses its two files several times, and the third case still
    // lists dot_.bmp from the second, while hvnodot.gif is gone.
    struct {
        const char* style;
        std::vector<std::string> files;
        const char* pictures;
    } const cases[] = {
        {"Tab Table", {"tabtable__.jpg"}, "tabtable__.jpg:35x35"},
        {"Dotted Table with Heading", {"dot_.bmp", "hvnodot.gif"},
         "hvnodot.gif:2x2 hvnodot.gif:2x2 dot_.bmp:2x2 dot_.bmp:2x2 dot_.bmp:2x2 dot_.bmp:2x2"},
        {"Gradient Heading Table", {"dot_.bmp", "grd__h75.jpg"}, "grd__h75.jpg:20x1"},
    };
    for (const auto& c : cases) {
        choose_style(c.style);
        find<QPushButton>("cmdrefreshprev").click();
        // Read before the page is awaited: the images must be on disk as soon as the click
        // returns, as the page loads them from there.
        EXPECT_EQ(scratch_images(), c.files) << c.style << ": the dot image outlives the next preview";
        EXPECT_EQ(pictures_in_page(), c.pictures) << c.style;
        EXPECT_TRUE(fs::is_empty(site)) << c.style;
    }
    // The three boxes are checked at the end because each preview worked in the scratch folder and
    // had to leave the user's path in its own box.
    EXPECT_EQ(field("txtttabimgdir").text().toStdString(), site);
    EXPECT_EQ(field("txtdoth_imgdir").text().toStdString(), site);
    EXPECT_EQ(field("txtgrad_imgdir").text().toStdString(), site);
    EXPECT_EQ(find<QListWidget>("lst_style").currentItem()->text(), "Gradient Heading Table");
}

TEST_F(real_styles_test, cancel_after_a_dotted_preview_removes_the_spacer_copy_and_keeps_the_dot) {
    open();
    // Typed first: the style's preview draws the dot in the colour the box holds.
    field("txtdoth_dc").setText("#FF0000");
    choose_style("Dotted Table with Heading");
    // Choosing the style is enough for its preview to draw both files; no refresh button is
    // clicked.
    EXPECT_EQ(scratch_images(), (std::vector<std::string>{"dot_FF0000.bmp", "hvnodot.gif"}));
    // Only the spacer copy is recorded as the wizard's own. Cancel works from that record, which
    // is why the dot stays.
    EXPECT_EQ(wizard->created_files(), std::vector<std::string>{scratch() + "hvnodot.gif"});
    find<QPushButton>("cmdcancel").click();
    EXPECT_EQ(scratch_images(), std::vector<std::string>{"dot_FF0000.bmp"});
}

TEST_F(real_styles_test, ok_writes_the_tab_images_and_the_dotted_images_beside_the_page) {
    const std::string site = folder.path() + "site/";
    fs::create_directories(site);
    open(site + "p.html");
    choose_style("Tab Table");
    // This alignment needs two images, one with the ending _l and one with _r, where the default
    // in the preview test above draws a single one.
    find<QRadioButton>("optttabalign_4").click();
    field("txtttabtoprowc").setText("#336699");
    field("txttablebc").setText("#FFFFFF");
    find<QPushButton>("cmdok").click();
    // Repeats the values typed into the dialog, so the calculated markup shows that each control
    // reached its setting.
    table_wizard_settings s;
    s.optttabalign = 4;
    s.txtttabtoprowc = "#336699";
    s.txttablebc = "#FFFFFF";
    s.txtttabimgdir = site;
    EXPECT_EQ(text.text(), calculate_tab_table_html(s, site + "p.html").html);
    EXPECT_EQ(QImage(QString::fromStdString(site + "tabtable_336699_FFFFFF_l.jpg")).size(), QSize(35, 35));
    EXPECT_EQ(QImage(QString::fromStdString(site + "tabtable_336699_FFFFFF_r.jpg")).size(), QSize(35, 35));

    text.set_text("");
    open(site + "p.html");
    choose_style("Dotted Table with Heading");
    field("txtdoth_dc").setText("#808080");
    find<QPushButton>("cmdok").click();
    table_wizard_settings d;
    d.txtdoth_dc = "#808080";
    d.txtdoth_imgdir = site;
    EXPECT_EQ(text.text(), calculate_dotted_heading_html(d, site + "p.html").html);
    // 0x80 is 128, so the typed grey must be found unchanged in the bitmap, which loses nothing.
    EXPECT_EQ(QImage(QString::fromStdString(site + "dot_808080.bmp")).pixel(0, 1), qRgb(128, 128, 128));
    EXPECT_TRUE(fs::exists(site + "hvnodot.gif"));
}

TEST_F(real_styles_test, the_gradient_buttons_start_as_plain_buttons_and_a_chosen_colour_draws_the_strip) {
    const std::string site = folder.path() + "g/";
    fs::create_directories(site);
    open(site + "p.html");
    // With no colour chosen the buttons show the palette's own button colour, so the test reads it
    // from the wizard instead of fixing a value.
    const QColor face = wizard->palette().color(QPalette::Button);
    EXPECT_EQ(swatch("cmdgrad_fc"), face.name().toUpper());
    EXPECT_EQ(swatch("cmdgrad_tc"), face.name().toUpper());

    choose_style("Tab Table");
    // Leaves a page in the scratch folder, so the check at the end has something that must have
    // been removed.
    find<QPushButton>("cmdrefreshprev").click();
    ASSERT_FALSE(scratch_pages().empty());
    choose_style("Gradient Heading Table");
    choose_colour("cmdgrad_fc", "#000000");
    choose_colour("cmdgrad_tc", "#FF0000");
    find<QLineEdit>("txtgrad_headh_text").setText("2");
    find<QPushButton>("cmdok").click();

    const std::string strip = site + "grd_#000000#FF0000_h75.jpg";
    const QImage drawn(QString::fromStdString(strip), "JPEG");
    // The heading runs sideways by default, so its size of 2 is the width and the strip is one
    // pixel high.
    ASSERT_EQ(drawn.size(), QSize(2, 1));
    // With two pixels there is nothing in between: the first must be the black From colour and the
    // second the red To colour.
    EXPECT_LE(qRed(drawn.pixel(0, 0)), 4);
    EXPECT_LE(std::abs(qRed(drawn.pixel(1, 0)) - 255), 8) << "the strip ends in the To colour";
    const std::string inserted(text.text());
    const std::string start = "<table width=\"2\"  cellspacing=\"0\" cellpadding=\"0\" border=\"0\"><tr width=\"100%\"><td height=\"12\" background=\"";
    EXPECT_EQ(inserted.rfind(start, 0), 0u) << inserted;
    // Cuts out what stands between the opening text and the next quote. The hash signs from the
    // file name are written as %23, since a plain # in an address starts a fragment and would cut
    // the name short.
    EXPECT_EQ(inserted.substr(start.size(), inserted.find('"', start.size()) - start.size()), "./grd_%23000000%23FF0000_h75.jpg");
    EXPECT_EQ(inserted.substr(inserted.size() - 10), "\r\n</table>");
    EXPECT_TRUE(scratch_pages().empty()) << "choosing None on the way removed the earlier preview";
    EXPECT_TRUE(scratch_images().empty());
}

TEST_F(real_styles_test, typed_colours_draw_the_strip_as_chosen_ones_do) {
    const std::string site = folder.path() + "g/";
    fs::create_directories(site);
    open(site + "p.html");
    choose_style("Gradient Heading Table");
    // Both colours are chosen first and one is then overwritten by typing, so the green start
    // shows that the typed text wins over the earlier choice.
    choose_colour("cmdgrad_fc", "#0000FF");
    choose_colour("cmdgrad_tc", "#0000FF");
    field("txtgrad_fc").setText("#00FF00");
    find<QRadioButton>("optgrad_vertical").click();
    find<QLineEdit>("txtgrad_headh_text").setText("30");
    find<QPushButton>("cmdok").click();
    const QImage drawn(QString::fromStdString(site + "grd_#00FF00#0000FF_v30.jpg"), "JPEG");
    // Turned to vertical, the size of 30 becomes the height and the strip is one pixel wide, with
    // rows 0 to 29.
    ASSERT_EQ(drawn.size(), QSize(1, 30));
    // Row 0 must be green and row 29 blue. The margins of 8 allow for JPEG loss at the ends of the
    // blend.
    EXPECT_LE(std::abs(qGreen(drawn.pixel(0, 0)) - 255), 8) << std::hex << drawn.pixel(0, 0);
    EXPECT_LE(qBlue(drawn.pixel(0, 0)), 8);
    EXPECT_LE(std::abs(qBlue(drawn.pixel(0, 29)) - 255), 8) << std::hex << drawn.pixel(0, 29);
    EXPECT_LE(qGreen(drawn.pixel(0, 29)), 8);
    EXPECT_NE(text.text().find("<td height=\"30\"  background=\"./grd_%2300FF00%230000FF_v30.jpg\">"), std::string::npos)
        << text.text();
}

TEST_F(real_styles_test, a_heading_size_that_cannot_be_drawn_is_refused_before_anything_changes) {
    const std::string site = folder.path() + "g/";
    fs::create_directories(site);
    text.set_text("keep");
    open(site + "p.html");
    choose_style("Gradient Heading Table");
    find<QPushButton>("cmdrefreshprev").click();
    // The state after a good preview, kept so that each refusal can be shown to have left the
    // scratch folder alone.
    const std::vector<std::string> pages = scratch_pages();
    const std::vector<std::string> images = scratch_images();
    ASSERT_EQ(images, std::vector<std::string>{"grd__h75.jpg"});
    find<QCheckBox>("chkpreview").click();  // typing the sizes refreshes nothing: only OK acts
    // Zero, nothing, a negative number and a word cover the ways a size can fail, and all of them
    // lead to the same message.
    for (const char* heading : {"0", "", "-5", "abc"}) {
        find<QLineEdit>("txtgrad_headh_text").setText(heading);
        prompts.answer_message(message_answer::ok);
        find<QPushButton>("cmdok").click();
        ASSERT_FALSE(prompts.asked().empty()) << heading;
        EXPECT_EQ(prompts.asked().back().text, gradient_heading_size_message) << heading;
        EXPECT_EQ(text.text(), "keep") << heading;
        EXPECT_TRUE(wizard->isVisible()) << heading;
        EXPECT_EQ(scratch_pages(), pages) << heading;
        EXPECT_EQ(scratch_images(), images) << heading;
        EXPECT_TRUE(fs::is_empty(site)) << heading;
        // Inserting a gradient passes through the style None, so a refusal that came too late
        // would leave the list on the wrong entry.
        EXPECT_EQ(find<QListWidget>("lst_style").currentItem()->text(), "Gradient Heading Table") << heading;
    }

    // A failure after "None" was chosen on the way still ends with the gradient chosen.
    find<QLineEdit>("txtgrad_headh_text").setText("20");
    // A valid size with a folder that does not exist gets past the first check and fails at the
    // writing of the strip.
    field("txtgrad_imgdir").setText(QString::fromStdString(folder.path() + "missing/"));
    prompts.answer_message(message_answer::ok);
    find<QPushButton>("cmdok").click();
    EXPECT_EQ(prompts.asked().back().text.rfind("Cannot write " + folder.path() + "missing/grd__h75.jpg: ", 0), 0u)
        << prompts.asked().back().text;
    EXPECT_EQ(text.text(), "keep");
    EXPECT_EQ(find<QListWidget>("lst_style").currentItem()->text(), "Gradient Heading Table");
    // The frame must be visible again as well as the list entry chosen, or the user could not
    // correct the folder.
    EXPECT_FALSE(find<QWidget>("frgradh").isHidden());
}

}  // namespace
}  // namespace dravik
