// Completion context and styling: Ctrl+Space's classification of any caret in any text names
// only what the text holds, and the colouring of any range covers that range and nothing past
// the text, the same whether it is delivered whole or in pieces.
#include "assist/completion_context.h"
#include "assist/markup_styling.h"
#include "fuzz_support.h"
#include "shared/editor_text_mirror.h"
#include "support/editor_fixtures.h"

using namespace dravik;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const fuzz::caret_seed caret = fuzz::take_caret(input);
    const std::uint32_t first_seed = input.ConsumeIntegral<std::uint32_t>();
    const std::uint32_t last_seed = input.ConsumeIntegral<std::uint32_t>();
    const std::size_t piece = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::string text = input.ConsumeRemainingBytesAsString();
    const tag_dictionary& dictionary = fuzz::builtin_dictionary();

    const testing::exact_editor ed(text);
    const editor_text_mirror mirror(ed);
    tag_attribute_lists lists;
    completion_values completion;
    const completion_context context =
        autoc_find_context(mirror, dictionary, lists, completion, fuzz::offset_in(caret, text.size()));
    require(context.kind == "" || context.kind == "T" || context.kind == "A" || context.kind == "V",
            "a context is a tag, an attribute, a value or nothing", text);
    require(context.kind != "V" || text.find(context.attribute_name) != std::string::npos,
            "a value's attribute is named in the text", text);

    // Ranges past the text and backwards ones are cut to the text as well.
    const std::size_t first = first_seed % (text.size() + 2);
    const std::size_t last = last_seed % (text.size() + 2);
    const markup_styling whole = compute_markup_styling(mirror, dictionary, first, last);
    require(whole.range.end() <= text.size(), "the recoloured range lies in the text", text);
    require(whole.styles.size() == whole.range.length, "every byte of the range gets one style", text);
    for (const style_run& run : whole.outside)
        require(run.range.end() <= text.size(), "what is painted outside lies in the text", text);

    std::vector<style_number> joined;
    const std::vector<style_run> outside = deliver_markup_styling(
        mirror, dictionary, first, last, piece,
        [&](std::size_t, std::span<const style_number> styles) { joined.insert(joined.end(), styles.begin(), styles.end()); });
    require(joined == whole.styles && outside == whole.outside, "styles delivered in pieces are the whole styling", text);
    return 0;
}
