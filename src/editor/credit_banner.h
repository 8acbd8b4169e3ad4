// The credit banner that saving a page as a template puts into the page: a small centred table
// with a link to the maker's site and the editor's logo, shown in silver in the editor.
#pragma once

#include <string>

#include "platform/editor.h"

namespace dravik {

// Where both links of the banner point.
inline constexpr const char* credit_site_address = "https://www.example.com/";
// The logo, under the program folder.
inline constexpr const char* credit_logo_file = "images/dravik_logo2.jpg";
// The banner's look in the editor: silver, italic.
inline constexpr text_look credit_banner_look{0xC0C0C0, false, true, false};

// The banner's markup, with the logo of the program folder `program_folder` (ending with "/").
std::string credit_banner_markup(const std::string& program_folder);

// Inserts the banner right before the first "</html>" (letter case aside), or at the end of a
// text without one, in the banner's look; a text that already holds it (letter case aside) is
// left alone. The selection afterwards is the one before, at the same offsets. True when the
// banner was inserted.
bool insert_credit_banner(editor& ed, const std::string& program_folder);

}  // namespace dravik
