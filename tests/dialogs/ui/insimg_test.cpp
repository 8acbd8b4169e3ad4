// The image dialog driven headless through the dialog interface and as the picker other dialogs
// call: what OK writes or answers in each mode, what Cancel and the close box leave, the recent
// lists in a real settings file, measuring real picture files, the event scripts kept between
// uses and the border colour.
#include "dialogs/ui/insimg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <deque>

#include "dialogs/picture_history.h"
#include "editor/editing_fixture.h"
#include "platform/settings_store.h"
#include "shared/common_file_dialog.h"
#include "shared/ui/text_stepper.h"
#include "support/act_in_modal.h"
#include "support/oriented_jpeg.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

// Holds what the dialog works on, so that values outlive a single showing. A test can show the
// dialog several times and see what one use leaves for the next, while another test starts with a
// fresh set.
struct image_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    common_file_dialog editdialog{ui};
    dialog_interface dialogs{&owner, ui};
    std::unique_ptr<settings_store> settings;
    // Shared by the showings of one test. OK stores the event scripts here and the next showing
    // starts from them.
    event_scripts scripts;
    std::deque<std::optional<std::string>> colours;  // the chooser's answers in turn; nothing is its Cancel
    // Counts calls of the callback that brings the editor forward: one after an insertion, none
    // from the picker modes.
    int editor_shown = 0;

    void SetUp() override {
        editing_fixture::SetUp();
        // Made after the base class has set up, because the path comes from its folder. It is a
        // real file, so the recent lists pass through actual settings storage.
        settings = std::make_unique<settings_store>(folder.file("config/dravik.ini"));
        register_image_dialog(dialogs, [this] { return services(); });
        open("<p>|</p>");
        // Gives the document a folder. Addresses relative to the document are worked out from
        // /site, so /site/images/a.gif becomes ./images/a.gif.
        documents->shown_document()->FILENAME = "/site/index.html";
        // Forgets colouring recorded while the document was opened, so that the tests see just
        // what the dialog caused.
        coloured.clear();
    }

    insimg_services services() {
        return insimg_services{*documents, hand_over, editdialog, *settings, scripts, {},
                               [this] {
                                   // Takes one answer per click on the colour button. A test must
                                   // queue at least as many as it clicks, since the front of an
                                   // empty queue may not be read.
                                   std::optional<std::string> answer = colours.front();
                                   colours.pop_front();
                                   if (!answer) return false;
                                   hand_over.chosen_color_text = *answer;
                                   // The chooser leaves its colour in the field that also reports
                                   // the inserted text. The dialog therefore has to overwrite or
                                   // clear that field when it closes in insert mode.
                                   hand_over.last_inserted_text = *answer;
                                   // The low byte is the red part, so this value shows as #FF0000.
                                   // It stays red whatever text was queued, which lets a test tell
                                   // whether something was taken from the value or from the text.
                                   hand_over.chosen_color_value = 0x0000FF;  // red
                                   return true;
                               },
                               [this] { ++editor_shown; }, ui};
    }

    // Shows the dialog modally as the commands do.
    void show(const dialog_parameters& parameters, const std::function<void(insimg&)>& act) {
        bool acted = false;
        // Has to be arranged before the modal call, which does not return while the dialog is
        // open. `acted` guards against a test passing because its checks were not run.
        testing::act_in_modal<insimg>(act, acted);
        EXPECT_EQ(dialogs.show("insimg", "Insert Image", dialog_showing::modal, parameters), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }

    // Sets the text of the box without picking an entry and without moving the focus. Whatever the
    // dialog does on leaving the box needs a separate call of `leave`.
    static void type(QComboBox& box, const std::string& text) { box.setEditText(QString::fromStdString(text)); }
    static void type(QLineEdit& box, const char* text) { box.setText(QString::fromUtf8(text)); }
    static std::string text_of(const QLineEdit& box) { return box.text().toStdString(); }
    static std::string text_of(const QComboBox& box) { return box.currentText().toStdString(); }
    static std::string text_of(const text_stepper& box) { return box.text().toStdString(); }
    static std::vector<std::string> entries(const QComboBox& box) {
        std::vector<std::string> all;
        for (int i = 0; i < box.count(); ++i) all.push_back(box.itemText(i).toStdString());
        return all;
    }
    // The focus moves on from the control, as a Tab or a click elsewhere does.
    static void leave(QWidget& control, Qt::FocusReason reason = Qt::TabFocusReason) {
        // The event is delivered straight to the control and handled before `sendEvent` returns,
        // so the results can be checked on the next line. The real focus does not move, which
        // makes this independent of a window being active.
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(&control, &out);
    }
    static void choose_event(insimg& d, const char* name) {
        testing::choose_line(child<QListWidget>(d, "lstevents"), QString::fromUtf8(name));
    }
    static void ok(insimg& d) { child<QPushButton>(d, "cmd_ok").click(); }
    std::string text() const { return std::string(shown.text()); }
    std::string picture(const char* name, int width, int height, const char* format) const {
        const std::string path = folder.file(name);
        // The pixels are left unset because just the size matters. The format argument picks the
        // encoder, and a failed save is reported here rather than as a wrong measurement later.
        EXPECT_TRUE(QImage(width, height, QImage::Format_RGB32).save(QString::fromStdString(path), format));
        return path;
    }
    void store(const char* stem, int count) {
        // Entries are numbered from 1, so `store(stem, 2)` writes /p1.gif and /p2.gif. Calling it
        // again with a larger count overwrites the earlier entries.
        for (int n = 1; n <= count; ++n)
            settings->set(picture_section, stem + std::to_string(n), "/p" + std::to_string(n) + ".gif");
    }
};

TEST_F(image_dialog, opens_on_the_image_tab_with_its_designed_values_and_empty_boxes) {
    store(image_history_stem, 5);
    show({}, [](insimg& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Image"));
        auto& tabs = child<QTabWidget>(d, "SSTab1");
        ASSERT_EQ(tabs.count(), 4);
        const char* captions[] = {"  Image  ", "    Link    ", "  Events  ", "  Style  "};
        for (int t = 0; t < 4; ++t) {
            EXPECT_EQ(tabs.tabText(t), QString::fromUtf8(captions[t]));
            EXPECT_TRUE(tabs.isTabVisible(t)) << t;
        }
        EXPECT_EQ(tabs.currentIndex(), 0);
        auto& files = child<QComboBox>(d, "cmb_img_file");
        // Five stored entries give six rows: a list that is not full ends with an empty one. With
        // nothing stored the empty row stands alone, as in the link box below.
        EXPECT_EQ(entries(files), (std::vector<std::string>{"/p1.gif", "/p2.gif", "/p3.gif", "/p4.gif", "/p5.gif", ""}));
        EXPECT_EQ(entries(child<QComboBox>(d, "cmb_filename")), std::vector<std::string>{""}) << "no links stored";
        for (const char* empty : {"cmb_img_file", "cmb_filename", "cmblinktarget"})
            EXPECT_EQ(text_of(child<QComboBox>(d, empty)), "") << empty;
        for (const char* empty : {"txt_img_url", "txt_link_url", "txtlinktxt"})
            EXPECT_EQ(text_of(child<QLineEdit>(d, empty)), "") << empty;
        for (const char* empty : {"txt_width", "txt_height"}) EXPECT_EQ(text_of(child<text_stepper>(d, empty)), "") << empty;
        EXPECT_TRUE(child<QCheckBox>(d, "chk_size").isChecked());
        EXPECT_FALSE(child<QCheckBox>(d, "chk_table_border").isChecked());
        EXPECT_EQ(text_of(child<text_stepper>(d, "txt_table_border_width")), "1");
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_table_border_color")), "#000000");
        EXPECT_EQ(child<QPushButton>(d, "cmd_table_border_color").toolTip(), QStringLiteral("Click me to change color"));
        for (const char* relative_to : {"cmb_relative", "cmblink_relativeto"}) {
            auto& box = child<QComboBox>(d, relative_to);
            EXPECT_EQ(text_of(box), "Document") << relative_to;
            EXPECT_EQ(entries(box), (std::vector<std::string>{"Document", "As is"})) << relative_to;
        }
        EXPECT_EQ(child<QComboBox>(d, "cmblinktarget").count(), 4);
        auto& events = child<QListWidget>(d, "lstevents");
        EXPECT_EQ(events.count(), 10);
        EXPECT_EQ(events.item(9)->text(), QStringLiteral("onkeyup"));
        EXPECT_TRUE(events.selectedItems().isEmpty());
        EXPECT_FALSE(child<QPlainTextEdit>(d, "txteventaction").isEnabled()) << "no event chosen, nothing to type for";
        d.reject();
    });
    // Twelve is a full list, so no empty row is added this time. The box itself must still start
    // empty instead of showing the first or last entry.
    store(image_history_stem, 12);
    show({}, [](insimg& d) {
        const std::vector<std::string> twelve = entries(child<QComboBox>(d, "cmb_img_file"));
        EXPECT_EQ(twelve.size(), 12u);
        EXPECT_EQ(twelve.back(), "/p12.gif");
        EXPECT_EQ(text_of(child<QComboBox>(d, "cmb_img_file")), "");
        d.reject();
    });
}

TEST_F(image_dialog, ok_inserts_the_image_in_place_of_the_selection_and_colours_only_it) {
    select("<p>");
    show({}, [](insimg& d) {
        type(child<QComboBox>(d, "cmb_img_file"), "/site/images/a.gif");
        // The address is worked out while the file is typed, without leaving the box.
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_img_url")), "./images/a.gif");
        ok(d);
    });
    // Nothing was measured for this path, so the size boxes are empty and the tag has neither
    // height nor width.
    const std::string image = "<img src=\"./images/a.gif\">";
    EXPECT_EQ(text(), image + "</p>");
    EXPECT_EQ(hand_over.last_inserted_text, image);
    // The range starts at 0 and is as long as the tag. The closing tag after it, which was there
    // before, is not coloured again.
    EXPECT_EQ(coloured, (std::vector<text_range>{{0, image.size()}}));
    EXPECT_EQ(editor_shown, 1);
}

TEST_F(image_dialog, ok_without_a_picture_says_so_inserts_nothing_and_goes_back_to_the_file_box) {
    select("<p>");
    // Queued before the dialog is shown, as the message comes up in the middle of the click on OK.
    ui.answer_message(message_answer::ok);
    show({}, [this](insimg& d) {
        // Starts from another tab, so that the return to the image tab is a visible change.
        d.findChild<QTabWidget*>()->setCurrentIndex(insimg::link_tab);
        ok(d);
        EXPECT_TRUE(d.isVisible()) << "the dialog stays for the picture";
        ASSERT_EQ(ui.asked().size(), 1u);
        EXPECT_NE(ui.asked().back().text.find("picture"), std::string::npos) << ui.asked().back().text;
        EXPECT_EQ(d.findChild<QTabWidget*>()->currentIndex(), insimg::image_tab);
        // Asks the dialog which child holds its focus. That works even when the window is not the
        // active one, as in a headless run.
        EXPECT_EQ(d.focusWidget(), &child<QComboBox>(d, "cmb_img_file"));
        type(child<QComboBox>(d, "cmb_img_file"), "/site/a.gif");
        // The refused OK must leave the dialog usable: the same window now completes the
        // insertion.
        ok(d);
    });
    EXPECT_EQ(text(), "<img src=\"./a.gif\"></p>");
}

TEST_F(image_dialog, every_tab_goes_into_the_markup) {
    colours = {"#FF0000"};
    show({}, [](insimg& d) {
        // Typed straight into the address box with the file box empty. An address is enough for
        // OK.
        type(child<QLineEdit>(d, "txt_img_url"), "images/a.gif");
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("40"));
        child<text_stepper>(d, "txt_height").setText(QStringLiteral("30"));
        type(child<QLineEdit>(d, "txt_link_url"), "pages/b.html");
        testing::choose_entry(child<QComboBox>(d, "cmblinktarget"), QStringLiteral("New browser window ( _blank )"));
        choose_event(d, "onclick");
        // The script is not followed by a change of event or a loss of focus, so OK itself has to
        // pick up what is still in the box.
        child<QPlainTextEdit>(d, "txteventaction").setPlainText(QStringLiteral("go()"));
        child<text_stepper>(d, "txt_table_border_width").setText(QStringLiteral("2"));
        child<QPushButton>(d, "cmd_table_border_color").click();
        EXPECT_TRUE(child<QCheckBox>(d, "chk_table_border").isChecked()) << "choosing a colour ticks the border";
        ok(d);
    });
    // Built from the inside out: the image with its size and script, the link around it, then a
    // one-cell table that draws the border. Of the target entry's caption just `_blank` is
    // written.
    EXPECT_EQ(hand_over.last_inserted_text,
              "<table border=\"2\" cellpadding=\"0\" cellspacing=\"0\" bordercolor=\"#FF0000\"><tr><td><a "
              "href=\"pages/b.html\" target=\"_blank\" ><img src=\"images/a.gif\" height=\"30\" width=\"40\" "
              "onclick=\"go()\"></a></td></tr></table>");
}

TEST_F(image_dialog, the_colour_choosers_cancel_changes_nothing) {
    // Cancel comes first, so that the untouched state can be checked before the second click
    // changes it.
    colours = {std::nullopt, "#00FF00"};
    show({}, [](insimg& d) {
        auto& button = child<QPushButton>(d, "cmd_table_border_color");
        // The button keeps its painted colour in this property. It is remembered here to compare
        // after the cancelled choice.
        const QVariant face = button.property("swatch");
        button.click();
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_table_border_color")), "#000000");
        EXPECT_EQ(button.property("swatch"), face);
        EXPECT_FALSE(child<QCheckBox>(d, "chk_table_border").isChecked());
        button.click();
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_table_border_color")), "#00FF00");
        // The text box shows #00FF00, the queued text, while the button shows red, the queued
        // value. The two differ on purpose, so a mix-up of the sources would be seen.
        EXPECT_EQ(button.property("swatch").toString(), QStringLiteral("#FF0000")) << "the chosen value, as a colour";
        EXPECT_TRUE(child<QCheckBox>(d, "chk_table_border").isChecked());
        d.reject();
    });
    // The chooser had put #00FF00 in this field. Closing without OK must clear it, or the colour
    // would pass for inserted text.
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(image_dialog, measures_the_picture_when_the_file_box_is_left) {
    const std::string png = picture("a.png", 40, 30, "PNG");
    const std::string jpeg = picture("b.jpg", 7, 5, "JPG");
    // A ready-made file, since Qt can read GIF but does not write it.
    const std::string gif = std::string(DRAVIK_TEST_DATA) + "/dialogs/tiny.gif";
    // Has a picture's name but no picture inside. The content decides, so its sizes stay empty.
    const std::string no_picture = folder.write("notes.gif", "just text\n");
    show({}, [&](insimg& d) {
        auto& file = child<QComboBox>(d, "cmb_img_file");
        auto& width = child<text_stepper>(d, "txt_width");
        auto& height = child<text_stepper>(d, "txt_height");
        const struct {
            std::string path;
            const char* width;
            // The first picture comes again after the file that could not be read, to show that a
            // failed measurement does not stop later ones.
            const char* height;
        } cases[] = {{png, "40", "30"}, {jpeg, "7", "5"}, {gif, "3", "2"}, {no_picture, "", ""}, {png, "40", "30"},
                     {folder.file("missing.png"), "", ""}};
        for (const auto& c : cases) {
            type(file, c.path);
            EXPECT_EQ(text_of(width), "") << "typing alone measures nothing yet";
            leave(file);
            EXPECT_EQ(text_of(width), c.width) << c.path;
            EXPECT_EQ(text_of(height), c.height) << c.path;
            // Emptied by hand so that the next round's check, that typing alone measures nothing,
            // does not find the sizes of this round.
            width.setText(QStringLiteral(""));
            height.setText(QStringLiteral(""));
        }
        // Opening the box's own list is no leaving.
        type(file, png);
        // This is the reason Qt gives when a combo box loses the focus to its own popup. The user
        // is still choosing, so the file must not be measured yet.
        leave(file, Qt::PopupFocusReason);
        EXPECT_EQ(text_of(width), "");
        d.reject();
    });
}

TEST_F(image_dialog, a_file_typed_and_ok_at_once_is_measured) {
    const std::string png = picture("a.png", 40, 30, "PNG");
    // Puts the document in the same folder as the picture, which makes the address ./a.png.
    documents->shown_document()->FILENAME = folder.file("index.html");
    show({}, [&](insimg& d) {
        type(child<QComboBox>(d, "cmb_img_file"), png);
        // The box was not left, so no measurement has taken place. OK has to catch up on it before
        // it writes the tag.
        ok(d);
    });
    EXPECT_EQ(hand_over.last_inserted_text, "<img src=\"./a.png\" height=\"30\" width=\"40\">");
}

// A phone's portrait photo, stored 400 × 300 with the tag that turns it a quarter, is written at
// the size every browser shows it, so the page draws it undistorted.
TEST_F(image_dialog, a_phone_photo_on_its_side_is_written_at_the_size_it_is_seen) {
    const std::string photo = folder.file("photo.jpg");
    // The stored size is 400 wide and 300 high. A reader that ignored the orientation tag would
    // fill the boxes with those numbers the wrong way round.
    testing::oriented_jpeg(photo, 400, 300, testing::orientation_tiff(6));
    documents->shown_document()->FILENAME = folder.file("index.html");
    show({}, [&](insimg& d) {
        type(child<QComboBox>(d, "cmb_img_file"), photo);
        leave(child<QComboBox>(d, "cmb_img_file"));
        EXPECT_EQ(text_of(child<text_stepper>(d, "txt_width")), "300");
        EXPECT_EQ(text_of(child<text_stepper>(d, "txt_height")), "400");
        ok(d);
    });
    EXPECT_EQ(hand_over.last_inserted_text, "<img src=\"./photo.jpg\" height=\"400\" width=\"300\">");
}

TEST_F(image_dialog, a_size_typed_after_measuring_is_kept_by_ok) {
    const std::string png = picture("a.png", 40, 30, "PNG");
    documents->shown_document()->FILENAME = folder.file("index.html");
    show({}, [&](insimg& d) {
        type(child<QComboBox>(d, "cmb_img_file"), png);
        leave(child<QComboBox>(d, "cmb_img_file"));
        // Typed over the measured 40. OK must not measure an already measured file again, or 40
        // would come back. The height keeps its measured 30, so the proportions are not enforced.
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("80"));
        ok(d);
    });
    EXPECT_EQ(hand_over.last_inserted_text, "<img src=\"./a.png\" height=\"30\" width=\"80\">");
}

TEST_F(image_dialog, browse_adds_the_choice_once_at_the_top_and_measures) {
    store(image_history_stem, 2);
    const std::string png = picture("a.png", 40, 30, "PNG");
    documents->shown_document()->FILENAME = folder.file("index.html");
    // One answer per click, in this order: the same picture twice, then Cancel.
    ui.answer_open(png).answer_open(png).answer_open(std::nullopt);
    show({}, [&](insimg& d) {
        auto& browse = child<QPushButton>(d, "cmd_browse");
        auto& file = child<QComboBox>(d, "cmb_img_file");
        browse.click();
        browse.click();
        // The second choice of the same file adds no second row. The new entry sits above the
        // stored ones, and the empty row stays last.
        EXPECT_EQ(entries(file), (std::vector<std::string>{png, "/p1.gif", "/p2.gif", ""}));
        EXPECT_EQ(text_of(file), png);
        EXPECT_EQ(text_of(child<QLineEdit>(d, "txt_img_url")), "./a.png");
        EXPECT_EQ(text_of(child<text_stepper>(d, "txt_width")), "40");
        // Its Cancel keeps the list and the box, and measures the box again.
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("1"));
        browse.click();
        EXPECT_EQ(entries(file), (std::vector<std::string>{png, "/p1.gif", "/p2.gif", ""}));
        EXPECT_EQ(text_of(file), png);
        EXPECT_EQ(text_of(child<text_stepper>(d, "txt_width")), "40");
        child<QPushButton>(d, "cmd_cancel").click();
    });
    ASSERT_EQ(ui.asked().size(), 3u);
    // Captions and patterns alternate, separated by bars, and a semicolon separates the patterns
    // of one caption.
    EXPECT_EQ(ui.asked()[0].detail,
              "All Images (*.jpg,*.gif,*.jpeg,*.png)|*.jpg;*.gif;*.jpeg;*.png|Jpeg Images|*.jpg;*.jpeg|Gif "
              "Images|*.gif|Png Images|*.png|All Files (*.*)|*.*");
    // Cancel saved the list too.
    EXPECT_EQ(read_history(*settings, image_history_stem), (std::vector<std::string>{png, "/p1.gif", "/p2.gif", ""}));
}

TEST_F(image_dialog, closing_saves_both_lists_twelve_at_most) {
    store(image_history_stem, 12);
    // The first two go to the image box and the third to the link box, following the order of the
    // clicks below.
    ui.answer_open("/new/a.gif").answer_open("/new/b.gif").answer_open("/site/pages/c.html");
    show({}, [&](insimg& d) {
        child<QPushButton>(d, "cmd_browse").click();
        child<QPushButton>(d, "cmd_browse").click();
        // The limit does not apply while the dialog is open: 12 stored and 2 chosen make 14 rows.
        // It is applied when the list is saved.
        EXPECT_EQ(child<QComboBox>(d, "cmb_img_file").count(), 14);
        child<QPushButton>(d, "cmd_browse_link").click();
        d.close();  // the close box
    });
    const std::vector<std::string> images = read_history(*settings, image_history_stem);
    ASSERT_EQ(images.size(), 12u);
    EXPECT_EQ(images[0], "/new/b.gif");
    EXPECT_EQ(images[1], "/new/a.gif");
    // The two new entries take places 0 and 1, so place 11 holds the tenth old one. /p11.gif and
    // /p12.gif fall off the end.
    EXPECT_EQ(images[11], "/p10.gif");
    EXPECT_EQ(read_history(*settings, link_history_stem), (std::vector<std::string>{"/site/pages/c.html", ""}));
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(image_dialog, link_address_follows_its_file_box_and_browse_link_has_no_fall_back) {
    // One answer for each of the two showings below.
    ui.answer_open("/site/pages/b.html").answer_open("/site/pages/b.html");
    show({}, [](insimg& d) {
        auto& link_file = child<QComboBox>(d, "cmb_filename");
        auto& link_url = child<QLineEdit>(d, "txt_link_url");
        type(link_file, "/site/pages/a b.html");
        // The space has to be encoded for an address, while the file box keeps the plain path.
        EXPECT_EQ(text_of(link_url), "./pages/a%20b.html");
        testing::choose_entry(child<QComboBox>(d, "cmblink_relativeto"), QStringLiteral("As is"));
        // Changing the box recomputes the address at once, from the file that is already there. As
        // is gives the full path as a file address.
        EXPECT_EQ(text_of(link_url), "file:///site/pages/a%20b.html");
        testing::choose_entry(child<QComboBox>(d, "cmblink_relativeto"), QStringLiteral("Document"));
        child<QPushButton>(d, "cmd_browse_link").click();
        EXPECT_EQ(text_of(link_file), "/site/pages/b.html");
        EXPECT_EQ(text_of(link_url), "./pages/b.html");
        d.reject();
    });
    // A document never saved has no folder: no relative path. A typed file falls back to the
    // full path; Browse link of the file already in the box leaves the address empty.
    documents->shown_document()->FILENAME = "Untitiled-1.html";
    show({}, [](insimg& d) {
        auto& link_url = child<QLineEdit>(d, "txt_link_url");
        type(child<QComboBox>(d, "cmb_filename"), "/site/pages/b.html");
        EXPECT_EQ(text_of(link_url), "file:///site/pages/b.html");
        child<QPushButton>(d, "cmd_browse_link").click();
        EXPECT_EQ(text_of(link_url), "");
        d.reject();
    });
}

TEST_F(image_dialog, image_address_follows_its_relative_to_box_and_a_preset_file) {
    // Parameters are named after the controls they fill. The address must follow such a preset as
    // it follows typing, since the user may press OK without touching the file box.
    show({{"cmb_img_file", "/site/images/a.gif"}}, [](insimg& d) {
        auto& url = child<QLineEdit>(d, "txt_img_url");
        EXPECT_EQ(text_of(url), "./images/a.gif") << "a file set by the caller is computed as typed";
        testing::choose_entry(child<QComboBox>(d, "cmb_relative"), QStringLiteral("As is"));
        EXPECT_EQ(text_of(url), "file:///site/images/a.gif");
        // Not one of the two entries, but the box can be typed into. Relative to the document
        // /site/b.gif would give ./b.gif, so the full address shows that this text is not treated
        // as Document.
        type(child<QComboBox>(d, "cmb_relative"), "Site root");
        type(child<QComboBox>(d, "cmb_img_file"), "/site/b.gif");
        EXPECT_EQ(text_of(url), "file:///site/b.gif") << "no site root: the full path";
        d.reject();
    });
}

TEST_F(image_dialog, scripts_kept_by_ok_are_written_again_and_a_cancelled_use_leaves_them) {
    show({}, [](insimg& d) {
        auto& action = child<QPlainTextEdit>(d, "txteventaction");
        choose_event(d, "onkeyup");
        EXPECT_TRUE(action.isEnabled());
        action.setPlainText(QStringLiteral("up()"));
        // Changing the event puts the script typed so far away under the old event and loads the
        // one of the new event. Without the first half, `up()` would be lost here.
        choose_event(d, "onclick");
        EXPECT_EQ(action.toPlainText(), QString()) << "onclick has no script yet";
        action.setPlainText(QStringLiteral("go(\"x\")"));
        type(child<QLineEdit>(d, "txt_img_url"), "a.gif");
        ok(d);
    });
    // Scripts are written in the order of the event list, not in the order they were typed:
    // onclick stands before onkeyup. Quotes in a script are escaped, as they would end the
    // attribute otherwise.
    const std::string first = "<img src=\"a.gif\" onclick=\"go(&quot;x&quot;)\" onkeyup=\"up()\">";
    EXPECT_EQ(hand_over.last_inserted_text, first);

    // A use that changes them and is cancelled leaves them as they were.
    show({}, [](insimg& d) {
        auto& action = child<QPlainTextEdit>(d, "txteventaction");
        EXPECT_FALSE(action.isEnabled());
        EXPECT_EQ(action.toPlainText(), QString()) << "no event shown yet";
        choose_event(d, "ondblclick");
        EXPECT_EQ(action.toPlainText(), QString());
        action.setPlainText(QStringLiteral("twice()"));
        choose_event(d, "onkeyup");
        EXPECT_EQ(action.toPlainText(), QStringLiteral("up()"));
        action.setPlainText(QString());
        // Leaving the box takes over the emptied script. The use must hold it apart from the kept
        // scripts, so that Cancel can drop it.
        leave(action);
        child<QPushButton>(d, "cmd_cancel").click();
    });
    // The index is the row in the event list: 1 is ondblclick, 9 is onkeyup. Neither the added
    // script nor the erased one has reached the kept set.
    EXPECT_EQ(scripts.event_actions[1], "");
    EXPECT_EQ(scripts.event_actions[9], "up()");

    // Choosing another event first wipes nothing; the untouched scripts are written again.
    show({}, [](insimg& d) {
        // No event was chosen before this one, so the empty box belongs to none. Storing it anyway
        // would erase a kept script.
        choose_event(d, "onmouseover");
        type(child<QLineEdit>(d, "txt_img_url"), "a.gif");
        ok(d);
    });
    EXPECT_EQ(hand_over.last_inserted_text, first);
}

TEST_F(image_dialog, picker_modes_answer_their_caller_and_insert_nothing) {
    for (int mode = 2; mode <= 10; ++mode) {
        SCOPED_TRACE(mode);
        // Marker values in the fields that the other modes write, so that any write by a picker
        // mode shows up.
        hand_over.last_inserted_text = "earlier";
        hand_over.picked_image_path = "kept";
        show({{"FORM_MODE", std::to_string(mode)}}, [](insimg& d) {
            // Shown through the interface, a picker mode keeps the four tabs. They are hidden when
            // `image_picker` is called directly.
            for (int t = 0; t < 4; ++t) EXPECT_TRUE(child<QTabWidget>(d, "SSTab1").isTabVisible(t));
            type(child<QComboBox>(d, "cmb_img_file"), "/site/images/a.gif");
            // The link and the border are filled in to show that they have no part in the answer,
            // which consists of the address and the file.
            type(child<QLineEdit>(d, "txt_link_url"), "ignored.html");
            child<QCheckBox>(d, "chk_table_border").setChecked(true);
            ok(d);
            // The dialog can still be asked after OK has closed it. A mode left standing would
            // turn the next Insert Picture into a picker.
            EXPECT_EQ(d.form_mode(), 0) << "the mode goes back as the window closes";
        });
        EXPECT_EQ(hand_over.image_picker_answer, (picked_image{"./images/a.gif", "/site/images/a.gif"}));
        EXPECT_EQ(hand_over.last_inserted_text, "earlier");
        EXPECT_EQ(hand_over.picked_image_path, "kept");
        EXPECT_EQ(text(), "<p></p>");
        EXPECT_TRUE(coloured.empty());

        // Cancel answers nothing, and leaves the caller's values too.
        show({{"FORM_MODE", std::to_string(mode)}}, [](insimg& d) {
            type(child<QComboBox>(d, "cmb_img_file"), "/site/images/b.gif");
            child<QPushButton>(d, "cmd_cancel").click();
        });
        // The answer of the OK just before must be gone, or the caller would take a cancelled use
        // for a choice.
        EXPECT_EQ(hand_over.image_picker_answer, std::nullopt);
        // In a picker mode Cancel leaves this field alone, while in insert mode it empties it.
        EXPECT_EQ(hand_over.last_inserted_text, "earlier");
    }
    EXPECT_EQ(editor_shown, 0);
    // The next Insert Picture inserts.
    show({}, [](insimg& d) {
        type(child<QLineEdit>(d, "txt_img_url"), "a.gif");
        ok(d);
    });
    EXPECT_EQ(text(), "<p><img src=\"a.gif\"></p>");
    EXPECT_EQ(hand_over.image_picker_answer, std::nullopt);
}

TEST_F(image_dialog, picker_called_directly_hides_the_other_tabs_and_answers) {
    const auto pick = [this](const std::function<void(insimg&)>& act) {
        bool acted = false;
        testing::act_in_modal<insimg>(act, acted);
        // Called without the dialog interface, so the answer is the return value. The action must
        // be arranged first, because this call waits for the dialog.
        std::optional<picked_image> answer = image_picker(services(), &owner, 6);
        EXPECT_TRUE(acted);
        return answer;
    };
    EXPECT_EQ(pick([](insimg& d) {
                  auto& tabs = child<QTabWidget>(d, "SSTab1");
                  EXPECT_TRUE(tabs.isTabVisible(0));
                  for (int t = 1; t < 4; ++t) EXPECT_FALSE(tabs.isTabVisible(t)) << t;
                  type(child<QComboBox>(d, "cmb_img_file"), "/site/bullet.gif");
                  ok(d);
              }),
              (picked_image{"./bullet.gif", "/site/bullet.gif"}));
    EXPECT_EQ(pick([](insimg& d) { d.close(); }), std::nullopt);
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(image_dialog, return_only_fills_picked_image_path_unless_a_picker_mode_is_set) {
    const auto run = [this](std::int16_t mode, const char* file) {
        // Built directly, because both switches have to be set before it opens and `picked` has to
        // be read after it has closed.
        insimg dialog(services(), &owner);
        dialog.set_form_mode(mode);
        dialog.set_do_not_paste(true);
        // Capturing the dialog by reference is fine here: `exec` runs the timer and returns before
        // the dialog goes out of scope.
        QTimer::singleShot(0, [&dialog, file] {
            type(child<QComboBox>(dialog, "cmb_img_file"), file);
            ok(dialog);
        });
        dialog.exec();
        EXPECT_FALSE(dialog.do_not_paste()) << "the switch goes back as the window closes";
        return dialog.picked();
    };
    hand_over.last_inserted_text = "earlier";
    EXPECT_EQ(run(0, "/site/back.gif"), std::nullopt);
    // This field gets the address for the page, not the path of the file. `picked` stays empty
    // because no picker mode was set.
    EXPECT_EQ(hand_over.picked_image_path, "./back.gif");
    // Both switches are set now. The answer goes to `picked`, and the field keeps the address from
    // the run before.
    EXPECT_EQ(run(3, "/site/over.gif"), (picked_image{"./over.gif", "/site/over.gif"}));
    EXPECT_EQ(hand_over.picked_image_path, "./back.gif") << "the mode decides";
    EXPECT_EQ(hand_over.last_inserted_text, "earlier");
    EXPECT_EQ(text(), "<p></p>");
}

TEST_F(image_dialog, cancel_and_the_close_box_in_insert_mode_leave_no_answer) {
    // Both ways of closing have to clear up alike, so the same steps run once for each.
    for (const bool close_box : {false, true}) {
        colours = {"#336699"};  // the chooser leaves its colour in the last inserted text meanwhile
        show({}, [close_box](insimg& d) {
            type(child<QLineEdit>(d, "txt_img_url"), "a.gif");
            child<QPushButton>(d, "cmd_table_border_color").click();
            if (close_box)
                d.close();
            else
                child<QPushButton>(d, "cmd_cancel").click();
        });
        EXPECT_EQ(hand_over.last_inserted_text, "");
        EXPECT_EQ(text(), "<p></p>");
    }
}

}  // namespace
}  // namespace dravik
