// The judge of the charset tests: the browsers' decoders as the Encoding Standard writes them,
// step by step with its "prepend to the stream", over the index tables read from the standard's
// own file (tests/data/encoding_indexes), never from the program's copy of them.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik::testing {

// The index tables by name ("koi8-u", "jis0208", "gb18030-ranges" as pairs flattened): for each
// pointer its code point, -1 where the index has none.
const std::map<std::string, std::vector<long>>& browser_indexes();

// What a browser's decoder reads from `bytes` in `encoding` (a name of the label table, as
// "KOI8-U" or "Shift_JIS"): its text as UTF-8, each U+FFFD replaced by the bytes it took
// given to `bad`, which answers what stands in the text for them.
template <typename Bad>
std::string browser_decode(std::string_view encoding, std::string_view bytes, Bad&& bad);

// The same, U+FFFD by U+FFFD.
std::string browser_decode(std::string_view encoding, std::string_view bytes);

// Whether the judge knows `encoding`: every legacy encoding and x-user-defined.
bool browser_decoder_known(std::string_view encoding);

struct decoded_piece {
    std::optional<std::string> text;  // UTF-8; nothing for an error
    std::string bytes;                // the bytes it took
};

// The one place where the program reads otherwise than the standard, on purpose: in ISO-2022-JP,
// a line feed where a byte of JIS X 0208 should stand is the standard's error, and the program
// then reads ASCII, as the page's preview engine does, where the standard reads on in JIS X 0208.
enum class judged_reading { standard, program };

std::vector<decoded_piece> browser_decode_pieces(std::string_view encoding, std::string_view bytes,
                                                 judged_reading reading = judged_reading::standard);

template <typename Bad>
std::string browser_decode(std::string_view encoding, std::string_view bytes, Bad&& bad) {
    std::string out;
    for (const decoded_piece& piece : browser_decode_pieces(encoding, bytes))
        out += piece.text ? *piece.text : std::string(bad(piece.bytes));
    return out;
}

}  // namespace dravik::testing
