/*
 * Makes an instance page by swapping marker prefixes and adding a frame, and reads names back out
 * of such markers by searching for their closing "#-->".
 */
#include "templates/template_instances.h"

#include "templates/template_markers.h"

namespace dravik {

std::string make_template_instance(std::string_view template_text, std::string_view template_path) {
    std::string out;
    // The frame adds the path twice plus 24 bytes for the begin marker and 22 for the end marker.
    // The two prefixes are equally long, so swapping them adds nothing and this reserve is enough.
    out.reserve(template_text.size() + 2 * (template_path.size() + 24));
    out.append(frame_begin).append(template_path).append(marker_close);
    std::size_t from = 0;
    for (std::size_t at; (at = template_text.find(template_prefix, from)) != std::string_view::npos;
         from = at + template_prefix.size()) {
        out.append(template_text.substr(from, at - from)).append(instance_prefix);
    }
    out.append(template_text.substr(from));
    out.append(frame_end).append(template_path).append(marker_close);
    return out;
}

std::string get_template_region_name(std::int64_t position, std::string_view text) {
    if (position < 1 || static_cast<std::uint64_t>(position) > text.size()) return std::string(template_error);
    const std::size_t close = text.find(marker_close, static_cast<std::size_t>(position - 1));
    if (close == std::string_view::npos) return std::string(template_error);
    // With the close at offset 0, close - 1 would wrap around. In "<!--#instance#begin#a.tpl#-->"
    // the close is at 25 and the last "#" before it at 19, which gives "a.tpl".
    const std::size_t hash = close == 0 ? std::string_view::npos : text.rfind('#', close - 1);
    const std::size_t start = hash == std::string_view::npos ? 0 : hash + 1;
    return std::string(text.substr(start, close - start));
}

std::string get_instance_template_name(std::string_view page_text) {
    const std::size_t begin = page_text.find(frame_begin);
    if (begin == std::string_view::npos) return std::string(template_error);
    return get_template_region_name(static_cast<std::int64_t>(begin) + 1, page_text);
}

}  // namespace dravik
