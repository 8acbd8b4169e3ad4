// Building marker texts for template tests: regions, repeat entries and the instance frame.
#pragma once

#include <string>

#include "templates/template_markers.h"

namespace dravik::testing {

// Puts together the marker texts that the template tests use as input and as expected output.
// region() is the base of editable() and repeated(), which write instance-side markers unless
// in_template is passed; entry() and framed() add the parts around them.
constexpr marker_side in_template = marker_side::template_side;

inline std::string region(region_kind kind, const std::string& name, const std::string& content,
                          marker_side side = marker_side::instance_side) {
    return region_begin_marker(side, kind, name) + content + region_end_marker(side, kind, name);
}

inline std::string editable(const std::string& name, const std::string& content,
                            marker_side side = marker_side::instance_side) {
    return region(region_kind::editable, name, content, side);
}

inline std::string repeated(const std::string& name, const std::string& content,
                            marker_side side = marker_side::instance_side) {
    return region(region_kind::repeated, name, content, side);
}

// One repeat entry as the rebuild writes it.
inline std::string entry(const std::string& body) {
    // The last line break lies outside the end marker, so a copied entry, which stops at that
    // marker, is two bytes shorter.
    return std::string(entry_begin) + "\r\n" + body + std::string(entry_end) + "\r\n";
}

inline std::string framed(const std::string& path, const std::string& body) {
    return std::string(frame_begin) + path + "#-->" + body + std::string(frame_end) + path + "#-->";
}

}  // namespace dravik::testing
