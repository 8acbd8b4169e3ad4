// Rebuilding a page made from a template after the template changed: the page keeps only its
// editable text and the number of its repeat entries; everything else comes from the template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

struct instance_rebuild {
    // The rebuilt page, or "888ERROR888" when the rebuild failed.
    std::string text;
    // The names of the page's editable regions whose non-empty text no region of that name holds
    // in the rebuilt page, in page order, each once: writing the rebuilt page would lose that text.
    std::vector<std::string> dropped_regions;
};

// The template made into a fresh instance, each editable region filled with the page's text of
// that name and each repeated region given as many entries as the page's region of that name.
// Entry k of a repeated region takes its editable text from entry k of the page's region. A
// region with no entries keeps the template's body as its one row, without entry markers, as a
// fresh instance has it (with the page's editable text), unless the page's region is blank.
instance_rebuild update_instance_from_template(std::string_view template_text, std::string_view instance_text,
                                               std::string_view template_path);

// The repeat entries of the page's repeated region `name`: entry begin markers after its begin
// marker and before its end marker; 0 when the page lacks the region or does not close it.
// Throws std::overflow_error past 32767 entries.
std::int16_t count_instance_repeat_entries(std::string_view instance_text, std::string_view name);

}  // namespace dravik
