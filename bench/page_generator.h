// Realistic HTML pages of a chosen size for the benchmarks: nested tables, forms, scripts,
// comments, long attribute values, non-ASCII text, CR LF line ends, and the style rules in one
// block in the head, where real pages keep them (a style block in the body makes the browser match
// every element against every block, a cost no real page has).
#pragma once

#include <cstddef>
#include <string>

namespace dravik::bench {

// A page of about `bytes` bytes (never less), the same for the same size.
std::string generate_page(std::size_t bytes);

// The pictures the generated page shows ("images/pic0.gif" to "pic499.gif"), written into
// `folder`, as a page being written has them beside it: a picture that fails to load makes the
// browser lay the page out again.
void write_page_pictures(const std::string& folder);

// The generated page of that size, made once per run.
const std::string& cached_page(std::size_t bytes);

// The same page on one line, as a minified page comes: every CR LF is two blanks, so the bytes
// are as many and the markup the same.
const std::string& cached_one_line_page(std::size_t bytes);

// The scripts of the one-line pages below, each a sentence that the page repeats.
enum class script { cjk, arabic, emoji, combining_marks };

// A minified page of text in one script: one paragraph of about `bytes` bytes on one line, with
// the usual final line end.
const std::string& cached_one_line_page_in(script text, std::size_t bytes);

// That of Japanese text.
inline const std::string& cached_one_line_cjk_page(std::size_t bytes) {
    return cached_one_line_page_in(script::cjk, bytes);
}

inline constexpr std::size_t one_mb = 1024 * 1024;

}  // namespace dravik::bench
