// The legacy charsets as browsers read and write them: decoders and encoders driven by the
// browsers' own index tables (encoding_index_data.h), so that a page is read as every visitor
// reads it, and a typed character is written only as bytes they read back as that character.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dravik {

struct web_codec {
    enum class family { single_byte, gbk, gb18030, big5, euc_jp, iso_2022_jp, shift_jis, euc_kr };
    family kind = family::single_byte;
    const std::array<char16_t, 128>* single_byte = nullptr;  // for `single_byte`: the index of 0x80 to 0xFF
};

// The codec of an encoding browsers know, by its name in any case ("KOI8-U", "Shift_JIS",
// "gbk"); nothing for UTF-8, UTF-16, x-user-defined, replacement and any name browsers do not know.
std::optional<web_codec> web_codec_named(std::string_view name);

// What the browsers' decoder makes of the bytes from `at` on, in a charset without shift states
// (every family but ISO-2022-JP): one or two code points, or an error that swallows `length`
// bytes (one U+FFFD; the decoder goes on after them, so an ASCII byte that cannot end the
// sequence starts the next one), or too few bytes to tell.
struct decode_step {
    enum class outcome { text, error, incomplete };
    outcome result = outcome::error;
    std::size_t length = 1;
    std::array<char32_t, 2> code_points{};
    std::size_t count = 0;  // of code_points, for `text`
};
decode_step decode_one(const web_codec& codec, std::string_view bytes, std::size_t at);

// ISO-2022-JP as browsers read it, a step at a time, its state carried from step to step (over
// line ends too): escapes shift between ASCII, JIS-Roman, half-width katakana and JIS X 0208; an
// escape followed by another with nothing between is an error of its own, and an escape in place
// of a trail byte is taken by the error of its lead. A line feed in JIS X 0208 is an error that
// ends the shift: the text after it is ASCII. The bytes it is given are the whole of the rest of
// the stream.
class iso_2022_jp_decoder {
public:
    // The character sets, as `state` answers them.
    enum set : int { ascii, roman, katakana, jis0208 };
    // A reader of the stream from its start, or from where a reader is in `set`.
    explicit iso_2022_jp_decoder(int starts_in = ascii) : state_(starts_in) {}
    // What the bytes from `at` make: a code point; an escape (text without code points); or an
    // error over `length` bytes (one U+FFFD; none for a bad escape whose escape byte an error
    // took before), after which the rest is read again.
    decode_step step(std::string_view bytes, std::size_t at);
    int state() const { return state_; }

private:
    int state_ = ascii;
    bool escaped_ = false;       // an escape was read and nothing after it yet
    bool escape_begun_ = false;  // an error took an escape byte, whose escape comes next
};

// The escape that shifts ISO-2022-JP to `set` (an iso_2022_jp_decoder::set).
std::string_view iso_2022_jp_escape(int set);

// Reads or writes a stream the way an iconv descriptor does, for the charset_conversion layer:
// `convert` takes all of `in` (or, with an empty view, ends the stream: the encoder's shift state
// back to ASCII) onto `out`; on failure `in` starts at the byte or character that stopped it and
// the answer is EILSEQ (not valid, or a character the charset lacks) or EINVAL (the bytes end
// inside a character).
class web_converter {
public:
    web_converter(const web_codec& codec, bool decoding) : codec_(codec), decoding_(decoding) {}
    int convert(std::string_view& in, std::string& out);
    // After an EILSEQ while decoding: how many bytes the browsers' decoder swallows there.
    std::size_t error_length() const { return error_length_; }

private:
    int decode(std::string_view& in, std::string& out);
    int decode_shifting(std::string_view& in, std::string& out);
    int encode(std::string_view& in, std::string& out);
    bool encode_shifting(char32_t c, std::string& out);

    web_codec codec_;
    bool decoding_;
    std::size_t error_length_ = 1;
    int shift_ = 0;  // ISO-2022-JP's writer: the character set shifted to
    iso_2022_jp_decoder reader_;
};

}  // namespace dravik
