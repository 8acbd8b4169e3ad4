// What the completion list is filled with, and the explanation each item shows.
#include <gtest/gtest.h>

#include "assist/completion_explanations.h"
#include "assist/completion_filling.h"
#include "assist_fixtures.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// Keeps the order of the items, so comparing the result with an expected list checks the order as
// well as the contents.
std::vector<std::string> texts_of(const std::vector<completion_item>& items) {
    std::vector<std::string> texts;
    for (const completion_item& item : items) texts.push_back(item.text);
    return texts;
}

// Each test gets its own dictionary, which is why the tests below may overwrite names, kinds and
// value lists without putting them back.
class completion_filling : public ::testing::Test {
protected:
    int tag(std::string_view name) const { return dictionary->findtag(name); }

    std::unique_ptr<tag_dictionary> dictionary = testing::load_shipped_dictionary();
    // The attribute classes come from the test data folder, while the dictionary above comes from
    // the shipped program folder. A change to the shipped class files therefore does not reach
    // these tests.
    attribute_classes classes{std::string(DRAVIK_TEST_DATA) + "/assist"};
};

TEST_F(completion_filling, offers_every_tag_name_in_table_order_with_the_tag_icon) {
    const std::vector<completion_item> items = tag_name_items(*dictionary);
    // This has to be an ASSERT: the accesses to front(), back() and slot 93 below would be
    // undefined on a shorter list. The 97 names fill slots 0 to 96, so the last one checked is
    // slot 96.
    ASSERT_EQ(items.size(), 97u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].text, dictionary->tag_names[i]);
        EXPECT_EQ(items[i].icon, completion_icon::tag);
        EXPECT_EQ(items[i].slot, static_cast<int>(i));
    }
    EXPECT_EQ(items.front().text, "a");
    EXPECT_EQ(items[93].text, "!--");
    EXPECT_EQ(items.back().text, "!--#template#repeat_entry#");
}

// Slot 97 is the first free one. Filling it and slot 99 leaves a gap at 98, so the list has 98
// items and never gets to "beyond". A tag added behind a gap would not be offered.
TEST_F(completion_filling, the_tag_list_stops_at_the_first_empty_slot) {
    dictionary->tag_names[97] = "mytag";
    dictionary->tag_names[99] = "beyond";
    const std::vector<completion_item> items = tag_name_items(*dictionary);
    ASSERT_EQ(items.size(), 98u);
    EXPECT_EQ(items.back().text, "mytag");
}

TEST_F(completion_filling, lists_a_tags_attributes_in_slot_order_with_the_icon_of_their_kind) {
    const int body = tag("body");
    const std::vector<completion_item> items = attribute_name_items(*dictionary, body);
    // Guards the loop below, which would pass without checking anything on an empty list. The
    // exact count is left open because it depends on the configuration.
    ASSERT_GT(items.size(), 20u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].text, dictionary->tag_attribute_names[static_cast<std::size_t>(body)][i]);
        EXPECT_EQ(items[i].slot, static_cast<int>(i));
    }
    // One attribute for each of four icons, looked up by name so that their slots may change
    // without breaking the test.
    const std::vector<std::pair<std::string, completion_icon>> expected = {
        {"onload", completion_icon::events},
        {"background", completion_icon::uri},
        {"bgcolor", completion_icon::color},
        {"id", completion_icon::prop},
    };
    for (const auto& [name, icon] : expected) {
        // The init capture is needed because C++17 does not let a lambda capture a structured
        // binding directly.
        auto found = std::find_if(items.begin(), items.end(), [&name = name](const completion_item& i) { return i.text == name; });
        // Stops before `found` is dereferenced below if the attribute is not in the list.
        ASSERT_NE(found, items.end()) << name;
        EXPECT_EQ(found->icon, icon) << name;
    }
}

// Fills the whole row of tag 0 with "x0", "x1" and so on. The last item offered is "x39", from
// slot 39, so a name in slot 40 is stored but does not appear in the list.
TEST_F(completion_filling, offers_forty_of_a_tags_forty_one_attributes) {
    auto& names = dictionary->tag_attribute_names[0];
    for (std::size_t slot = 0; slot < names.size(); ++slot) names[slot] = "x" + std::to_string(slot);
    const std::vector<completion_item> items = attribute_name_items(*dictionary, 0);
    ASSERT_EQ(items.size(), 40u);
    EXPECT_EQ(items.back().text, "x39");
}

// The value 7 is no kind the filling knows an icon for. Slot 1 drops out and list position 1 then
// holds slot 2, so position and slot differ from there on. Code that goes back to the dictionary
// for an item has to use its `slot`, not its place in the list.
TEST_F(completion_filling, an_attribute_of_an_unknown_kind_is_left_out_and_the_others_keep_their_slots) {
    const int body = tag("body");
    dictionary->tag_attribute_kinds[static_cast<std::size_t>(body)][1] = static_cast<attribute_kind>(7);
    const std::vector<completion_item> items = attribute_name_items(*dictionary, body);
    EXPECT_EQ(items[0].text, "onload");
    EXPECT_EQ(items[1].text, dictionary->tag_attribute_names[static_cast<std::size_t>(body)][2]);
    EXPECT_EQ(items[1].slot, 2);
}

// These numbers must lead to an empty answer and not to a read outside the tables: 150 lies past
// the 97 shipped names, no_tag is no position at all, and attribute slots 40 and -1 lie on either
// side of the offered range 0 to 39.
TEST_F(completion_filling, tags_without_attribute_rows_offer_no_attributes) {
    EXPECT_TRUE(attribute_name_items(*dictionary, tag("!--")).empty());
    EXPECT_TRUE(attribute_name_items(*dictionary, 150).empty());
    EXPECT_TRUE(attribute_name_items(*dictionary, no_tag).empty());
    EXPECT_FALSE(attribute_item(*dictionary, tag("body"), 40).has_value());
    EXPECT_FALSE(attribute_item(*dictionary, tag("body"), -1).has_value());
}

struct value_case {
    std::string name;
    std::string tag;
    std::string attribute;
    std::vector<std::string> expected;
};

// Takes the parameter through WithParamInterface because completion_filling already derives from
// testing::Test. TestWithParam would bring in a second Test base.
class value_filling : public completion_filling, public ::testing::WithParamInterface<value_case> {};

// The whole list is compared, so an extra entry, a missing one or a special entry in the wrong
// place fails. For an unknown tag, the result of findtag() is passed straight on and has to give
// an empty list.
TEST_P(value_filling, puts_the_special_entry_before_the_values) {
    const value_case& c = GetParam();
    EXPECT_EQ(texts_of(attribute_value_items(classes, *dictionary, tag(c.tag), c.attribute)), c.expected);
}

// At most one special entry is offered. The src of img counts as address and image, and the
// address decides, giving "<Browse Files>"; the src of input is an image only and gives "<Browse
// Images>". Attribute names match in either case, as "VALIGN" shows.
const value_case filling_cases[] = {
    {"colour_without_values", "body", "bgcolor", {"<Choose Color>"}},
    {"colour_with_values", "font", "color", {"<Choose Color>"}},
    {"address", "a", "href", {"<Browse Files>"}},
    {"image_that_is_also_an_address_offers_files", "img", "src", {"<Browse Files>"}},
    {"image_only", "input", "src", {"<Browse Images>"}},
    {"values_only", "td", "valign", {"top", "middle", "bottom", "baseline"}},
    {"name_in_another_case", "td", "VALIGN", {"top", "middle", "bottom", "baseline"}},
    {"neither", "td", "id", {}},
    {"unknown_attribute", "td", "888NONE888", {}},
    {"unknown_tag", "nosuchtag", "align", {}},
};

INSTANTIATE_TEST_SUITE_P(attributes, value_filling, ::testing::ValuesIn(filling_cases), testing::case_name{});

TEST_F(completion_filling, a_colour_with_a_value_list_offers_the_chooser_and_then_the_values) {
    const int font = tag("font");
    // Borrows slot 300 of the value lists to give the color attribute of font two values, and
    // links them to it by tag number and attribute slot.
    attribute_value_list& list = dictionary->attribute_value_lists[300];
    list.tag_index = static_cast<std::int16_t>(font);
    list.attribute_index = 1;  // color
    list.values = {"red", "navy"};
    // The list above is tied to slot 1 by number. If the configuration moved "color", this names
    // the cause before the comparison below fails for a less obvious reason.
    ASSERT_EQ(dictionary->tag_attribute_names[static_cast<std::size_t>(font)][1], "color");
    EXPECT_EQ(texts_of(attribute_value_items(classes, *dictionary, font, "color")),
              (std::vector<std::string>{"<Choose Color>", "red", "navy"}));
}

TEST_F(completion_filling, only_the_first_value_list_of_an_attribute_counts) {
    const int td = tag("td");
    const attribute_value_list* first = find_value_list(*dictionary, td, "valign");
    ASSERT_NE(first, nullptr);
    attribute_value_list& later = dictionary->attribute_value_lists[300];
    // The copy keeps the tag and attribute numbers, so both lists fit td and valign and differ
    // only in their values. The search has to return the address of the earlier one.
    later = *first;
    later.values = {"later"};
    EXPECT_EQ(find_value_list(*dictionary, td, "valign"), first);
}

TEST_F(completion_filling, missing_or_broken_class_files_offer_no_special_entry_and_keep_the_values) {
    testing::temp_folder broken;
    broken.write("configuration/color_tag_attributes.xml", "<colorattributes><entry><tag>body</tag><atr>bgcolor");
    // The file breaks off inside an entry that already names body and bgcolor. The expected empty
    // answer means that an entry read halfway must not count.
    broken.write("configuration/uri_tag_attributes.xml", "");
    for (const std::string& folder : {std::string("/nonexistent/folder"), broken.path()}) {
        attribute_classes classes_there{folder};
        EXPECT_EQ(special_value_entry(classes_there, *dictionary, tag("body"), "bgcolor"), "") << folder;
        EXPECT_EQ(special_value_entry(classes_there, *dictionary, tag("a"), "href"), "") << folder;
        // The values come from the dictionary and not from the class files, so a class file that
        // cannot be read costs only the special entry.
        EXPECT_EQ(texts_of(attribute_value_items(classes_there, *dictionary, tag("td"), "valign")),
                  (std::vector<std::string>{"top", "middle", "bottom", "baseline"}))
            << folder;
    }
}

TEST_F(completion_filling, explains_tags_by_number_and_attributes_by_slot) {
    const int body = tag("body");
    dictionary->tag_explanations[static_cast<std::size_t>(body)] = "The body.";
    dictionary->attribute_explanations[static_cast<std::size_t>(body)][6] = "Background colour.";
    // The last field of an item depends on the list it came from: the tag number for a tag name,
    // the attribute slot for an attribute. That is why the explanation of an attribute also needs
    // the tag, passed as the last argument.
    const completion_item body_item{"body", completion_icon::tag, body};
    const completion_item bgcolor{"bgcolor", completion_icon::color, 6};
    EXPECT_EQ(explanation_for(*dictionary, completion_modes::tag_names, body_item, no_tag), "The body.");
    EXPECT_EQ(explanation_for(*dictionary, completion_modes::attribute_names, bgcolor, body), "Background colour.");
    // Tags from 94 on have no attribute explanations; values and members none at all.
    EXPECT_EQ(explanation_for(*dictionary, completion_modes::attribute_names, bgcolor, 94), "");
    EXPECT_EQ(explanation_for(*dictionary, completion_modes::attribute_names, bgcolor, no_tag), "");
    // An empty string and nullopt are different answers. The first comes from a state that has
    // explanations but none for this tag, the second from a state that has none at all.
    EXPECT_EQ(explanation_for(*dictionary, completion_modes::attribute_values, bgcolor, body), std::nullopt);
    EXPECT_EQ(explanation_for(*dictionary, completion_modes::script_members, bgcolor, body), std::nullopt);
}

}  // namespace
}  // namespace dravik
