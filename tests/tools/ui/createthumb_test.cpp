/*
 * Drives the thumbnail wizard through its own widgets, found by object name, from choosing
 * pictures to the written gallery. A test queues the answers of message and folder dialogs in the
 * scripted prompts before the click that raises them, and reads afterwards what was asked.
 * Pictures go through load_picture_file, passed in as a service, so a test can put its own loader
 * in front and hold a run at a chosen picture. Previews and runs finish after the click has
 * returned, which is why their results are awaited with wait_until. The last test calls the loader
 * without the wizard.
 */
#include "tools/ui/createthumb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "platform/scripted_prompts.h"
#include "shared/jpeg_writer.h"
#include "shared/ui/text_stepper.h"
#include "support/event_wait.h"
#include "support/named_case.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"
#include "tools/ui/picture_file_loader.h"

namespace dravik {
namespace {

using testing::child;
using testing::choose_line;
using testing::line_texts;

// A 333 × 100 picture whose red grows to the right, green downwards and blue along the diagonal.
QImage gradient() {
    // Each divisor is the largest value its dividend reaches: 332 for x, 99 for y and 332 + 99 =
    // 431 for the diagonal, so every channel runs from 0 to 255. A thumbnail that came out flipped
    // or with red and blue swapped would differ clearly from the expected pixels.
    QImage image(333, 100, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 255 / 332, y * 255 / 99, (x + y) * 255 / 431));
    return image;
}

// The wizard is declared last because it is built from asker and hand_over, and its chooser reads
// colour_answer through this. Members are destroyed in reverse order, so it also goes before them.
// The fixture does not show the window; a test that needs exposure, focus or a closing dialog
// calls show itself.
struct wizard_test : ::testing::Test {
    testing::temp_folder folder;
    scripted_prompts asker;
    hand_over_values hand_over;
    std::optional<bool> colour_answer;  // what the chooser says; nothing: it must not be shown
    createthumb wizard{{asker, {}, hand_over,
                        [this] {
                            EXPECT_TRUE(colour_answer.has_value());
                            // An unexpected chooser counts as a cancel after the failure is
                            // recorded; value() would throw through the wizard's click handler
                            // instead.
                            return colour_answer.value_or(false);
                        },
                        load_picture_file}};

    QString text(const char* name) { return child<QLineEdit>(wizard, name).text(); }
    void set_text(const char* name, const QString& value) { child<QLineEdit>(wizard, name).setText(value); }
    void click(const char* name) { child<QPushButton>(wizard, name).click(); }
    // The format is given apart from the name, so a file can hold a BMP under a .gif name. The
    // save is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    std::string picture(const std::string& name, const char* format) {
        const std::string path = folder.file("p/" + name);
        std::filesystem::create_directories(folder.file("p"));
        EXPECT_TRUE(gradient().save(QString::fromStdString(path), format));
        return path;
    }
};

TEST_F(wizard_test, opens_on_phase_one_and_next_moves_to_the_output_details) {
    EXPECT_EQ(wizard.windowTitle(), QStringLiteral("Create Webpage with Thumbnails"));
    EXPECT_EQ(line_texts(child<QListWidget>(wizard, "List1")), (QStringList{"1.Select Images", "2.Output Details"}));
    auto& phase1 = child<QGroupBox>(wizard, "fr_phase1");
    auto& phase2 = child<QGroupBox>(wizard, "fr_phase2");
    // isVisibleTo asks whether the widget would show if the wizard did. The wizard is never shown
    // in this test, so isVisible would be false for both phases.
    EXPECT_TRUE(phase1.isVisibleTo(&wizard));
    EXPECT_FALSE(phase2.isVisibleTo(&wizard));
    EXPECT_FALSE(child<QWidget>(wizard, "ProgressBar1").isVisibleTo(&wizard));
    click("cmdcreate");
    EXPECT_FALSE(phase1.isVisibleTo(&wizard));
    EXPECT_TRUE(phase2.isVisibleTo(&wizard));
    EXPECT_EQ(child<QPushButton>(wizard, "cmdcreate").text(), QStringLiteral("Finish"));
    auto& tabs = child<QTabWidget>(wizard, "SSTab1");
    EXPECT_EQ(tabs.currentIndex(), 0);
    QStringList captions;
    for (int tab = 0; tab < tabs.count(); ++tab) captions << tabs.tabText(tab);
    EXPECT_EQ(captions, (QStringList{"Main", "HTML Page", "Multiple Pages", "Directories"}));
    // Back to phase 1 through the list: the button, whatever it reads, moves on again.
    child<QListWidget>(wizard, "List1").setCurrentRow(0);
    EXPECT_TRUE(phase1.isVisibleTo(&wizard));
    click("cmdcreate");
    EXPECT_TRUE(phase2.isVisibleTo(&wizard));
    // Had the last click been taken as Finish, the empty folder fields would have raised a
    // message; none asked means that it only changed the phase.
    EXPECT_TRUE(asker.asked().empty());
}

TEST_F(wizard_test, fields_start_from_their_defaults) {
    // Number fields go by two names in these tests: the text_stepper under the bare one, such as
    // txtquality, and a QLineEdit under the same name with _text. The text helper looks for a
    // QLineEdit, so it needs the longer one.
    const std::vector<std::pair<const char*, const char*>> fields{
        {"txtquality_text", "90"}, {"txtsize_text", "20"}, {"txtwidth", ""}, {"txtheight", ""},
        {"txtthdir", ""}, {"txtprefix", "thumb_"}, {"txtsuffix", "_thumb"}, {"txtfilename", "thumbnails.html"},
        {"txthtmldir", ""}, {"txtimperrow_text", "4"}, {"txttitle", ""}, {"txtbackg", ""}, {"txtcolor", ""},
        {"txtborder_text", "1"}, {"txtrowspage_text", "4"}, {"txtoriweb", "http://"}, {"txtorirel", ""},
        {"txtthumbweb", "http://"}, {"txtthumbrel", ""}};
    for (const auto& [name, value] : fields) EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
    for (const char* name : {"optpercent", "optprefix", "optorisame", "optthumbsame"})
        EXPECT_TRUE(child<QRadioButton>(wizard, name).isChecked()) << name;
    for (const char* name : {"genhtml", "Check2", "Check3"}) EXPECT_TRUE(child<QCheckBox>(wizard, name).isChecked()) << name;
    EXPECT_FALSE(child<QCheckBox>(wizard, "genmultiple").isChecked());
}

// The choices must not disturb one another across groups: optthumbrel unticks optthumbsame but
// leaves optorisame, and optsuffix later leaves optthumbrel. Auto-exclusive radio buttons that
// share a parent clear each other in Qt unless button groups separate them, so moving buttons
// between parents can break this.
TEST_F(wizard_test, option_groups_are_exclusive_and_custom_size_enables_its_fields) {
    EXPECT_FALSE(child<QLineEdit>(wizard, "txtwidth").isEnabled());
    EXPECT_TRUE(child<QLineEdit>(wizard, "txtsize_text").isEnabled());
    child<QRadioButton>(wizard, "optcustom").click();
    EXPECT_FALSE(child<QRadioButton>(wizard, "optpercent").isChecked());
    EXPECT_TRUE(child<QLineEdit>(wizard, "txtwidth").isEnabled());
    EXPECT_TRUE(child<QLineEdit>(wizard, "txtheight").isEnabled());
    EXPECT_FALSE(child<QLineEdit>(wizard, "txtsize_text").isEnabled());
    child<QRadioButton>(wizard, "optthumbrel").click();
    EXPECT_FALSE(child<QRadioButton>(wizard, "optthumbsame").isChecked());
    EXPECT_TRUE(child<QRadioButton>(wizard, "optorisame").isChecked());
    child<QRadioButton>(wizard, "optsuffix").click();
    EXPECT_FALSE(child<QRadioButton>(wizard, "optprefix").isChecked());
    EXPECT_TRUE(child<QRadioButton>(wizard, "optthumbrel").isChecked());
}

// The steps are counts passed to step_by, not amounts: 1 on the quality field adds 10. The texts
// need one entry for each step, since the whole lists are compared and a different length fails
// too.
struct stepping_case {
    std::string name;
    const char* field;
    QString start;
    std::vector<int> steps;
    QStringList texts;  // after each step
};

struct wizard_stepping_test : wizard_test, ::testing::WithParamInterface<stepping_case> {};

TEST_P(wizard_stepping_test, arrows_keep_to_their_bounds) {
    auto& field = child<text_stepper>(wizard, GetParam().field);
    field.setText(GetParam().start);
    QStringList seen;
    for (int step : GetParam().steps) {
        field.step_by(step);
        seen << field.text();
    }
    EXPECT_EQ(seen, GetParam().texts);
}

// A step that would leave the range is refused, not cut to the bound. Quality 95 stays 95 because
// 105 is over 100, and nine steps down reach 5, where the tenth would give -5 and changes nothing.
// Quality and size move by 10, the other fields by 1. Size has no bound at 100, as 990 goes on to
// 1000, and a text that is no number is left as it is.
INSTANTIATE_TEST_SUITE_P(
    arrows, wizard_stepping_test,
    ::testing::Values(
        stepping_case{"quality_up_to_100", "txtquality", "90", {1, 1}, {"100", "100"}},
        stepping_case{"quality_from_95",
                      "txtquality",
                      "95",
                      {1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
                      {"95", "85", "75", "65", "55", "45", "35", "25", "15", "5", "5"}},
        stepping_case{"size_down_to_0", "txtsize", "20", {-1, -1, -1}, {"10", "0", "0"}},
        stepping_case{"size_up_unbounded", "txtsize", "990", {1}, {"1000"}},
        stepping_case{"per_row_to_0", "txtimperrow", "1", {-1, -1, 1}, {"0", "0", "1"}},
        stepping_case{"border_to_0", "txtborder", "1", {-1, -1}, {"0", "0"}},
        stepping_case{"rows_to_0", "txtrowspage", "1", {-1, -1}, {"0", "0"}},
        stepping_case{"no_number_stays", "txtrowspage", "many", {1, -1}, {"many", "many"}}),
    testing::case_name{});

// The characters are sent as key events, because setText would put any text into the field without
// passing a key filter or validator. Of "4x5-b." only the 4 and the 5 arrive.
TEST_F(wizard_test, the_quality_field_takes_digits_and_backspace_only) {
    auto& quality = child<QLineEdit>(wizard, "txtquality_text");
    quality.clear();
    QTest::keyClicks(&quality, "4x5-b.");
    EXPECT_EQ(quality.text(), QStringLiteral("45"));
    QTest::keyClick(&quality, Qt::Key_Backspace);
    EXPECT_EQ(quality.text(), QStringLiteral("4"));
}

// The page folder follows the thumbnails folder only while it is empty: the first real choice
// fills both, but after /site/ was chosen, /other/ changes the thumbnails folder alone.
TEST_F(wizard_test, chosen_folders_fill_their_fields_and_a_cancel_changes_nothing) {
    asker.answer_folder(std::nullopt).answer_folder("/pictures/thumbs/").answer_folder("/site/").answer_folder(
        "/other/").answer_folder(std::nullopt);
    // A value is put in first so that a cancel that cleared the field would be noticed.
    set_text("txtthdir", "/kept/");
    click("cmdchoose2");
    EXPECT_EQ(text("txtthdir"), QStringLiteral("/kept/"));
    EXPECT_EQ(text("txthtmldir"), QString());
    click("cmdchoose2");
    EXPECT_EQ(text("txtthdir"), QStringLiteral("/pictures/thumbs/"));
    EXPECT_EQ(text("txthtmldir"), QStringLiteral("/pictures/thumbs/"));
    click("cmdhtmldir");
    EXPECT_EQ(text("txthtmldir"), QStringLiteral("/site/"));
    click("cmdchoose2");
    EXPECT_EQ(text("txtthdir"), QStringLiteral("/other/"));
    EXPECT_EQ(text("txthtmldir"), QStringLiteral("/site/"));
    click("cmdhtmldir");
    EXPECT_EQ(text("txthtmldir"), QStringLiteral("/site/"));
    // All five queued answers were used, so each of the five clicks did open a folder dialog, the
    // cancelled ones included.
    EXPECT_EQ(asker.unanswered(), 0u);
}

TEST_F(wizard_test, colour_buttons_fill_their_field_only_when_a_colour_was_chosen) {
    // The chooser itself returns only whether a colour was picked; the colour travels in
    // hand_over. It is filled before the declined choice as well, to prove that the wizard heeds
    // the answer and not merely the presence of a colour.
    hand_over.chosen_color_text = "#FF0000";
    hand_over.chosen_color_value = 0xFF;
    colour_answer = false;
    set_text("txtcolor", "silver");
    click("cmdtcolor");
    EXPECT_EQ(text("txtcolor"), QStringLiteral("silver"));
    colour_answer = true;
    click("cmdtcolor");
    EXPECT_EQ(text("txtcolor"), QStringLiteral("#FF0000"));
    EXPECT_EQ(child<QPushButton>(wizard, "cmdtcolor").property("swatch").toString(), QStringLiteral("#FF0000"));
    // The two buttons have similar names but separate fields: cmdtcolor fills txtcolor, cmdcolor
    // fills txtbackg.
    EXPECT_EQ(text("txtbackg"), QString());
    click("cmdcolor");
    EXPECT_EQ(text("txtbackg"), QStringLiteral("#FF0000"));
}

TEST_F(wizard_test, files_of_the_pattern_are_added_one_by_one_or_all_and_removed) {
    // The files hold no picture data, so the list can only go by the names. The upper case a.JPG
    // must match the pattern, and c.txt must not.
    for (const char* name : {"a.JPG", "b.gif", "c.txt", "d.pic", "e.jpeg"}) folder.write(std::string("p/") + name, "x");
    wizard.set_folder(folder.file("p"));
    auto& files = child<QListWidget>(wizard, "File1");
    auto& images = child<QListWidget>(wizard, "lstimages");
    EXPECT_EQ(line_texts(files), (QStringList{"a.JPG", "b.gif", "d.pic", "e.jpeg"}));
    // Nothing is chosen yet, so adding must do nothing.
    click("cmdadd");
    EXPECT_EQ(images.count(), 0);
    const QString base = QString::fromStdString(folder.file("p/"));
    choose_line(files, "b.gif");
    click("cmdadd");
    click("cmdadd");
    // A double click adds like the button. With the two clicks before it that makes three lines of
    // the same file: the list keeps duplicates.
    emit files.itemDoubleClicked(files.currentItem());
    EXPECT_EQ(line_texts(images), (QStringList{base + "b.gif", base + "b.gif", base + "b.gif"}));
    click("cmdadddir");
    // The four listed files are appended to the three lines already there, 3 + 4 = 7, so the first
    // of them, a.JPG, stands at row 3.
    EXPECT_EQ(images.count(), 7);
    EXPECT_EQ(images.item(3)->text(), base + "a.JPG");
    images.setCurrentRow(1);
    click("cmdremove");
    EXPECT_EQ(images.count(), 6);
    // With no current row, removing must leave the list alone.
    images.setCurrentRow(-1);
    click("cmdremove");
    EXPECT_EQ(images.count(), 6);
}

TEST_F(wizard_test, the_preview_shows_the_clicked_file_while_ticked) {
    picture("a.jpg", "JPEG");
    folder.write("p/broken.gif", "no picture");
    wizard.set_folder(folder.file("p"));
    auto& files = child<QListWidget>(wizard, "File1");
    auto& preview = child<QLabel>(wizard, "Image1");
    child<QCheckBox>(wizard, "chkpreview").setChecked(false);
    choose_line(files, "a.jpg");
    EXPECT_TRUE(preview.pixmap().isNull());
    child<QCheckBox>(wizard, "chkpreview").setChecked(true);
    // Qt reports a current item only when it changes, so the choice is cleared first to make a.jpg
    // count as newly chosen.
    files.setCurrentRow(-1);
    choose_line(files, "a.jpg");
    EXPECT_TRUE(testing::wait_until([&] { return preview.pixmap().size() == QSize(333, 100); }));
    // The picture of the file chosen before is no preview of this one.
    choose_line(files, "broken.gif");
    EXPECT_TRUE(testing::wait_until([&] {
        return preview.text() == QStringLiteral("Not read: it could not be read as a JPEG, GIF or BMP picture");
    }));
    EXPECT_TRUE(preview.pixmap().isNull());
}

// A picture whose name is not UTF-8 is listed with a replacement mark, shown, and added and
// loaded by the bytes of its name.
TEST_F(wizard_test, a_picture_named_in_other_bytes_is_listed_shown_and_added_by_its_bytes) {
    // The byte FF never occurs in UTF-8, and E9 would need two continuation bytes after it, so the
    // name cannot be decoded. A hex escape runs on over following hex digits; here the dot ends
    // it, which matters if the name is changed.
    const std::string name = "caf\xFF\xE9.jpg";
    std::filesystem::rename(picture("plain.jpg", "JPEG"), folder.file("p/" + name));
    wizard.set_folder(folder.file("p"));
    auto& files = child<QListWidget>(wizard, "File1");
    ASSERT_EQ(line_texts(files), QStringList{QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))});
    EXPECT_TRUE(line_texts(files).front().contains(QChar::ReplacementCharacter));
    choose_line(files, line_texts(files).front());
    EXPECT_TRUE(testing::wait_until([&] { return child<QLabel>(wizard, "Image1").pixmap().size() == QSize(333, 100); }));
    click("cmdadd");
    // Decoding to QString loses the original bytes, so a path rebuilt from the list's text would
    // name no existing file. The settings must hold the path as it was read from the folder.
    EXPECT_EQ(wizard.read_settings().images, std::vector<std::string>{folder.file("p/" + name)});
    EXPECT_TRUE(load_picture_file(wizard.read_settings().images.front()).picture);
}

// The texts are typed over the defaults, so a case lists only what differs from them. The tab is
// an index into SSTab1: 0 is Main, 1 is HTML Page.
struct validation_focus_case {
    std::string name;
    std::vector<std::pair<const char*, const char*>> texts;
    std::string message;
    const char* field;
    int tab;
};

struct wizard_validation_test : wizard_test, ::testing::WithParamInterface<validation_focus_case> {};

TEST_P(wizard_validation_test, tells_the_first_fault_and_focuses_its_field) {
    wizard.show();
    // Qt gives a focus widget only for the active window, so being exposed would not be enough for
    // the focus check below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard, dravik::testing::hang_limit_ms));
    click("cmdcreate");
    // Setting the fields directly keeps the folders independent; choosing a thumbnails folder
    // through its button would fill the empty page folder too.
    for (const auto& [name, value] : GetParam().texts) set_text(name, QString::fromUtf8(value));
    asker.answer_message(message_answer::ok);
    click("cmdcreate");
    ASSERT_EQ(asker.asked().size(), 1u);
    EXPECT_EQ(asker.asked()[0].text, GetParam().message);
    EXPECT_EQ(asker.asked()[0].icon, message_icon::none);
    EXPECT_TRUE(wizard.isVisible());
    EXPECT_EQ(child<QTabWidget>(wizard, "SSTab1").currentIndex(), GetParam().tab);
    EXPECT_EQ(QApplication::focusWidget(), &child<QLineEdit>(wizard, GetParam().field));
}

// The file_name case leaves both folders empty as well and still gets the file name message, which
// fixes that check as coming before the folder checks. The images_per_row case has to fill both
// folders to get past them.
INSTANTIATE_TEST_SUITE_P(
    checks, wizard_validation_test,
    ::testing::Values(
        validation_focus_case{"file_name", {{"txtfilename", ""}},
                              "Please choose a valid filename for the result html file", "txtfilename", 1},
        validation_focus_case{"thumbnails_folder", {{"txthtmldir", "/w/"}},
                              "Please choose a directory where the result thumbnails will be placed", "txtthdir", 0},
        validation_focus_case{"page_folder", {{"txtthdir", "/t/"}},
                              "Please choose a directory where the result html document(s) will be placed",
                              "txthtmldir", 1},
        validation_focus_case{"images_per_row", {{"txtthdir", "/t/"}, {"txthtmldir", "/w/"}, {"txtimperrow_text", "0"}},
                              "Images per Row must be a whole number of at least 1", "txtimperrow_text", 1}),
    testing::case_name{});

TEST_F(wizard_test, finish_writes_the_gallery_and_closes) {
    const std::string jpeg = picture("a.jpg", "JPEG");
    const std::string bmp_named_gif = picture("b.gif", "BMP");
    folder.write("p/c.tif", "II*\0 not read");
    std::filesystem::create_directories(folder.file("t"));
    std::filesystem::create_directories(folder.file("w"));
    wizard.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&wizard, dravik::testing::hang_limit_ms));
    wizard.set_folder(folder.file("p"));
    click("cmdadddir");
    click("cmdcreate");
    set_text("txtthdir", QString::fromStdString(folder.file("t")));
    set_text("txthtmldir", QString::fromStdString(folder.file("w")));
    // An emptied quality does not stop the run: the field is back at 90 afterwards.
    set_text("txtquality_text", "");
    // This answers the message about the left out c.tif. One unreadable picture does not fail the
    // run, which still writes the page and closes as accepted.
    asker.answer_message(message_answer::ok);
    click("cmdcreate");
    ASSERT_TRUE(testing::wait_until([&] { return !wizard.running(); }));
    ASSERT_EQ(asker.asked().size(), 1u);
    EXPECT_EQ(asker.asked()[0].text, "One picture or page is left out of the gallery:\n" + folder.file("p/c.tif") +
                                         ": it could not be read as a JPEG, GIF or BMP picture");
    EXPECT_EQ(text("txtquality_text"), QStringLiteral("90"));
    EXPECT_FALSE(wizard.isVisible());
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_TRUE(std::filesystem::exists(folder.file("w/thumbnails.html")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("t/thumb_c.tif")));

    // The thumbnail is the loaded picture resampled as the buffer does it, within JPEG's loss.
    for (const std::string& name : {std::string("thumb_a.jpg"), std::string("thumb_b.gif")}) {
        const std::string source = name == "thumb_a.jpg" ? jpeg : bmp_named_gif;
        const std::optional<cDIBSection> loaded = load_picture_file(source).picture;
        ASSERT_TRUE(loaded);
        // Resample takes the height first. The default size of 20 percent turns 333 × 100 into
        // 66.6 × 20, rounded to 67 × 20.
        const std::optional<cDIBSection> expected = loaded->Resample(20, 67);
        ASSERT_TRUE(expected);
        const QImage written = QImage(QString::fromStdString(folder.file("t/" + name))).convertToFormat(QImage::Format_RGB32);
        // A missing or unreadable thumbnail gives a null QImage of size 0 × 0, so it is stopped
        // here before any pixel is read.
        ASSERT_EQ(written.size(), QSize(67, 20)) << name;
        double difference = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 67; ++x) {
                // The buffer keeps its rows from the bottom up and its pixels as blue, green, red,
                // so picture row 0 is buffer row 19. The row length is asked for because padding
                // can make it longer than 67 * 3 = 201 bytes.
                const std::uint8_t* bgr = expected->DIBSectionBitsPtr() + (19 - y) * expected->BytesPerScanLine() + 3 * x;
                const QRgb pixel = written.pixel(x, y);
                difference += std::abs(qBlue(pixel) - bgr[0]) + std::abs(qGreen(pixel) - bgr[1]) + std::abs(qRed(pixel) - bgr[2]);
            }
        // This is the mean difference per channel over 67 * 20 * 3 = 4020 values. Single pixels
        // may be further off, but a shifted or flipped picture would raise the mean.
        EXPECT_LT(difference / (67 * 20 * 3), 4.0) << name;
    }
}

// Cancel while the run goes on stops it at the picture it is reading, takes away what it wrote and
// says so; the window stays open and answers, and the folders are as they were. The run is held
// at its sixth picture until Escape has been pressed, so no speed decides where it stops: that
// picture's reading finds the stop and ends, so five thumbnails were made.
TEST_F(wizard_test, cancel_during_the_run_removes_what_it_wrote_and_keeps_the_window) {
    const std::string first = picture("a.jpg", "JPEG");
    for (int i = 1; i < 10; ++i) std::filesystem::copy_file(first, folder.file("p/a" + std::to_string(i) + ".jpg"));
    std::filesystem::create_directories(folder.file("t"));
    std::filesystem::create_directories(folder.file("w"));
    // Both flags are shared with the thread that loads, hence atomic, and stand before the wizard
    // so that they outlive the loader that refers to them.
    std::atomic<int> loads{0};
    std::atomic<bool> released{false};
    createthumb held{{asker, {}, hand_over, {}, [&](const std::string& path, const std::atomic<bool>* stop) {
                          // No file is chosen for the preview, so only the run's own readings are
                          // counted.
                          if (++loads == 6) {
                              const auto limit = std::chrono::steady_clock::now() + testing::hang_limit;
                              // The limit lets the loader go on by itself if an assertion ends the
                              // test before released is set; otherwise the held thread would wait
                              // forever.
                              while (!released && std::chrono::steady_clock::now() < limit)
                                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                          }
                          return load_picture_file(path, stop);
                      }}};
    held.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&held, dravik::testing::hang_limit_ms));
    held.set_folder(folder.file("p"));
    child<QPushButton>(held, "cmdadddir").click();
    child<QPushButton>(held, "cmdcreate").click();
    child<QLineEdit>(held, "txtthdir").setText(QString::fromStdString(folder.file("t")));
    child<QLineEdit>(held, "txthtmldir").setText(QString::fromStdString(folder.file("w")));
    asker.answer_message(message_answer::ok);
    child<QPushButton>(held, "cmdcreate").click();
    ASSERT_TRUE(held.running());
    ASSERT_TRUE(testing::wait_until([&] { return loads >= 6; }));
    QTest::keyClick(&held, Qt::Key_Escape);
    // Released only after Escape: the other way round, the sixth picture could be finished before
    // the stop arrived, and the message would count six files.
    released = true;
    ASSERT_TRUE(testing::wait_until([&] { return !held.running(); }));
    EXPECT_TRUE(held.isVisible());
    ASSERT_EQ(asker.asked().size(), 1u);
    EXPECT_EQ(asker.asked()[0].text, "Cancelled: the 5 files this run had made are removed.");
    EXPECT_EQ(asker.asked()[0].icon, message_icon::information) << "a cancel is no fault";
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("t")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("w")));
    // The run's end gives the button back, so Finish can be pressed again.
    EXPECT_TRUE(child<QPushButton>(held, "cmdcreate").isEnabled());
}

TEST(picture_file_loader, tells_the_format_by_the_content) {
    testing::temp_folder folder;
    const std::string bmp_named_jpg = folder.file("bmp.jpg");
    ASSERT_TRUE(gradient().save(QString::fromStdString(bmp_named_jpg), "BMP"));
    const std::optional<cDIBSection> loaded = load_picture_file(bmp_named_jpg).picture;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 333);
    EXPECT_EQ(loaded->Height(), 100);
    const std::string png_named_gif = folder.file("png.gif");
    ASSERT_TRUE(gradient().save(QString::fromStdString(png_named_gif), "PNG"));
    // The PNG is a sound picture, yet it is refused: neither a readable image nor a .gif name is
    // enough, as the loader takes only JPEG, GIF and BMP content.
    EXPECT_FALSE(load_picture_file(png_named_gif).picture);
    // The text begins with BM, the signature of a BMP file, so this shows that the signature alone
    // does not yield a picture. The next line passes a folder, which must give no picture either.
    EXPECT_FALSE(load_picture_file(folder.write("text.bmp", "BM but not a picture")).picture);
    EXPECT_FALSE(load_picture_file(folder.path()).picture);
}

}  // namespace
}  // namespace dravik
