// Small byte scans that the markup parsers share: where a tag name ends, whether a start tag of
// a given name begins at an index, and tag recognition without the completion context.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/editor.h"
#include "shared/editor_text_mirror.h"
#include "shared/tag_dictionary.h"

namespace dravik {

inline constexpr std::size_t no_index = std::string_view::npos;

// The bytes that end a tag name in the editor text; tab belongs to the name.
constexpr bool ends_tag_name(char c) { return c == ' ' || c == '=' || c == '>' || c == '\r' || c == '\n'; }

// Index of the last `c` in text[0, end), or no_index.
std::size_t last_before(std::string_view text, std::size_t end, char c);

// A quote that opens an attribute value.
// The white space HTML allows inside a tag, between its name and its ">".
constexpr bool is_markup_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

inline bool is_quote(char c) { return c == '"' || c == '\''; }

// Index of the ">" that closes the tag whose "<" stands at `lt`. A ">" inside a quoted value (a
// quote after "=" and blanks, through the same quote) does not close it; a quote that never
// closes counts for nothing, so that the first ">" closes the tag. no_index without a ">".
std::size_t tag_close_outside_quotes(std::string_view text, std::size_t lt);

// True when a start tag named `name` begins at index `at`: "<", the name in any case, then a
// byte that ends a tag name. So "<br>" and "<body>" are no start tags of "b".
bool starts_tag_named(std::string_view text, std::size_t at, std::string_view name);

// Index of the first start tag named `name` (any case) that a browser reads as an HTML tag: never
// one inside a comment, a script, a style, a text area, a title or an svg or math element, and
// "<header" is no "<head". no_index when there is none.
std::size_t find_start_tag(std::string_view text, std::string_view name);
// The bytes of the first such start tag, or of the first end tag named `name` a browser reads as a
// tag, that begins at or after `from`; nothing when there is none.
std::optional<text_range> find_html_tag(std::string_view text, std::string_view name, bool end_tag, std::size_t from = 0);
// The bytes of the page's doctype as a browser reads it (never one in a comment or a script);
// nothing when it has none.
std::optional<text_range> find_doctype(std::string_view text);

// Index of the first closing text `closing` (a dictionary's "</name>", any case) at or after
// `from`, or of the last one that begins before `before`; no_index when there is none. Between
// the name and the ">" of an end tag, white space may stand, as HTML allows ("</TITLE\n>").
std::size_t find_closing_text(std::string_view text, std::string_view closing, std::size_t from);
std::size_t rfind_closing_text(std::string_view text, std::string_view closing, std::size_t before);

// The number of the start tag open at caret offset `offset`, as find_tag_number_at answers it,
// for callers outside the completion context (whose values it leaves alone).
int start_tag_number_at(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                        std::ptrdiff_t offset);

}  // namespace dravik
