/*
 * Runs one regular expression over the page text and turns each match with a non-empty address
 * into a list entry.
 */
#include "shared/image_list.h"

#include "platform/regexp.h"

namespace dravik {

image_list list_document_images(std::string_view text) {
    const regexp images(R"re(<img [^>]*src[\s]?=[\s]*(?:(?:"([^"]*)")|(?:'([^']*)')|([^\s>]*)))re", true, true, true);
    image_list list;
    std::size_t number = 0;
    for (const regexp_match& match : images.execute(text)) {
        // The groups are the double-quoted, single-quoted and bare forms; at most one takes part
        // in a match.
        for (const regexp_submatch& group : match.submatches) {
            if (group.matched && !group.value.empty()) {
                list.images.push_back({"wp_image" + std::to_string(number), group.value,
                                       static_cast<std::int32_t>(match.offset)});
                break;
            }
        }
        ++number;
    }
    return list;
}

}  // namespace dravik
