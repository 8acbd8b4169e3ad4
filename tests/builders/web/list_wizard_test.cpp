// The list wizard over a real document and browser: a custom bullet is copied into the images
// folder and addressed from the page, the preview shows the bullet where it lies, a missing folder
// keeps the dialog open and changes nothing, and a list of two megabytes reaches the preview.
#include "builders/ui/listfrm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "editor/editing_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "support/act_in_modal.h"
#include "support/oriented_jpeg.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::act_in_modal;
using testing::browser_window_wait;
using testing::child;
using testing::read_file_bytes;

// Gives the wizard a small site on disk: the page at its root, the bullet in src/ and a separate
// img/ folder to copy into. `site` is declared before `bullet`, which is built from its path.
// `program_folder` can be changed by a test before it opens the wizard, because the services are
// put together by a callback that reads the member.
struct list_wizard : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};
    testing::temp_folder site;
    std::string bullet = site.path() + "src/dot.gif";
    std::string program_folder = DRAVIK_PROGRAM_DATA;

    void SetUp() override {
        editing_fixture::SetUp();
        register_list_wizard(dialogs, [this] {
            return list_wizard_services{*documents, hand_over, ui, {}, program_folder, {}};
        });
        open("<body>|</body>");
        clscodewindow& page = *documents->shown_document();
        // A file name and a cleared `new_doc` make the document a saved page. Its folder is then
        // the wizard's starting images folder and the base for relative addresses such as
        // ./img/dot.gif.
        page.FILENAME = site.path() + "page.html";
        page.new_doc = false;
        site.write("src/dot.gif", read_file_bytes(DRAVIK_PROGRAM_DATA "/tabledesigner/ndot.gif"));
        // The placeholder makes img/ exist without a dot.gif in it, so a dot.gif found there later
        // was put there by the wizard.
        site.write("img/.keep", "");
    }

    // Shows the wizard and lets `act` work in it once it shows; the wizard is cancelled afterwards
    // when `act` left it open.
    void in_wizard(const std::function<void(listfrm&)>& act) {
        // Set once the act has run; without the check below, a wizard that did not open would let
        // the test pass with nothing tested.
        bool acted = false;
        act_in_modal<listfrm>(act, acted, {browser_window_wait.limit_ms, true});
        dialogs.show("listfrm", "", dialog_showing::modal);
        EXPECT_TRUE(acted);
    }

    static void settle(dialog_preview& page) {
        EXPECT_TRUE(dravik::testing::wait_until([&page] { return page.settled() && page.ready(); }));
    }

    // Fills in what a custom bullet needs: custom bullets as the list kind, the picture's file,
    // the user's own image instead of a predefined one, and the folder to copy to. The two lines
    // of text make two items, and so two images in the preview.
    void choose_custom_image(listfrm& wizard, const std::string& folder) {
        child<QRadioButton>(wizard, "optcb").click();
        child<QLineEdit>(wizard, "txtcbfilename").setText(QString::fromStdString(bullet));
        child<QCheckBox>(wizard, "chk_custom_image").setChecked(true);
        child<QLineEdit>(wizard, "txt_images_dir").setText(QString::fromStdString(folder));
        child<QPlainTextEdit>(wizard, "txtlist").setPlainText(QStringLiteral("a\nb"));
    }

    std::string text() const { return std::string(shown.text()); }
};

TEST_F(list_wizard, a_custom_bullet_is_copied_and_addressed_from_the_document) {
    in_wizard([this](listfrm& wizard) {
        EXPECT_EQ(child<QLineEdit>(wizard, "txt_images_dir").text().toStdString(), site.path())
            << "the folder starts as the document's own";
        choose_custom_image(wizard, site.path() + "img/");
        dialog_preview& page = wizard.preview();
        // Each filled field may refresh the preview, so a settled page can still be an earlier
        // one. Waiting for two images, one for each item, picks out the page with the complete
        // list.
        EXPECT_TRUE(dravik::testing::wait_until(
            [&page] { return page.settled() && page.run_script_and_wait("String(document.images.length)", dravik::testing::hang_limit) == "2"; }));
        EXPECT_TRUE(dravik::testing::wait_until(
            [&page] {
                // A broken image also counts as complete, so the width above zero is what proves
                // that the picture was found and decoded. At this point nothing has been copied
                // yet, so it is loaded from src/.
                return page.run_script_and_wait("String(document.images[0].complete && document.images[0].naturalWidth > 0)",
                                                dravik::testing::hang_limit) == "true";
            }))
            << "the preview shows the image where it lies";
        child<QPushButton>(wizard, "cmdok").click();
        EXPECT_FALSE(wizard.isVisible());
    });
    EXPECT_EQ(read_file_bytes(site.path() + "img/dot.gif"), read_file_bytes(bullet));
    // After OK the address points to the copy, relative to page.html in the site's root, and no
    // longer to the source in src/. Both items share the one copied file.
    const std::string list = "<dl>\r\n<dd><img src=\"./img/dot.gif\">a</dd>\r\n<dd><img src=\"./img/dot.gif\">b</dd>\r\n</dl>";
    EXPECT_EQ(text(), "<body>" + list + "</body>");
    EXPECT_EQ(hand_over.last_inserted_text, list);
    EXPECT_TRUE(ui.asked().empty());
}

TEST_F(list_wizard, a_missing_images_folder_keeps_the_dialog_open_and_changes_nothing) {
    ui.answer_message(message_answer::ok);
    in_wizard([this](listfrm& wizard) {
        // The trailing slash is kept in the message below, which quotes the folder as it was
        // entered.
        choose_custom_image(wizard, site.path() + "none/");
        child<QPushButton>(wizard, "cmdok").click();
        EXPECT_TRUE(wizard.isVisible());
    });
    // An assertion that ends the test, because the next lines index the first message.
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Error: Output Directory of Images  " + site.path() + "none/ does not exist or is invalid !");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    // The missing folder is refused, not created, and the bullet is not put into the existing img/
    // folder either.
    EXPECT_FALSE(std::filesystem::exists(site.path() + "none"));
    EXPECT_FALSE(std::filesystem::exists(site.path() + "img/dot.gif"));
    EXPECT_EQ(text(), "<body></body>");
    EXPECT_EQ(hand_over.last_inserted_text, "");
}

TEST_F(list_wizard, custom_bullets_start_with_the_first_predefined_image_in_the_preview) {
    in_wizard([](listfrm& wizard) {
        child<QRadioButton>(wizard, "optcb").click();
        EXPECT_TRUE(child<QCheckBox>(wizard, "chk_predefined_image").isChecked());
        // The file name is optional, so its presence is asserted before it is dereferenced.
        ASSERT_TRUE(wizard.get_custom_bullet_filename());
        EXPECT_NE(wizard.get_custom_bullet_filename()->find("/images/bullets/"), std::string::npos);
        child<QPlainTextEdit>(wizard, "txtlist").setPlainText(QStringLiteral("x"));
        dialog_preview& page = wizard.preview();
        EXPECT_TRUE(dravik::testing::wait_until(
            [&page] {
                // The expression gives "false" until exactly one image is in the page, then its
                // width, which is 0 until it has loaded. "12" is therefore reached with the first
                // predefined bullet shown for the single item.
                return page.settled() &&
                       page.run_script_and_wait("String(document.images.length == 1 && document.images[0].naturalWidth)",
                                                dravik::testing::hang_limit) == "12";
            }));
    });
}

// A bullet of the program's list that a camera stored on its side shows upright, as the page
// will show it.
TEST_F(list_wizard, a_bullet_picture_stored_on_its_side_shows_upright) {
    const testing::program_folder_copy program;
    program_folder = program.folder();
    // The picture is stored 20 wide and 12 high, with an orientation of 6: turn it a quarter
    // clockwise to view it. Upright it is 12 by 20, and the stored bottom left corner moves to the
    // top left.
    testing::oriented_jpeg(program.folder() + "images/bullets/phone.jpg", 20, 12, testing::orientation_tiff(6));
    // The list is replaced by one holding just this picture, so choosing custom bullets selects it
    // at once as the first predefined image.
    program.home.write("configuration/listwiz.xml",
                       "<Bullets><Bullet Caption=\"Phone\" Filename=\"APP_PATH/images/bullets/phone.jpg\"/></Bullets>");
    in_wizard([](listfrm& wizard) {
        child<QRadioButton>(wizard, "optcb").click();
        const QLabel& box = child<QLabel>(wizard, "piccustomb");
        // The picture may reach the label after the click, so the test waits for it before
        // measuring.
        ASSERT_TRUE(dravik::testing::wait_until([&box] { return !box.pixmap().isNull(); }));
        const QPixmap shown = box.pixmap();
        EXPECT_EQ(shown.size(), QSize(12, 20));
        EXPECT_GT(qBlue(shown.toImage().pixel(0, 0)), 200) << "the stored bottom left is the top left seen";
    });
}

TEST_F(list_wizard, a_list_of_two_megabytes_reaches_the_preview) {
    std::string lines;
    // This makes 65536 lines of 31 bytes each, about two megabytes before the wizard adds its
    // tags. Numbering from 100000 keeps every number at six digits and so every line at the same
    // length.
    constexpr int count = 2 * 1024 * 1024 / 32;
    for (int i = 0; i < count; ++i) lines += "item number " + std::to_string(100000 + i) + " of the list\n";
    in_wizard([&lines](listfrm& wizard) {
        child<QPlainTextEdit>(wizard, "txtlist").setPlainText(QString::fromStdString(lines));
        dialog_preview& page = wizard.preview();
        EXPECT_TRUE(dravik::testing::wait_until(
            [&page] {
                // The text ends with a line break, so an empty last line becomes an item too:
                // 65536 lines give 65537 items.
                return page.settled() &&
                       page.run_script_and_wait("String(document.querySelectorAll('li').length)", dravik::testing::hang_limit) ==
                           std::to_string(count + 1);
            }));
    });
}

}  // namespace
}  // namespace dravik
