/*
 * Checks the two functions that append an entry to an XML list file, one for page templates and
 * one for list bullets. Most tests build a throwaway program folder, call a writer with scripted
 * prompts in place of real dialogs, and compare the file's raw bytes or read the entry back
 * through the XML routines. The failure tests also count the messages shown and confirm that the
 * file kept its content. The last two tests look at the list files that ship with the program,
 * because the writers add to them as they stand.
 */
#include "shared/xml_entry_writers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scripted_prompts.h"
#include "shared/xml_routines.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

TEST(xml_entry_writers, custom_document_entry_layout) {
    temp_folder program;
    program.write("custom_newdoc.xml", "<CustomDocuments>\r\n</CustomDocuments>");
    scripted_prompts ui;
    // Only the file name of the template is stored: the folders in "basic/custom/1page.html" are
    // dropped, so the entry holds "1page.html".
    ASSERT_TRUE(add_custom_newdoc_entry(ui, program.path(), "My page", program.file("basic/custom/1page.html")));
    ASSERT_TRUE(add_custom_newdoc_entry(ui, program.path(), "Caf\xC3\xA9 & co", "/tmp/two.html"));
    // Each new entry goes directly before the closing root tag, with no line break between
    // entries; the break after the opening root tag was in the file already. The ampersand is
    // escaped, while the two UTF-8 bytes of the accented letter pass through unchanged.
    EXPECT_EQ(read_file_bytes(program.file("custom_newdoc.xml")),
              "<CustomDocuments>\r\n"
              "<Document>\r\n    <name>My page</name>\r\n    <filename>1page.html</filename>\r\n</Document>"
              "<Document>\r\n    <name>Caf\xC3\xA9 &amp; co</name>\r\n    <filename>two.html</filename>\r\n</Document>"
              "</CustomDocuments>");
    EXPECT_TRUE(ui.asked().empty());
}

TEST(xml_entry_writers, entries_read_back_as_the_catalogue_reads_them) {
    temp_folder program;
    scripted_prompts ui;
    // The folder starts without custom_newdoc.xml, so this call has to create the file as well as
    // the entry.
    ASSERT_TRUE(add_custom_newdoc_entry(ui, program.path(), "Mine", "/x/mine.html"));
    pugi::xml_document document;
    std::string error;
    ASSERT_TRUE(load_xml_file(document, program.file("custom_newdoc.xml"), error));
    pugi::xml_node entry = document.document_element().child("Document");
    EXPECT_EQ(get_xml_node_text(entry, "name", ""), "Mine");
    EXPECT_EQ(get_xml_node_text(entry, "filename", ""), "mine.html");
}

TEST(xml_entry_writers, missing_file_is_created_with_its_root) {
    temp_folder program;
    // The test makes the folder itself, so only the file is missing when the writer runs.
    std::filesystem::create_directory(program.file("configuration"));
    scripted_prompts ui;
    ASSERT_TRUE(add_list_bullet_entry(ui, program.path(), "Red \"ball\"", "APP_PATH/bullets/red.gif"));
    EXPECT_EQ(read_file_bytes(program.file("configuration/listwiz.xml")),
              "<Bullets>\r\n<Bullet Caption=\"Red &quot;ball&quot;\" Filename=\"APP_PATH/bullets/red.gif\"/></Bullets>");
}

TEST(xml_entry_writers, malformed_file_is_left_byte_for_byte) {
    temp_folder program;
    // The Bullet element is never closed, so the closing Bullets tag does not match it and the
    // file cannot be parsed.
    const std::string broken = "<Bullets>\r\n<Bullet Caption=\"a\" Filename=\"b\">\r\n</Bullets>";
    std::string path = program.write("configuration/listwiz.xml", broken);
    const std::string broken_docs = "";  // an empty file holds no root element either
    std::string docs = program.write("custom_newdoc.xml", broken_docs);

    scripted_prompts ui;
    ui.answer_message(message_answer::ok).answer_message(message_answer::ok);
    EXPECT_FALSE(add_list_bullet_entry(ui, program.path(), "c", "d"));
    EXPECT_FALSE(add_custom_newdoc_entry(ui, program.path(), "n", "/f.html"));
    EXPECT_EQ(read_file_bytes(path), broken);
    EXPECT_EQ(read_file_bytes(docs), broken_docs);
    ASSERT_EQ(ui.asked().size(), 2u);
    // Messages are kept in the order of the calls: index 0 belongs to the bullet list and index 1
    // to the document list. Each must name the full path of its own file.
    EXPECT_NE(ui.asked()[0].text.find(path), std::string::npos) << ui.asked()[0].text;
    EXPECT_NE(ui.asked()[1].text.find(docs), std::string::npos) << ui.asked()[1].text;
}

TEST(xml_entry_writers, read_only_file_is_reported_not_replaced) {
    temp_folder program;
    const std::string original = "<Bullets>\r\n</Bullets>";
    std::string path = program.write("configuration/listwiz.xml", original);
    // Write permission is taken from the file but not from its folder. Renaming a new file over
    // the old one would still work there, so the content check below catches a writer that
    // replaces the file.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    scripted_prompts ui;
    ui.answer_message(message_answer::ok);
    EXPECT_FALSE(add_list_bullet_entry(ui, program.path(), "c", "d"));
    EXPECT_EQ(read_file_bytes(path), original);
    EXPECT_EQ(ui.asked().size(), 1u);
}

// The entry writers append to these files as they ship: each must start with its root element.
TEST(shipped_list_files, begin_with_their_root_element) {
    for (const char* name : {"custom_newdoc.xml", "configuration/listwiz.xml"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(DRAVIK_PROGRAM_DATA) + "/" + name;
        EXPECT_EQ(read_file_bytes(path).substr(0, 1), "<");
        // An XML declaration also starts with "<" and would pass the check above, so it is ruled
        // out separately.
        EXPECT_NE(read_file_bytes(path).substr(0, 2), "<?");
        pugi::xml_document document;
        std::string error;
        EXPECT_TRUE(load_xml_file(document, path, error)) << error;
    }
}

TEST(shipped_list_files, the_page_template_list_ships_empty_and_every_bullet_names_a_shipped_picture) {
    const std::string data = DRAVIK_PROGRAM_DATA;
    pugi::xml_document templates;
    std::string error;
    ASSERT_TRUE(load_xml_file(templates, data + "/custom_newdoc.xml", error)) << error;
    // Only element children count, so white space or a comment under the root still leaves the
    // list empty.
    EXPECT_FALSE(templates.document_element().find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; }));

    pugi::xml_document bullets;
    ASSERT_TRUE(load_xml_file(bullets, data + "/configuration/listwiz.xml", error)) << error;
    int count = 0;
    for (pugi::xml_node bullet : bullets.document_element().children("Bullet")) {
        ++count;
        std::string file = bullet.attribute("Filename").value();
        // A reverse search starting at 0 can match only at the beginning, so this is a prefix
        // test. It must come before the replace, which overwrites the first eight characters with
        // the data folder whatever they are.
        ASSERT_EQ(file.rfind("APP_PATH/", 0), 0u) << file;
        file.replace(0, std::string_view("APP_PATH").size(), data);
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        EXPECT_STRNE(bullet.attribute("Caption").value(), "");
    }
    // Without this check an empty bullet list would pass, as the loop would have nothing to test.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace dravik
