// The comment markers that carry a template's regions and an instance's frame, regions and repeat
// entries: every reader and writer of them takes its texts from here.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// The answer of a template routine that failed or found no marker.
inline constexpr std::string_view template_error = "888ERROR888";

inline constexpr std::string_view template_prefix = "<!--#template";
inline constexpr std::string_view instance_prefix = "<!--#instance";
// What closes every marker that carries a name or a path.
inline constexpr std::string_view marker_close = "#-->";

inline constexpr std::string_view frame_begin = "<!--#instance#begin#";
inline constexpr std::string_view frame_end = "<!--#instance#end#";
// The frame's stems, as the region-kind test searches them.
inline constexpr std::string_view frame_begin_stem = "<!--#instance#begin";
inline constexpr std::string_view frame_end_stem = "<!--#instance#end";

inline constexpr std::string_view entry_begin = "<!--#instance#repeat_entry#begin#-->";
inline constexpr std::string_view entry_end = "<!--#instance#repeat_entry#end#-->";

enum class marker_side { template_side, instance_side };
enum class region_kind { editable, optional, repeated };

// "<!--#template#editable#begin#" and its kin: the begin marker up to its name.
constexpr std::string_view region_begin_stem(marker_side side, region_kind kind) {
    constexpr std::string_view stems[2][3] = {
        {"<!--#template#editable#begin#", "<!--#template#optional#begin#", "<!--#template#repeated#begin#"},
        {"<!--#instance#editable#begin#", "<!--#instance#optional#begin#", "<!--#instance#repeated#begin#"}};
    return stems[static_cast<int>(side)][static_cast<int>(kind)];
}

// "<!--#template#editable#end#" and its kin: the end marker up to its name.
constexpr std::string_view region_end_stem(marker_side side, region_kind kind) {
    constexpr std::string_view stems[2][3] = {
        {"<!--#template#editable#end#", "<!--#template#optional#end#", "<!--#template#repeated#end#"},
        {"<!--#instance#editable#end#", "<!--#instance#optional#end#", "<!--#instance#repeated#end#"}};
    return stems[static_cast<int>(side)][static_cast<int>(kind)];
}

// A stem without its last "#": "<!--#instance#editable#begin" matches whatever follows the kind.
constexpr std::string_view short_stem(std::string_view stem) { return stem.substr(0, stem.size() - 1); }

inline std::string region_begin_marker(marker_side side, region_kind kind, std::string_view name) {
    return std::string(region_begin_stem(side, kind)).append(name).append(marker_close);
}

inline std::string region_end_marker(marker_side side, region_kind kind, std::string_view name) {
    return std::string(region_end_stem(side, kind)).append(name).append(marker_close);
}

}  // namespace dravik
