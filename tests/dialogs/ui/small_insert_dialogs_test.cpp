// The named-anchor, meta-data and image-placeholder dialogs driven headless through the dialog
// interface: what OK writes where, what it colours, and what Cancel and the colour chooser leave.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "dialogs/ui/insert_named_anchor.h"
#include "dialogs/ui/insimageph.h"
#include "dialogs/ui/metafrm.h"
#include "editor/editing_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/text_stepper.h"
#include "support/act_in_modal.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::choose_entry;

// Drives three small insert dialogs through the same interface the program calls and compares the
// page afterwards. SetUp registers them with a services factory whose colour chooser answers from
// next_colour, so a test steers the chooser by setting that field before it clicks. A test opens a
// page in which "|" marks the caret, then calls show with an act that fills the boxes and must
// close the dialog. The results are read back from the page text, from the hand-over text and from
// the ranges recorded in coloured.
struct small_dialogs : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};
    std::optional<std::pair<std::string, colour_value>> next_colour;  // what the chooser answers; nothing: Cancel

    void SetUp() override {
        editing_fixture::SetUp();
        // A factory rather than a ready value: documents is dereferenced when the services are
        // asked for, not when the dialogs are registered.
        const auto services = [this] {
            return small_insert_services{*documents, hand_over, {}, [this] {
                                             // The chooser hands its choice over, and its text as the answer.
                                             if (!next_colour) return false;
                                             hand_over.chosen_color_text = next_colour->first;
                                             hand_over.chosen_color_value = next_colour->second;
                                             hand_over.last_inserted_text = next_colour->first;
                                             return true;
                                         }};
        };
        register_named_anchor_dialog(dialogs, services);
        register_meta_dialog(dialogs, services);
        register_image_placeholder_dialog(dialogs, services);
    }

    // The act is set up before the modal call because that call returns only when the dialog has
    // closed. The acted flag catches a dialog that opened and closed without the act ever running.
    void show(const char* name, const std::function<void(QWidget&)>& act) {
        bool acted = false;
        testing::act_in_modal(act, acted);
        EXPECT_EQ(dialogs.show(name, name, dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }
    static void type(QWidget& d, const char* name, const char* text) {
        child<QLineEdit>(d, name).setText(QString::fromUtf8(text));
    }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(small_dialogs, anchor_wraps_the_selection_coloured) {
    open("<p>|old</p>");
    select("old");
    // Drops the ranges recorded so far, so the comparison below covers only what OK colours.
    coloured.clear();
    show("insert_named_anchor", [](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert named anchor"));
        type(d, "Text1", "top");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<p><a name=\"top\">old</a></p>");
    EXPECT_EQ(hand_over.last_inserted_text, "<a name=\"top\">old</a>");
    // A range is a start and a length: "<p>" takes 3 bytes, and the anchor is 14 for its opening
    // tag, 3 for "old" and 4 for "</a>", 21 together.
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, 21}}));
}

TEST_F(small_dialogs, cancel_leaves_the_page_and_no_answer) {
    open("<p>|</p>");
    for (const char* name : {"insert_named_anchor", "metafrm", "insimageph"}) {
        // Seeded anew for each dialog, so an empty answer afterwards shows that this dialog
        // cleared it.
        hand_over.last_inserted_text = "left over";
        show(name, [](QWidget& d) { child<QPushButton>(d, "cmdcancel").click(); });
        EXPECT_EQ(text(), "<p></p>") << name;
        EXPECT_EQ(hand_over.last_inserted_text, "") << name;
    }
}

TEST_F(small_dialogs, meta_offers_its_names_and_makes_a_head_after_the_html_tag) {
    open("<html lang=\"en\"><body>|</body></html>");
    coloured.clear();
    show("metafrm", [](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Meta Data"));
        auto& names = child<QComboBox>(d, "cmb_metaname");
        EXPECT_EQ(names.count(), 17);
        EXPECT_EQ(names.itemText(0), QStringLiteral("title"));
        // A QComboBox normally makes its first added item current, so this checks that "title" is
        // not preselected.
        EXPECT_EQ(names.currentText(), QString()) << "no entry chosen at the start";
        choose_entry(names, QStringLiteral("keywords"));
        type(d, "txt_metacontent", "a,b");
        child<QPushButton>(d, "cmdok").click();
    });
    const std::string head = "<meta name=\"keywords\" content=\"a,b\">\r\n";
    EXPECT_EQ(text(), "<html lang=\"en\">" + head + "<body></body></html>");
    EXPECT_EQ(hand_over.last_inserted_text, head);
    // The start is the length of "<html lang=\"en\">", 16 bytes; the length includes the line
    // break that ends the inserted line.
    EXPECT_EQ(coloured, (std::vector<text_range>{{16, head.size()}}));
}

TEST_F(small_dialogs, meta_with_a_typed_name_goes_first_when_the_page_has_only_a_header) {
    // "<header>" begins with the same letters as "<head>", so a plain prefix match would put the
    // tag inside it. The tag is expected at the very start instead.
    open("<header>|</header>");
    show("metafrm", [](QWidget& d) {
        child<QComboBox>(d, "cmb_metaname").setEditText(QStringLiteral("robots"));
        type(d, "txt_metacontent", "none");
        child<QPushButton>(d, "cmdok").click();
    });
    EXPECT_EQ(text(), "<meta name=\"robots\" content=\"none\">\r\n<header></header>");
}

TEST_F(small_dialogs, placeholder_takes_a_chosen_colour_and_a_cancelled_chooser_changes_nothing) {
    open("<p>|</p>");
    coloured.clear();
    show("insimageph", [this](QWidget& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Insert Image Placeholder"));
        auto& button = child<QPushButton>(d, "cmd_bgcolor");
        EXPECT_EQ(button.toolTip(), QStringLiteral("Click me to change color"));
        // The number holds red in its lowest byte, the reverse of the text: #FF8000 is red FF,
        // green 80, blue 00, hence 0x0080FF.
        next_colour = {"#FF8000", 0x0080FF};
        button.click();
        EXPECT_EQ(child<QLineEdit>(d, "txt_bgcolor").text(), QStringLiteral("#FF8000"));
        const QString face = button.styleSheet();
        // With no colour set the chooser returns false, which is its Cancel; the text and the
        // style saved in face must both survive the second click.
        next_colour.reset();
        button.click();
        EXPECT_EQ(child<QLineEdit>(d, "txt_bgcolor").text(), QStringLiteral("#FF8000"));
        EXPECT_EQ(button.styleSheet(), face);
        EXPECT_TRUE(face.contains(QStringLiteral("#FF8000"), Qt::CaseInsensitive)) << face.toStdString();
        child<text_stepper>(d, "txt_width").setText(QStringLiteral("40"));
        child<text_stepper>(d, "txt_height").setText(QStringLiteral("30"));
        // One step up from 30 gives the 31 expected in the markup, so stepping works on typed
        // text.
        child<text_stepper>(d, "txt_height").step_by(1);
        child<QPushButton>(d, "cmdok").click();
    });
    const std::string image = "<img src=\"\" width=\"40\" height=\"31\" name=\"\" style=\"background-color: #FF8000\">";
    EXPECT_EQ(text(), "<p>" + image + "</p>");
    // The chooser had left "#FF8000" here, so OK must replace it with the whole tag.
    EXPECT_EQ(hand_over.last_inserted_text, image);
    EXPECT_EQ(coloured, (std::vector<text_range>{{3, image.size()}}));
}

}  // namespace
}  // namespace dravik
