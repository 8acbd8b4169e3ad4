// Text coming into a page in place of other text: the kept bytes it brings are written raw only
// as far as the text it replaces held them; the others become the characters they stand for.
#include "shared/kept_bytes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/kept_text.h"

namespace dravik {
namespace {

using testing::kept;

const std::string replacement_character = "\xEF\xBF\xBD";

struct admission_case {
    std::string name;
    std::string removed;
    std::string inserted;
    std::optional<std::string> admitted;  // nothing: it goes in as it is
};

TEST(kept_bytes_coming_in, only_the_bytes_the_replaced_text_held_pass) {
    const admission_case cases[] = {
        {"plain text", "", "<p>caf\xC3\xA9</p>", std::nullopt},
        {"an empty text", "", "", std::nullopt},
        {"a kept byte from elsewhere becomes its character", "", "caf" + kept("\xE9"), "caf\xC3\xA9"},
        {"bytes 0x80 to 0x9F take their Windows-1252 characters", "", kept("\x80\x99"),
         "\xE2\x82\xAC\xE2\x84\xA2"},
        {"bytes that stand for no printable character become U+FFFD", "", kept("\x81\x9D\xA0"),
         replacement_character + replacement_character + "\xC2\xA0"},
        {"markup spelt in kept bytes stays no markup", "", kept("<script>"),
         [] {
             std::string out;
             for (int i = 0; i < 8; ++i) out += replacement_character;
             return out;
         }()},
        {"a control byte", "", kept(std::string("\0\n\r", 3)),
         replacement_character + replacement_character + replacement_character},
        {"the replaced text's own kept bytes pass", "a" + kept("\xE9\xE9") + "b", "A" + kept("\xE9\xE9") + "B",
         std::nullopt},
        {"one more than the replaced text held: every one of that value", kept("\xE9"), kept("\xE9\xE9"),
         "\xC3\xA9\xC3\xA9"},
        {"another value than the replaced text held", kept("\xE9"), kept("\xE9\xE8"), kept("\xE9") + "\xC3\xA8"},
        {"the private-use characters around the kept range are text", "",
         "\xF4\x8F\xB7\xBF\xF4\x8F\xBC\x80", std::nullopt},
        {"half a kept character at the end", "", "x\xF4\x8F\xB8", std::nullopt},
    };
    for (const admission_case& c : cases)
        EXPECT_EQ(kept_bytes_of_elsewhere_as_characters(c.removed, c.inserted), c.admitted) << c.name;
}

}  // namespace
}  // namespace dravik
