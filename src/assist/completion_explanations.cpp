/*
 * Looks an explanation up by the slot stored in the item, keeping "no text for this item" (an
 * empty string) apart from "leave the box alone" (no value).
 */
#include "assist/completion_explanations.h"

namespace dravik {

std::optional<std::string> explanation_for(const tag_dictionary& dictionary, int mode, const completion_item& item,
                                           int tag) {
    if (mode == completion_modes::tag_names) {
        // Items without a slot carry -1, which must be turned away before the cast makes it a huge
        // index.
        if (item.slot < 0 || item.slot >= attribute_tag_count) return std::string();
        return dictionary.tag_explanations[static_cast<std::size_t>(item.slot)];
    }
    if (mode == completion_modes::attribute_names) {
        if (tag < 0 || tag >= explained_attribute_tag_count || item.slot < 0 || item.slot >= attribute_slot_count)
            return std::string();
        return dictionary.attribute_explanations[static_cast<std::size_t>(tag)][static_cast<std::size_t>(item.slot)];
    }
    return std::nullopt;
}

}  // namespace dravik
