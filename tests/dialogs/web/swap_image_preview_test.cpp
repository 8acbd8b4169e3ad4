// The rollover and depressible image wizards' previews in the real browser, with real pictures:
// the written page swaps its picture on the mouse events as the page will, OK answers the element
// alone, and a hand-formatted script that gets a second image's preload lines still runs.
#include "dialogs/ui/swap_image_wizard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <fstream>

#include "editor/editing_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "support/browser_engine.h"
#include "support/event_wait.h"
#include "support/act_in_modal.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::act_in_modal;
using testing::browser_window_wait;
using testing::child;

// Adds the two wizards and a pair of real picture files to the editing fixture. folder has to be
// declared above the two paths, whose initialisers call it.
struct swap_image_preview : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    testing::temp_folder folder;
    std::string out_picture = folder.file("out.png");
    std::string over_picture = folder.file("over.png");

    void SetUp() override {
        editing_fixture::SetUp();
        register_swap_image_wizards(dialogs, [this] {
            return swap_image_services{*documents, hand_over, ui, *tags, {}, {}, {}, {}};
        });
        // The bar marks the caret and is not part of the text, as the comparison at the end of
        // preview() shows.
        open("<html><head></head><body>|</body></html>");
        // Two plain 20 by 20 pictures; the rollover test reads the width of 20 back to know that a
        // picture has loaded. A failed save is fatal here, which keeps the test body from running
        // without its pictures.
        for (const auto& [path, colour] : {std::pair{out_picture, Qt::red}, {over_picture, Qt::blue}}) {
            QImage picture(20, 20, QImage::Format_RGB32);
            picture.fill(colour);
            ASSERT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
        }
    }

    // The picture's address in the preview, which reads the pictures chosen through its own scheme.
    static std::string preview_url(web_view& page, const std::string& path) {
        // The host is taken from the page now showing, so this has to be called while the preview
        // is up. The path follows the host directly and must begin with a slash.
        return std::string(page_scheme) + "://" + testing::engine_of(page).url().host().toStdString() + path;
    }

    // Shows the wizard `name`, fills the picture fields, shows the preview and lets `act` ask the
    // shown page; the wizard is cancelled afterwards.
    void preview(const char* name, const std::function<void(web_view&)>& act) {
        bool acted = false;
        act_in_modal<swap_image_wizard>([&](swap_image_wizard& wizard) {
            dialog_preview& page = wizard.preview();
            // The blank page has to be ready before it can be asked for its design mode.
            EXPECT_TRUE(dravik::testing::wait_until([&page] { return page.ready(); }));
            // No answer within the limit becomes "-", which fails the comparison instead of
            // reading an empty optional.
            EXPECT_EQ(page.design_mode(dravik::testing::hang_limit).value_or("-"), "on") << "the blank page is editable until a preview shows";
            child<QLineEdit>(wizard, "txtout").setText(QString::fromStdString(out_picture));
            child<QLineEdit>(wizard, "txtover").setText(QString::fromStdString(over_picture));
            child<QLineEdit>(wizard, "txtlink").setText(QStringLiteral("next.html"));
            child<QPushButton>(wizard, "cmdpreview").click();
            // Waits in two steps: first for the load to settle, then for design mode to turn
            // "off". The second is what tells the preview from the blank page, which answers "on",
            // so act cannot end up asking the wrong page.
            EXPECT_TRUE(dravik::testing::wait_until([&page] { return page.settled() && page.ready(); }));
            EXPECT_TRUE(dravik::testing::wait_until([&page] { return page.design_mode(dravik::testing::hang_limit).value_or("") == "off"; }));
            act(page);
            // Ends the modal show below; without it dialogs.show would go on waiting.
            wizard.reject();
        }, acted, browser_window_wait);
        dialogs.show(name, "", dialog_showing::modal);
        EXPECT_TRUE(acted);
        EXPECT_EQ(text(), "<html><head></head><body></body></html>") << "a preview writes nothing into the page";
    }

    // Sends one mouse event to the first picture and returns its address. dispatchEvent runs the
    // handlers before it returns, so the src read in the same script is already the swapped one.
    // The browser gives src as a full address, hence the comparison with preview_url().
    static std::string after(web_view& page, const std::string& event) {
        return page
            .run_script_and_wait("document.images[0].dispatchEvent(new MouseEvent('" + event +
                                     "', {bubbles: true})); document.images[0].src",
                                 dravik::testing::hang_limit)
            .value_or("<no answer>");
    }

    std::string text() const { return std::string(shown.text()); }
};

TEST_F(swap_image_preview, of_a_rollover_swaps_on_mouse_over_and_out_and_links) {
    preview("rollover_image", [this](web_view& page) {
        // The page is shown once it is read; its picture comes after.
        EXPECT_TRUE(testing::wait_until([&page] {
            // The script gives false until the picture is complete and its width afterwards. A
            // picture that failed to load also counts as complete but has width 0, so waiting for
            // "20" accepts only one that was really read.
            return page.run_script_and_wait("document.images[0].complete && document.images[0].naturalWidth",
                                            dravik::testing::hang_limit) == "20";
        }));
        EXPECT_EQ(after(page, "mouseover"), preview_url(page, over_picture));
        EXPECT_EQ(after(page, "mouseout"), preview_url(page, out_picture));
        // href comes back resolved to a full address, so only its end is compared with the
        // "next.html" typed into the wizard.
        EXPECT_EQ(page.run_script_and_wait("document.links.length + ' ' + document.links[0].href.endsWith('/next.html')", dravik::testing::hang_limit),
                  "1 true");
    });
}

TEST_F(swap_image_preview, of_a_depressible_image_swaps_on_mouse_down_and_up_without_a_link) {
    preview("frmimaged", [this](web_view& page) {
        EXPECT_EQ(after(page, "mousedown"), preview_url(page, over_picture));
        EXPECT_EQ(after(page, "mouseup"), preview_url(page, out_picture));
        // preview() fills in the link field for this wizard as well, so a count of 0 shows that
        // the depressible image leaves it out.
        EXPECT_EQ(page.run_script_and_wait("String(document.links.length)", dravik::testing::hang_limit), "0");
    });
}

TEST_F(swap_image_preview, ok_leaves_the_element_as_the_last_inserted_text_coloured_alone) {
    // Forgets whatever was coloured while the document was opened in SetUp, so the list compared
    // below holds only what OK caused.
    coloured.clear();
    bool acted = false;
    act_in_modal<swap_image_wizard>([](swap_image_wizard& wizard) {
        // These fields take the addresses written into the page; the preview tests fill txtout and
        // txtover with picture files instead.
        child<QLineEdit>(wizard, "txturlout").setText(QStringLiteral("a.gif"));
        child<QLineEdit>(wizard, "txturlover").setText(QStringLiteral("b.gif"));
        child<QPushButton>(wizard, "cmdok").click();
        EXPECT_FALSE(wizard.isVisible());
    }, acted, browser_window_wait);
    EXPECT_EQ(dialogs.show("frmimaged", "", dialog_showing::modal), dialog_outcome::closed);
    ASSERT_TRUE(acted);
    // "Image1" is not typed anywhere in this test, so it has to be the name the wizard offers by
    // itself.
    const std::string element = swap_element(swap_kind::depressible, {"Image1", "", "a.gif", "b.gif", "", "None"});
    EXPECT_EQ(hand_over.last_inserted_text, element);
    const std::size_t start = text().find(element);
    ASSERT_NE(start, std::string::npos);
    // Exactly one range, as long as the element: neither the script lines nor the rest of the page
    // may be coloured with it.
    EXPECT_EQ(coloured, (std::vector<text_range>{{start, element.size()}}));
    // The caret ends right behind the element with nothing selected, so typing goes on after it.
    EXPECT_EQ(shown.selection(), (text_range{start + element.size(), 0}));
}

// The name goes into the preview's script as it goes into the page's: Show Preview refuses what OK
// refuses, and nothing of it runs.
TEST_F(swap_image_preview, show_preview_refuses_a_name_that_is_no_script_name_as_ok_does) {
    for (const char* wizard_name : {"rollover_image", "frmimaged"}) {
        for (const char* name : {"x=1;alert(7);//", "1st", "a b", "</script><script>alert(7)</script>", ""}) {
            // The prompts add up over all the rounds, so each round notes where its own begin.
            // With 4 asked before, Show Preview's message is entry 4 and OK's is entry 5.
            const std::size_t asked = ui.asked().size();
            bool acted = false;
            act_in_modal<swap_image_wizard>([&](swap_image_wizard& wizard) {
                dialog_preview& page = wizard.preview();
                EXPECT_TRUE(dravik::testing::wait_until([&page] { return page.ready(); }));
                child<QLineEdit>(wizard, "txtout").setText(QString::fromStdString(out_picture));
                child<QLineEdit>(wizard, "txtover").setText(QString::fromStdString(over_picture));
                // Both pictures and both addresses are filled in, so the name is the one thing
                // left to refuse.
                child<QLineEdit>(wizard, "txturlout").setText(QStringLiteral("out.png"));
                child<QLineEdit>(wizard, "txturlover").setText(QStringLiteral("over.png"));
                child<QLineEdit>(wizard, "txtname").setText(QString::fromUtf8(name));
                // Two answers, one for each button pressed below, since both are expected to raise
                // a message.
                ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
                child<QPushButton>(wizard, "cmdpreview").click();
                child<QPushButton>(wizard, "cmdok").click();
                EXPECT_TRUE(wizard.isVisible()) << name;
                // The browser is still on the blank page, so no page holding the name was ever
                // loaded.
                EXPECT_EQ(testing::engine_of(page).url().toString().toStdString(), "about:blank") << name;
                wizard.reject();
            }, acted, browser_window_wait);
            dialogs.show(wizard_name, "", dialog_showing::modal);
            EXPECT_TRUE(acted);
            // Fatal, because the lines below index both messages.
            ASSERT_EQ(ui.asked().size(), asked + 2) << name;
            EXPECT_EQ(ui.asked()[asked].text, ui.asked()[asked + 1].text) << "Show Preview says what OK says";
            EXPECT_NE(ui.asked()[asked].text.find("usable in a script"), std::string::npos) << ui.asked()[asked].text;
            EXPECT_EQ(text(), "<html><head></head><body></body></html>") << name;
        }
    }
}

TEST_F(swap_image_preview, a_hand_formatted_script_still_runs_with_a_second_images_lines) {
    // The spacing and line breaks are those of a person's own layout, and the function is called
    // as soon as it is defined. The second image's lines have to land inside it without breaking
    // its braces.
    memory_editor page("<html><head><script>\nfunction qrx_setimages() {\n  if (document.images) {\n"
                       "    Image1on = new Image();\n  }\n}\nqrx_setimages();\n</script></head><body></body></html>");
    page.set_selection({page.text().find("</body>"), 0});
    const swap_image_fields second{"Image2", "", "c.gif", "d.gif", "", "None"};
    place_swap_image(page, swap_element(swap_kind::depressible, second), second);
    const std::string path = folder.file("page.html");
    // The unnamed stream is destroyed at the end of this statement, so the file is complete before
    // the browser loads it. Binary mode keeps the line ends as they are in the editor.
    std::ofstream(path, std::ios::binary) << page.text();
    web_view browser;
    ASSERT_TRUE(browser.load_and_wait(QUrl::fromLocalFile(QString::fromStdString(path)).toString().toStdString(), dravik::testing::hang_limit));
    // typeof gives "undefined" for a name that was never set instead of throwing. A script broken
    // by the added lines would thus answer "undefined undefined", while "object object" proves
    // that both images' preload lines ran.
    EXPECT_EQ(browser.run_script_and_wait("typeof Image2on + ' ' + typeof Image1on", dravik::testing::hang_limit), "object object");
}

}  // namespace
}  // namespace dravik
