/*
 * Holds the tag name index to the answers of the dictionary it is built from. Built-in names,
 * names put into chosen slots and random names are asked of both, and the slot numbers must agree.
 * In each test the dictionary is filled before the index is made from it.
 */
#include "shared/tag_name_index.h"

#include <gtest/gtest.h>

#include <random>

#include "shared/ascii_case.h"

namespace dravik {
namespace {

// Each way of asking, for one name: the index and the dictionary must agree.
void expect_same_answers(const tag_dictionary& dictionary, const tag_name_index& index, const std::string& name) {
    EXPECT_EQ(index.findtag(name), dictionary.findtag(name)) << name;
    EXPECT_EQ(index.findendtag(name), dictionary.findendtag(name)) << name;
    // The index is given the inside of a tag and the dictionary the same with brackets around it,
    // so "/td" here stands for "</td>" there.
    EXPECT_EQ(index.findendtag_of_name(name), dictionary.findendtag("<" + name + ">")) << name;
}

TEST(tag_name_index, answers_as_the_built_in_dictionary_in_any_case) {
    auto dictionary = make_builtin_tag_dictionary();
    const tag_name_index index(*dictionary);
    for (std::size_t slot = 0; slot < builtin_tag_count; ++slot) {
        // Closing tags are also tried as if they were names, and with one more "/" in front. Most
        // of these are found nowhere, and a miss has to agree as well.
        for (const std::string& name : {dictionary->tag_names[slot], dictionary->closing_tags[slot]}) {
            expect_same_answers(*dictionary, index, name);
            expect_same_answers(*dictionary, index, to_ascii_upper(name));
            expect_same_answers(*dictionary, index, "/" + name);
        }
    }
    EXPECT_EQ(index.findtag("TaBlE"), dictionary->findtag("table"));
    EXPECT_EQ(index.findendtag_of_name("/TD"), dictionary->findtag("td"));
    EXPECT_EQ(index.findtag(""), no_tag);
    EXPECT_EQ(index.findendtag_of_name(""), no_tag);
}

TEST(tag_name_index, first_slot_wins_slot_200_is_never_found_and_long_names_are_found) {
    auto dictionary = make_builtin_tag_dictionary();
    const std::string long_name(100, 'q');
    dictionary->tag_names[150] = "Custom";
    // Slots 150 and 151 hold the same name in different case. The name is found in 150, but the
    // closing tag in 151, since 150 has none.
    dictionary->tag_names[151] = "cUSTOM";
    dictionary->closing_tags[151] = "</custom>";
    dictionary->tag_names[160] = long_name;
    dictionary->closing_tags[160] = "</" + long_name + ">";
    dictionary->tag_names[200] = "hidden";
    dictionary->closing_tags[200] = "</hidden>";
    const tag_name_index index(*dictionary);

    EXPECT_EQ(index.findtag("custom"), 150);
    EXPECT_EQ(index.findendtag_of_name("/CUSTOM"), 151);
    EXPECT_EQ(index.findtag(to_ascii_upper(long_name)), 160);
    EXPECT_EQ(index.findendtag_of_name("/" + long_name), 160);
    EXPECT_EQ(index.findtag("hidden"), no_tag);
    EXPECT_EQ(index.findendtag("</hidden>"), no_tag);
    EXPECT_EQ(index.longest_name(), long_name.size() + 1) << "\"/\" and the long name";
    // With its 101 bytes this name is as long as longest_name, so its length alone does not rule
    // it out.
    EXPECT_EQ(index.findtag(long_name + "q"), no_tag);
}

TEST(tag_name_index, random_names_get_the_dictionary_answer) {
    auto dictionary = make_builtin_tag_dictionary();
    dictionary->tag_names[120] = "x-y";
    dictionary->closing_tags[120] = "</X-Y>";
    const tag_name_index index(*dictionary);
    // Up to five pieces are enough for "</td>" or "/x-y", so real matches come up among the
    // misses.
    const char* const pieces[] = {"t", "d", "r", "a", "b", "!", "-", "#", "/", "T", "D", "x", "y", "\xC3\xA9", "<", ">"};
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        std::string name;
        const std::size_t count = std::uniform_int_distribution<std::size_t>(0, 5)(random);
        for (std::size_t k = 0; k < count; ++k)
            name += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) - 1)(random)];
        expect_same_answers(*dictionary, index, name);
        // A failed EXPECT in the helper does not end the test, so the loop stops here instead of
        // reporting thousands of rounds.
        if (::testing::Test::HasFailure()) return;
    }
}

}  // namespace
}  // namespace dravik
