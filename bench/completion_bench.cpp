// The completion list over the real code editor holding the 5 MB page: opening the tag list on
// "<" and narrowing it letter by letter, and opening the attribute list inside a tag. Both stand
// near the end of the page, where any work that grows with the caret's offset shows most.
#include <benchmark/benchmark.h>

#include <QWidget>

#include <memory>
#include <string>

#include "assist/ui/code_completion.h"
#include "assist/ui/completion_list.h"
#include "page_generator.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/tag_dictionary_loader.h"
#include "shell/ui/menu_icons.h"

namespace {

using dravik::bench::cached_page;
using dravik::bench::one_mb;

// The editor on the page with the completion list over it, as the main window holds them.
struct completion_bench_window {
    completion_bench_window() {
        dravik::load_tag_attributes_list(*dictionary, program_folder);
        surface.resize(800, 600);
        editor = new dravik::code_editor(&surface);
        editor->setGeometry(0, 0, 800, 600);
        editor->set_text(cached_page(5 * one_mb));
        completion = std::make_unique<dravik::code_completion>(
            *editor, surface,
            dravik::completion_services{*dictionary, classes, lists, values, editdialog,
                                        [this](const std::string& key) { return dravik::menu_icon(program_folder, key); },
                                        {}, {}, {}},
            switches);
        surface.show();
    }

    // The first offset from 95 % of the page on at which `marker` ends.
    std::size_t after_marker_near_end(std::string_view marker) const {
        const std::string_view text = editor->text();
        return text.find(marker, text.size() / 100 * 95) + marker.size();
    }

    std::string program_folder = std::string(DRAVIK_PROGRAM_DATA) + "/";
    std::unique_ptr<dravik::tag_dictionary> dictionary = dravik::make_builtin_tag_dictionary();
    dravik::attribute_classes classes{program_folder};
    dravik::tag_attribute_lists lists;
    dravik::completion_values values;
    dravik::scripted_prompts prompts;
    dravik::common_file_dialog editdialog{prompts};
    dravik::editor_switches switches;
    QWidget surface;
    dravik::code_editor* editor;
    std::unique_ptr<dravik::code_completion> completion;
};

void BM_TagListOpenNarrow_5MB(benchmark::State& state) {
    completion_bench_window window;
    const std::size_t caret = window.after_marker_near_end("</td>");
    for (auto _ : state) {
        window.editor->set_selection({caret, 0});
        window.editor->replace_selection("<");
        window.completion->autoc_show_tags();
        for (char letter : std::string_view("tbod")) {
            window.editor->replace_selection(std::string(1, letter));
            window.completion->autocomplete_select_matching_item(window.editor->selection().start);
        }
        benchmark::DoNotOptimize(window.completion->autoclv().currentRow());
        state.PauseTiming();
        window.completion->hide_list_and_explanation();
        window.editor->set_selection({caret, 5});
        window.editor->replace_selection("");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TagListOpenNarrow_5MB)->Unit(benchmark::kMillisecond);

void BM_AttributeListOpen_5MB(benchmark::State& state) {
    completion_bench_window window;
    const std::size_t caret = window.after_marker_near_end("<td ");
    window.editor->set_selection({caret, 0});
    for (auto _ : state) {
        window.completion->autoc_complete_at_caret();
        benchmark::DoNotOptimize(window.completion->autoclv().count());
        state.PauseTiming();
        window.completion->hide_list_and_explanation();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttributeListOpen_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
