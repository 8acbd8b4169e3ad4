// The clean-up over any text: the scanner's tokens cover every byte once, in order; each removal
// leaves the text with some of its tokens taken out whole and nothing else changed; the conversions
// change the letter case of names alone; a whole run ends and a cancelled one changes nothing.
#include "fuzz_support.h"
#include "shared/ascii_case.h"
#include "shared/page_tokens.h"
#include "tools/cleanup_conversions.h"
#include "tools/cleanup_run.h"

using namespace dravik;
using fuzz::require;

namespace {

// Whether `after` is `before` without some of the spans of its tokens, in order.
bool is_before_without_whole_tokens(std::string_view before, std::string_view after) {
    std::size_t at = 0;
    page_scanner scanner(before);
    for (page_token token; scanner.next(token);) {
        const std::string_view bytes = before.substr(token.begin, token.end - token.begin);
        if (after.substr(at, bytes.size()) == bytes) at += bytes.size();
    }
    return at == after.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRemainingBytesAsString();

    std::size_t covered = 0;
    page_scanner scanner(text);
    for (page_token token; scanner.next(token);) {
        require(token.begin == covered && token.end > token.begin && token.end <= text.size(), "tokens cover every byte once",
                text);
        for (const token_attribute& a : token.attributes)
            require(a.name_begin < a.name_end && a.name_end <= a.value_begin && a.value_end <= token.end,
                    "an attribute lies inside its tag", text);
        covered = token.end;
    }
    require(covered == text.size(), "the tokens reach the end", text);

    std::string removed = text;
    remove_comments(removed);
    require(is_before_without_whole_tokens(text, removed), "comments go as whole tokens", text);
    removed = text;
    remove_specific_tags(removed, compile_tag_list("b, font,o:p"));
    require(is_before_without_whole_tokens(text, removed), "listed tags go as whole tokens", text);
    removed = text;
    remove_empty_container_tags(removed);
    require(removed.size() <= text.size(), "empty containers only go", text);

    const cleanup_tag_table table(fuzz::builtin_dictionary());
    for (const letter_case chosen : {letter_case::upper, letter_case::lower}) {
        std::string converted = text;
        convert_tag_names_to_upperlower(converted, table, chosen);
        convert_tag_attributes_to_upperlower(converted, table, chosen);
        require(to_ascii_lower(converted) == to_ascii_lower(text), "conversions change letter case alone", text);
    }

    cleanup_choices everything;
    everything.remove_empty_containers = everything.remove_comments = everything.remove_listed_tags = true;
    everything.tag_list = "b";
    everything.convert_tag_names = everything.convert_attributes = true;
    everything.quote_with_apostrophes = everything.quote_with_double_quotes = true;
    const tag_list listed = compile_tag_list(everything.tag_list);
    require(run_cleanup(text, everything, listed, table).has_value(), "a whole run ends", text);
    cleanup_watch cancelled;
    cancelled.cancel();
    require(!text.empty() ? !run_cleanup(text, everything, listed, table, &cancelled) : true, "a cancelled run gives nothing",
            text);
    return 0;
}
