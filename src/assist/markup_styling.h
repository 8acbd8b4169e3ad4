// The styles a recoloured range of markup gets, computed from the text alone: the range reset to
// plain, then every "<" in it looked at in turn. A known start tag takes its tag's style from the
// "<" through the first ">" or CR (or to the end of the text), and its attribute values, quotes
// included, the attribute-value style; a known end tag takes its tag's style the same way;
// anything else stays plain. Later tags paint over earlier ones, so a "<" inside a value or a
// comment is coloured as the tag it begins.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "platform/editor.h"
#include "shared/editor_text_mirror.h"
#include "shared/tag_dictionary.h"

namespace dravik {

struct style_run {
    text_range range;
    style_number style = text_styles::plain;
    bool operator==(const style_run&) const = default;
};

struct markup_styling {
    text_range range;                  // the range recoloured
    std::vector<style_number> styles;  // the final style of each of its bytes
    // What tags that begin just before the range or reach past its end paint outside it, in the
    // order painted; bytes outside the range that no run covers keep their style.
    std::vector<style_run> outside;
};

// The styles of [first, last) of the mirrored text, cut to the text (last before first gives an
// empty range). The "<" just before `first` is looked at, the byte at last - 1 and the last
// byte of the text are not.
markup_styling compute_markup_styling(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                      std::size_t first, std::size_t last);

// Receives final styles: `styles` are those of the bytes from `position` on.
using styles_sink = std::function<void(std::size_t position, std::span<const style_number> styles)>;

// The same styles handed to `deliver` front first, in consecutive pieces of at least `piece` bytes
// (but the last) and little more, so that colouring a whole page holds no list of its size.
// Answers the runs outside the range, to be painted after the last piece.
std::vector<style_run> deliver_markup_styling(const editor_text_mirror& mirror, const tag_dictionary& dictionary,
                                              std::size_t first, std::size_t last, std::size_t piece,
                                              const styles_sink& deliver);

}  // namespace dravik
