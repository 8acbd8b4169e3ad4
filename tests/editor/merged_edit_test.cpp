/*
 * Checks that a run of editor edits folds into one step: a start, the text removed and the text
 * inserted. The editor reports its edits to a listener, which passes them to the collector while a
 * collection is open, and finish() closes it and hands out the step. Fixed cases pin the exact
 * step, and random runs check only that it leads from the old text to the new and back.
 */
#include "editor/merged_edit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/editor.h"

namespace dravik {
namespace {

// Collects every edit of `e` into one step while the collection is open.
struct collecting_editor {
    // The members' order matters: `e` is declared before `before`, which reads the text from the
    // editor because the argument has been moved from. The listener keeps `this`, so the object
    // must stay where it was built.
    explicit collecting_editor(std::string text) : e(std::move(text)), before(e.text()) {
        e.add_edit_listener([this](const text_edit& edit) { edits.take(edit, e); });
        edits.begin();
    }
    void replace(text_range range, std::string_view text) {
        e.set_selection(range);
        e.replace_selection(text);
    }
    memory_editor e;
    std::string before;
    edit_collector edits;
};

// A step is sound when it turns the text before into the text after, and what it removed stood
// there: undoing it gives the old bytes back.
void expect_sound(const merged_edit& step, const std::string& before, std::string_view after) {
    // Guards the substr and replace below, which throw when the start lies past the end.
    ASSERT_LE(step.start + step.removed.size(), before.size());
    EXPECT_EQ(before.substr(step.start, step.removed.size()), step.removed);
    std::string redone = before;
    redone.replace(step.start, step.removed.size(), step.inserted);
    EXPECT_EQ(redone, after);
    std::string undone(after);
    undone.replace(step.start, step.inserted.size(), step.removed);
    EXPECT_EQ(undone, before);
}

TEST(merged_edit, edits_of_one_key_make_one_step_that_describes_them) {
    struct edits_case {
        const char* name;
        const char* text;
        std::vector<std::pair<text_range, const char*>> edits;
        merged_edit step;
    };
    // Offsets of a later edit count in the text the earlier ones left. In the case that joins the
    // bytes between, X makes "aXbcdef" and Y then replaces the "e" at 5; the step runs from 1 and
    // must carry the untouched "bcd" on both sides. Removing the whole inserted text again still
    // gives a step, with both texts empty.
    const edits_case cases[] = {
        {"one insertion", "abc", {{{1, 0}, "x"}}, {1, "", "x"}},
        {"selection replaced, then more typed after it",
         "a\tbcd",
         {{{2, 2}, "\r\n"}, {{4, 0}, "\t"}},
         {2, "bc", "\r\n\t"}},
        {"closing text put behind the typed character", "<p", {{{2, 0}, ">"}, {{3, 0}, "</p>"}}, {2, "", "></p>"}},
        {"a byte before the step removed", "abcd", {{{4, 0}, "x"}, {{3, 1}, ""}}, {3, "d", "x"}},
        {"part of the step's own text removed", "ab", {{{1, 0}, "xyz"}, {{2, 1}, ""}}, {1, "", "xz"}},
        {"the whole step's text removed again", "ab", {{{1, 0}, "xyz"}, {{1, 3}, ""}}, {1, "", ""}},
        {"an edit further on joins the bytes between", "abcdef", {{{1, 0}, "X"}, {{5, 1}, "Y"}}, {1, "bcde", "XbcdY"}},
        {"an edit before the step joins the bytes between", "abcdef", {{{5, 0}, "X"}, {{0, 1}, "Y"}}, {0, "abcde", "YbcdeX"}},
        {"an edit that covers the step", "abcdef", {{{2, 1}, "XY"}, {{1, 4}, "Z"}}, {1, "bcd", "Z"}},
    };
    for (const edits_case& c : cases) {
        collecting_editor ed(c.text);
        for (const auto& [range, text] : c.edits) ed.replace(range, text);
        const std::optional<merged_edit> step = ed.edits.finish();
        ASSERT_TRUE(step) << c.name;
        EXPECT_EQ(*step, c.step) << c.name;
        expect_sound(*step, ed.before, ed.e.text());
    }
}

TEST(merged_edit, any_run_of_edits_folds_into_a_step_that_undoes_them_all) {
    // The fixed seed makes a failing run repeatable with the same library. Characters are drawn
    // byte by byte, so split line ends and split UTF-8 sequences occur too.
    std::mt19937 random(11);
    for (int run = 0; run < 300; ++run) {
        std::string text;
        for (int n = std::uniform_int_distribution<int>(0, 30)(random); n > 0; --n)
            text += "ab\r\n<>\xC3\xA9"[std::uniform_int_distribution<int>(0, 7)(random)];
        collecting_editor ed(text);
        for (int n = std::uniform_int_distribution<int>(1, 5)(random); n > 0; --n) {
            const std::size_t size = ed.e.length();
            const std::size_t start = std::uniform_int_distribution<std::size_t>(0, size)(random);
            // At most 4 bytes are replaced, and never more than remain behind the start.
            const std::size_t length = std::uniform_int_distribution<std::size_t>(0, std::min<std::size_t>(size - start, 4))(random);
            const std::string inserted(std::uniform_int_distribution<std::size_t>(0, 3)(random), "xyz"[run % 3]);
            ed.replace({start, length}, inserted);
        }
        const std::optional<merged_edit> step = ed.edits.finish();
        ASSERT_TRUE(step);
        SCOPED_TRACE("run " + std::to_string(run));
        expect_sound(*step, ed.before, ed.e.text());
    }
}

TEST(edit_collector, collects_only_between_begin_and_finish_and_not_after_abandon) {
    collecting_editor ed("abc");
    // The constructor opened this collection. finish() closes it even though it returns nothing,
    // which is why the edit that follows is not collected.
    EXPECT_FALSE(ed.edits.finish()) << "an open collection without edits gives no step";

    ed.replace({0, 0}, "x");
    EXPECT_FALSE(ed.edits.finish()) << "edits after the collection closed are not collected";

    ed.edits.begin();
    ed.replace({0, 1}, "");
    ed.edits.abandon();
    ed.replace({0, 0}, "y");
    EXPECT_FALSE(ed.edits.finish()) << "abandoning drops the edits before and ignores those after";

    ed.edits.begin();
    ed.replace({0, 0}, "z");
    // Beginning again without finish() drops the "z", and the start of 1 counts in the text that
    // already holds it.
    ed.edits.begin();
    ed.replace({1, 0}, "w");
    EXPECT_EQ(ed.edits.finish(), (merged_edit{1, "", "w"})) << "a new collection starts afresh";
}

}  // namespace
}  // namespace dravik
