/*
 * Checks the text box with arrows: a step changes the text only when it is a whole number and the
 * result lies within the range, and otherwise leaves it as typed and returns false. A stepper can
 * instead be given a function that works out the next text, or refuses by returning nothing.
 */
#include "shared/ui/text_stepper.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>

namespace dravik {
namespace {

TEST(text_stepper, steps_within_its_range_and_leaves_other_text_as_typed) {
    // A step is refused, not shortened to the limit: 98 + 5 is 103, above 100, so 98 stays. Only
    // the result counts in the last row: 50 - 1 is 49, still above 10.
    const struct {
        const char* name;
        int minimum, maximum, step;
        const char* text;
        int steps;
        const char* after;
        bool stepped;
    } cases[] = {
        {"up one", 0, 10, 1, "2", 1, "3", true},
        {"down one", 0, 10, 1, "2", -1, "1", true},
        {"up past the top does nothing", 0, 10, 1, "10", 1, "10", false},
        {"down past the bottom does nothing", 0, 10, 1, "0", -1, "0", false},
        {"a wide range", 0, 5000, 1, "4999", 1, "5000", true},
        {"a step of five", 0, 100, 5, "20", 1, "25", true},
        {"a step past the top by part of a step does nothing", 0, 100, 5, "98", 1, "98", false},
        {"words stay", 0, 10, 1, "abc", 1, "abc", false},
        {"a percent sign stays", 0, 10, 1, "5%", 1, "5%", false},
        {"empty stays", 0, 10, 1, "", 1, "", false},
        {"a number typed outside the range steps back into it only from inside", 0, 10, 1, "50", -1, "50", false},
    };
    for (const auto& c : cases) {
        text_stepper stepper(c.minimum, c.maximum, c.step);
        stepper.setText(c.text);
        EXPECT_EQ(stepper.step_by(c.steps), c.stepped) << c.name;
        EXPECT_EQ(stepper.text().toStdString(), c.after) << c.name;
    }
}

TEST(text_stepper, a_step_tells_its_change_like_typing) {
    text_stepper stepper(0, 10, 1);
    stepper.setText("1");
    QStringList told;
    // Connected after the first setText, so "1" is not recorded. The step gives 2, typing gives 7,
    // and 7 + 5 is 12, which is refused without a signal.
    QObject::connect(&stepper, &text_stepper::textChanged, [&told](const QString& text) { told << text; });
    stepper.step_by(1);
    stepper.field().setText("7");
    stepper.step_by(5);  // past the top: no change, nothing told
    EXPECT_EQ(told, (QStringList{"2", "7"}));
}

TEST(text_stepper, arrows_follow_a_rule_of_the_dialogs_own) {
    // Up doubles, down is refused.
    text_stepper stepper([](const QString& text, int steps) -> std::optional<QString> {
        if (steps < 0) return std::nullopt;
        return text + text;
    });
    stepper.setText("ab");
    // The order in which the arrows are found does not matter: the refused one leaves the text
    // alone, so "ab" is doubled once either way.
    for (QToolButton* arrow : stepper.findChildren<QToolButton*>()) arrow->click();
    EXPECT_EQ(stepper.text(), "abab");
    EXPECT_FALSE(stepper.step_by(-1));
    EXPECT_EQ(stepper.text(), "abab");
}

}  // namespace
}  // namespace dravik
