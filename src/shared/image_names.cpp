#include "shared/image_names.h"

#include "shared/ascii_case.h"
#include "shared/markup_scan.h"

namespace dravik {

image_names collect_image_names(tag_attribute_lists& lists, const editor& ed, const tag_dictionary& dictionary) {
    editor_text_mirror mirror(ed);
    std::string_view text = ed.text();
    const int img = dictionary.findtag("img");
    image_names found;
    if (img == no_tag) return found;
    for (std::size_t lt = text.find('<'); lt != no_index; lt = text.find('<', lt + 1)) {
        // Only a name beginning "img" (after this "<", or after a second one right behind it) can
        // be the image tag, so the dictionary is asked about those tags alone.
        if (!ascii_istarts_at(text, lt + 1, "img") && !ascii_istarts_at(text, lt + 1, "<img")) continue;
        // One byte inside the tag, just after the first byte of its name.
        auto inside = static_cast<std::ptrdiff_t>(lt + 2);
        if (start_tag_number_at(mirror, dictionary, inside) != img) continue;
        parse_tag_attributes_at(lists, mirror, dictionary, inside, false);
        std::string name = get_attribute_value(lists, "name");
        if (name == no_attribute) continue;
        found.image_names.push_back(std::move(name));
        found.image_positions.push_back(static_cast<std::int32_t>(lt + 1));
    }
    return found;
}

}  // namespace dravik
