// Checking the marker structure of a page made from a template, without regard to case: the
// frame, every region's end under its own name, and the first repeat entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dravik {

inline constexpr const char* template_syntax_ok = "Template Syntax OK";
inline constexpr const char* not_made_from_a_template = "This page is not made from a template.";

struct template_syntax_verdict {
    std::string message;
    bool error_icon = false;
    // The faulty marker, 1-based and inclusive; 0 and 0 for no highlight.
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool operator==(const template_syntax_verdict&) const = default;
};

// The first fault found, or "Template Syntax OK"; a page with no instance marker is not made
// from a template.
template_syntax_verdict check_template_syntax(std::string_view text);

}  // namespace dravik
