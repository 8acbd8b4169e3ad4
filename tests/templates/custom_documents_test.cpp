// The custom starting documents: reading their list, the free file name, and adding one whole or not at all.
#include "templates/custom_documents.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/scripted_prompts.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;
namespace fs = std::filesystem;

// The program folder stands for the installation, with the list and basic/custom in it; elsewhere
// holds the file a user picks. Answers must be queued in prompts before the call that shows a
// message.
struct custom_documents : ::testing::Test {
    temp_folder program;
    temp_folder elsewhere;
    scripted_prompts prompts;
    std::string list_file() const { return program.file("custom_newdoc.xml"); }
};

// The Other element is skipped although it has a name. A Document lacking one of its two parts is
// still listed, with that part empty, and markup inside a name is reduced to its text.
TEST_F(custom_documents, the_list_gives_each_documents_name_and_file_in_order) {
    program.write("custom_newdoc.xml",
                  "<CustomDocuments>\r\n<Document><name>One</name><filename>one.html</filename></Document>"
                  "<Other><name>no</name></Other><Document><filename>two.html</filename></Document>"
                  "<Document><name>Three <b>bold</b></name></Document></CustomDocuments>");
    const custom_documents_read read = load_custom_documents(program.path());
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.documents.size(), 3u);
    EXPECT_EQ(read.documents[0].name, "One");
    EXPECT_EQ(read.documents[0].file_name, "one.html");
    EXPECT_EQ(read.documents[1].name, "");
    EXPECT_EQ(read.documents[1].file_name, "two.html");
    EXPECT_EQ(read.documents[2].name, "Three bold");
    EXPECT_EQ(read.documents[2].file_name, "");
}

TEST_F(custom_documents, a_missing_empty_or_broken_list_is_an_error_to_show) {
    // The null entry must come first: nothing is written for it, so the list is missing on that
    // pass only. Its cast gives all three entries one type, which the braced list needs.
    for (const char* bytes : {static_cast<const char*>(nullptr), "", "<CustomDocuments><Document>"}) {
        if (bytes) program.write("custom_newdoc.xml", bytes);
        const custom_documents_read read = load_custom_documents(program.path());
        EXPECT_FALSE(read.ok);
        EXPECT_TRUE(read.error.starts_with("The list of custom documents " + list_file() + " could not be read: "))
            << read.error;
    }
}

// Numbers are tried upwards from 1. With page.html, 1page.html and 3page.html taken, the gap at 2
// is used and not the number after the highest. While the folder does not exist yet, the plain
// name is free.
TEST_F(custom_documents, a_taken_name_gets_the_first_free_number_in_front) {
    const std::string folder = program.file("basic/custom/");
    EXPECT_EQ(free_custom_path(folder, "page.html"), folder + "page.html");
    program.write("basic/custom/page.html", "0");
    program.write("basic/custom/1page.html", "1");
    program.write("basic/custom/3page.html", "3");
    EXPECT_EQ(free_custom_path(folder, "page.html"), folder + "2page.html");
}

TEST_F(custom_documents, adding_copies_under_a_free_name_and_appends_its_entry) {
    program.write("custom_newdoc.xml", "<CustomDocuments>\r\n</CustomDocuments>\r\n");
    program.write("basic/custom/page.html", "first");
    program.write("basic/custom/1page.html", "second");
    const std::string chosen = elsewhere.write("page.html", "<p>mine</p>");

    EXPECT_EQ(add_custom_document(prompts, program.path(), "My page", chosen), "2page.html");

    EXPECT_EQ(read_file_bytes(program.file("basic/custom/2page.html")), "<p>mine</p>");
    EXPECT_EQ(read_file_bytes(program.file("basic/custom/page.html")), "first");
    // The entry goes in as the last child of the root element, under the numbered name that was
    // actually used. The line end that followed the root in the old file is not written back.
    EXPECT_EQ(read_file_bytes(list_file()),
              "<CustomDocuments>\r\n<Document>\r\n    <name>My page</name>\r\n    <filename>2page.html</filename>\r\n"
              "</Document></CustomDocuments>");
    EXPECT_TRUE(prompts.asked().empty());
}

// The list is cut off and cannot be parsed, so no entry can be added. The copy must then go too,
// or it would lie in the folder without being listed; the list keeps its bytes.
TEST_F(custom_documents, a_copy_whose_entry_cannot_be_written_is_deleted_again) {
    program.write("custom_newdoc.xml", "<CustomDocuments><Document>");
    const std::string chosen = elsewhere.write("page.html", "x");
    prompts.answer_message(message_answer::ok);

    EXPECT_EQ(add_custom_document(prompts, program.path(), "Mine", chosen), "");

    EXPECT_FALSE(fs::exists(program.file("basic/custom/page.html")));
    EXPECT_EQ(read_file_bytes(list_file()), "<CustomDocuments><Document>");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked()[0].text.starts_with("The file " + list_file() + " could not be read"));
}

// The chosen file was never created, so copying fails first. The list is not touched after that,
// and the empty result tells the caller that nothing was added.
TEST_F(custom_documents, a_file_that_cannot_be_copied_is_reported_and_not_listed) {
    program.write("custom_newdoc.xml", "<CustomDocuments></CustomDocuments>");
    prompts.answer_message(message_answer::ok);

    EXPECT_EQ(add_custom_document(prompts, program.path(), "Mine", elsewhere.file("gone.html")), "");

    EXPECT_EQ(read_file_bytes(list_file()), "<CustomDocuments></CustomDocuments>");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked()[0].text.starts_with("The file " + elsewhere.file("gone.html") + " could not be copied to " +
                                                    program.file("basic/custom/gone.html") + ": "))
        << prompts.asked()[0].text;
}

}  // namespace
}  // namespace dravik
