#include "shell/ui/design_geometry.h"

#include "platform/twips.h"

namespace dravik {

QRect to_pixels(const twips_rect& r) {
    const int left = twips_to_pixels(r.left);
    const int top = twips_to_pixels(r.top);
    // Edges, not sizes, are rounded, so neighbours that touch in twips touch in pixels.
    return QRect(left, top, twips_to_pixels(r.right()) - left, twips_to_pixels(r.bottom()) - top);
}

QRect on_surface(const twips_rect& r) {
    return to_pixels({r.left, r.top - menu_row_height, r.width, r.height});
}

}  // namespace dravik
