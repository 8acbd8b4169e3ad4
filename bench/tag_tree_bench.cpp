// The side panel's tag tree on a large page in the main window's real, shown view: Refresh
// (pattern, search, node list, model reset and the view's layout of the open root), and a click
// while the tree is outdated (rebuild, select, caret, property fill).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeView>

#include "inspector/ui/tag_inspector.h"
#include "inspector/ui/tag_tree_model.h"
#include "shell/ui/side_panel.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;

void tag_tree_rebuild(benchmark::State& state, std::size_t bytes) {
    dravik::bench::window_with_page opened(bytes);
    dravik::tag_inspector& tags = *opened.window.side_panel_handling().tags;
    QTreeView& view = opened.window.side_panel_tabs().tag_tree();
    for (auto _ : state) {
        tags.cmdhtrefresh_click();
        view.doItemsLayout();
    }
    QApplication::processEvents();
    const dravik::tag_tree* tree = tags.model().tree();
    if (!tree || tree->size() < 2 || !view.isExpanded(tags.model().index_of(dravik::tag_tree::root)))
        state.SkipWithError("no tree was built");
    else
        state.counters["nodes"] = static_cast<double>(tree->size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * opened.page.size()));
}

// A paragraph, a button in it and `depth` blocks nested inside, one a line: each block's start tag
// asks whether a paragraph is open within the button, and each end tag which element it ends.
void BM_TagTreeRebuildDeep_100000(benchmark::State& state) {
    constexpr int depth = 100'000;
    std::string page = "<p><button>\r\n";
    for (int i = 0; i < depth; ++i) page += "<div>\r\n";
    for (int i = 0; i < depth; ++i) page += "</div>\r\n";
    dravik::bench::bench_window opened;
    opened.new_document(page);
    dravik::tag_inspector& tags = *opened.window.side_panel_handling().tags;
    for (auto _ : state) tags.cmdhtrefresh_click();
    const dravik::tag_tree* tree = tags.model().tree();
    if (!tree || tree->size() != 2 * depth + 3) state.SkipWithError("the tree lacks nodes");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_TagTreeRebuildDeep_100000)->Unit(benchmark::kMillisecond);

void BM_TagTreeRebuild_5MB(benchmark::State& state) { tag_tree_rebuild(state, 5 * one_mb); }
BENCHMARK(BM_TagTreeRebuild_5MB)->Unit(benchmark::kMillisecond);

void BM_TagTreeRebuild_1MB(benchmark::State& state) { tag_tree_rebuild(state, one_mb); }
BENCHMARK(BM_TagTreeRebuild_1MB)->Unit(benchmark::kMillisecond);

void BM_TagTreeClick_5MB(benchmark::State& state) {
    dravik::bench::window_with_page opened(5 * one_mb);
    dravik::tag_inspector& tags = *opened.window.side_panel_handling().tags;
    QTreeView& view = opened.window.side_panel_tabs().tag_tree();
    tags.cmdhtrefresh_click();
    QApplication::processEvents();
    // The first node under the root, on its text.
    const QModelIndex first = tags.model().index_of(1);
    const QRect item = view.visualRect(first);
    const QPoint on_text(item.left() + 4, item.center().y());
    if (tags.node_at(on_text) != dravik::tag_tree::node(1)) state.SkipWithError("the first node is not in sight");
    tags.taginspec_mousedown(on_text);
    for (auto _ : state) {
        opened.window.inspector_values().tag_tree_outdated = true;
        tags.taginspec_click();
        view.doItemsLayout();
    }
    if (opened.window.inspector_values().tag_tree_outdated || view.currentIndex() != tags.model().index_of(1) ||
        opened.editor().selection().start != tags.model().tree()->offset(1) + 2)
        state.SkipWithError("the click did not rebuild, select and place the caret");
    state.counters["nodes"] = static_cast<double>(tags.model().tree()->size());
}
BENCHMARK(BM_TagTreeClick_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
