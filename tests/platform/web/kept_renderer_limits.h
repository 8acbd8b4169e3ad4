// The renderer limits of the process, as they were, given back when a test that changes them ends.
#pragma once

#include "platform/ui/web_view.h"

namespace dravik::testing {

struct kept_renderer_limits {
    web_view::renderer_limits kept = web_view::limits();
    kept_renderer_limits() = default;
    kept_renderer_limits(const kept_renderer_limits&) = delete;
    kept_renderer_limits& operator=(const kept_renderer_limits&) = delete;
    ~kept_renderer_limits() { web_view::limits() = kept; }
};

}  // namespace dravik::testing
