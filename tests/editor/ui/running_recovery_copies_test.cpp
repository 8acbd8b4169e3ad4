// The recovery copy of an unsaved page while the program runs: taken a few seconds after its text
// last changed, private to the user, taken again after each change with the old one gone, and
// removed by a save and by closing the page; the unsaved tabs of one page are copied together, so
// that the next start offers every one of them.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/recovery_copies.h"
#include "editor/ui/running_recovery_copies.h"
#include "editor/ui/unsaved_work_guard.h"
#include "file_commands_fixture.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

struct running_copies : testing::file_commands_fixture {
    void SetUp() override {
        fs::remove_all(recovery_folder());
        testing::file_commands_fixture::SetUp();
    }
    void TearDown() override {
        testing::file_commands_fixture::TearDown();
        fs::remove_all(recovery_folder());
    }
    // Types `text` at the start of the shown page, as a key does.
    void type(const std::string& text) {
        editbox.set_selection({0, 0});
        editbox.replace_selection(text);
    }
    // The page's copy once it holds `text`.
    std::string copy_holding(int position, const std::string& text) {
        std::string copy;
        EXPECT_TRUE(testing::wait_until([&] {
            copy = record(position).recovery_copy;
            return !copy.empty() && fs::exists(copy) && testing::read_file_bytes(copy).ends_with(text);
        })) << "no copy came to hold " << text;
        return copy;
    }
    std::vector<std::string> copies_in_the_folder() const {
        std::vector<std::string> copies;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(recovery_folder(), error))
            if (entry.path().extension() == ".recovery") copies.push_back(entry.path().string());
        return copies;
    }
};

TEST_F(running_copies, a_copy_is_taken_after_each_change_and_removed_by_save_and_by_close) {
    const std::string path = open("my site/page & \"é\".html", "<p>saved</p>\n");
    ASSERT_EQ(documents->current_doc_index(), 2);
    EXPECT_TRUE(record(1).recovery_copy.empty()) << "the untouched new page holds nothing unsaved";

    type("one ");
    const std::string first = copy_holding(2, "one <p>saved</p>\r\n");
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the copy is the user's alone";
    const std::vector<recovery_page> read = read_recovery_copies(recovery_folder());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].filename, path);
    EXPECT_FALSE(read[0].new_doc);
    EXPECT_EQ(testing::read_file_bytes(path), "<p>saved</p>\n") << "the page's file is left as it was";

    type("two ");
    const std::string second = copy_holding(2, "two one <p>saved</p>\r\n");
    EXPECT_NE(second, first);
    EXPECT_FALSE(fs::exists(first)) << "the new copy replaces the old";
    EXPECT_EQ(copies_in_the_folder(), std::vector<std::string>{second});

    commands.run("mnusave_click");
    EXPECT_EQ(testing::read_file_bytes(path), "two one <p>saved</p>\n");
    EXPECT_TRUE(record(2).recovery_copy.empty());
    EXPECT_TRUE(copies_in_the_folder().empty()) << "a save removes the copy";

    type("three ");
    copy_holding(2, "three two one <p>saved</p>\r\n");
    ui.answer_message(message_answer::no);
    documents->close_current_document(false);
    EXPECT_EQ(documents->code_window_col().size(), 1u);
    EXPECT_TRUE(copies_in_the_folder().empty()) << "closing the page without saving removes the copy";
    EXPECT_EQ(testing::read_file_bytes(path), "two one <p>saved</p>\n");
}

TEST_F(running_copies, the_tabs_of_one_page_and_a_page_never_saved_are_all_offered_after_a_crash) {
    type("never saved ");
    const std::string path = open("page.html", "<p>saved</p>\n");
    open("page.html", "<p>saved</p>\n");
    ASSERT_EQ(documents->code_window_col().size(), 3u);
    type("second tab ");
    copy_holding(1, "never saved <html><head><title>Blank</title></head></html>");
    copy_holding(3, "second tab <p>saved</p>\r\n");
    EXPECT_TRUE(record(2).recovery_copy.empty()) << "the first tab holds nothing unsaved";
    documents->ebtab_TabClick(2);
    type("first tab ");
    // Copied with the second, so that no copy of one tab stands for the other's.
    const std::string second_before = record(3).recovery_copy;
    copy_holding(2, "first tab <p>saved</p>\r\n");
    EXPECT_NE(record(3).recovery_copy, second_before);
    copy_holding(3, "second tab <p>saved</p>\r\n");

    std::vector<recovery_page> copies = read_recovery_copies(recovery_folder());
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_TRUE(take_superseded_copies(copies).empty());
    std::vector<std::string> texts;
    for (const recovery_page& copy : copies) texts.push_back(copy.text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"first tab <p>saved</p>\r\n",
                                               "never saved <html><head><title>Blank</title></head></html>",
                                               "second tab <p>saved</p>\r\n"}));
    EXPECT_EQ(testing::read_file_bytes(path), "<p>saved</p>\n");
    documents->close_all_documents(true);
    EXPECT_TRUE(copies_in_the_folder().empty());
}

}  // namespace
}  // namespace dravik
