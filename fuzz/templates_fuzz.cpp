// Template and instance markers, automatic file lists and macro files: the marker checks point
// into the page and highlight a faulty marker to its end, no further; an instance rebuilt from
// its own template keeps its frame, and a page just made from a template keeps its repeated
// region's default row and the text typed into it; the fields of a file-list comment lie in the
// text; a macro file read, written and read again reads the same.
#include <stdexcept>
#include <string>

#include "fuzz_support.h"
#include "templates/auto_file_lists.h"
#include "templates/instance_rebuild.h"
#include "templates/macro_file.h"
#include "templates/region_at.h"
#include "templates/template_instances.h"
#include "templates/template_markers.h"
#include "templates/template_syntax_check.h"

using namespace dravik;
using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const fuzz::caret_seed caret = fuzz::take_caret(input);
    const std::string wildcard = input.ConsumeRandomLengthString(32);
    const std::string text = input.ConsumeRemainingBytesAsString();
    const auto length = static_cast<std::int64_t>(text.size());

    const template_syntax_verdict verdict = check_template_syntax(text);
    require(verdict.first == 0 || (verdict.first >= 1 && verdict.first <= verdict.last && verdict.last <= length),
            "a faulty marker lies in the page", text);
    if (verdict.first != 0) {
        // A marker that closes is highlighted up to its "-->"; one left open, as far as it goes.
        const auto first = static_cast<std::size_t>(verdict.first - 1);
        const std::string_view highlighted = std::string_view(text).substr(first, static_cast<std::size_t>(verdict.last) - first);
        require(highlighted.ends_with("-->") || text.find(marker_close, first) == std::string::npos,
                "a highlight ends where its marker ends", text);
    }
    const std::int16_t region = get_template_region_at(text, fuzz::offset_in(caret, text.size()));
    require(region >= 0 && region <= 4, "a region kind", text);
    static_cast<void>(get_template_region_name(fuzz::offset_in(caret, text.size()), text));
    static_cast<void>(get_instance_template_name(text));

    // A page made from any text and rebuilt from it stays a page of that template, or the rebuild
    // says it failed.
    const std::string instance = make_template_instance(text, "/site/a.dvkt");
    const std::string frame = "<!--#instance#begin#/site/a.dvkt#-->";
    try {
        const instance_rebuild rebuilt = update_instance_from_template(text, instance, "/site/a.dvkt");
        require(rebuilt.text == "888ERROR888" || (instance.starts_with(frame) && rebuilt.text.starts_with(frame)),
                "a rebuilt instance keeps its template's frame", text);
    } catch (const std::overflow_error&) {
        // More repeat entries than a page may have: the rebuild refuses it, as documented.
    }

    // The input, without "#" so that it makes no marker, around a repeated region whose default
    // row holds an editable cell: a page just made from that template, with text typed into the
    // cell, comes back from the update as it was.
    std::string plain = text;
    std::erase(plain, '#');
    const std::size_t third = plain.size() / 3;
    const auto row_template = [&plain, third](std::string_view cell) {
        return plain.substr(0, third) + region_begin_marker(marker_side::template_side, region_kind::repeated, "rows") +
               "<tr><td>" + region_begin_marker(marker_side::template_side, region_kind::editable, "cell") + std::string(cell) +
               region_end_marker(marker_side::template_side, region_kind::editable, "cell") + "</td></tr>" +
               region_end_marker(marker_side::template_side, region_kind::repeated, "rows") + plain.substr(2 * third);
    };
    const std::string typed = make_template_instance(row_template(std::string_view(plain).substr(third, third)), "/site/a.dvkt");
    const instance_rebuild kept = update_instance_from_template(row_template("x"), typed, "/site/a.dvkt");
    require(kept.text == typed && kept.dropped_regions.empty(),
            "a page just made from its template keeps its default row and the text typed into it", text);

    for (std::size_t begin = text.find(autofilelist_begin); begin != std::string::npos;
         begin = text.find(autofilelist_begin, begin + 1)) {
        const autofilelist_fields_read read = read_autofilelist_fields(text, begin);
        require(read.fields || !read.message.empty(), "fields or a message", text);
        if (read.fields) require(read.fields->body_start <= text.size(), "a list's body starts in the text", text);
    }
    static_cast<void>(wildcard_matches(text.substr(0, 64), wildcard));
    if (wildcard.find("\r\n") == std::string::npos) {
        autofilelist_pending pending;
        pending.append(wildcard);
        require(pending.pop_next_listed_file() == wildcard && pending.empty(), "a listed file comes back whole", text);
    }

    const macro_steps read = read_macro_file_text(text);
    const std::string written = macro_file_text(read);
    require(read_macro_file_text(written) == read, "a macro file reads back as written", text);
    return 0;
}
