// The rules every writer puts typed or imported text through: whatever the text, what one rule
// writes cannot leave its place in the page (a tag's content, an attribute value, an address, a
// style rule, a comment, a script's string), and what a reader gets back is what was typed.
#include "fuzz_support.h"
#include "shared/attribute_escape.h"
#include "shared/comment_text.h"
#include "shared/css_escape.h"
#include "shared/element_content.h"
#include "shared/paths_and_urls.h"
#include "shared/script_string.h"
#include "shared/url_components.h"

using namespace dravik;
using fuzz::require;

namespace {

bool holds_any(std::string_view text, std::string_view bytes) { return text.find_first_of(bytes) != std::string_view::npos; }

}  // namespace

// The raw bytes are the text itself, so NUL bytes and broken UTF-8 reach each rule; the explicit
// size keeps a NUL from ending the view early.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::string content = escape_element_content(text);
    require(!holds_any(content, "<>"), "element content opens or closes no tag", text);
    // The round trip catches a rule that passes the check above by dropping bytes instead of
    // escaping them.
    require(decode_element_content(content) == text, "escaped content reads as the text typed", text);

    require(!holds_any(escape_attribute_value(text), "\""), "an attribute value cannot end its quotes", text);

    const std::string component = encode_url_component(text);
    // A "%" is allowed wherever it stands here; that it begins a proper escape is left to the
    // decoding below.
    require(component.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~%") ==
                std::string::npos,
            "a component holds only unreserved characters and escapes", text);
    require(url_decode(component) == text, "a component decodes back to the text", text);
    const std::string path = encode_url_path(text);
    require(!holds_any(path, " \"'<>`#?\\{}|^[]\r\n\t"), "a path cannot end its address or attribute", text);
    // Text with a "+" skips the path's round trip only. In a component the allowed set above has
    // no "+", so it must come out escaped.
    if (!holds_any(text, "+")) require(url_decode(path) == text, "a path decodes back to the text", text);

    for (const std::string& css : {escape_css_selector(text), escape_css_value(text)})
        require(!holds_any(css, "<{};\r\n"), "a selector or value cannot end its rule, block or style element", text);

    const std::string comment = "<!--" + comment_text(text) + "-->";
    // The opening takes offsets 0 to 3, so the search starts at 4, and the first "--" has to be
    // that of the closing "-->". A text "a-" left as it is would give "<!--a--->", 9 bytes with
    // "--" at 5 instead of 6, and fail.
    require(comment.find("--", 4) == comment.size() - 3, "a comment ends only at its own end", text);
    require(comment.find("--!>", 4) == std::string::npos, "a comment has no other way out", text);

    for (const char quote : {'"', '\''}) {
        const std::string script = escape_script_string(text, quote);
        // "<!--" counts too, because after it an HTML parser may read a later script end tag as
        // part of the script.
        require(script.find("</") == std::string::npos && script.find("<!--") == std::string::npos,
                "a script string cannot end its script element", text);
        require(!holds_any(script, "\r\n"), "a script string stays on its line", text);
        for (std::size_t at = script.find(quote); at != std::string::npos; at = script.find(quote, at + 1)) {
            // An odd run of backslashes before the quote escapes it; in an even run they escape
            // each other and the quote would end the string. The bound on the count stops the walk
            // at the string's first byte.
            std::size_t backslashes = 0;
            while (backslashes < at && script[at - 1 - backslashes] == '\\') ++backslashes;
            require(backslashes % 2 == 1, "a quote in a script string is escaped", text);
        }
    }
    return 0;
}
