// The markup of the two swapping images, the rollover (another picture while the pointer is over
// it) and the depressible one (another picture while the mouse button is down on it): the head
// script that every such image of a page shares, the element, the preview page, and where the
// script goes into the page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/editor.h"
#include "shared/tag_dictionary.h"

namespace dravik {

enum class swap_kind { rollover, depressible };

// The wizard's fields as typed.
struct swap_image_fields {
    std::string name;      // the image's name, and the prefix of its two preload variables
    std::string link;      // where the image links to
    std::string url_out;   // the address of the normal picture ("off")
    std::string url_over;  // the address of the second picture ("on")
    std::string alt;
    std::string align;     // "None" (exactly) writes no align attribute
};

// The image's four preload lines, each ending with CR LF; `url_on` and `url_off` go into
// double-quoted script strings by the script string rule.
std::string swap_preload_lines(std::string_view name, std::string_view url_on, std::string_view url_off);
// The whole head script: the preload lines inside `qrx_setimages` and the shared `qrx_changeimage`,
// CR LF-joined, with no line end after its last line.
std::string swap_head_script(std::string_view name, std::string_view url_on, std::string_view url_off);
// The frame put around a page that has neither a head nor an html tag, and the text that closes it
// at the page's end.
std::string swap_page_frame();
std::string swap_page_closing();

// The link element wrapping the named image whose mouse events swap its picture.
std::string swap_element(swap_kind kind, const swap_image_fields& fields);

// The page the wizard previews: the script loads the two local files, the image shows the file
// `file_out` itself.
std::string swap_preview_page(swap_kind kind, const swap_image_fields& fields, std::string_view file_out,
                              std::string_view file_over);

// A name the script can hold as a variable prefix: ASCII letters, digits, "_" and "$", not
// beginning with a digit, not empty.
bool is_script_identifier(std::string_view name);

// "Image" followed by the smallest n from 1 up that no name of `names` equals as "image" followed by
// n, without regard to ASCII case.
std::string find_appropriate_imagename(const std::vector<std::string>& names);
// The same over the names of the page's img tags.
std::string find_appropriate_imagename(const editor& page, const tag_dictionary& dictionary);

// Where the next image's preload lines go in a page whose script already holds
// `function qrx_setimages()` at `function_at`: after the line of the first "{" that follows
// "document.images" after the function's name; failing that, 53 bytes after `function_at`, cut to
// the text's end.
std::size_t swap_preload_point(std::string_view text, std::size_t function_at);

// Puts `element` in place of the selection, then the head script into the new text: at the head's
// insertion point, behind its charset declaration (the preload lines alone when the script is there
// already), else a new head after
// the first "<html>", else the page frame around the text with the script in its head. Tags are
// found by exact text without regard to ASCII case; every edit goes through the selection. The
// caret ends after the element; the answer is where the element starts.
std::size_t place_swap_image(editor& page, std::string_view element, const swap_image_fields& fields);

}  // namespace dravik
