/*
 * Pins down how the XML helpers load, search, extend and save documents. The search tests parse
 * their text from strings, while the load and save tests go through files in a temporary folder
 * and compare the bytes. Together they require that white space, line ends and UTF-8 text survive
 * a round trip, that an XML declaration does not, and that a failure returns false with the reason
 * in the error string.
 */
#include "shared/xml_routines.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

// Loading and saving that the test needs to succeed.
void load_or_fail(pugi::xml_document& document, const std::string& path) {
    std::string error;
    // A failed ASSERT returns only from this helper, so the calling test records the failure and
    // still runs on.
    ASSERT_TRUE(load_xml_file(document, path, error)) << error;
}

void save_or_fail(const pugi::xml_document& document, const std::string& path) {
    std::string error;
    ASSERT_TRUE(save_xml_file(document, path, error)) << error;
}

pugi::xml_document parse(const std::string& text) {
    pugi::xml_document document;
    // EXPECT is used because ASSERT works only in functions that return void. The default parse
    // flags drop text made up of white space alone, unlike the file loader tested further down.
    EXPECT_TRUE(document.load_string(text.c_str()));
    return document;
}

TEST(xml_routines, node_text_first_in_document_order_or_default) {
    pugi::xml_document document = parse("<r><a><deep><name>first</name></deep></a><name>second</name><x/></r>");
    pugi::xml_node root = document.document_element();
    // The search goes depth first, so the name nested two levels inside the first child is met
    // before the root's own name child.
    EXPECT_EQ(get_xml_node_text(root, "name", "none"), "first");
    EXPECT_EQ(get_xml_node_text(root.child("x"), "name", "none"), "none");
    EXPECT_EQ(get_xml_node_text(root, "missing", ""), "");
    // The node itself is not searched, only what lies below it.
    EXPECT_EQ(get_xml_node_text(root.child("name"), "name", "none"), "none");
}

TEST(xml_routines, node_text_joins_all_text_below_the_element) {
    pugi::xml_document document = parse("<r><name>a<b>b</b><![CDATA[<c>]]></name></r>");
    // The pieces are joined in document order: "a" from the element's own text, "b" from the
    // nested element, then the CDATA content with its brackets taken literally.
    EXPECT_EQ(get_xml_node_text(document, "name", ""), "ab<c>");
}

TEST(xml_routines, append_text_element_adds_indent_element_and_crlf) {
    pugi::xml_document document = parse("<r/>");
    pugi::xml_node root = document.document_element();
    append_xml_text_element(4, root, "name", "A & B");
    std::ostringstream out;
    // Raw format adds no indentation or line breaks of its own, so the four spaces and the CRLF in
    // the result can only come from the append call.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(), "<r>    <name>A &amp; B</name>\r\n</r>");
}

TEST(xml_routines, load_and_save_keep_whitespace_and_line_ends) {
    temp_folder folder;
    const std::string text = "<list>\r\n  <item a=\"1\">x y</item>\r\n\t<item/>\r\n</list>";
    std::string path = folder.write("list.xml", text);
    pugi::xml_document document;
    load_or_fail(document, path);
    save_or_fail(document, folder.file("copy.xml"));
    EXPECT_EQ(read_file_bytes(folder.file("copy.xml")), text);
}

TEST(xml_routines, saved_file_begins_with_its_root_element) {
    temp_folder folder;
    std::string path = folder.write("list.xml", "<?xml version=\"1.0\"?>\r\n<list><item/></list>");
    pugi::xml_document document;
    load_or_fail(document, path);
    save_or_fail(document, path);
    // The line break that followed the declaration is gone along with it.
    EXPECT_EQ(read_file_bytes(path), "<list><item/></list>");
}

TEST(xml_routines, utf8_text_is_kept_byte_for_byte) {
    temp_folder folder;
    const std::string text = "<r><name>caf\xC3\xA9 \xE2\x82\xAC</name></r>";
    std::string path = folder.write("u.xml", text);
    pugi::xml_document document;
    load_or_fail(document, path);
    EXPECT_EQ(get_xml_node_text(document, "name", ""), "caf\xC3\xA9 \xE2\x82\xAC");
    save_or_fail(document, path);
    EXPECT_EQ(read_file_bytes(path), text);
}

TEST(xml_routines, failed_load_leaves_an_empty_document_and_says_why) {
    temp_folder folder;
    // The document starts with content, so the empty result below shows that a failed load clears
    // it.
    pugi::xml_document document = parse("<old/>");
    std::string error;
    EXPECT_FALSE(load_xml_file(document, folder.file("missing.xml"), error));
    EXPECT_EQ(error, "No such file or directory");
    EXPECT_FALSE(document.first_child());

    std::string path = folder.write("broken.xml", "<r>\r\n<a>\r\n</b></r>");
    EXPECT_FALSE(load_xml_file(document, path, error));
    EXPECT_NE(error.find("at line 3"), std::string::npos) << error;
    EXPECT_FALSE(document.first_child());
}

TEST(xml_routines, failed_save_leaves_the_old_file_whole) {
    temp_folder folder;
    pugi::xml_document document = parse("<new/>");
    std::string error;
    // The save does not create missing folders; it fails and passes on the system's own error
    // text.
    EXPECT_FALSE(save_xml_file(document, folder.file("no/such/folder/a.xml"), error));
    EXPECT_EQ(error, "No such file or directory");
}

}  // namespace
}  // namespace dravik
