// Text written inside an HTML comment ("<!-- ... -->"). A comment ends at the first "-->" or
// "--!>", and one that starts ">" or "->" ends at once, so typed text holding them would close the
// comment early and turn the rest into live markup; a "<!--" inside is a nested comment that
// browsers and XML readers reject. The text stays readable: dashes are only spaced apart.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// `text` with a blank between every two dashes in a row (so no "--" is left, and with it no
// "-->", "--!>" or "<!--"), a blank in front of a leading ">" or "-", and a blank after a trailing
// "-" (so the text cannot join the comment's own "<!--" or "-->" into one of them). Everything
// else, UTF-8 included, is kept as it is.
std::string comment_text(std::string_view text);

}  // namespace dravik
