#include "dialogs/link_targets.h"

namespace dravik {

std::string link_target_value(std::string_view text) {
    for (const link_target& target : link_targets)
        if (text == target.entry) return target.value;
    return std::string(text);
}

}  // namespace dravik
