// What every preview page of the "Insert CSS" dialog shares: the doctype of the program's own new
// page, so a preview renders a rule as the user's page will (a length without a unit, for one, is
// ignored there too), and the declarations as a double-quoted style attribute.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// Goes in front of each preview's "<html>"; the same as basic/blank.html starts with.
inline constexpr std::string_view css_preview_doctype = "<!DOCTYPE html>\r\n";

// ` style="…"` with the declarations attribute-safe: a `"` typed into a value cannot end it.
std::string css_style_attribute(std::string_view declarations);

}  // namespace dravik
