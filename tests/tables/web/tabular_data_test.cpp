// The Import Tabular Data dialog driven headless over a set of open documents: the sources'
// boxes, Browse, OK's answers and refusals, the colour button and the sample preview.
#include "tables/ui/tabular_data.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "editor/document_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::child;

struct tabular_data_test : testing::document_fixture {
    hand_over_values hand_over;
    std::optional<std::string> colour_answer;  // the chooser's answer; nothing = cancel
    int unloads = 0;
    int colourings = 0;
    std::unique_ptr<tabular_data> dialog;

    void SetUp() override {
        document_fixture::SetUp();
        hooks.set_color_syntax_range = [this](std::size_t, std::size_t) { ++colourings; };
        start();
        dialog = std::make_unique<tabular_data>(tabular_data_services{
            *documents, hand_over, ui, {},
            [this] {
                hand_over.last_inserted_text = colour_answer.value_or("");
                if (!colour_answer) return false;
                hand_over.chosen_color_text = *colour_answer;
                hand_over.chosen_color_value = 0x0000FF;
                return true;
            },
            [this] { ++unloads; }});
        dialog->show();
        settle();
    }
    void settle() { ASSERT_TRUE(QTest::qWaitFor([this] { return dialog->preview().settled(); }, 20000)); }
    template <typename control>
    control& find(const char* name) { return child<control>(*dialog, name); }
    void choose(const char* list, const char* entry) { testing::choose_entry(find<QComboBox>(list), entry); }
    // Ticks the text source for a file of `bytes` with the delimiter `entry`.
    void text_source(const std::string& bytes, const char* entry = "Comma ,") {
        find<QLineEdit>("txtfile").setText(QString::fromStdString(folder.write("data.txt", bytes)));
        find<QComboBox>("cmbdeli").setEditText(entry);
        find<QCheckBox>("chktxt").setChecked(true);
    }
    void ok() { find<QPushButton>("cmdok").click(); }
    std::string page_text() { return std::string(shown.text()); }
    std::string preview_script(const std::string& script) {
        settle();
        return dialog->preview().run_script_and_wait(script, 10s).value_or("<no answer>");
    }
};

TEST_F(tabular_data_test, opens_on_the_text_page_with_three_pages_and_the_extra_boxes_hidden) {
    auto& pages = find<QTabWidget>("SSTab1");
    ASSERT_EQ(pages.count(), 3);
    EXPECT_EQ(pages.tabText(0), "Text");
    EXPECT_EQ(pages.tabText(1), "Database");
    EXPECT_EQ(pages.tabText(2), "Table Style");
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(find<QComboBox>("cmbdeli").currentText(), "Tab");
    EXPECT_EQ(find<QComboBox>("cmdformat").currentText(), "None");
    EXPECT_TRUE(find<QRadioButton>("Option1").isChecked());
    for (const char* hidden : {"txtother", "txtcolor", "cmdtstylecol", "Label9"})
        EXPECT_TRUE(dialog->findChild<QWidget*>(hidden)->isHidden()) << hidden;
}

TEST_F(tabular_data_test, the_extra_boxes_follow_the_choice_from_the_list_not_typing) {
    choose("cmbdeli", "Other");
    EXPECT_FALSE(find<QLineEdit>("txtother").isHidden());
    choose("cmbdeli", "Tab");
    EXPECT_TRUE(find<QLineEdit>("txtother").isHidden());
    choose("cmdformat", "Bold and Colored");
    EXPECT_FALSE(find<QPushButton>("cmdtstylecol").isHidden());
    find<QComboBox>("cmdformat").setEditText("Colored");
    EXPECT_FALSE(find<QPushButton>("cmdtstylecol").isHidden()) << "typing neither shows nor hides";
    choose("cmdformat", "Bold");
    EXPECT_TRUE(find<QLineEdit>("txtcolor").isHidden());
}

TEST_F(tabular_data_test, ok_puts_the_table_over_the_selection_uncoloured_and_unloads) {
    const std::string rest = page_text();
    type_over({0, 0}, "XY");
    shown.set_selection({0, 2});
    text_source("a,b\r\n\r\nc,d\r\n");
    choose("cmdformat", "Bold");
    ok();
    const std::string table = "<table>\r\n<tr><td><b>a</b></td><td><b>b</b></td></tr>\r\n<tr><td></td><td>c</td></tr>\r\n"
                              "<tr><td>d</td><td></td></tr>\r\n</table>";
    EXPECT_EQ(page_text(), table + rest);
    EXPECT_EQ(hand_over.last_inserted_text, table);
    EXPECT_EQ(colourings, 0);
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(tabular_data_test, an_empty_file_removes_the_selection_and_closes) {
    const std::string before = page_text();
    type_over({0, 0}, "XY");
    shown.set_selection({0, 2});
    text_source("");
    ok();
    EXPECT_EQ(page_text(), before);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(tabular_data_test, ok_without_a_source_or_with_a_refused_file_keeps_the_dialog_open) {
    const std::string before = page_text();
    ok();
    find<QCheckBox>("chkdatabase").setChecked(true);
    ok();
    EXPECT_TRUE(ui.asked().empty());

    const struct {
        std::string bytes;
        const char* delimiter;
        std::string message;
    } refusals[] = {
        {"\r\na,b", "Comma ,", empty_first_line_message},
        {"a,b", "Pipe", no_delimiter_message},
    };
    for (const auto& refused : refusals) {
        text_source(refused.bytes, refused.delimiter);
        ui.answer_message(message_answer::ok);
        ok();
        EXPECT_EQ(ui.asked().back().text, refused.message);
    }
    find<QLineEdit>("txtfile").setText(QString::fromStdString(folder.file("gone.txt")));
    ui.answer_message(message_answer::ok);
    ok();
    EXPECT_EQ(ui.asked().back().text, "Error while opening file : " + folder.file("gone.txt") + " No such file or directory");
    EXPECT_EQ(page_text(), before);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(unloads, 0);
}

TEST_F(tabular_data_test, browse_ticks_the_text_source_and_a_cancelled_browse_keeps_the_name) {
    find<QCheckBox>("chkdatabase").setChecked(true);
    ui.answer_open(folder.file("one.txt"));
    find<QPushButton>("cmdbrowse").click();
    EXPECT_EQ(find<QLineEdit>("txtfile").text().toStdString(), folder.file("one.txt"));
    EXPECT_TRUE(find<QCheckBox>("chktxt").isChecked());
    EXPECT_FALSE(find<QCheckBox>("chkdatabase").isChecked());

    find<QCheckBox>("chkdatabase").setChecked(true);
    EXPECT_FALSE(find<QCheckBox>("chktxt").isChecked()) << "the sources exclude each other";
    ui.answer_open(std::nullopt);
    find<QPushButton>("cmdbrowse").click();
    EXPECT_EQ(find<QLineEdit>("txtfile").text().toStdString(), folder.file("one.txt"));
    EXPECT_TRUE(find<QCheckBox>("chkdatabase").isChecked());
    EXPECT_EQ(ui.asked().back().file_name, folder.file("one.txt")) << "the dialog keeps the name it was given";
}

TEST_F(tabular_data_test, a_chosen_colour_fills_the_box_and_a_cancelled_one_leaves_it) {
    choose("cmdformat", "Colored");
    colour_answer = "#FF0000";
    find<QPushButton>("cmdtstylecol").click();
    EXPECT_EQ(find<QLineEdit>("txtcolor").text(), "#FF0000");
    EXPECT_EQ(hand_over.last_inserted_text, "") << "the chooser's answer is no inserted text";
    const QVariant swatch = find<QPushButton>("cmdtstylecol").property("swatch");

    colour_answer.reset();
    find<QPushButton>("cmdtstylecol").click();
    EXPECT_EQ(find<QLineEdit>("txtcolor").text(), "#FF0000");
    EXPECT_EQ(find<QPushButton>("cmdtstylecol").property("swatch"), swatch);
    EXPECT_EQ(preview_script("document.querySelector('font').getAttribute('color')"), "#FF0000");
}

TEST_F(tabular_data_test, the_sample_follows_border_and_first_row_format) {
    find<QLineEdit>("txtborder").setText("3");
    choose("cmdformat", "Bold Italic");
    EXPECT_EQ(preview_script("document.querySelector('table').border"), "3");
    EXPECT_EQ(preview_script("document.querySelector('td').innerHTML"), "<b><i>Name</i></b>");
    EXPECT_EQ(preview_script("document.querySelectorAll('tr').length + '/' + document.querySelectorAll('td').length"), "4/20");
    find<QRadioButton>("Option2").click();
    find<QLineEdit>("txtwidth").setText("50");
    EXPECT_EQ(preview_script("document.querySelector('table').getAttribute('width')"), "50%");
}

}  // namespace
}  // namespace dravik
