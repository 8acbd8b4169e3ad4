// The drop-down menu builder's OK on a 5 MB page with neither head nor html: the search for the
// head's place, the head text and the menu put in and coloured, in the real code editor.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "bench_window.h"
#include "builders/dropdown_menu_output.h"
#include "editor/ui/document_area.h"
#include "page_generator.h"
#include "shared/text_replace.h"

namespace {

using dravik::bench::one_mb;

void BM_InsertDropdownMenu_5MB(benchmark::State& state) {
    std::string page = dravik::bench::cached_page(5 * one_mb);
    page = dravik::replace_all(dravik::replace_all(page, "<head>", "<hxad>"), "<html>", "<hxml>");
    dravik::bench::bench_window shown;
    shown.new_document(page);
    dravik::code_editor& editbox = shown.editor();
    dravik::open_documents& documents = shown.window.documents_area().documents();
    dravik::hand_over_values hand_over;
    dravik::dropdown_menu_tree tree;
    tree.set_item(tree.add_item(std::nullopt), "Home", "index.html");
    tree.set_item(tree.add_submenu(dravik::node_path{0}), "More", "more.html");
    tree.set_item(tree.add_item(dravik::node_path{1, 0}), "Inner", "inner.html");
    const std::string menu = dravik::calculate_dropdownmenu_html(tree);
    const std::size_t caret = page.size() / 2;
    for (auto _ : state) {
        state.PauseTiming();
        editbox.set_selection({caret, 0});
        state.ResumeTiming();
        dravik::insert_dropdown_menu(documents, hand_over, menu, "dropdownmenu.css");
        state.PauseTiming();
        // The menu and its head link are one step, taken back as the user takes them back.
        shown.window.commands().run("mnuundo1_click");
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (editbox.text() != page) state.SkipWithError("the page did not come back");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_InsertDropdownMenu_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
