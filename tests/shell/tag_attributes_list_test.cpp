/*
 * Checks how the attribute list file fills the tag dictionary, how built-in explanations are then
 * matched to the names read, and how the list and XML loaders report failure. A line starting with
 * "===" begins the next tag's section, "@" gives the value list of the attribute before it, and
 * any other line takes the next attribute slot, with a capital U, C or E in front setting its
 * kind. Sections are matched to tags by their position, not by the name they carry. The reading
 * tests pass text straight to the reader, and the loading tests use a temporary program folder.
 */
#include "shell/tag_dictionary_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "support/temp_folder.h"

namespace dravik {
namespace {

// Reads the raw bytes, so the line ends in the data file reach the reader as they are.
std::string fixture(const std::string& name) {
    return testing::read_file_bytes(std::string(DRAVIK_TEST_DATA) + "/shell/" + name);
}

// One expected cell of the attribute tables. An empty name with kind other fits both a slot taken
// by an empty line and one that was not reached.
struct slot_expectation {
    std::size_t tag, slot;
    std::string name;
    attribute_kind kind;
};

TEST(tag_attributes_list, reads_names_kinds_and_value_lists) {
    auto dictionary = make_builtin_tag_dictionary();
    read_tag_attributes_list(*dictionary, fixture("tagattributeslist_reading.txt"));

    const slot_expectation expected_slots[] = {
        {0, 0, "href", attribute_kind::uri},
        {0, 1, "bgcolor", attribute_kind::color},
        {0, 2, "onclick", attribute_kind::event},
        {0, 3, "", attribute_kind::uri},          // "U" alone
        {0, 4, "uname", attribute_kind::other},   // kind letters are capitals only
        {0, 5, "cname", attribute_kind::other},
        {0, 6, "ename", attribute_kind::other},
        {0, 7, "title", attribute_kind::other},
        {0, 8, "target", attribute_kind::other},
        {0, 9, "", attribute_kind::event},        // never filled
        {1, 0, "id", attribute_kind::other},      // "====" starts a section too
        {1, 1, "", attribute_kind::other},        // an empty line takes a slot
        {1, 2, "lang", attribute_kind::other},
        {2, 0, "", attribute_kind::event},
        {3, 0, "title", attribute_kind::other},
    };
    for (const slot_expectation& e : expected_slots) {
        // The trace names the tag and slot, since a bare mismatch of two strings would not tell
        // which row of the table failed.
        SCOPED_TRACE(::testing::Message() << "tag " << e.tag << " slot " << e.slot);
        EXPECT_EQ(dictionary->tag_attribute_names[e.tag][e.slot], e.name);
        EXPECT_EQ(dictionary->tag_attribute_kinds[e.tag][e.slot], e.kind);
    }

    const auto& lists = dictionary->attribute_value_lists;
    EXPECT_EQ(lists[0].tag_index, 0);
    // The index is that of the last attribute read, and at the start of a section there is none
    // yet, so it is one below slot 0.
    EXPECT_EQ(lists[0].attribute_index, -1) << "a list right after the section line";
    EXPECT_EQ(lists[0].values, (std::vector<std::string>{"first", "list"}));
    EXPECT_EQ(lists[0].editor_kind, "combo");
    EXPECT_EQ(lists[1].attribute_index, 7);
    // The text is split at "|" and each piece is kept as it stands, leading blanks and a final
    // empty piece included.
    EXPECT_EQ(lists[1].values, (std::vector<std::string>{" one", " two", ""})) << "nothing trimmed";
    EXPECT_EQ(lists[2].attribute_index, 8);
    EXPECT_TRUE(lists[2].values.empty()) << "\"@\" alone";
    EXPECT_EQ(lists[2].editor_kind, "combo");
    EXPECT_EQ(lists[3].editor_kind, "") << "entries no list fills stay empty";
    // An unused entry points at tag 0, slot 0, so only its empty editor kind tells it from a real
    // list.
    EXPECT_EQ(lists[3].tag_index, 0);
    EXPECT_EQ(lists[3].attribute_index, 0);
}

TEST(tag_attributes_list, builtin_explanations_stop_at_the_first_empty_slot_and_tag) {
    // The order matters: the explanation pass looks up the names that the list has just put into
    // the slots.
    auto dictionary = make_builtin_tag_dictionary();
    read_tag_attributes_list(*dictionary, fixture("tagattributeslist_reading.txt"));
    // Meeting an empty slot or a tag without attributes is the normal end of the pass, so it still
    // returns true.
    EXPECT_TRUE(explain_builtin_attributes(*dictionary));
    const auto& explained = dictionary->attribute_explanations;
    EXPECT_EQ(explained[0][2], "a pointer button was clicked");
    EXPECT_EQ(explained[0][7], "") << "title lies after the empty slot 3";
    EXPECT_EQ(explained[1][0], "document-wide unique id");
    EXPECT_EQ(explained[1][2], "") << "lang lies after the empty line";
    EXPECT_EQ(explained[3][0], "") << "the pass ends at tag 2, which has no attributes";
}

TEST(tag_attributes_list, builtin_explanations_match_names_in_any_case) {
    auto dictionary = make_builtin_tag_dictionary();
    // The E of "EOnKeyDown" is taken off as the kind letter, leaving "OnKeyDown". "ID" and "Style"
    // start with no kind letter and stay whole.
    read_tag_attributes_list(*dictionary, "===a\nID\nEOnKeyDown\nStyle\n");
    EXPECT_TRUE(explain_builtin_attributes(*dictionary));
    EXPECT_EQ(dictionary->attribute_explanations[0][0], "document-wide unique id");
    EXPECT_EQ(dictionary->attribute_explanations[0][1], " a key was pressed down");
    EXPECT_EQ(dictionary->attribute_explanations[0][2], "associated style info");
}

TEST(tag_attributes_list, lines_end_at_cr_lf_lone_cr_or_lone_lf) {
    auto dictionary = make_builtin_tag_dictionary();
    // Uses a lone CR, then a lone LF, then CR LF pairs. A pair has to count as one line end: read
    // as two, the one after "@x|y" would add an empty line that takes slot 1 and pushes "name" to
    // slot 2.
    read_tag_attributes_list(*dictionary, "===a\rUhref\n@x|y\r\nname\r\n\r\nlast");
    const auto& names = dictionary->tag_attribute_names[0];
    EXPECT_EQ(names[0], "href");
    EXPECT_EQ(names[1], "name");
    EXPECT_EQ(names[2], "") << "the empty line before the last";
    EXPECT_EQ(names[3], "last") << "a last line without a line end is read";
    EXPECT_EQ(names[4], "");
    EXPECT_EQ(dictionary->attribute_value_lists[0].values, (std::vector<std::string>{"x", "y"}));
    // The list line takes no slot itself: it belongs to href in slot 0, and the next attribute
    // goes into slot 1.
    EXPECT_EQ(dictionary->attribute_value_lists[0].attribute_index, 0);
}

// One text holding every line that falls outside the tables.
std::string overflowing_list() {
    std::string text = "Ubefore_any_section\r\n";
    text += "===a\r\n";
    // Writes attr0 to attr41, one more than the 41 slots of a tag.
    for (int i = 0; i < 42; ++i) text += "attr" + std::to_string(i) + "\r\n";
    // Follows attr41, which found no slot, so this list has no attribute to belong to.
    text += "@of_the_skipped_attribute\r\n";
    text += "===abbr\r\nfirst\r\n";
    // 302 lists for the one attribute "first", each with a single value that tells its number.
    for (int i = 0; i < 302; ++i) text += "@v" + std::to_string(i) + "\r\n";
    // Sections for tags 2 to 249. The bare "===" is enough because sections are counted, and the
    // number in each attribute name shows where it landed.
    for (int tag = 2; tag < 250; ++tag) text += "===\r\nsection" + std::to_string(tag) + "\r\n";
    return text;
}

TEST(tag_attributes_list, lines_outside_the_tables_are_skipped_and_the_rest_kept) {
    auto dictionary = make_builtin_tag_dictionary();
    read_tag_attributes_list(*dictionary, overflowing_list());
    const auto& names = dictionary->tag_attribute_names;
    EXPECT_EQ(names[0][0], "attr0") << "the line before the first section is skipped";
    EXPECT_EQ(names[0][40], "attr40") << "the 41st attribute fits, the 42nd does not";
    EXPECT_EQ(names[1][0], "first");
    EXPECT_EQ(names[1][1], "");
    EXPECT_EQ(names[100][0], "section100") << "the 101st section fits";
    // A second name in one of these rows would mean that a section beyond tag 100 had spilled into
    // an earlier tag.
    for (int tag = 2; tag <= 100; ++tag) {
        EXPECT_EQ(names[static_cast<std::size_t>(tag)][1], "") << "tag " << tag;
    }
    const auto& lists = dictionary->attribute_value_lists;
    EXPECT_EQ(lists[0].values, (std::vector<std::string>{"v0"})) << "the list of the skipped attribute is skipped";
    EXPECT_EQ(lists[0].tag_index, 1);
    EXPECT_EQ(lists[0].attribute_index, 0);
    // Each "@" line takes an entry of its own, even when several follow the same attribute, and
    // v301 must not push v300 out.
    EXPECT_EQ(lists[300].values, (std::vector<std::string>{"v300"}));
    EXPECT_EQ(dictionary->tag_names[101], "") << "the names are untouched";
    EXPECT_TRUE(explain_builtin_attributes(*dictionary) == false)
        << "every tag up to 100 holds attributes, so the walk runs off the tables";
}

TEST(tag_attributes_list, empty_and_binary_files_leave_the_builtin_tags) {
    auto reference = make_builtin_tag_dictionary();
    // The fixed seed gives the same bytes on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(7);
    // Built with a length, so zero bytes in the middle do not cut the text short.
    std::string binary(64 * 1024, '\0');
    for (char& c : binary) c = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    for (const std::string& text : {std::string(), std::string("\r\n\r\n"), binary}) {
        auto dictionary = make_builtin_tag_dictionary();
        read_tag_attributes_list(*dictionary, text);
        EXPECT_EQ(dictionary->tag_names, reference->tag_names);
        EXPECT_EQ(dictionary->closing_tags, reference->closing_tags);
        // The result is left unchecked, since what random bytes put into the slots is not the
        // point; the tag names have to come through unchanged.
        explain_builtin_attributes(*dictionary);
        read_tag_explanations(*dictionary, text);
        EXPECT_EQ(dictionary->tag_names, reference->tag_names);
    }
    auto empty = make_builtin_tag_dictionary();
    read_tag_attributes_list(*empty, "");
    EXPECT_EQ(empty->tag_attribute_names[0][0], "");
    EXPECT_EQ(empty->attribute_value_lists[0].editor_kind, "");
}

TEST(tag_attributes_list, loads_from_the_program_folder_and_names_a_missing_or_unreadable_file) {
    testing::temp_folder folder;
    auto dictionary = make_builtin_tag_dictionary();
    // folder.path() is joined without a slash, so it already ends in one, as the loaders expect of
    // the program folder.
    const std::string path = folder.path() + "configuration/tagattributeslist.txt";
    load_report told = load_tag_attributes_list(*dictionary, folder.path());
    EXPECT_FALSE(told.ok);
    EXPECT_EQ(told.message, "Error while opening file : " + path + " No such file or directory");
    EXPECT_EQ(dictionary->tag_attribute_names[0][0], "");

    // A folder where the file should be cannot be read as one.
    std::filesystem::create_directories(path);
    told = load_tag_attributes_list(*dictionary, folder.path());
    EXPECT_FALSE(told.ok);
    EXPECT_NE(told.message.find(path), std::string::npos) << told.message;
    // The folder has to go before a file of the same name can be written; its parent
    // "configuration" stays.
    std::filesystem::remove(path);

    folder.write("configuration/tagattributeslist.txt", "===a\r\nUhref\r\n");
    EXPECT_TRUE(load_tag_attributes_list(*dictionary, folder.path()).ok);
    EXPECT_EQ(dictionary->tag_attribute_names[0][0], "href");
    EXPECT_EQ(dictionary->tag_attribute_kinds[0][0], attribute_kind::uri);
}

TEST(tag_attributes_xml, holds_the_document_and_names_a_missing_or_bad_one) {
    testing::temp_folder folder;
    auto dictionary = make_builtin_tag_dictionary();
    const std::string path = folder.path() + "configuration/tattrib.xml";
    load_report told = load_tag_attributes_xml(*dictionary, folder.path());
    EXPECT_FALSE(told.ok);
    EXPECT_NE(told.message.find(path), std::string::npos) << told.message;
    // An empty pugixml node converts to false, so this says that the document holds nothing at
    // all.
    EXPECT_FALSE(dictionary->tag_attributes_xml.first_child()) << "missing file";

    folder.write("configuration/tattrib.xml", "<tattrib><tag name=\"a\"/></tattrib>");
    EXPECT_TRUE(load_tag_attributes_xml(*dictionary, folder.path()).ok);
    EXPECT_STREQ(dictionary->tag_attributes_xml.document_element().name(), "tattrib");

    // The document still holds the good tree from the load before. pugixml can also keep the nodes
    // it parsed before an error, so the emptiness expected below has to cover both.
    folder.write("configuration/tattrib.xml", "<tattrib><unclosed>");
    told = load_tag_attributes_xml(*dictionary, folder.path());
    EXPECT_FALSE(told.ok);
    EXPECT_NE(told.message.find(path), std::string::npos) << told.message;
    EXPECT_FALSE(dictionary->tag_attributes_xml.first_child()) << "malformed file";
}

}  // namespace
}  // namespace dravik
