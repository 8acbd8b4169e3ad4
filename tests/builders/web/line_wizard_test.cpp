// The line wizard over a real document and browser: the defaults write the dot image and spacer
// into the folder and the page shows the cell's background; a solid line writes one bitmap; the
// preview draws its images in the scratch folder; a bad folder and Cancel after a colour change
// nothing.
#include "builders/ui/frmdotline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <filesystem>

#include "editor/editing_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "shared/paths_and_urls.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/act_in_modal.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::act_in_modal;
using testing::browser_window_wait;
using testing::child;
using testing::read_file_bytes;

// Answers once the background image of the page's first cell has loaded: its natural width.
constexpr const char* background_probe =
    "if (window.probe === undefined) { window.probe = 'waiting'; var i = new Image();"
    " i.onload = function () { window.probe = String(i.naturalWidth); };"
    " i.onerror = function () { window.probe = 'failed'; };"
    " i.src = getComputedStyle(document.querySelector('td')).backgroundImage.slice(5, -2); }"
    " window.probe";

// Polls the probe until it has a final answer. The first run starts loading the image and answers
// "waiting"; later runs read what the load handlers stored in `window.probe`. The result is the
// image's width as text, "failed", or "no answer: " with the last thing heard. The page must
// already hold a table cell, because the probe reads the style of the first `td`.
std::string wait_for_background(web_view& page) {
    std::string answer;
    const bool answered = dravik::testing::wait_until(
        [&] {
            answer = page.run_script_and_wait(background_probe, dravik::testing::hang_limit).value_or("");
            // An empty answer means the script returned nothing this time, so it counts as still
            // waiting and not as a result.
            return answer != "waiting" && !answer.empty();
        });
    return answered ? answer : "no answer: " + answer;
}

// Opens the wizard through the dialog interface over an open document. `out` receives the images a
// test asks for, while `home` is the program folder the wizard reads from and draws its previews
// in. `owner` is declared before `dialogs`, which takes its address.
struct line_wizard : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};
    testing::program_folder_copy home;
    testing::temp_folder out;
    int colours_chosen = 0;

    void SetUp() override {
        editing_fixture::SetUp();
        register_line_wizard(dialogs, [this] {
            // The last service takes the place of the colour picker: it counts the call, hands
            // over red and reports that a colour was chosen. The text is written red first,
            // "#FF0000", while the number keeps red in its low byte, 0x0000FF. It also leaves the
            // colour in `last_inserted_text`, which is what the Cancel test expects to be emptied
            // again.
            return line_wizard_services{*documents, hand_over, ui, {}, home.folder(), [this] {
                                            ++colours_chosen;
                                            hand_over.chosen_color_text = "#FF0000";
                                            hand_over.chosen_color_value = 0x0000FF;
                                            hand_over.last_inserted_text = "#FF0000";
                                            return true;
                                        }};
        });
        open("<p>|</p>");
    }

    // The act has to be arranged before the show, because the show waits until the wizard is gone.
    // `acted` catches a wizard that did not open, whose checks inside the act would otherwise be
    // skipped silently.
    void in_wizard(const std::function<void(frmdotline&)>& act) {
        bool acted = false;
        act_in_modal<frmdotline>(act, acted, {browser_window_wait.limit_ms, true});
        dialogs.show("frmdotline", "", dialog_showing::wait_while_shown);
        EXPECT_TRUE(acted);
    }

    void set_folder(frmdotline& wizard, const std::string& folder) {
        child<QLineEdit>(wizard, "txtdoth_imgdir").setText(QString::fromStdString(folder));
    }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(line_wizard, the_defaults_write_the_dot_image_and_spacer_and_the_page_shows_the_line) {
    // The "#" of the bitmap's name is written %23 in the markup, since a raw "#" would start a
    // fragment and the browser would ask for "dot_". On disk the file keeps its plain name,
    // dot_#404040.bmp, as checked below.
    const std::string dotted =
        "<table cellpadding=\"0\" cellspacing=\"0\" border=\"0\">\r\n  <tr><td background=\"dot_%23404040.bmp\" "
        "width=\"100\"><img src=\"hvnodot.gif\" height=\"2\" width=\"2\"></td>\r\n  </tr>\r\n</table>";
    in_wizard([this](frmdotline& wizard) {
        EXPECT_TRUE(wizard.visibility());
        EXPECT_TRUE(wizard.isModal()) << "the document cannot change under the waiting command";
        set_folder(wizard, out.path());
        child<QPushButton>(wizard, "cmdok").click();
        EXPECT_FALSE(wizard.isVisible());
        EXPECT_FALSE(wizard.visibility());
    });
    EXPECT_EQ(text(), "<p>" + dotted + "</p>");
    EXPECT_EQ(hand_over.last_inserted_text, dotted);
    EXPECT_TRUE(coloured.empty()) << "the line goes in uncoloured";
    // The spacer is compared byte for byte with the one in the program folder: it is a copy,
    // whereas the dot bitmap is named after the colour.
    EXPECT_EQ(read_file_bytes(out.file("hvnodot.gif")), read_file_bytes(home.folder() + "tabledesigner/hvnodot.gif"));
    ASSERT_TRUE(std::filesystem::exists(out.file("dot_#404040.bmp")));

    // The page is written beside the images, so the bare file names in the markup resolve to what
    // the wizard has just produced.
    const std::string page = out.write("page.html", "<html><body>" + dotted + "</body></html>");
    // Shown as the previews show a page: through their scheme, reading the folder it lies in.
    web_view browser;
    browser.set_reach({out.path()});
    bool shown = false;
    browser.show_file(page, [&](std::optional<QPoint> at) { shown = at.has_value(); });
    ASSERT_TRUE(testing::wait_until([&] { return shown; }));
    // The dot image is two pixels wide, so a width of 2 proves that the browser found the file
    // through its encoded name and could decode it.
    EXPECT_EQ(wait_for_background(browser), "2");
}

TEST_F(line_wizard, a_solid_line_writes_one_bitmap_and_the_preview_shows_it) {
    in_wizard([this](frmdotline& wizard) {
        child<QRadioButton>(wizard, "optsolid").click();
        child<QPushButton>(wizard, "cmddotcol").click();  // a chosen colour refreshes the preview
        dialog_preview& preview = wizard.preview();
        // The click starts a new preview, so the page has to settle before its folder and images
        // are looked at.
        EXPECT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled() && preview.ready(); }));
        EXPECT_EQ(get_directory_from_path(wizard.preview_page()), home.folder() + "tabledesigner/temp/");
        EXPECT_TRUE(dravik::testing::wait_until(
            [&preview] {
                // With no image in the page the expression gives "0", and while the image is
                // unloaded its width is 0 too. The wait therefore ends at "1" once the one-pixel
                // bitmap has really loaded; the markup stretches it to 100 by 100.
                return preview.run_script_and_wait("String(document.images.length && document.images[0].naturalWidth)",
                                                   dravik::testing::hang_limit) == "1";
            }))
            << "the preview's image was drawn in the scratch folder";
        // The colour is typed without "#" here and goes into the file name as typed, which gives
        // sngdot_FF0000.bmp and an address that needs no encoding.
        child<QLineEdit>(wizard, "txtdotcol").setText(QStringLiteral("FF0000"));
        set_folder(wizard, out.path());
        child<QPushButton>(wizard, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><img src=\"sngdot_FF0000.bmp\" width=\"100\" height=\"100\" border=\"0\"></p>");
    EXPECT_TRUE(std::filesystem::exists(out.file("sngdot_FF0000.bmp")));
    // The spacer and the dot bitmap belong to the dotted line; a solid one must not leave them in
    // the user's folder.
    EXPECT_FALSE(std::filesystem::exists(out.file("hvnodot.gif")));
    EXPECT_FALSE(std::filesystem::exists(out.file("dot_#404040.bmp")));
}

TEST_F(line_wizard, a_dotted_preview_shows_the_cell_background) {
    in_wizard([](frmdotline& wizard) {
        dialog_preview& preview = wizard.preview();
        // The background probe needs a table cell to exist, so it may run only after the preview
        // has its page.
        EXPECT_TRUE(dravik::testing::wait_until([&preview] { return preview.settled() && preview.ready(); }));
        EXPECT_EQ(wait_for_background(preview), "2");
    });
}

TEST_F(line_wizard, a_missing_folder_is_refused_before_anything_is_written) {
    // The answer is queued before the wizard opens, so the refusal's message is answered without a
    // user.
    ui.answer_message(message_answer::ok);
    in_wizard([this](frmdotline& wizard) {
        set_folder(wizard, out.path() + "none");
        child<QPushButton>(wizard, "cmdok").click();
        // The wizard stays open after the refusal, so the folder can be corrected without entering
        // the line again.
        EXPECT_TRUE(wizard.isVisible());
    });
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Error: Output Directory of Images  " + out.path() + "none does not exist or is invalid !");
    EXPECT_EQ(text(), "<p></p>");
    // The folder named in the message differs from `out` by its ending, so this checks that no
    // image landed in the existing folder instead.
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

TEST_F(line_wizard, cancel_after_a_colour_pick_leaves_nothing) {
    in_wizard([this](frmdotline& wizard) {
        set_folder(wizard, out.path());
        child<QPushButton>(wizard, "cmddotcol").click();
        // The field takes the colour text the picker handed over, which shows that the pick
        // reached the wizard before Cancel undid its traces.
        EXPECT_EQ(child<QLineEdit>(wizard, "txtdotcol").text(), QStringLiteral("#FF0000"));
        child<QPushButton>(wizard, "cmdcancel").click();
    });
    EXPECT_EQ(colours_chosen, 1);
    // The pick had put "#FF0000" here, so an empty text shows that Cancel cleared it and no later
    // reader takes the colour for inserted markup.
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_EQ(text(), "<p></p>");
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

}  // namespace
}  // namespace dravik
