/*
 * Checks how XML lists in the program's configuration folder decide whether an attribute of a tag
 * holds a colour, an image or an address. A question gives a tag number from the dictionary and an
 * attribute name, and is answered from the entries that list the two side by side. The first group
 * of tests writes small lists into a temporary program folder, so each test controls exactly what
 * is listed. The second group reads the lists shipped with the program and holds them to the form
 * that the matching needs.
 */
#include "shared/attribute_classes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "shared/tag_dictionary.h"
#include "shared/xml_routines.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::temp_folder;

// Gives each test an empty program folder, a dictionary filled with the built-in tags and a reader
// bound to that folder. A test that writes no list therefore starts with none.
class attribute_class_tests : public ::testing::Test {
protected:
    temp_folder program;
    std::unique_ptr<tag_dictionary> dictionary = std::make_unique<tag_dictionary>();
    // Declared after program because members are initialised in order of declaration and this one
    // takes its path.
    attribute_classes classes{program.path()};

    void SetUp() override { dictionary->fill_builtin_tags(); }
    int tag(const char* name) const { return dictionary->findtag(name); }
    // Overwrites the list if it exists, which lets a test change a file under a reader that has
    // already used it.
    void write(const char* file, const std::string& xml) { program.write(std::string("configuration/") + file, xml); }
    bool colour(const char* tag_name, std::string_view attribute) {
        return is_color_attribute(classes, *dictionary, tag(tag_name), attribute);
    }
};

// The attribute asked for is lowered before comparing, but the text in the file is taken as it
// stands. "BGCOLOR" therefore finds "bgcolor", while an entry written as "Link" cannot be reached
// by any spelling.
TEST_F(attribute_class_tests, names_match_whole_and_in_lower_case) {
    write("color_tag_attributes.xml",
          "<list>\r\n"
          "  <entry><tag>body</tag><atr>bgcolor</atr><atr>Link</atr><atr> text </atr></entry>\r\n"
          "  <entry><tag>font</tag><atr>color</atr></entry>\r\n"
          "</list>");
    EXPECT_TRUE(colour("body", "BGCOLOR"));
    EXPECT_TRUE(colour("BODY", "bgcolor"));
    EXPECT_FALSE(colour("body", "link"));   // the file writes it in mixed case
    EXPECT_FALSE(colour("body", "text"));   // the file has blanks around it
    EXPECT_FALSE(colour("body", "color"));  // listed only beside another tag
    EXPECT_TRUE(colour("font", "color"));
    // A mere beginning of a listed name is no match.
    EXPECT_FALSE(colour("body", "bg"));
}

// Depth does not matter, just that the tag and the attribute share a parent. With two tags in one
// entry the first decides: img is listed with src here, input is not.
TEST_F(attribute_class_tests, pairs_anywhere_below_the_root_and_the_first_tag_counts) {
    write("image_tag_attributes.xml",
          "<list><group><deeper>"
          "<entry><tag>img</tag><tag>input</tag><atr>src</atr></entry>"
          "</deeper></group>"
          "<entry><atr>background</atr></entry>"  // no tag beside it
          "</list>");
    EXPECT_TRUE(is_image_attribute(classes, *dictionary, tag("img"), "src"));
    EXPECT_FALSE(is_image_attribute(classes, *dictionary, tag("input"), "src"));
    EXPECT_FALSE(is_image_attribute(classes, *dictionary, tag("body"), "background"));
}

// The same tag stands in all three files with a different attribute in each, so an answer taken
// from the wrong file would show up as a true where false is expected.
TEST_F(attribute_class_tests, each_class_reads_its_own_file) {
    write("color_tag_attributes.xml", "<l><e><tag>a</tag><atr>x</atr></e></l>");
    write("image_tag_attributes.xml", "<l><e><tag>a</tag><atr>y</atr></e></l>");
    write("uri_tag_attributes.xml", "<l><e><tag>a</tag><atr>href</atr></e></l>");
    const int a = tag("a");
    EXPECT_TRUE(is_color_attribute(classes, *dictionary, a, "x"));
    EXPECT_FALSE(is_color_attribute(classes, *dictionary, a, "href"));
    EXPECT_TRUE(is_image_attribute(classes, *dictionary, a, "y"));
    EXPECT_FALSE(is_image_attribute(classes, *dictionary, a, "x"));
    EXPECT_TRUE(is_uri_attribute(classes, *dictionary, a, "href"));
    EXPECT_FALSE(is_uri_attribute(classes, *dictionary, a, "y"));
}

TEST_F(attribute_class_tests, odd_names_and_numbers_answer_false) {
    write("color_tag_attributes.xml", "<l><e><tag>body</tag><atr>bgcolor</atr></e></l>");
    // Quotes and brackets in a name are plain characters to compare. Even a text shaped like the
    // end of one XPath expression and the start of another finds nothing and raises no error.
    EXPECT_FALSE(colour("body", "bg\"color"));
    EXPECT_FALSE(colour("body", "\"] | //atr[\""));
    EXPECT_FALSE(colour("body", ""));
    // Numbers without a tag behind them must be turned away before they are used to look up a
    // name.
    for (int number : {-1, 201, no_tag}) EXPECT_FALSE(is_color_attribute(classes, *dictionary, number, "bgcolor"));
    EXPECT_EQ(dictionary->tag_names[200], "");
    EXPECT_FALSE(is_color_attribute(classes, *dictionary, 200, "bgcolor"));  // a slot without a name
}

TEST_F(attribute_class_tests, missing_or_broken_files_list_nothing) {
    EXPECT_FALSE(colour("body", "bgcolor"));
    // The closing tag of the root is missing. The entry itself is complete, but a file that does
    // not parse counts as empty and not as partly read.
    write("color_tag_attributes.xml", "<l><e><tag>body</tag><atr>bgcolor</atr></e>");
    EXPECT_FALSE(colour("body", "bgcolor"));
}

// One reader is used throughout, so whatever it remembers has to be renewed when the file changes,
// vanishes or comes back. The first change keeps the length, and may keep the time stamp too, so
// neither of these is enough to notice it.
TEST_F(attribute_class_tests, a_changed_file_takes_effect_at_the_next_test) {
    write("color_tag_attributes.xml", "<l><e><tag>body</tag><atr>bgcolor</atr></e></l>");
    EXPECT_TRUE(colour("body", "bgcolor"));
    // Same size, written at once: only the content differs.
    write("color_tag_attributes.xml", "<l><e><tag>body</tag><atr>bgcolxr</atr></e></l>");
    EXPECT_FALSE(colour("body", "bgcolor"));
    EXPECT_TRUE(colour("body", "bgcolxr"));
    std::filesystem::remove(program.file("configuration/color_tag_attributes.xml"));
    EXPECT_FALSE(colour("body", "bgcolxr"));
    write("color_tag_attributes.xml", "<l><e><tag>body</tag><atr>text</atr></e></l>");
    EXPECT_TRUE(colour("body", "text"));
}

TEST(shipped_attribute_classes, the_program_folder_files) {
    auto dictionary = std::make_unique<tag_dictionary>();
    dictionary->fill_builtin_tags();
    attribute_classes classes(DRAVIK_PROGRAM_DATA);
    auto number = [&](const char* name) { return dictionary->findtag(name); };
    EXPECT_TRUE(is_color_attribute(classes, *dictionary, number("body"), "bgcolor"));
    EXPECT_TRUE(is_color_attribute(classes, *dictionary, number("font"), "color"));
    EXPECT_TRUE(is_color_attribute(classes, *dictionary, number("td"), "bgcolor"));
    EXPECT_TRUE(is_image_attribute(classes, *dictionary, number("img"), "src"));
    EXPECT_TRUE(is_image_attribute(classes, *dictionary, number("body"), "background"));
    EXPECT_TRUE(is_uri_attribute(classes, *dictionary, number("a"), "href"));
    EXPECT_TRUE(is_uri_attribute(classes, *dictionary, number("form"), "action"));
    // The completion list offers the last class that answers true, so an image address is in
    // the image file only, or it would be offered files instead of images.
    EXPECT_FALSE(is_uri_attribute(classes, *dictionary, number("img"), "src"));
    EXPECT_FALSE(is_color_attribute(classes, *dictionary, number("a"), "href"));
}

// Guards against edits to the shipped lists that would still load but silently stop matching.
TEST(shipped_attribute_classes, files_begin_with_their_root_and_use_lower_case) {
    for (const char* name : {"color_tag_attributes.xml", "image_tag_attributes.xml", "uri_tag_attributes.xml"}) {
        SCOPED_TRACE(name);
        pugi::xml_document document;
        std::string error;
        // A list that fails to load ends the whole test, and the trace above tells which one it
        // was.
        ASSERT_TRUE(load_xml_file(document, std::string(DRAVIK_PROGRAM_DATA) + "/configuration/" + name, error));
        // No node that the parser keeps may stand before the root element.
        EXPECT_EQ(document.first_child(), document.document_element());
        for (pugi::xpath_node atr : document.select_nodes("//atr")) {
            std::string text = xml_element_text(atr.node());
            // Digits, hyphens and blanks are refused along with capitals.
            EXPECT_EQ(text.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << text;
            // An attribute without a tag beside it would belong to no tag and could never answer
            // true.
            EXPECT_TRUE(atr.node().parent().child("tag")) << text;
        }
    }
}

}  // namespace
}  // namespace dravik
