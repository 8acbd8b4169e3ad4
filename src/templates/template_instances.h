// A new page made from a template, and the two readers that take a region's name and the
// template's path out of the markers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dravik {

// The template with every "<!--#template" turned into "<!--#instance", framed by the instance
// frame markers that carry `template_path`.
std::string make_template_instance(std::string_view template_text, std::string_view template_path);

// The name of the marker that begins at `position` (1-based): the text between the last "#"
// before the first "#-->" at or after it and that "#-->". "888ERROR888" for a position below 1
// or with no "#-->" after it.
std::string get_template_region_name(std::int64_t position, std::string_view text);

// The path of the page's instance frame; "888ERROR888" when the page has none.
std::string get_instance_template_name(std::string_view page_text);

}  // namespace dravik
