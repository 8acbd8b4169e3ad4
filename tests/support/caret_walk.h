// A caret walking back and forth along a line of characters of every length, broken bytes and
// line ends among them, landing inside characters too, with edits behind, at and ahead of it: for
// tests of what an editor keeps from one position asked about to the next (counts of characters).
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/editor.h"

namespace dravik::testing {

// The pieces the line is made of and the edits insert: ASCII, sequences of two, three and four
// bytes, lone lead and continuation bytes, a cut sequence, a surrogate's and a non-character's
// encodings, markup and a line end.
inline const std::string caret_walk_pieces[] = {"a",       "\t",  "\xC3\xA9",     "\xE6\xBC\xA2", "\xF0\x9F\x98\x80",
                                                "\xC3",    "\xA9", "\x80\x80",    "\xF0\x9F",     "\xED\xA0\x80",
                                                "\xEF\xBF\xBE", "<p>", "\r\n"};

// A line of `count` pieces.
inline std::string caret_walk_line(int count) {
    std::string line;
    for (int n = 0; n < count; ++n) line += caret_walk_pieces[(n * 7 + n / 13) % std::size(caret_walk_pieces)];
    return line;
}

// Takes `steps` steps on `e`, the same ones on every run: most move the caret by a few bytes or a
// few hundred either way, the rest replace, insert or delete within eight bytes of it. After each,
// `check(step, caret)` (the caret is a byte offset, maybe inside a character); the walk stops at
// the first check that fails an assertion.
template <typename check_fn>
void walk_caret(editor& e, int steps, check_fn check) {
    unsigned int seed = 12345;
    const auto next = [&seed](unsigned int below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    std::size_t at = e.length() / 2;
    for (int step = 0; step < steps; ++step) {
        const unsigned int what = next(10);
        const std::size_t distance = 1 + next(what < 2 ? 300 : 12);
        if (what < 7) {
            at = what % 2 ? std::min(e.length(), at + distance) : at - std::min(at, distance);
        } else {
            const std::size_t where = std::min(e.length(), at + 8 - std::min<std::size_t>(at + 8, next(16)));
            const std::size_t removed = what == 8 ? 0 : std::min<std::size_t>(e.length() - where, 1 + next(4));
            e.set_selection({where, removed});
            e.replace_selection(what == 9 ? "" : caret_walk_pieces[next(std::size(caret_walk_pieces))]);
            at = std::min(at, e.length());
        }
        check(step, at);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace dravik::testing
