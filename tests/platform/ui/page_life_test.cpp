#include "platform/ui/page_life.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace dravik {
namespace {

// Every signal in every state: where it leads, or that it changes nothing.
TEST(page_life, every_signal_in_every_state_leads_where_the_table_says) {
    using s = page_state;
    using g = page_signal;
    const std::map<std::pair<s, g>, s> moves = {
        {{s::idle, g::asked_to_read}, s::reading},     {{s::idle, g::renderer_ended}, s::dead},
        {{s::reading, g::asked_to_read}, s::reading},  {{s::reading, g::document_read}, s::shown},
        {{s::reading, g::load_failed}, s::leaving},    {{s::reading, g::sent_away}, s::leaving},
        {{s::reading, g::renderer_ended}, s::dead},    {{s::shown, g::sent_away}, s::leaving},
        {{s::shown, g::renderer_ended}, s::dead},      {{s::leaving, g::blank_landed}, s::idle},
        {{s::leaving, g::renderer_ended}, s::dead},    {{s::dead, g::replaced}, s::idle},
    };
    for (const page_state state : all_page_states) {
        for (const page_signal signal : all_page_signals) {
            const auto expected = moves.find({state, signal});
            const std::optional<page_state> next = next_page_state(state, signal);
            if (expected == moves.end()) {
                EXPECT_EQ(next, std::nullopt) << page_signal_name(signal) << " in " << page_state_name(state) << " leads to "
                                              << page_state_name(next.value_or(state));
            } else {
                EXPECT_EQ(next, expected->second) << page_signal_name(signal) << " in " << page_state_name(state);
            }
        }
    }
}

// The renderer may end in any living state, and a dead page comes back only by being replaced.
TEST(page_life, a_renderer_that_ends_leaves_a_dead_page_that_only_a_new_one_revives) {
    for (const page_state state : all_page_states) {
        if (state == page_state::dead) continue;
        EXPECT_EQ(next_page_state(state, page_signal::renderer_ended), page_state::dead) << page_state_name(state);
    }
    for (const page_signal signal : all_page_signals) {
        if (signal == page_signal::replaced) continue;
        EXPECT_EQ(next_page_state(page_state::dead, signal), std::nullopt) << page_signal_name(signal);
    }
}

// The page asked for while the one before leaves waits for the blank page to land.
TEST(page_life, a_leaving_page_reads_nothing_until_its_blank_page_has_landed) {
    EXPECT_EQ(next_page_state(page_state::leaving, page_signal::asked_to_read), std::nullopt);
    const std::optional<page_state> landed = next_page_state(page_state::leaving, page_signal::blank_landed);
    ASSERT_EQ(landed, page_state::idle);
    EXPECT_EQ(next_page_state(*landed, page_signal::asked_to_read), page_state::reading);
}

}  // namespace
}  // namespace dravik
