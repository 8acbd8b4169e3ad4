// The product's name, version and maker, as the splash window, the About box and every message
// box's title show them.
#pragma once

namespace dravik {

inline constexpr const char* product_name = "Free Velmora";
inline constexpr const char* product_version = "Version 1.5";
inline constexpr const char* product_maker = "Nimbrel Software";

}  // namespace dravik
