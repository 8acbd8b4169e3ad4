// Page Properties' OK on the generated page in the real code editor: the title, the ten body
// attributes, lang and dir, three meta lines and the seven scrollbar colours set in the page's
// existing body rule.
#include <benchmark/benchmark.h>

#include <string>

#include "dialogs/page_properties_markup.h"
#include "page_generator.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;

// Two sets of values taken in turn, so that every OK changes what the one before wrote.
dravik::page_properties_fields fields_for(int turn) {
    const std::string n = std::to_string(turn % 2);
    dravik::page_properties_fields fields;
    fields.title = "Title " + n;
    for (std::size_t i = 0; i < fields.body.size(); ++i) fields.body[i] = "#00000" + n;
    fields.language = turn % 2 ? "fr" : "en";
    fields.direction = turn % 2 ? "Right to Left" : "Left to Right";
    fields.meta_title = "t" + n;
    fields.meta_description = "d" + n;
    fields.meta_keywords = "k" + n;
    fields.custom_scrollbar = true;
    for (std::string& colour : fields.scrollbar) colour = "#FF000" + n;
    return fields;
}

void page_properties_ok(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page shown(bytes);
    dravik::code_editor& editbox = shown.editbox();
    const auto dictionary = dravik::make_builtin_tag_dictionary();
    dravik::tag_attribute_lists lists;
    int turn = 0;
    for (auto _ : state) dravik::apply_page_properties(editbox, lists, *dictionary, fields_for(turn++));
    const std::string_view text = editbox.text();
    // A new style element would open with its own body rule.
    if (text.find("scrollbar-track-color") == std::string_view::npos ||
        text.find("body{scrollbar-arrow-color") != std::string_view::npos)
        state.SkipWithError("the body rule was not changed in place");
    if (text.find("<title>Title ") == std::string_view::npos) state.SkipWithError("the title was not written");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * editbox.length()));
}

void BM_PagePropertiesOk_1MB(benchmark::State& state) { page_properties_ok(state, one_mb); }
BENCHMARK(BM_PagePropertiesOk_1MB)->Unit(benchmark::kMillisecond);

void BM_PagePropertiesOk_5MB(benchmark::State& state) { page_properties_ok(state, 5 * one_mb); }
BENCHMARK(BM_PagePropertiesOk_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
