// The Page Properties dialog driven headless over a real preview browser: what its load step
// shows, what OK writes, that Cancel and the close box write nothing, the colour, margin and
// scrollbar controls, the icon file that only OK copies or deletes, and the preview page.
#include "dialogs/ui/page_properties.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <filesystem>

#include "dialogs/ui/scrollbar_section.h"
#include "editor/editing_fixture.h"
#include "shared/common_file_dialog.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "shared/ui/text_stepper.h"
#include "support/event_wait.h"
#include "support/modal_steps.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::child;

// Runs the Page Properties dialog modally over a page in the editor and compares the page text,
// the icon file and the questions asked with what each way of closing should leave. SetUp
// registers the dialog with services built from the fixture's own members, so a test prepares its
// answers first: colours for the chooser, ui for file and message prompts. It then opens a page,
// or saves one in the site folder when the icon needs a place, and calls show with the steps to
// take. Nothing is compared with the page until show has returned.
struct page_properties_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};
    common_file_dialog editdialog{ui};
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    testing::temp_folder site;
    // What the colour chooser answers in turn; nothing stands for its Cancel.
    std::deque<std::optional<std::pair<std::string, colour_value>>> colours;

    void SetUp() override {
        editing_fixture::SetUp();
        register_page_properties_dialog(dialogs, [this] {
            return page_properties_services{*documents, hand_over, ui, editdialog, *tags,
                                            std::string(DRAVIK_PROGRAM_DATA) + "/", {}, [this] {
                                                // Takes one queued answer per click on a colour
                                                // button. A test must queue as many as it clicks,
                                                // because front() on an empty deque is undefined.
                                                auto next = colours.front();
                                                colours.pop_front();
                                                if (!next) return false;
                                                hand_over.chosen_color_text = next->first;
                                                hand_over.chosen_color_value = next->second;
                                                return true;
                                            },
                                            {}};
        });
    }

    // Shows the dialog once its preview's blank page has loaded and lets `act` work in it; `act`
    // must close it.
    void show(const std::function<void(page_properties&)>& act) {
        bool acted = false;
        // The cast relies on the name: the step is tied to "page_properties", the name under which
        // SetUp registers this dialog.
        testing::modal_steps steps({{"page_properties", [&](QDialog& window) {
                                         auto& dialog = static_cast<page_properties&>(window);
                                         EXPECT_TRUE(dravik::testing::wait_until([&] { return dialog.scrollbar().preview().ready(); }));
                                         acted = true;
                                         act(dialog);
                                         // An act that forgot to close the dialog would keep the
                                         // modal call from returning, so the dialog is rejected
                                         // here and the test fails instead of hanging.
                                         if (dialog.isVisible()) {
                                             ADD_FAILURE() << "the dialog is still open";
                                             dialog.reject();
                                         }
                                     }}});
        EXPECT_EQ(dialogs.show("page_properties", "Page Properties", dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }
    // The page saved as `name` in the site folder.
    std::string saved_page(const std::string& text, const std::string& name = "index.html") {
        // Opens the text first and then gives the shown record its path, as if it had been saved.
        // The path goes into both the record and the document's slot, and new_doc is cleared, so
        // the page no longer counts as unsaved.
        open(text);
        const std::string path = site.write(name, text);
        clscodewindow& record = *documents->shown_document();
        record.FILENAME = path;
        record.new_doc = false;
        documents->set_doc_file_path(documents->current_doc_slot(), path);
        return path;
    }
    static QLineEdit& box(QWidget& d, const char* name) { return child<QLineEdit>(d, name); }
    static std::string text_in(QWidget& d, const char* name) { return box(d, name).text().toStdString(); }
    // Reads the colour from a dynamic property, which gives an empty string when the button has no
    // colour of its own.
    static QString swatch(QWidget& d, const char* name) { return child<QPushButton>(d, name).property("swatch").toString(); }
    static void ok(QWidget& d) { child<QPushButton>(d, "cmdok").click(); }
    static void cancel(QWidget& d) { child<QPushButton>(d, "cmdcancel").click(); }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(page_properties_dialog, load_shows_the_page_and_ok_writes_it_back_in_place) {
    open("<html>\r\n<body BGCOLOR=\"red\" leftmargin=\"10\">\r\n</body>\r\n</html>");
    show([](page_properties& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Page Properties"));
        EXPECT_EQ(text_in(d, "txtbackcolor"), "#FF0000") << "a colour name shows as its code";
        EXPECT_EQ(swatch(d, "Command1"), QStringLiteral("#FF0000"));
        EXPECT_EQ(child<text_stepper>(d, "txtlmargin").text(), QStringLiteral("10"));
        EXPECT_EQ(child<text_stepper>(d, "txtmarginw").text(), QStringLiteral("10")) << "\"Same\" copies it";
        EXPECT_EQ(text_in(d, "txttitle"), "");
        auto& languages = child<QComboBox>(d, "cmblang");
        EXPECT_EQ(languages.count(), 59);
        EXPECT_EQ(languages.currentText(), QStringLiteral("Default"));
        EXPECT_EQ(child<QComboBox>(d, "cmbtextdir").currentText(), QStringLiteral("Default"));
        box(d, "txttitle").setText(QStringLiteral("Home"));
        ok(d);
    });
    // BGCOLOR keeps its spelling and place while its value becomes the code. The missing
    // marginwidth is added at the end of the tag with a space after it, and the title goes
    // straight after "<html>" without a head element being written.
    const std::string written = "<html><title>Home</title>\r\n"
                                "<body BGCOLOR=\"#FF0000\" leftmargin=\"10\" marginwidth=\"10\" >\r\n</body>\r\n</html>";
    EXPECT_EQ(text(), written);
    EXPECT_EQ(hand_over.last_inserted_text, "");
    // From the first changed byte to the last: the title in the implied head up to the body's new attributes.
    EXPECT_EQ(coloured, (std::vector<text_range>{{6, written.find(">\r\n</body>") - 6}}));
}

TEST_F(page_properties_dialog, the_title_shows_as_text_and_ok_with_nothing_changed_rewrites_nothing) {
    const std::string page = "<html><head><title>Tom &amp; Jerry &lt;new&gt; &#233; &copy; HTML &amp;lt;p&amp;gt;</title></head></html>";
    open(page);
    show([](page_properties& d) {
        // Entities are decoded exactly once: "&#233;" becomes the two bytes C3 A9, while
        // "&amp;lt;" becomes "&lt;" and stops there.
        EXPECT_EQ(text_in(d, "txttitle"), "Tom & Jerry <new> \xC3\xA9 \xC2\xA9 HTML &lt;p&gt;");
        ok(d);
    });
    // Writing the decoded title back would lose the spellings "&#233;" and "&copy;", so an
    // untouched title has to be left as it stands in the page.
    EXPECT_EQ(text(), page);
}

TEST_F(page_properties_dialog, a_changed_title_is_written_as_plain_text) {
    open("<html><head><TITLE lang=\"en\">old</TITLE></head></html>");
    show([](page_properties& d) {
        // Typed text is taken literally, so its ampersand is escaped again: "&amp;" is written as
        // "&amp;amp;" and "<b>" as "&lt;b&gt;". The tag's capitals and its lang attribute stay.
        box(d, "txttitle").setText(QStringLiteral("&amp; <b>"));
        ok(d);
    });
    EXPECT_EQ(text(), "<html><head><TITLE lang=\"en\">&amp;amp; &lt;b&gt;</TITLE></head></html>");
}

TEST_F(page_properties_dialog, same_keeps_each_margin_pair_equal_from_load_and_typing) {
    open("<title>t</title><body leftmargin=\"10\" marginwidth=\"5\" topmargin=\"1\">");
    show([](page_properties& d) {
        auto& left = child<text_stepper>(d, "txtlmargin");
        auto& width = child<text_stepper>(d, "txtmarginw");
        EXPECT_EQ(left.text(), QStringLiteral("5")) << "the later attribute of the pair wins";
        EXPECT_EQ(width.text(), QStringLiteral("5"));
        EXPECT_EQ(child<text_stepper>(d, "txtmarginh").text(), QStringLiteral("1"));
        // The box already holds 5, so setting 5 right away would change nothing. Going to 10 and
        // back makes two real changes for the other box to follow.
        left.setText(QStringLiteral("10"));
        EXPECT_EQ(width.text(), QStringLiteral("10"));
        left.setText(QStringLiteral("5"));
        EXPECT_EQ(width.text(), QStringLiteral("5"));
        child<QCheckBox>(d, "chk_same_margins").setChecked(false);
        width.setText(QStringLiteral("7"));
        EXPECT_EQ(left.text(), QStringLiteral("5")) << "unticked, the boxes are independent";
        ok(d);
    });
    // Existing attributes are changed in place. Only marginheight is new: the page had none, and
    // the tick copied topmargin's 1 into its box at load.
    EXPECT_EQ(text(), "<title>t</title><body leftmargin=\"5\" marginwidth=\"7\" topmargin=\"1\" marginheight=\"1\" >");
}

TEST_F(page_properties_dialog, cancel_and_the_close_box_leave_the_text_byte_identical) {
    const std::string page = "<html>\r\n<head><title>x</title></head>\r\n<body bgcolor=\"#FFFFFF\">\r\n</body></html>";
    for (const bool close_box : {false, true}) {
        SCOPED_TRACE(close_box ? "close box" : "Cancel");
        open(page);
        // Compared with the text as the editor held it after opening, so only a change made by the
        // dialog can fail the test.
        const std::string opened = text();
        show([close_box](page_properties& d) {
            box(d, "txttitle").setText(QStringLiteral("changed"));
            box(d, "txtbackcolor").clear();
            box(d, "txtmetakeywords").setText(QStringLiteral("k"));
            // Ticking this would make OK write a style block, so it adds one more kind of edit
            // that has to be dropped.
            child<QCheckBox>(d, "chkcustomsb").setChecked(true);
            // The close box reaches the dialog as a window close event, a different path from the
            // Cancel button's click.
            if (close_box)
                d.close();
            else
                cancel(d);
        });
        EXPECT_EQ(text(), opened);
    }
}

TEST_F(page_properties_dialog, a_colour_button_takes_a_choice_and_a_cancelled_chooser_changes_nothing) {
    open("<title>t</title><body text=\"#112233\">");
    // The order matches the clicks below: Command2 is cancelled, Command1 gets green and cmdsbch_3
    // is cancelled.
    colours = {std::nullopt, std::pair{std::string("#00FF00"), colour_value{0x00FF00}}, std::nullopt};
    show([](page_properties& d) {
        child<QPushButton>(d, "Command2").click();
        EXPECT_EQ(text_in(d, "txttxtcolor"), "#112233");
        EXPECT_EQ(swatch(d, "Command2"), QStringLiteral("#112233"));
        child<QPushButton>(d, "Command1").click();
        EXPECT_EQ(text_in(d, "txtbackcolor"), "#00FF00");
        EXPECT_EQ(swatch(d, "Command1"), QStringLiteral("#00FF00"));
        child<QPushButton>(d, "cmdsbch_3").click();
        EXPECT_EQ(text_in(d, "txtsbcol_3"), "");
        EXPECT_TRUE(swatch(d, "cmdsbch_3").isEmpty()) << "still the ordinary button colour";
        EXPECT_EQ(child<QPushButton>(d, "Command3").toolTip(), QStringLiteral("Click me to change color"));
        ok(d);
    });
    // The cancelled text colour stays as it was, and the chosen background is appended because the
    // tag had no bgcolor.
    EXPECT_EQ(text(), "<title>t</title><body text=\"#112233\" bgcolor=\"#00FF00\" >");
}

TEST_F(page_properties_dialog, scrollbar_controls_follow_their_rules_and_ok_writes_the_typed_text) {
    open("<html><head>\r\n<title>t</title></head><body></body></html>");
    show([](page_properties& d) {
        auto& tick = child<QCheckBox>(d, "chkcustomsb");
        auto& preview_button = child<QPushButton>(d, "cmdsbpreview");
        auto& help = child<QLabel>(d, "imgsbhelp");
        EXPECT_FALSE(tick.isChecked());
        EXPECT_TRUE(box(d, "txtsbcol_0").isEnabled()) << "enabled until first unticked";
        EXPECT_EQ(preview_button.text(), QStringLiteral("Show Preview"));
        EXPECT_EQ(help.pixmap().size(), QSize(133, 195));
        box(d, "txtsbcol_3").setText(QStringLiteral("red"));
        // Unlike the page's background, where the name red was turned into its code at load, a
        // name typed here stays as typed and only the swatch falls back to black.
        EXPECT_EQ(swatch(d, "cmdsbch_3"), QStringLiteral("#000000")) << "a name is no code: black";
        box(d, "txtsbcol_6").setText(QStringLiteral("#00ff00"));
        EXPECT_EQ(swatch(d, "cmdsbch_6"), QStringLiteral("#00FF00"));

        // Sent by hand because no mouse moves in a headless run. sendEvent does not take
        // ownership, so one event on the stack can serve several widgets.
        QEvent enter(QEvent::Enter);
        // Label and button of a row both switch the help picture: number 6 belongs to the track
        // colour and number 0 to the arrow colour.
        QApplication::sendEvent(&child<QLabel>(d, "Label19_6"), &enter);
        EXPECT_EQ(help.property("help_key").toString(), QStringLiteral("track"));
        QApplication::sendEvent(&child<QPushButton>(d, "cmdsbch_0"), &enter);
        EXPECT_EQ(help.property("help_key").toString(), QStringLiteral("arrow"));
        QApplication::sendEvent(&preview_button, &enter);
        EXPECT_EQ(help.property("help_key").toString(), QStringLiteral("arrow")) << "the picture stays";

        // A tab widget hides the pages that are not current, and isVisibleTo would then be false
        // whatever the button did, so the preview's tab is brought forward first.
        child<QTabWidget>(d, "SSTab1").setCurrentIndex(3);
        preview_button.click();
        EXPECT_EQ(preview_button.text(), QStringLiteral("Hide Preview"));
        EXPECT_TRUE(d.scrollbar().preview().isVisibleTo(&d));
        preview_button.click();
        EXPECT_EQ(preview_button.text(), QStringLiteral("Show Preview"));
        EXPECT_FALSE(d.scrollbar().preview().isVisibleTo(&d));

        // The box starts unticked, and setChecked(false) on an unticked box sends no signal.
        // Ticking it first makes the next line a real untick, which is what disables the controls.
        tick.setChecked(true);
        tick.setChecked(false);
        EXPECT_FALSE(box(d, "txtsbcol_0").isEnabled());
        EXPECT_FALSE(child<QPushButton>(d, "cmdsbch_0").isEnabled());
        EXPECT_FALSE(preview_button.isEnabled());
        tick.setChecked(true);
        EXPECT_TRUE(box(d, "txtsbcol_0").isEnabled());
        EXPECT_TRUE(preview_button.isEnabled());
        // The colours were typed before the tick went on and off, so this also checks that
        // disabling the boxes does not empty them.
        ok(d);
    });
    // The block goes directly after "<head>", ahead of the line break and title already there. A
    // colour left blank is still written, with an empty value.
    EXPECT_NE(text().find("<head><style type=\"text/css\">\r\nbody{scrollbar-arrow-color: ;"), std::string::npos);
    EXPECT_NE(text().find("scrollbar-face-color: red;"), std::string::npos);
    // The typed lower case is kept, although the swatch showed the same colour in capitals.
    EXPECT_NE(text().find("scrollbar-track-color: #00ff00;"), std::string::npos);
}

TEST_F(page_properties_dialog, the_preview_holds_the_style_block_and_the_page_background) {
    open("<title>t</title><body bgcolor=\"#FFFF00\">");
    show([](page_properties& d) {
        dialog_preview& preview = d.scrollbar().preview();
        // The custom scrollbar tick stays off throughout, so the preview is expected to follow the
        // boxes without it.
        box(d, "txtsbcol_3").setText(QStringLiteral("#0000FF"));
        box(d, "txtsbcol_6").setText(QStringLiteral("#00FF00"));
        // The script passes the head through JSON.stringify, which turns a line break into a
        // backslash and an n, so the expected text spells them that way. It ends at the fourth
        // colour, the one typed into box 3.
        const std::string block = "body{scrollbar-arrow-color: ;\\nscrollbar-3dlight-color: ;\\nscrollbar-highlight-color: "
                                  ";\\nscrollbar-face-color: #0000FF;";
        std::string answer;
        // The preview may lag behind the boxes, so the script is repeated until the answer holds
        // the colour typed last and its first "|" is at position 7, just after a full "#RRGGBB"
        // background. A script that gives no answer counts as one more failed try. The answer is
        // declared outside so that a timeout can print the last one.
        EXPECT_TRUE(dravik::testing::wait_until([&] {
            answer = preview.run_script_and_wait("document.bgColor + '|' + document.designMode + '|' + "
                                                 "JSON.stringify(document.head.innerHTML)", dravik::testing::hang_limit)
                         .value_or("");
            return answer.find("#00FF00") != std::string::npos && answer.find('|') == 7;
        })) << answer;
        // The first 11 characters are the 7 of the colour and the 4 of "|on|"; lower case makes
        // the comparison independent of how the browser spells them.
        EXPECT_EQ(QString::fromStdString(answer.substr(0, 11)).toLower(), QStringLiteral("#ffff00|on|")) << answer;
        EXPECT_NE(answer.find(block), std::string::npos) << answer;
        cancel(d);
    });
}

TEST_F(page_properties_dialog, icon_browse_and_remove_act_only_at_ok) {
    saved_page("<title>t</title>");
    const std::string icon = site.write("favicon.ico", "old");
    const std::string chosen = site.write("chosen.ico", "new");
    const auto browse = [](page_properties& d) { child<QPushButton>(d, "cmdchoose").click(); };
    const auto remove = [](page_properties& d) { child<QPushButton>(d, "cmdicoremove").click(); };

    // Answers are queued before show, because the dialog asks for them while its modal call is
    // still running.
    ui.answer_open(chosen);
    show([&](page_properties& d) {
        EXPECT_EQ(text_in(d, "txtwbicon"), icon) << "the icon beside the page";
        browse(d);
        // The box names the file the icon will become, not the chosen source, so browsing leaves
        // it unchanged here.
        EXPECT_EQ(text_in(d, "txtwbicon"), icon);
        cancel(d);
    });
    EXPECT_EQ(testing::read_file_bytes(icon), "old") << "Browse and Cancel change no file";

    ui.answer_open(chosen).answer_open(std::nullopt);
    show([&](page_properties& d) {
        browse(d);
        browse(d);  // cancelled: the box keeps the first choice
        EXPECT_EQ(text_in(d, "txtwbicon"), icon);
        ok(d);
    });
    // The copy goes over the existing favicon.ico beside the page, so its content changes from
    // "old" to "new" under the same name.
    EXPECT_EQ(testing::read_file_bytes(icon), "new");

    ui.answer_message(message_answer::yes);
    show([&](page_properties& d) {
        EXPECT_EQ(text_in(d, "txtwbicon"), icon) << "reopened, it shows the copied icon";
        remove(d);
        EXPECT_EQ(text_in(d, "txtwbicon"), "");
        cancel(d);
    });
    EXPECT_TRUE(std::filesystem::exists(icon)) << "Remove, Yes and Cancel keep the file";

    ui.answer_message(message_answer::yes);
    show([&](page_properties& d) {
        remove(d);
        ok(d);
    });
    EXPECT_FALSE(std::filesystem::exists(icon));
    // Neither the copy nor the removal writes into the page: the icon is only a file beside it.
    EXPECT_EQ(text(), "<title>t</title>");

    // With the file already gone, Remove takes two answers: Yes to its question and OK to the
    // error that follows.
    ui.answer_message(message_answer::yes).answer_message(message_answer::ok);
    show([&](page_properties& d) {
        EXPECT_EQ(text_in(d, "txtwbicon"), "");
        remove(d);
        cancel(d);
    });
    ASSERT_GE(ui.asked().size(), 2u);
    EXPECT_EQ(ui.asked().back().text, "Error.");
    // No queued answer may be left over, which shows that each expected prompt really came up.
    EXPECT_EQ(ui.unanswered(), 0u);
}

TEST_F(page_properties_dialog, icon_browse_on_an_unsaved_page_copies_only_after_a_save) {
    const std::string chosen = site.write("chosen.ico", "new");
    open("<title>t</title>");
    // The steps below depend on the page counting as unsaved, so the test stops here if it does
    // not.
    ASSERT_TRUE(documents->shown_document()->new_doc);
    // No, then Yes with a save that fails: nothing is copied and the box stays empty.
    ui.answer_open(chosen).answer_message(message_answer::no).answer_open(chosen).answer_message(message_answer::yes);
    show([](page_properties& d) {
        child<QPushButton>(d, "cmdchoose").click();
        child<QPushButton>(d, "cmdchoose").click();
        EXPECT_EQ(text_in(d, "txtwbicon"), "");
        ok(d);
    });
    // A single entry: answering No starts no save, and answering Yes starts one.
    EXPECT_EQ(saves, (std::vector<std::string>{"save as"}));
    EXPECT_EQ(ui.asked()[1].text, "You have to save the webpage before choosing this option.\r\nDo you want to save it now?");
    EXPECT_FALSE(std::filesystem::exists(site.file("favicon.ico")));

    // Yes with a save that succeeds: the icon goes beside the saved page.
    documents->hooks().save_document_as = [this] {
        // Stands in for a successful save: it writes the page into the site folder, gives the
        // record that path and clears new_doc before returning true. The dialog can then place the
        // icon beside saved.html.
        clscodewindow& record = *documents->shown_document();
        record.FILENAME = site.write("saved.html", text());
        record.new_doc = false;
        return true;
    };
    ui.answer_open(chosen).answer_message(message_answer::yes);
    show([this](page_properties& d) {
        child<QPushButton>(d, "cmdchoose").click();
        // The box already shows the destination after the choice, while the copied content is
        // checked only after OK.
        EXPECT_EQ(text_in(d, "txtwbicon"), site.file("favicon.ico"));
        ok(d);
    });
    EXPECT_EQ(testing::read_file_bytes(site.file("favicon.ico")), "new");
}

}  // namespace
}  // namespace dravik
