// The help pictures of the scrollbar colours: a vertical scroll bar with red arrows at the part
// that one colour paints.
#pragma once

#include <QPixmap>

#include <string_view>

namespace dravik {

inline constexpr int scrollbar_help_width = 133;
inline constexpr int scrollbar_help_height = 195;

// The picture for a colour's help key ("arrow", "3dlight", "highlight", "face", "shadow",
// "darkshadow", "track"); any other key gives the opening picture, which points at the track.
QPixmap scrollbar_help_picture(std::string_view key);

}  // namespace dravik
