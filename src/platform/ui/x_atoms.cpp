#include "platform/ui/x_atoms.h"

#include <cstdlib>

namespace dravik {

std::uint32_t x_atom(xcb_connection_t* connection, std::string_view name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) return 0;
    const std::uint32_t found = reply->atom;
    std::free(reply);
    return found;
}

}  // namespace dravik
