// The dictionary files shipped in the program folder load whole: every element has its
// attributes, every tag and attribute its explanation, and nothing runs off the tables.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "shell/tag_dictionary_loader.h"

namespace dravik {
namespace {

// Fixture that loads the real dictionary files once per test. DRAVIK_PROGRAM_DATA has to be
// defined by the build as the program folder, without the final slash, which is added here.
class shipped_dictionary : public ::testing::Test {
protected:
    shipped_dictionary() {
        const std::string folder = std::string(DRAVIK_PROGRAM_DATA) + "/";
        load_tag_attributes_xml(*dictionary, folder);
        dictionary->fill_builtin_tags();
        // The explanations come after the attribute list because an attribute's text is stored by
        // looking its name up among the tag's filled slots.
        load_tag_attributes_list(*dictionary, folder);
        load_tag_explanations(*dictionary, folder);
    }

    // The filled attribute slots of a tag, up to the first empty one.
    std::size_t attribute_count(std::size_t tag) const {
        // Counts up to the first gap, so a name behind an empty slot is not included; the first
        // test checks separately that there is none.
        const auto& names = dictionary->tag_attribute_names[tag];
        std::size_t count = 0;
        while (count < names.size() && !names[count].empty()) ++count;
        return count;
    }

    std::unique_ptr<tag_dictionary> dictionary = std::make_unique<tag_dictionary>();
};

TEST_F(shipped_dictionary, every_element_has_attributes_within_the_limits) {
    const std::map<std::string, attribute_kind> known_kinds = {
        {"href", attribute_kind::uri},     {"src", attribute_kind::uri},     {"action", attribute_kind::uri},
        {"bgcolor", attribute_kind::color}, {"color", attribute_kind::color}, {"id", attribute_kind::other},
    };
    for (std::size_t tag = 0; tag < attribute_tag_count; ++tag) {
        SCOPED_TRACE(dictionary->tag_names[tag]);
        std::size_t count = attribute_count(tag);
        // Elements come first in the table. The remaining tags up to attribute_tag_count have to
        // stay without attributes.
        if (tag < element_tag_count) {
            EXPECT_GE(count, 1u);
            EXPECT_LT(count, std::size_t{attribute_slot_count}) << "a full row makes the explanation walks fail";
        } else {
            EXPECT_EQ(count, 0u);
        }
        // The set is new for each tag, so two tags may share a name such as "id", but one tag may
        // not list it twice.
        std::set<std::string> seen;
        for (std::size_t slot = 0; slot < count; ++slot) {
            const std::string& name = dictionary->tag_attribute_names[tag][slot];
            EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
            EXPECT_EQ(name.find_first_of(" \t\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << name;
            attribute_kind kind = dictionary->tag_attribute_kinds[tag][slot];
            // Comparing the two conditions checks both directions: "onclick" has to be an event,
            // and an event has to have a name that starts with "on".
            EXPECT_EQ(kind == attribute_kind::event, name.starts_with("on")) << name;
            if (auto known = known_kinds.find(name); known != known_kinds.end()) {
                EXPECT_EQ(kind, known->second) << name;
            }
        }
        // Walks over a row end at the first empty slot, so a name stored behind a gap would not be
        // reached by them.
        for (std::size_t slot = count; slot < attribute_slot_count; ++slot) {
            EXPECT_EQ(dictionary->tag_attribute_names[tag][slot], "") << "slot " << slot << " after an empty one";
        }
    }
}

TEST_F(shipped_dictionary, value_lists_belong_to_listed_attributes) {
    int filled = 0;
    for (const attribute_value_list& list : dictionary->attribute_value_lists) {
        // The empty editor kind marks an unused entry. The index fields cannot, since an unused
        // entry holds 0 in both, which is also a valid tag and slot.
        if (list.editor_kind.empty()) continue;
        ++filled;
        EXPECT_EQ(list.editor_kind, "combo");
        ASSERT_GE(list.tag_index, 0);
        ASSERT_LT(list.tag_index, element_tag_count);
        // A value list placed directly after a section line gets attribute index -1. Shipped lists
        // must follow an attribute, and the check has to come before the cast, which would turn -1
        // into a huge slot number.
        ASSERT_GE(list.attribute_index, 0);
        auto tag = static_cast<std::size_t>(list.tag_index);
        auto slot = static_cast<std::size_t>(list.attribute_index);
        ASSERT_LT(slot, attribute_count(tag));
        SCOPED_TRACE(dictionary->tag_names[tag] + " " + dictionary->tag_attribute_names[tag][slot]);
        EXPECT_GE(list.values.size(), 1u);
        for (const std::string& value : list.values) EXPECT_FALSE(value.empty());
    }
    EXPECT_GT(filled, 50);
    // Lists fill the entries from the front, so an empty last entry shows that the shipped lists
    // did not use up the table.
    EXPECT_TRUE(dictionary->attribute_value_lists[value_list_count - 1].editor_kind.empty()) << "room left";
    int target = dictionary->findtag("a");
    auto a = static_cast<std::size_t>(target);
    // Entry 0 is the first list in the file, so this ties the order of the file to the order of
    // the entries.
    const auto& first = dictionary->attribute_value_lists[0];
    EXPECT_EQ(first.tag_index, target);
    EXPECT_EQ(dictionary->tag_attribute_names[a][static_cast<std::size_t>(first.attribute_index)], "target");
}

TEST_F(shipped_dictionary, every_tag_and_attribute_is_explained) {
    for (std::size_t tag = 0; tag < builtin_tag_count; ++tag) {
        EXPECT_FALSE(dictionary->tag_explanations[tag].empty()) << dictionary->tag_names[tag];
    }
    for (std::size_t tag = 0; tag < element_tag_count; ++tag) {
        for (std::size_t slot = 0; slot < attribute_count(tag); ++slot) {
            EXPECT_FALSE(dictionary->attribute_explanations[tag][slot].empty())
                << dictionary->tag_names[tag] << " " << dictionary->tag_attribute_names[tag][slot];
        }
    }
    auto table = static_cast<std::size_t>(dictionary->findtag("table"));
    EXPECT_NE(dictionary->tag_explanations[table].find("rows"), std::string::npos);
    // The last filled slot is count minus one. Its expected text starts with a blank, which is
    // part of the built-in text.
    EXPECT_EQ(dictionary->attribute_explanations[table][attribute_count(table) - 1], " a key was released")
        << "the common attributes keep their built-in texts";
}

TEST_F(shipped_dictionary, tag_table_document_lists_the_builtin_tags) {
    pugi::xml_node root = dictionary->tag_attributes_xml.document_element();
    ASSERT_STREQ(root.name(), "tattrib");
    std::size_t count = 0;
    for (pugi::xml_node tag : root.children("tag")) {
        // A missing or unreadable index becomes -1, which turns into the largest size_t and fails
        // the range check before it is used as an index.
        auto index = static_cast<std::size_t>(tag.child("index").text().as_int(-1));
        ASSERT_LT(index, std::size_t{builtin_tag_count});
        EXPECT_EQ(tag.child("tagname").text().as_string(), dictionary->tag_names[index]);
        std::string closing = dictionary->closing_tags[index];
        // Drops the first and the last character, so a closing tag "</a>" is expected as "/a".
        // Empty closing tags are handled apart because size() - 2 would wrap around.
        std::string expected_end = closing.empty() ? "" : closing.substr(1, closing.size() - 2);
        EXPECT_EQ(tag.child("tagend").text().as_string(), expected_end) << dictionary->tag_names[index];
        ++count;
    }
    EXPECT_EQ(count, std::size_t{builtin_tag_count});
}

}  // namespace
}  // namespace dravik
