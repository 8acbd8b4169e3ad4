// The style rule reader and writer on one style element of 1 MB, well formed and malformed, and
// on the generated 5 MB page in the real code editor; the Insert CSS dialog's placement,
// insertion and colouring on a 5 MB page with no head.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>
#include <vector>

#include "bench_window.h"
#include "commands/recordable_edit.h"
#include "editor/ui/document_area.h"
#include "page_generator.h"
#include "shared/style_rules.h"
#include "shared/text_replace.h"
#include "styles/css_rule.h"
#include "window_with_page.h"

namespace {

using dravik::bench::one_mb;

struct found_rule {
    std::int32_t rule = -1, start = -1, tag_end = -1;
};

found_rule split_answer(const std::string& answer) {
    found_rule found;
    if (answer == dravik::css_no_rule) return found;
    const std::size_t first = answer.find('|'), second = answer.find('|', first + 1);
    found.rule = std::stoi(answer.substr(0, first));
    found.start = std::stoi(answer.substr(first + 1, second - first - 1));
    found.tag_end = std::stoi(answer.substr(second + 1));
    return found;
}

// A page whose one style element holds about `bytes` of `line`s, numbered, and then `last`.
std::string style_page(std::size_t bytes, const auto& line, const std::string& last) {
    std::string page = "<html><head><title>rules</title><style type=\"text/css\">\r\n";
    for (int n = 0; page.size() < bytes; ++n) page += line(n);
    page += last + "</style></head><body><p>x</p></body></html>\r\n";
    return page;
}

const std::string last_rule = "body.last, td.end {\r\n  color : #000000;\r\n  margin: 0 1px;\r\n  font-family: Verdana, Arial;\r\n}\r\n";

// Find the last rule, read each of its properties, set one.
void find_get_set(benchmark::State& state, const std::string& page) {
    dravik::memory_editor ed(page);
    const auto dictionary = dravik::make_builtin_tag_dictionary();
    const char* const properties[] = {"color", "margin", "font-family", "padding"};
    const char* const values[] = {"#FFFFFF", "#000000"};
    std::size_t read = 0;
    int turn = 0;
    for (auto _ : state) {
        const found_rule r = split_answer(dravik::css_find_selector_rule(ed, *dictionary, "TD.END"));
        if (r.rule == -1) {
            state.SkipWithError("the last rule was not found");
            break;
        }
        for (const char* property : properties)
            read += dravik::css_get_property(ed, r.rule, r.start, r.tag_end, property).size();
        dravik::css_set_property(ed, "color", values[++turn % 2], r.rule, r.start, r.tag_end);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

void BM_CssRules_1MB(benchmark::State& state) {
    const std::string page = style_page(one_mb, [](int n) {
        const std::string k = std::to_string(n);
        return "div.c" + k + " p, .x" + k + " {\r\n  color: #" + std::to_string(100000 + n % 900000) +
               ";\r\n  margin : 0 " + std::to_string(n % 9) + "px;\r\n}\r\n/* rule " + k + " */\r\n";
    }, last_rule);
    find_get_set(state, page);
}
BENCHMARK(BM_CssRules_1MB)->Unit(benchmark::kMillisecond);

void BM_CssRulesMalformed_1MB(benchmark::State& state) {
    const std::string page = style_page(one_mb, [](int n) -> std::string {
        switch (n % 4) {
            case 0: return "}}}}}}}} }}}} }}}}}}\r\n";                 // closings with no opening
            case 1: return "p.open" + std::to_string(n) + " { color: red;\r\n";  // an opening with no closing
            case 2: return "{ a {\r\n";                                  // a "{" on every line
            default: return "/* an unclosed comment { color: blue;\r\n";
        }
    }, "}\r\n" + last_rule);  // the "}" ends what came before, so the last rule stands alone
    find_get_set(state, page);
}
BENCHMARK(BM_CssRulesMalformed_1MB)->Unit(benchmark::kMillisecond);

// Find and set on the generated page, in the code editor of the main window.
void BM_CssSetProperty_5MB(benchmark::State& state) {
    dravik::bench::window_with_page shown(5 * one_mb);
    dravik::code_editor& editbox = shown.editbox();
    const auto dictionary = dravik::make_builtin_tag_dictionary();
    const char* const values[] = {"5px", "4px"};
    int turn = 0;
    for (auto _ : state) {
        const found_rule r = split_answer(dravik::css_find_selector_rule(editbox, *dictionary, "td.cell"));
        if (r.rule == -1) {
            state.SkipWithError("the rule was not found");
            break;
        }
        dravik::css_set_property(editbox, "padding", values[turn++ % 2], r.rule, r.start, r.tag_end);
    }
    // The last value set is the one the rule holds, whichever turn the run ended on.
    const std::string last = std::string("padding: ") + values[(turn + 1) % 2];
    if (editbox.text().find(last) == std::string_view::npos) state.SkipWithError("the rule was not changed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * editbox.length()));
}
BENCHMARK(BM_CssSetProperty_5MB)->Unit(benchmark::kMillisecond);

// OK's placement, insertion and colouring where no head, html or block is found.
void BM_InsertCssRule_5MB(benchmark::State& state) {
    std::string page = dravik::bench::cached_page(5 * one_mb);
    page = dravik::replace_all(dravik::replace_all(page, "<head>", "<hxad>"), "<html>", "<hxml>");
    dravik::bench::bench_window shown;
    shown.new_document(page);
    dravik::code_editor& editbox = shown.editor();
    dravik::open_documents& documents = shown.window.documents_area().documents();
    dravik::hand_over_values hand_over;
    const auto untouched = [](std::string rule) { return rule; };
    std::size_t inserted = 0;
    for (auto _ : state) {
        const dravik::css_rule_place place = dravik::find_css_rule_place(editbox.text());
        const std::string rule = dravik::assemble_css_rule(place.block, "p", untouched);
        dravik::insert_markup(documents, hand_over, rule, {.at = place.offset});
        inserted = rule.size();
        state.PauseTiming();
        editbox.set_selection({place.offset, inserted});
        editbox.replace_selection("");
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (editbox.text() != page) state.SkipWithError("the page did not come back");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}
BENCHMARK(BM_InsertCssRule_5MB)->Unit(benchmark::kMillisecond);

}  // namespace
