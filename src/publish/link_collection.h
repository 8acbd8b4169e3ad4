// Collecting the links of a page: the attributes of the tags that name other resources.
#pragma once

#include <string>
#include <string_view>

#include "publish/link_lists.h"
#include "shared/attribute_parsing.h"
#include "shared/tag_dictionary.h"

namespace dravik {

// Appends to `links` one link for each linking attribute of each known tag of `text`, in text
// order and, inside a tag, in the fixed order of its attributes; every link is filed under
// `file` with the 1-based position of its tag's "<". `lists` is the shared parse state the
// lookups go through.
void get_res_links(link_lists& links, tag_attribute_lists& lists, const tag_dictionary& dictionary,
                   std::string_view text, const std::string& file);

// The address the relative links of `text`, fetched from `fetched_from`, resolve against: its
// first <base href> with an http or https address (itself resolved against `fetched_from`),
// else `fetched_from`.
std::string page_base_address(tag_attribute_lists& lists, const tag_dictionary& dictionary, std::string_view text,
                              const std::string& fetched_from);

}  // namespace dravik
