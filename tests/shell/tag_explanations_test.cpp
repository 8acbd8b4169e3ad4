/*
 * Checks how the explanation file is read into texts per tag and per attribute. A "tagexpl:name:"
 * marker chooses the tag, the comment between "--" and "--" is its text, and an "<!ATTLIST" block
 * after it explains that tag's attributes. Attribute names are looked up in slots that must be
 * filled beforehand, so each test starts from a dictionary with a few names set. Bad input ends
 * the reading at that point, and what was stored before it stays. The last two tests go through
 * the loader, which runs the built-in explanations before it opens the file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "shell/tag_dictionary_loader.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Positions in the built-in tag table, written as numbers: adding or removing a tag before one of
// them shifts it and makes these tests look at the wrong tag.
constexpr std::size_t tag_a = 0, tag_b = 6, tag_table = 80;

// Built-in tags; "a" has href and name, "table" border, width and cellpadding.
std::unique_ptr<tag_dictionary> dictionary_with_attributes() {
    // Stands in for loading the attribute list. The slots after the names set here stay empty, and
    // that is where a lookup ends.
    auto dictionary = make_builtin_tag_dictionary();
    dictionary->tag_attribute_names[tag_a][0] = "href";
    dictionary->tag_attribute_names[tag_a][1] = "name";
    dictionary->tag_attribute_names[tag_table][0] = "border";
    dictionary->tag_attribute_names[tag_table][1] = "width";
    dictionary->tag_attribute_names[tag_table][2] = "cellpadding";
    return dictionary;
}

TEST(tag_explanations, reads_markers_comments_and_attribute_blocks) {
    auto dictionary = dictionary_with_attributes();
    read_tag_explanations(*dictionary,
                          testing::read_file_bytes(std::string(DRAVIK_TEST_DATA) + "/shell/tagexplanation_reading.txt"));
    const auto& tags = dictionary->tag_explanations;
    const auto& attributes = dictionary->attribute_explanations;
    // No marker has chosen a tag yet, so the reading starts out with tag 0, which is "a".
    EXPECT_EQ(attributes[tag_a][0], " before any marker: explains tag 0 ") << "a block before any marker is tag 0's";
    EXPECT_EQ(tags[tag_table], " A table of rows and cells. ") << "a marker in capitals";
    EXPECT_EQ(attributes[tag_table][0], " its frame; the word tagexpl here ends nothing ")
        << "the line after a \"%\" line is an attribute line";
    // The comment spans three lines. The line ends between them are kept, and a "--" in the middle
    // line is part of the text, not the end of it.
    EXPECT_EQ(attributes[tag_table][1], "three-line\r\na--b second line\r\nend of it");
    EXPECT_EQ(attributes[tag_table][2], " still the table's padding ")
        << "a marker naming no tag keeps the tag chosen last";
    EXPECT_EQ(tags[tag_a], "The anchor.");
    EXPECT_EQ(tags[tag_b], "") << "the last line is never examined";
}

// One malformed or unusual text and the check of what it leaves behind. The name becomes part of
// the test's name.
struct failure_case {
    const char* name;
    std::string text;
    // A function per case, because each text leaves different tables filled.
    std::function<void(const tag_dictionary&)> check;
};

class tag_explanation_failures : public ::testing::TestWithParam<failure_case> {};

TEST_P(tag_explanation_failures, end_the_reading_and_keep_what_was_stored) {
    auto dictionary = dictionary_with_attributes();
    // The reading gives no result to test here, so each case tells success from failure by which
    // slots are filled.
    read_tag_explanations(*dictionary, GetParam().text);
    GetParam().check(*dictionary);
}

INSTANTIATE_TEST_SUITE_P(
    cases, tag_explanation_failures,
    ::testing::Values(
        failure_case{"marker_without_closing_colon",
                     "tagexpl:a: --A--\r\ntagexpl:b --B--\r\ntagexpl:table: --T--\r\nspare\r\n",
                     [](const tag_dictionary& d) {
                         EXPECT_EQ(d.tag_explanations[tag_a], "A");
                         // The marker for table is well formed, but the reading has already ended
                         // at the one for b. The "spare" line keeps table's marker from being the
                         // last line, which would go unread anyway.
                         EXPECT_EQ(d.tag_explanations[tag_table], "");
                     }},
        failure_case{"comment_open_at_the_end_of_the_file",
                     "tagexpl:a: --A--\r\ntagexpl:b: -- open\r\nstill open\r\n",
                     [](const tag_dictionary& d) {
                         EXPECT_EQ(d.tag_explanations[tag_a], "A");
                         // A comment without its closing "--" is dropped whole, not stored up to
                         // the end of the file.
                         EXPECT_EQ(d.tag_explanations[tag_b], "");
                     }},
        failure_case{"attribute_name_without_a_blank_after_it",
                     "tagexpl:a: --A--\r\n<!ATTLIST a\r\n  href\r\n  name -- named --\r\n"
                     "tagexpl:b: --B--\r\nspare\r\n",
                     [](const tag_dictionary& d) {
                         EXPECT_EQ(d.tag_explanations[tag_a], "A");
                         // "href" ends its line with no blank after it, which ends the reading, so
                         // even the well-formed "name" line below it is not stored.
                         EXPECT_EQ(d.attribute_explanations[tag_a][1], "");
                         EXPECT_EQ(d.tag_explanations[tag_b], "");
                     }},
        failure_case{"empty_marker_fills_the_empty_slots_up_to_100",
                     "tagexpl:: -- unnamed --\r\ntagexpl:a: --A--\r\nspare\r\n",
                     [](const tag_dictionary& d) {
                         // The name between the two colons is empty and so equals the empty tag
                         // names of slots 97 to 100, each of which gets the text.
                         for (std::size_t slot = 97; slot <= 100; ++slot) {
                             EXPECT_EQ(d.tag_explanations[slot], " unnamed ") << "slot " << slot;
                         }
                         // The reading does not go on after the empty marker, so the proper marker
                         // for "a" on the next line has no effect.
                         EXPECT_EQ(d.tag_explanations[tag_a], "");
                     }},
        failure_case{"empty_file", "", [](const tag_dictionary& d) { EXPECT_EQ(d.tag_explanations[tag_a], ""); }},
        failure_case{"single_line", "tagexpl:a: --A--",
                     [](const tag_dictionary& d) { EXPECT_EQ(d.tag_explanations[tag_a], ""); }}),
    testing::case_name());

TEST(tag_explanations, attribute_block_for_tag_94_stops_the_reading) {
    auto dictionary = dictionary_with_attributes();
    // Gives tag 94 an attribute that the block can find, so the reading stops because of the tag's
    // number and not because the name is unknown.
    dictionary->tag_attribute_names[94][0] = "name";
    read_tag_explanations(*dictionary,
                          "tagexpl:!--#template#editable#: E --\r\n<!ATTLIST x\r\n  name -- N --\r\n"
                          "  >\r\ntagexpl:a: --A--\r\nspare\r\n");
    // The marker line is searched for the first "--", which sits inside "!--". The text therefore
    // runs from "#template" over the closing colon to the blank before the last "--".
    EXPECT_EQ(dictionary->tag_explanations[94], "#template#editable#: E ")
        << "the comment opens at the \"--\" of the name itself";
    EXPECT_EQ(dictionary->tag_explanations[tag_a], "") << "no attribute explanations beyond tag 93";
}

TEST(tag_explanations, walk_over_a_tag_with_every_slot_filled_stops_the_reading) {
    auto dictionary = dictionary_with_attributes();
    // Fills slots 0 to 40, so no empty slot is left to end a lookup.
    for (std::size_t slot = 0; slot < attribute_slot_count; ++slot) {
        dictionary->tag_attribute_names[tag_a][slot] = "attr" + std::to_string(slot);
    }
    read_tag_explanations(*dictionary,
                          "tagexpl:a: --A--\r\n<!ATTLIST a\r\n  attr3 -- third --\r\n  unknown -- x --\r\n"
                          "tagexpl:b: --B--\r\nspare\r\n");
    // "attr3" is found in slot 3 before the lookup gets to the end of the row, so its text is
    // stored as usual.
    EXPECT_EQ(dictionary->attribute_explanations[tag_a][3], " third ");
    EXPECT_EQ(dictionary->tag_explanations[tag_b], "") << "the walk for \"unknown\" ran past slot 40";
    // The built-in pass also looks for an empty slot to end a tag, so the same full row makes it
    // return false.
    EXPECT_FALSE(explain_builtin_attributes(*dictionary));
}

TEST(tag_explanations, loading_keeps_the_builtin_texts_when_the_file_is_missing) {
    testing::temp_folder folder;
    auto dictionary = dictionary_with_attributes();
    // An attribute with a built-in text, so its explanation shows which of the two sources wrote
    // last.
    dictionary->tag_attribute_names[tag_a][2] = "onclick";
    const load_report told = load_tag_explanations(*dictionary, folder.path());
    EXPECT_FALSE(told.ok);
    EXPECT_EQ(told.message, "Error while opening file : " + folder.path() + "configuration/tagexplanation.txt No such file or directory");
    // The built-in texts are in place even though the load reports failure, because they are
    // stored before the file is opened.
    EXPECT_EQ(dictionary->attribute_explanations[tag_a][2], "a pointer button was clicked");

    folder.write("configuration/tagexplanation.txt", "tagexpl:a: --A--\r\n<!ATTLIST a\r\n  onclick -- mine --\r\nspare\r\n");
    // Loads into the same dictionary again. The built-in text for onclick is written first and
    // then replaced by the one from the file.
    load_tag_explanations(*dictionary, folder.path());
    EXPECT_EQ(dictionary->tag_explanations[tag_a], "A");
    EXPECT_EQ(dictionary->attribute_explanations[tag_a][2], " mine ") << "the file comes after the built-in texts";
}

TEST(tag_explanations, file_is_not_read_when_the_builtin_pass_runs_off_the_tables) {
    testing::temp_folder folder;
    folder.write("configuration/tagexplanation.txt", "tagexpl:a: --A--\r\nspare\r\n");
    auto dictionary = dictionary_with_attributes();
    // With an attribute in each of the tags 0 to 94, no tag without attributes ends the pass
    // before it reaches the limit.
    for (std::size_t tag = 0; tag <= 94; ++tag) dictionary->tag_attribute_names[tag][0] = "id";
    load_tag_explanations(*dictionary, folder.path());
    // Tag 93 is the last one with room for attribute explanations. What the pass stored before it
    // failed at 94 is kept.
    EXPECT_EQ(dictionary->attribute_explanations[93][0], "document-wide unique id");
    EXPECT_EQ(dictionary->tag_explanations[tag_a], "") << "tag 94's id cannot be explained, so the file is skipped";
}

}  // namespace
}  // namespace dravik
