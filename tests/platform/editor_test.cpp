#include "platform/editor.h"

#include <gtest/gtest.h>

#include "platform/editor_contract.h"

namespace dravik {

namespace testing {
template <>
std::unique_ptr<memory_editor> make_editor<memory_editor>(const std::string& text) {
    return std::make_unique<memory_editor>(text);
}

INSTANTIATE_TYPED_TEST_SUITE_P(memory, editor_contract, memory_editor);
}  // namespace testing

namespace {

TEST(memory_editor, first_visible_line_stays_on_a_line_of_the_text) {
    memory_editor e("a\r\nb\r\nc");
    e.set_first_visible_line(1);
    EXPECT_EQ(e.first_visible_line(), 1u);
    e.set_first_visible_line(9);
    EXPECT_EQ(e.first_visible_line(), 2u);
    e.set_text("one line");
    EXPECT_EQ(e.first_visible_line(), 0u) << "the lines it stood on are gone";
}

}  // namespace
}  // namespace dravik
