// The editing commands and the page-title box as the main window wires them: reached through the
// menus, recolouring what they put in, and recorded in the Undo menu.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "commands/ui/editing_commands.h"
#include "editor/ui/document_area.h"
#include "editor/ui/frmzbookcom.h"
#include "platform/ui/code_editor.h"
#include "support/act_in_modal.h"

namespace dravik {
namespace {

// The helpers fetch the editor, documents and menu items from the window at each call, so nothing
// is held over from one page to the next. The click here needs a bar and hides the fixture's
// shorter one.
struct editing_commands_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    open_documents& documents() { return window.documents_area().documents(); }
    void click(menu_bar_id id, const std::string& key) {
        menu_bar_model& bar = window.bars()[id];
        window.menu_views().view(id).action_at(bar.position_of(key))->trigger();
    }
    // File > New with the chooser answering `text`.
    void new_page(const std::string& text) {
        // The hook stands in for the chooser dialog. It holds its own copy of the text, since it
        // stays installed after this function has returned.
        documents().hooks().new_document_chooser = [text] { return std::optional<std::string>(text); };
        click(menu_bar_id::SmartMenuXP1, "mnunew");
    }
    // Gives the caption of the first undo item, or "-" when it is hidden, so that a stale caption
    // on a hidden item cannot pass for a recorded step.
    std::string undo_item() {
        const menu_item& item = window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1"));
        return item.visible ? item.caption : "-";
    }
    QLineEdit& title_box() { return window.editing().title_box().txt_pagetitle(); }
};

TEST_F(editing_commands_in_window, menu_items_wrap_colour_and_record) {
    new_page("<html><head></head><body>say word now</body></html>");
    const std::size_t word = editor().text().find("word");
    editor().set_selection({word, 4});
    click(menu_bar_id::SmartMenuXP2, "mnubold");
    EXPECT_EQ(editor().text(), "<html><head></head><body>say <b>word</b> now</body></html>");
    // The caret ends up between the word and its closing tag. The word began at 29; three
    // characters of opening tag and four of the word put the caret at 36, which is 29 + 7.
    EXPECT_EQ(editor().selection(), (text_range{word + 7, 0}));
    const int bold = make_builtin_tag_dictionary()->findtag("b");
    // The old offset of the word now holds the start of the opening tag, so its style tells
    // whether the inserted text was coloured as that tag.
    EXPECT_EQ(editor().style_at(word), text_styles::tag(bold));
    EXPECT_EQ(undo_item(), "Before Bold");

    editor().set_selection({word + 3, 4});  // "word" inside the tags
    click(menu_bar_id::SmartMenuXP2, "mnutags_mnuh2");
    EXPECT_EQ(undo_item(), "Before Insert h2");
    EXPECT_NE(editor().text().find("<h2>word</h2>"), std::string_view::npos);

    // Two steps were recorded, so two undos are needed: the first takes back the heading, the
    // second the bold.
    click(menu_bar_id::SmartMenuXP1, "mnuundo1");
    click(menu_bar_id::SmartMenuXP1, "mnuundo1");
    EXPECT_EQ(editor().text(), "<html><head></head><body>say word now</body></html>");
}

TEST_F(editing_commands_in_window, fieldset_asks_for_its_label_and_writes_it_as_text) {
    new_page("<p>abc</p>");
    // Offset 3 is just past the opening paragraph tag, and length 3 covers "abc", which the
    // fieldset must then enclose.
    editor().set_selection({3, 3});
    prompts.answer_input("R&D </fieldset> \"Caf\xC3\xA9\"");
    click(menu_bar_id::SmartMenuXP2, "mnuformfieldset");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Enter the Label for the Fieldset");
    // The ampersand and angle brackets of the label come out as entities, so its "</fieldset>"
    // cannot end the element early. Quotes and the accented letter need no escaping in text and
    // stay as typed.
    EXPECT_EQ(editor().text(),
              "<p><fieldset><label>R&amp;D &lt;/fieldset&gt; \"Caf\xC3\xA9\"</label>abc</fieldset></p>");
    EXPECT_EQ(undo_item(), "Before Insert Fieldset");
}

TEST_F(editing_commands_in_window, a_typed_comment_end_cannot_close_the_inserted_comment) {
    new_page("<p>abc</p>");
    editor().set_selection({3, 0});
    // Set once the steps have run in the dialog. Without the check on it, a dialog that never came
    // up would show only as a puzzling text difference.
    bool acted = false;
    // Must be set up before the menu click, which does not come back until the prompt is closed.
    testing::act_in_modal<frmzbookcom>([](frmzbookcom& prompt) {
        QTest::keyClicks(&prompt.text_box(), QStringLiteral("a --> <b>live</b> --!> <!-- x-"));
        prompt.text_box().insertPlainText(QStringLiteral(" \u00E9"));  // key clicks carry ASCII only
        QTest::mouseClick(prompt.findChild<QPushButton*>(QStringLiteral("cmd_ok")), Qt::LeftButton);
    }, acted);
    click(menu_bar_id::SmartMenuXP1, "mnucomment");
    ASSERT_TRUE(acted);
    // Each pair of hyphens is split by a space: "-->" becomes "- ->", "--!>" becomes "- -!>" and
    // "<!--" becomes "<!- -". The tags between them and the single hyphen after x are left alone.
    EXPECT_EQ(editor().text(), "<p><!-- a - -> <b>live</b> - -!> <!- - x- \xC3\xA9 !-->abc</p>");
    EXPECT_EQ(undo_item(), "Before Insert Comment");
}

TEST_F(editing_commands_in_window, the_title_box_shows_the_page_title_and_writes_a_new_one_on_enter) {
    new_page("<html><head><title>Old &amp; &lt;new&gt; &#233;</title></head><body></body></html>");
    EXPECT_TRUE(title_box().isEnabled());
    EXPECT_TRUE(title_box().isVisibleTo(&window));
    // The box shows decoded text: named entities and the numeric &#233; all appear as plain
    // characters.
    EXPECT_EQ(title_box().text(), QStringLiteral("Old & <new> \u00E9"));
    const std::string untitled = "<html><head><meta charset=\"utf-8\"></head><body></body></html>";
    new_page(untitled);
    EXPECT_EQ(title_box().text(), QString());
    // The trailing space keeps "<new>" apart from the letter inserted next.
    QTest::keyClicks(&title_box(), QStringLiteral("Tom & Jerry <new> "));
    title_box().insert(QStringLiteral("\u00E9"));  // key clicks carry ASCII only
    // Return is what writes the title into the page; until then the typed text is only in the box.
    QTest::keyClick(&title_box(), Qt::Key_Return);
    // A page without a title gets one at the end of its head, after the charset declaration, with
    // the typed text escaped.
    const std::string titled = "<html><head><meta charset=\"utf-8\"><title>Tom &amp; Jerry &lt;new&gt; \xC3\xA9</title>"
                               "</head><body></body></html>";
    EXPECT_EQ(editor().text(), titled);
    EXPECT_EQ(undo_item(), "Before Page Title");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor().text(), untitled);
    // Undo and redo change the page, not the box, so the box has to read the title afresh after
    // each.
    EXPECT_EQ(title_box().text(), QString());
    window.commands().run("mnuredo_click");
    EXPECT_EQ(editor().text(), titled);
    EXPECT_EQ(title_box().text(), QStringLiteral("Tom & Jerry <new> \u00E9"));

    ASSERT_TRUE(documents().close_all_documents(true));
    // With no document left there is no title to edit, so the box is turned off.
    EXPECT_FALSE(title_box().isEnabled());
}

// The box finds the title a browser reads: not one in a comment above it, not an svg icon's.
TEST_F(editing_commands_in_window, the_title_box_passes_over_titles_in_comments_and_svg) {
    const std::string commented = "<html><head><!-- <title>Old shop name</title> --><title>Corner Bakery</title></head>"
                                  "<body></body></html>";
    new_page(commented);
    EXPECT_EQ(title_box().text(), QStringLiteral("Corner Bakery"));
    // Selecting the old title first makes the typed keys replace it instead of adding to it.
    title_box().selectAll();
    QTest::keyClicks(&title_box(), QStringLiteral("Corner Bakery & Cafe"));
    QTest::keyClick(&title_box(), Qt::Key_Return);
    // The new title goes into the real element only; the commented one before it keeps its old
    // words.
    EXPECT_EQ(editor().text(), "<html><head><!-- <title>Old shop name</title> --><title>Corner Bakery &amp; Cafe</title>"
                               "</head><body></body></html>");

    new_page("<html><head></head><body><svg><title>Icon</title></svg></body></html>");
    // The icon's title is not the page's, so the box is empty, as for a page with no title.
    EXPECT_EQ(title_box().text(), QString());
    QTest::keyClicks(&title_box(), QStringLiteral("Shop"));
    QTest::keyClick(&title_box(), Qt::Key_Return);
    // Return therefore adds a new title to the head and leaves the icon's own as it was.
    EXPECT_EQ(editor().text(), "<html><head><title>Shop</title></head><body><svg><title>Icon</title></svg></body></html>");
}

}  // namespace
}  // namespace dravik
