// Writing a row's value back into the tag the property panel was filled from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "inspector/inspector_state.h"
#include "inspector/property_rows.h"
#include "platform/editor.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_dictionary.h"
#include "shared/text_difference.h"

namespace dravik {

enum class write_back_result {
    changed,    // the tag's bytes changed
    unchanged,  // the attribute was rewritten with the bytes it had
    stale_tag,  // the tag of the fill no longer stands at the position: nothing written
    refused,    // the value cannot stand in the tag as written: nothing written
};

// Why `value` cannot stand in the tag when it is enclosed by `quote` ('"', '\'', or 0 for an
// unquoted value); "" when it can. An empty value removes the attribute and always can.
std::string value_refusal(std::string_view value, char quote);

// What a write-back did: a refused value's reason, and the change a changed tag's bytes made,
// read from the tag before and after so that it can be undone exactly.
struct write_back_outcome {
    write_back_result result = write_back_result::unchanged;
    std::string refusal;
    text_change change;
};

// Sets attribute `name` of the tag at `position` to `value` through the editor's selection, as
// set_tag_attribute does (an empty value removes it). Marks the tag tree outdated whatever
// follows.
write_back_outcome write_property_back(inspector_state& state, const property_panel_model& panel,
                                       tag_attribute_lists& lists, editor& ed, const tag_dictionary& dictionary,
                                       std::int32_t position, std::string_view name, std::string_view value);

}  // namespace dravik
