/*
 * Drives the snippet editor's model against a real temporary folder and scripted message boxes. A
 * test writes files named with the hvws_ prefix, calls load, changes the name or code and saves or
 * removes, then compares the files on disk with the model's names, selection and boxes. Saving
 * under a changed name replaces the selected snippet's file, whereas after start_new it adds one.
 * A refused name or a failed write must warn, leave the existing files alone and keep the typed
 * text.
 */
#include "assist/snippet_editor_model.h"

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "platform/scripted_prompts.h"
#include "snippet_fixtures.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using testing::read_file_bytes;

class snippet_editor : public ::testing::Test {
protected:
    std::vector<std::string> snippet_files() const { return testing::file_names_in(store.folder()); }
    // Finds the entry by name so that tests need not rely on the listing order. A failed ASSERT_NE
    // leaves only this helper, not the test that called it.
    void select_name(const std::string& name) {
        auto found = std::find(model.names().begin(), model.names().end(), name);
        ASSERT_NE(found, model.names().end()) << name;
        model.select(static_cast<std::size_t>(found - model.names().begin()));
    }

    testing::temp_folder folder;
    snippet_store store{folder.path()};
    scripted_prompts prompts;
    // Declared last because it is built from store and prompts, and so it is also destroyed before
    // them.
    snippet_editor_model model{store, prompts};
};

TEST_F(snippet_editor, load_creates_the_folder_and_shows_the_first_snippet) {
    model.load();
    EXPECT_TRUE(fs::is_directory(store.folder()));
    EXPECT_TRUE(model.names().empty());
    EXPECT_FALSE(model.selected());

    folder.write("snippets/hvws_only", "<p></p>");
    model.load();
    EXPECT_THAT(model.names(), ElementsAre("only"));
    EXPECT_EQ(model.selected(), 0u);
    EXPECT_EQ(model.code(), "<p></p>");
    EXPECT_EQ(model.name(), "only");
}

TEST_F(snippet_editor, rename_and_save_leaves_only_the_new_file_with_the_same_content) {
    folder.write("snippets/hvws_old", "<b>\r\n</b>");
    model.load();
    model.set_name("new");
    EXPECT_TRUE(model.save());
    EXPECT_THAT(snippet_files(), ElementsAre("hvws_new"));
    EXPECT_EQ(read_file_bytes(store.file_of("new")), "<b>\r\n</b>");
    EXPECT_THAT(model.names(), ElementsAre("new"));
    EXPECT_EQ(model.selected(), 0u);
    // A rename is carried out without asking the user anything.
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(snippet_editor, save_under_the_same_name_keeps_one_file_with_the_new_content) {
    folder.write("snippets/hvws_tbl", "<table></table>");
    folder.write("snippets/hvws_other", "x");
    model.load();
    select_name("tbl");
    model.set_code("<table border=1></table>");
    EXPECT_TRUE(model.save());
    EXPECT_THAT(snippet_files(), UnorderedElementsAre("hvws_tbl", "hvws_other"));
    EXPECT_EQ(read_file_bytes(store.file_of("tbl")), "<table border=1></table>");
    ASSERT_TRUE(model.selected());
    EXPECT_EQ(model.names()[*model.selected()], "tbl");
}

TEST_F(snippet_editor, failed_write_keeps_the_old_file_and_reports) {
    folder.write("snippets/hvws_old", "keep me");
    model.load();
    // A folder at the target path makes the write fail, since no file can be opened for writing
    // there.
    fs::create_directories(store.file_of("blocked"));
    model.set_name("blocked");
    model.set_code("new");
    prompts.answer_message(message_answer::ok);
    EXPECT_FALSE(model.save());
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    EXPECT_THAT(prompts.asked()[0].text, ::testing::HasSubstr("hvws_blocked"));
    // The old file may be removed only once the new one is written; the other order would lose the
    // snippet here.
    EXPECT_EQ(read_file_bytes(store.file_of("old")), "keep me");
    EXPECT_EQ(model.code(), "new") << "what the user typed is still there to save elsewhere";
}

TEST_F(snippet_editor, name_with_a_slash_is_refused_and_nothing_changes_on_disk) {
    folder.write("snippets/hvws_old", "keep me");
    model.load();
    // The third name needs its explicit length of 3, because a plain literal would end at the zero
    // byte and become the valid name "a".
    for (const std::string& name : std::vector<std::string>{"a/b", "a\\b", std::string("a\0b", 3)}) {
        model.set_name(name);
        prompts.answer_message(message_answer::ok);
        EXPECT_FALSE(model.accept_name()) << name;
        prompts.answer_message(message_answer::ok);
        EXPECT_FALSE(model.save()) << name;
    }
    // Three names, each refused once by accept_name and once by save, with one scripted answer
    // queued before every call.
    EXPECT_EQ(prompts.asked().size(), 6u);
    for (const asked_prompt& asked : prompts.asked()) EXPECT_EQ(asked.icon, message_icon::warning);
    EXPECT_THAT(snippet_files(), ElementsAre("hvws_old"));
    EXPECT_EQ(read_file_bytes(store.file_of("old")), "keep me");
    model.set_name("fine name");
    EXPECT_TRUE(model.accept_name());
}

TEST_F(snippet_editor, new_then_save_adds_a_snippet_beside_the_others) {
    folder.write("snippets/hvws_old", "keep me");
    model.load();
    model.start_new();
    // With nothing selected, the save below has no old file to replace, so hvws_old survives.
    EXPECT_FALSE(model.selected());
    EXPECT_EQ(model.code(), "");
    EXPECT_EQ(model.name(), "");
    model.set_name("added");
    model.set_code("<hr>");
    EXPECT_TRUE(model.save());
    EXPECT_THAT(snippet_files(), UnorderedElementsAre("hvws_old", "hvws_added"));
    EXPECT_EQ(read_file_bytes(store.file_of("old")), "keep me");
}

TEST_F(snippet_editor, unreadable_snippet_shows_empty_code_and_its_name) {
    fs::create_directories(store.file_of("dir"));
    folder.write("snippets/hvws_a", "a");
    model.load();
    // A folder with the prefix is no snippet; a file that vanishes after listing shows empty.
    EXPECT_THAT(model.names(), ElementsAre("a"));
    fs::remove(store.file_of("a"));
    // The stale code shows that select overwrites the box even when the file can no longer be
    // read.
    model.set_code("stale");
    model.select(0);
    EXPECT_EQ(model.code(), "");
    EXPECT_EQ(model.name(), "a");
}

TEST_F(snippet_editor, remove_deletes_the_selected_snippet_but_never_the_unnamed_one) {
    folder.write("snippets/hvws_x", "1");
    folder.write("snippets/hvws_", "unnamed");
    model.load();
    select_name("x");
    model.remove();
    EXPECT_THAT(model.names(), ElementsAre(""));
    // Removing ends the selection instead of moving it to a neighbour.
    EXPECT_FALSE(model.selected());
    EXPECT_EQ(model.name(), "x") << "the boxes keep their text";
    EXPECT_EQ(model.code(), "1");
    select_name("");
    model.remove();
    EXPECT_THAT(snippet_files(), ElementsAre("hvws_"));
    // Now nothing is selected and the name box is empty, which would match the file hvws_; it must
    // survive this remove as well.
    model.start_new();
    model.remove();
    EXPECT_THAT(snippet_files(), ElementsAre("hvws_"));
}

TEST(snippet_box_text, line_ends_show_as_breaks_and_are_written_as_crlf) {
    EXPECT_EQ(snippet_text_for_box("a\r\nb\nc\rd"), "a\nb\nc\nd");
    EXPECT_EQ(snippet_text_for_file("a\nb\n"), "a\r\nb\r\n");
    const std::string file = "<tr>\r\n  <td></td>\r\n</tr>";
    // The round trip is exact only for files with CRLF line ends: a file holding "a\nb" would be
    // written back as "a\r\nb".
    EXPECT_EQ(snippet_text_for_file(snippet_text_for_box(file)), file);
}

}  // namespace
}  // namespace dravik
