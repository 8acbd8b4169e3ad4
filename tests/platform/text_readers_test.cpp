/*
 * Checks that changes asked for during a reading wait until the last hold ends, then run in the
 * order they were asked for. Each test appends letters to one string, so its final content shows
 * both what ran and when.
 */
#include "platform/text_readers.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace dravik {
namespace {

// Each change writes its letter; the test reads what was made and when.
struct changes {
    text_readers readers;
    std::string made;
    std::function<void()> change(char letter) {
        // The function keeps a pointer to this object, so it must not run after the object is
        // gone.
        return [this, letter] { made += letter; };
    }
};

TEST(text_readers, a_change_while_nothing_reads_is_made_at_once) {
    changes c;
    c.readers.after_reading(c.change('a'));
    EXPECT_EQ(c.made, "a");
    EXPECT_FALSE(c.readers.held());
}

TEST(text_readers, changes_wait_in_order_for_the_last_of_nested_readings) {
    changes c;
    // The optional lets the test end the outer reading at a chosen line, with reset.
    std::optional<text_readers::hold> outer(std::in_place, c.readers);
    c.readers.after_reading(c.change('a'));
    {
        const text_readers::hold inner(c.readers);
        c.readers.after_reading(c.change('b'));
    }
    EXPECT_EQ(c.made, "") << "the outer reading goes on";
    EXPECT_TRUE(c.readers.held());
    c.readers.after_reading(c.change('c'));
    outer.reset();
    EXPECT_EQ(c.made, "abc");
    EXPECT_FALSE(c.readers.held());
}

TEST(text_readers, a_change_that_reads_or_asks_for_another_keeps_the_order) {
    changes c;
    std::optional<text_readers::hold> reading(std::in_place, c.readers);
    // The first change reads (a search started by it, say) and asks for a change meanwhile; the
    // one that waited before it still comes first.
    c.readers.after_reading([&c] {
        c.made += 'a';
        const text_readers::hold its_own(c.readers);
        c.readers.after_reading(c.change('d'));
        c.made += 'A';
    });
    c.readers.after_reading(c.change('b'));
    c.readers.after_reading([&c] {
        c.made += 'c';
        c.readers.after_reading(c.change('e'));
    });
    // The first change writes aA and queues d behind b and c; the end of its own hold does not
    // start the queue again. Then c queues e behind d, giving aAbcde.
    reading.reset();
    EXPECT_EQ(c.made, "aAbcde");
    c.readers.after_reading(c.change('f'));
    EXPECT_EQ(c.made, "aAbcdef") << "once all are made, the next is made at once";
}

TEST(text_readers, a_change_that_throws_leaves_the_rest_for_the_next_turn) {
    changes c;
    // The exception leaves through the end of the hold's scope, where the waiting changes run, so
    // a is already queued by then.
    EXPECT_THROW(
        {
            const text_readers::hold reading(c.readers);
            c.readers.after_reading([] { throw std::runtime_error("no memory"); });
            c.readers.after_reading(c.change('a'));
        },
        std::runtime_error);
    EXPECT_EQ(c.made, "");
    // With no reading going on, this call first makes the a left over, then b.
    c.readers.after_reading(c.change('b'));
    EXPECT_EQ(c.made, "ab") << "nothing is left waiting for a reading that has ended";
}

}  // namespace
}  // namespace dravik
