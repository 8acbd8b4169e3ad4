#include "shared/file_pickers.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/file_filter.h"
#include "platform/scripted_prompts.h"
#include "shared/common_file_dialog.h"

namespace dravik {
namespace {

struct picker_fixture : ::testing::Test {
    scripted_prompts asker;
    common_file_dialog editdialog{asker};
};

struct picker_row {
    const char* name;
    std::function<std::string(common_file_dialog&)> browse;
    const char* filter;     // as the dialog is given it
    const char* qt_filter;  // as the user sees it
};

const picker_row picker_rows[] = {
    {"html", browse_html_file, "HTML Files (*.html,*.htm)|*.html;*.htm|All Files (*.*)|*.*",
     "HTML Files (*.html *.HTML *.htm *.HTM);;All Files (*)"},
    {"image", browse_image_file,
     "All Images (*.jpg,*.gif,*.jpeg,*.png)|*.jpg;*.gif;*.jpeg;*.png|Jpeg Images|*.jpg;*.jpeg|Gif Images|*.gif|"
     "Png Images|*.png|All Files (*.*)|*.*",
     "All Images (*.jpg *.JPG *.gif *.GIF *.jpeg *.JPEG *.png *.PNG);;Jpeg Images (*.jpg *.JPG *.jpeg *.JPEG);;"
     "Gif Images (*.gif *.GIF);;Png Images (*.png *.PNG);;All Files (*)"},
    {"any file", browse_any_file, " All Files (*.*)|*.*", "All Files (*)"},
    {"icon", browse_icon_file, "Icon Files (*.ico)|*.ico", "Icon Files (*.ico *.ICO)"},
    {"class", browse_class_file, "Java Class Files (*.class)|*.class|All Files (*.*)|*.*",
     "Java Class Files (*.class *.CLASS);;All Files (*)"},
};

TEST_F(picker_fixture, each_picker_starts_empty_on_the_first_entry_of_its_filter) {
    for (const picker_row& row : picker_rows) {
        editdialog.file_name = "/home/u/earlier.txt";
        editdialog.filter_index = 3;
        editdialog.title = "Open a project";
        asker.answer_open("/home/u/site/page one.html");
        EXPECT_EQ(row.browse(editdialog), "/home/u/site/page one.html") << row.name;
        const asked_prompt& asked = asker.asked().back();
        EXPECT_EQ(asked.kind, prompt_kind::open_file) << row.name;
        EXPECT_EQ(asked.detail, row.filter) << row.name;
        EXPECT_EQ(asked.file_name, "") << row.name;
        EXPECT_EQ(asked.filter_index, 0) << row.name;
        // Other settings of the shared dialog are the last user's.
        EXPECT_EQ(asked.title, "Open a project") << row.name;
        EXPECT_EQ(to_qt_file_filter(row.filter), row.qt_filter) << row.name;
    }
}

TEST_F(picker_fixture, a_cancelled_picker_answers_empty_even_after_an_earlier_choice) {
    for (const picker_row& row : picker_rows) {
        asker.answer_open("/home/u/a.png").answer_open(std::nullopt);
        EXPECT_EQ(row.browse(editdialog), "/home/u/a.png") << row.name;
        EXPECT_EQ(row.browse(editdialog), "") << row.name;
    }
    EXPECT_EQ(asker.unanswered(), 0u);
}

TEST_F(picker_fixture, shared_dialog_keeps_its_name_when_the_user_cancels) {
    editdialog.file_name = "/home/u/index.html";
    asker.answer_open(std::nullopt).answer_save("/home/u/copy.html");
    EXPECT_FALSE(editdialog.show_open());
    EXPECT_EQ(editdialog.file_name, "/home/u/index.html");
    EXPECT_TRUE(editdialog.show_save());
    EXPECT_EQ(editdialog.file_name, "/home/u/copy.html");
    EXPECT_EQ(asker.asked().back().kind, prompt_kind::save_file);
    EXPECT_EQ(asker.asked().back().file_name, "/home/u/index.html");
}

TEST_F(picker_fixture, chosen_folder_ends_with_a_slash_and_cancel_answers_empty) {
    struct row {
        std::optional<std::string> answer;
        const char* expected;
    };
    const row rows[] = {
        {"/home/u/My Pages", "/home/u/My Pages/"},
        {"/home/u/site/", "/home/u/site/"},
        {"/", "/"},
        {std::nullopt, ""},
    };
    for (const row& r : rows) {
        asker.answer_folder(r.answer);
        EXPECT_EQ(browse_for_folder(asker), r.expected);
        EXPECT_EQ(asker.asked().back().kind, prompt_kind::folder);
        EXPECT_EQ(asker.asked().back().title, "Select the directory");
    }
}

}  // namespace
}  // namespace dravik
