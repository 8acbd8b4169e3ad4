// Names of the X server's atoms, for the few requests the program makes of the server itself.
#pragma once

#include <cstdint>
#include <string_view>

#include <xcb/xcb.h>

namespace dravik {

// The atom named `name` on `connection`'s server (made if it is new), or 0 when the server does not answer.
std::uint32_t x_atom(xcb_connection_t* connection, std::string_view name);

}  // namespace dravik
