/*
 * Writes the script and markup of an image that swaps between two pictures, and puts both into a
 * page. The image's name ties the parts together: it names the img, prefixes the two script
 * variables holding the pictures, and is what the mouse events hand to qrx_changeimage.
 * place_swap_image first puts the element in place of the selection and then searches the
 * resulting text for the shared script, adding either the whole script or just this image's
 * preload lines. Since text inserted further up moves the element, its start is carried along
 * through the edits.
 */
#include "dialogs/swap_image_markup.h"

#include <algorithm>
#include <unordered_set>

#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"
#include "shared/attribute_parsing.h"
#include "shared/head_insertion.h"
#include "shared/image_names.h"
#include "shared/line_ends.h"
#include "shared/markup_scan.h"
#include "shared/page_tokens.h"
#include "shared/paths_and_urls.h"
#include "shared/script_string.h"

namespace dravik {

namespace {

// Has to match the function line swap_head_script writes, letter case aside; otherwise the next
// image would not find the script and would add a second copy of it.
constexpr std::string_view setimages_header = "function qrx_setimages()";

// The pieces are views and are copied before the call returns, so temporary strings may be passed:
// they live until the end of the calling expression.
std::string joined(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (const std::string_view piece : pieces) out += piece;
    return out;
}

// The image inside the element, from "<img" to the end of its start tag, with `src` as given.
std::string image_tag(const swap_image_fields& fields, std::string_view src) {
    std::string out = joined({"<img src=\"", escape_attribute_value(src), "\" name=\"", escape_attribute_value(fields.name),
                              "\" border=\"0\""});
    if (!fields.alt.empty()) out += joined({" alt=\"", escape_attribute_value(fields.alt), "\""});
    // An exact comparison: "none" or an empty align is written out as an attribute.
    if (fields.align != "None") out += joined({" align=\"", escape_attribute_value(fields.align), "\""});
    return out + ">";
}

// The element's mouse events for the image's name.
std::string swap_events(swap_kind kind, std::string_view name) {
    const std::string quoted = escape_attribute_value(name);
    const bool rollover = kind == swap_kind::rollover;
    // Both events of a pair call the same function, which toggles the picture, so the second
    // undoes the first. The text begins with a space and ends with the ">" of a start tag that the
    // caller has opened with "<a".
    return joined({rollover ? " onMouseover=\"qrx_changeimage('" : " onMousedown=\"qrx_changeimage('", quoted,
                   rollover ? "')\" onMouseout=\"qrx_changeimage('" : "')\" onMouseup=\"qrx_changeimage('", quoted,
                   "')\">"});
}

// Inserts `text` at `at` through the selection and moves `element_start` along when the text went
// in at or before it.
void insert_at(editor& page, std::size_t at, std::string_view text, std::size_t& element_start) {
    page.set_selection({at, 0});
    page.replace_selection(text);
    // Equality counts as before, since text inserted exactly at the element's start pushes it
    // back: with the element at 40, inserting 300 bytes at 40 moves it to 340.
    if (at <= element_start) element_start += text.size();
}

// Where the rollover functions written before begin at or after `from`: their header inside a
// script's text as a browser reads it, never in a comment, a text area or the page's words.
std::size_t find_setimages_function(std::string_view text, std::size_t from) {
    page_scanner scanner(text);
    bool after_script_tag = false;
    for (page_token token; scanner.next(token);) {
        if (after_script_tag && token.kind == token_kind::text && token.end > from) {
            // The text is cut at the token's end but not at its beginning, so the match stays
            // inside this token while the offset found still counts from the start of the page.
            const std::size_t at = ascii_ifind(text.substr(0, token.end), setimages_header, std::max(from, token.begin));
            if (at != std::string_view::npos) return at;
        }
        // Set again for each token, so only text directly behind a script start tag is searched. A
        // script element in foreign content, such as an SVG drawing, does not count.
        after_script_tag = token.kind == token_kind::start_tag && !token.foreign &&
                           equals_ignoring_case(text.substr(token.name_begin, token.name_end - token.name_begin), "script");
    }
    return std::string_view::npos;
}

}  // namespace

std::string swap_preload_lines(std::string_view name, std::string_view url_on, std::string_view url_off) {
    // The name goes in as bare script, which is why it must satisfy is_script_identifier. For
    // Image1 the variables are Image1on and Image1off; assigned without "var" they are global, so
    // the eval in qrx_changeimage can reach them.
    return joined({name, "on= new Image();", crlf, name, "on.src=\"", escape_script_string(url_on, '"'), "\";", crlf, name,
                   "off= new Image();", crlf, name, "off.src=\"", escape_script_string(url_off, '"'), "\";", crlf});
}

std::string swap_head_script(std::string_view name, std::string_view url_on, std::string_view url_off) {
    // qrx_setimages is called as soon as it is defined, so the pictures begin loading while the
    // head is read. qrx_changeimage compares the src the image has now with the "off" picture's:
    // equal shows "on", anything else goes back to "off". Both sides are read from image objects,
    // where the browser has already resolved relative addresses.
    return joined({"<script language=\"Javascript\">\r\n"
                   "<!--\r\n"
                   "function qrx_setimages()\r\n"
                   "{ if (document.images)\r\n"
                   "{\r\n",
                   swap_preload_lines(name, url_on, url_off),
                   "}\r\n"
                   "}\r\n"
                   "\r\n"
                   "qrx_setimages();\r\n"
                   "function qrx_changeimage(imgName)\r\n"
                   "{\r\n"
                   "if (document.images)\r\n"
                   "{\r\n"
                   "imgOff=eval(imgName + \"off.src\");\r\n"
                   "imgOn=eval(imgName + \"on.src\");\r\n"
                   "if (document[imgName].src==imgOff)\r\n"
                   "{\r\n"
                   "document[imgName].src=imgOn;\r\n"
                   "}\r\n"
                   "else\r\n"
                   "{\r\n"
                   "document[imgName].src=imgOff;\r\n"
                   "}\r\n"
                   "}\r\n"
                   "}\r\n"
                   "//--></script>"});
}

std::string swap_page_frame() { return "<html>\r\n  <head>\r\n     <title>Untitled Document</title>\r\n   </head>"; }

std::string swap_page_closing() { return "\r\n</html>"; }

std::string swap_element(swap_kind kind, const swap_image_fields& fields) {
    std::string out = "<a ";
    // A rollover gets its href even when the link is empty; a depressible image without a link
    // gets none.
    if (kind == swap_kind::rollover || !fields.link.empty())
        out += joined({"href=\"", escape_attribute_value(fields.link), "\""});
    return out + swap_events(kind, fields.name) + image_tag(fields, fields.url_out) + "</a>";
}

std::string swap_preview_page(swap_kind kind, const swap_image_fields& fields, std::string_view file_out,
                              std::string_view file_over) {
    // The preview's own scheme serves the pictures chosen; its page may not read file:// addresses.
    const std::string script = swap_head_script(fields.name, path_address(file_over), path_address(file_out));
    // Begins in the middle of a start tag: swap_events supplies the closing ">", so both returns
    // below must put "<a" in front.
    const std::string image = swap_events(kind, fields.name) + image_tag(fields, file_out) + "</a>";
    if (kind == swap_kind::rollover)
        return joined({"<html><head>", script, "</head><body><a href=\"", escape_attribute_value(fields.link), "\"",
                       image, "</body></html>"});
    return joined({"<html><head>", script, "</head><a ", image});
}

bool is_script_identifier(std::string_view name) {
    // Plain range tests keep the answer independent of the locale, and a byte outside ASCII fails
    // them all.
    if (name.empty() || (name.front() >= '0' && name.front() <= '9')) return false;
    for (const char c : name) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_' && c != '$') return false;
    }
    return true;
}

std::string find_appropriate_imagename(const std::vector<std::string>& names) {
    // Every number below the answer is taken, so the answer is the first one missing from the set.
    std::unordered_set<std::string> taken;
    // Lowered to match the lower-case "image" tested below: with Image1 and IMAGE3 taken the
    // answer is Image2.
    for (const std::string& name : names) taken.insert(to_ascii_lower(name));
    int n = 1;
    while (taken.contains("image" + std::to_string(n))) ++n;
    return "Image" + std::to_string(n);
}

std::string find_appropriate_imagename(const editor& page, const tag_dictionary& dictionary) {
    tag_attribute_lists lists;
    return find_appropriate_imagename(collect_image_names(lists, page, dictionary).image_names);
}

std::size_t swap_preload_point(std::string_view text, std::size_t function_at) {
    // 53 is the length of the opening lines swap_head_script writes, line ends included: 26 for
    // the function line, 24 for the "if" line and 3 for the "{" line. For an unchanged script the
    // search below therefore arrives at the same place.
    const std::size_t fallback = std::min(function_at + 53, text.size());
    const std::size_t images = ascii_ifind(text, "document.images", function_at + setimages_header.size());
    if (images == std::string_view::npos) return fallback;
    // Searching from "document.images" passes over the function's own "{", which stands before it,
    // and finds the one that opens the "if" block.
    const std::size_t brace = text.find('{', images);
    if (brace == std::string_view::npos) return fallback;
    const std::size_t line_end = text.find_first_of("\r\n", brace);
    if (line_end == std::string_view::npos) return fallback;
    // CR LF is passed as a whole, a lone CR or LF as one byte, so the new lines start on a line of
    // their own.
    return line_end + (text.substr(line_end, 2) == crlf ? 2 : 1);
}

std::size_t place_swap_image(editor& page, std::string_view element, const swap_image_fields& fields) {
    // Read before the replacement, while the selection still marks where the element will begin.
    std::size_t element_start = page.selection().start;
    page.replace_selection(element);
    const std::string script = swap_head_script(fields.name, fields.url_over, fields.url_out);
    const std::string_view text = page.text();
    // A page with a head, an html start tag or a doctype has a head, written or implied: the script
    // goes behind its charset declaration, which browsers look for in the first 1,024 bytes only.
    const std::size_t head = find_start_tag(text, "head");
    if (head != no_index || find_start_tag(text, "html") != no_index || find_doctype(text)) {
        const std::size_t function_at = find_setimages_function(text, head == no_index ? 0 : head);
        // Later images add only their preload lines, inside the existing function, so its one call
        // loads their pictures too.
        if (function_at == std::string_view::npos)
            insert_at(page, head_insertion_point(text), script, element_start);
        else
            insert_at(page, swap_preload_point(text, function_at),
                      swap_preload_lines(fields.name, fields.url_over, fields.url_out), element_start);
    } else {
        // The frame is 67 bytes long, so an element at 5 now starts at 72.
        insert_at(page, 0, swap_page_frame(), element_start);
        // The closing text goes behind the element, so its start needs no adjusting here.
        page.set_selection({page.length(), 0});
        page.replace_selection(swap_page_closing());
        // The text is fetched again because the view taken above is from before the frame, and the
        // script must land in the head just added.
        insert_at(page, head_insertion_point(page.text()), script, element_start);
    }
    page.set_selection({element_start + element.size(), 0});
    return element_start;
}

}  // namespace dravik
