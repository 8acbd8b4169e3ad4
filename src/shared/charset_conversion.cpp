#include "shared/charset_conversion.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>

#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "platform/utf8.h"
#include "shared/kept_bytes.h"
#include "shared/web_codecs.h"

namespace dravik {

namespace {

// A charset browsers know is read and written by their own tables (web_codecs.h); any other by
// the C library's converter (iconv).
class converter {
public:
    converter(const std::string& to, const std::string& from) {
        const bool decoding = to == "UTF-8";
        if (const std::optional<web_codec> codec = web_codec_named(decoding ? from : to)) web_.emplace(*codec, decoding);
        else handle_ = iconv_open(to.c_str(), from.c_str());
    }
    ~converter() {
        if (handle_ != no_handle) iconv_close(handle_);
    }
    converter(const converter&) = delete;
    converter& operator=(const converter&) = delete;

    bool ok() const { return web_ || handle_ != no_handle; }

    // Converts all of `in` (or, with an empty view, ends the output's shift state) onto `out`;
    // on failure, `in` starts at the byte that stopped it and the answer is errno.
    int convert(std::string_view& in, std::string& out) {
        if (web_) return web_->convert(in, out);
        char* from = in.empty() ? nullptr : const_cast<char*>(in.data());
        std::size_t from_left = in.size();
        std::size_t used = out.size();
        out.resize(used + in.size() * 2 + 16);
        for (;;) {
            char* to = out.data() + used;
            std::size_t to_left = out.size() - used;
            const std::size_t result = iconv(handle_, from ? &from : nullptr, &from_left, &to, &to_left);
            const int error = result == static_cast<std::size_t>(-1) ? errno : 0;
            used = static_cast<std::size_t>(to - out.data());
            if (error == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            out.resize(used);
            if (from) in = in.substr(in.size() - from_left);
            return error;
        }
    }

    // After a byte sequence that is no character: how many bytes a reader of the page takes as
    // one bad character there (browsers' decoders swallow a whole lead and trail; iconv says one).
    std::size_t error_length() const { return web_ ? web_->error_length() : 1; }
    // Whether the bytes are read as browsers read them: at the end of the page, the bytes of a
    // character left unfinished are then one bad character.
    bool by_browsers_tables() const { return web_.has_value(); }

private:
    static inline const iconv_t no_handle = reinterpret_cast<iconv_t>(-1);
    std::optional<web_converter> web_;
    iconv_t handle_ = no_handle;
};

// x-user-defined, which browsers read as ASCII and each upper byte as a private-use character of
// its own (U+F780 plus the byte's low seven bits), so that a script can read binary data.
constexpr std::string_view x_user_defined = "X-USER-DEFINED";

std::string decode_x_user_defined(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        if (value < 0x80) text += byte;
        else utf8_append(text, 0xF780 + value - 0x80);
    }
    return text;
}

encoded_text encode_x_user_defined(std::string_view text, unencodable_writer& write, std::size_t offset) {
    encoded_text encoded;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<char32_t> character = utf8_decode(text, at);
        if (!character) return {false, "", at};
        if (*character < 0x80) encoded.bytes += static_cast<char>(*character);
        else if (*character >= 0xF780 && *character <= 0xF7FF) encoded.bytes += static_cast<char>(*character - 0xF780 + 0x80);
        else encoded.bytes += write(offset + at, *character);
        at += utf8_sequence_length(text, at);
    }
    return encoded;
}

}  // namespace

bool is_known_charset(const std::string& charset) {
    if (charset == x_user_defined) return true;
    return converter("UTF-8", charset).ok() && converter(charset, "UTF-8").ok();
}

std::optional<std::string> decode_charset(std::string_view bytes, const std::string& charset) {
    if (charset == x_user_defined) return decode_x_user_defined(bytes);
    converter decoder("UTF-8", charset);
    if (!decoder.ok()) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() * 2);
    if (decoder.convert(bytes, out) != 0) return std::nullopt;
    std::string_view end_of_input;
    if (decoder.convert(end_of_input, out) != 0) return std::nullopt;
    return out;
}

encoded_text encode_charset(std::string_view text, const std::string& charset, file_content content) {
    unencodable_writer write(text, content);
    encoded_text encoded = encode_charset(text, charset, write, 0);
    write.count_into(encoded);
    return encoded;
}

namespace {

// Whether UTF-7 writes the ASCII character as itself: the converter writes the markup's "<", "="
// and quotes in base64, which no reader of a page expects, so all printable ASCII is written
// directly but "+" (which starts base64), "\\" and "~".
bool utf7_direct(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || (c > ' ' && c < 0x7F && c != '+' && c != '\\' && c != '~');
}

// UTF-8 text as UTF-7, each run of other characters in base64 of UTF-16, always closed by "-".
encoded_text encode_utf7(std::string_view text) {
    static constexpr char base64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    encoded_text encoded;
    std::string& out = encoded.bytes;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (utf7_direct(text[at])) {
            out += text[at++];
            continue;
        }
        if (text[at] == '+') {
            out += "+-";
            ++at;
            continue;
        }
        out += '+';
        std::uint32_t bits = 0;
        int held = 0;
        const auto put16 = [&](std::uint32_t unit) {
            bits = (bits << 16) | unit;
            held += 16;
            for (; held >= 6; held -= 6) out += base64[(bits >> (held - 6)) & 0x3F];
        };
        while (at < text.size() && !utf7_direct(text[at]) && text[at] != '+') {
            const std::optional<char32_t> c = utf8_decode(text, at);
            if (!c) return {false, "", at};
            for_each_utf16_unit(*c, put16);
            at += utf8_sequence_length(text, at);
        }
        if (held > 0) out += base64[(bits << (6 - held)) & 0x3F];
        out += '-';
    }
    return encoded;
}

}  // namespace

namespace {

void reset(converter& c) {
    std::string ignored;
    std::string_view end_of_input;
    c.convert(end_of_input, ignored);
}

// Whether a character the converter writes reads back as itself, by the browsers' own decoder
// for a charset they know: some encoders write a character the charset lacks as a look-alike it
// holds (the yen sign as Shift_JIS's backslash byte, the minus sign as a full-width hyphen-minus),
// which every reader then reads as the look-alike. Asked once a character.
class read_back_check {
public:
    explicit read_back_check(const std::string& charset) : encoder_(charset, "UTF-8"), decoder_("UTF-8", charset) {}

    // False only for a character written as bytes that read as another; one the charset cannot
    // write at all is left to the writer's own failure.
    bool reads_back(std::string_view character) {
        const auto [known, first_time] = answers_.try_emplace(std::string(character), true);
        if (!first_time) return known->second;
        std::string bytes;
        std::string_view in = character;
        std::string_view end_of_input;
        if (encoder_.convert(in, bytes) != 0 || encoder_.convert(end_of_input, bytes) != 0) {
            reset(encoder_);
            return true;
        }
        std::string again;
        std::string_view written = bytes;
        const bool read = decoder_.convert(written, again) == 0 && decoder_.convert(end_of_input, again) == 0;
        if (!read) reset(decoder_);
        known->second = read && again == character;
        return known->second;
    }

private:
    converter encoder_;
    converter decoder_;
    std::unordered_map<std::string, bool> answers_;
};

}  // namespace

encoded_text encode_charset(std::string_view text, const std::string& charset, unencodable_writer& write,
                            std::size_t offset) {
    if (charset == "UTF-7") return encode_utf7(text);
    if (charset == x_user_defined) return encode_x_user_defined(text, write, offset);
    converter encoder(charset, "UTF-8");
    if (!encoder.ok()) return {false, "", text.size()};
    read_back_check check(charset);
    encoded_text encoded;
    encoded.bytes.reserve(text.size());
    // Writes the stand-in for the character at `at`; false when it cannot be written either.
    const auto stand_in_for = [&](std::size_t at) {
        const std::optional<char32_t> character = utf8_decode(text, at);
        const std::string stand_in = character ? write(offset + at, *character) : "";
        std::string_view stand_in_left = stand_in;
        return character && encoder.convert(stand_in_left, encoded.bytes) == 0;
    };
    // Converts text[from, to), each character the charset lacks by its stand-in.
    const auto convert_run = [&](std::size_t from, std::size_t to) -> std::optional<std::size_t> {
        for (std::string_view rest = text.substr(from, to - from); !rest.empty();) {
            if (encoder.convert(rest, encoded.bytes) == 0) break;
            const std::size_t at = to - rest.size();
            if (!stand_in_for(at)) return at;
            rest.remove_prefix(utf8_sequence_length(text, at));
        }
        return std::nullopt;
    };
    std::size_t from = 0;
    for (std::size_t at = 0; at < text.size();) {
        at += ascii_run_length(text, at);
        if (at >= text.size()) break;
        const std::size_t length = std::max<std::size_t>(utf8_sequence_length(text, at), 1);
        if (check.reads_back(text.substr(at, length))) {
            at += length;
            continue;
        }
        if (const std::optional<std::size_t> failed = convert_run(from, at)) return {false, "", *failed};
        if (!stand_in_for(at)) return {false, "", at};
        at += length;
        from = at;
    }
    if (const std::optional<std::size_t> failed = convert_run(from, text.size())) return {false, "", *failed};
    std::string_view end_of_input;
    if (encoder.convert(end_of_input, encoded.bytes) != 0) return {false, "", text.size()};
    return encoded;
}

namespace {

// Reads a page piece by piece, each piece kept as UTF-8 only when it is written back unchanged.
class keeping_reader {
public:
    explicit keeping_reader(const std::string& charset)
        : decoder_("UTF-8", charset), encoder_(charset, "UTF-8"), charset_(charset),
          own_codec_(charset == "UTF-7" || charset == x_user_defined) {}
    bool ok() const { return charset_ == x_user_defined || (decoder_.ok() && encoder_.ok()); }

    // The piece's text when it reads whole and writes back as the same bytes; both converters
    // start and end in their initial shift state.
    std::optional<std::string> exact(std::string_view piece) {
        std::optional<std::string> text = read(piece);
        if (!text || written(*text) != piece || count_kept_bytes(*text) > 0) return std::nullopt;
        return text;
    }

    // The piece read whole, or nothing; EINVAL (an incomplete character) in `incomplete`.
    std::optional<std::string> read(std::string_view piece, bool* incomplete = nullptr) {
        if (charset_ == x_user_defined) return decode_x_user_defined(piece);
        std::string text;
        const int error = decoder_.convert(piece, text);
        std::string_view end_of_input;
        const bool done = error == 0 && decoder_.convert(end_of_input, text) == 0;
        if (!done) reset(decoder_);
        if (incomplete) *incomplete = error == EINVAL;
        return done ? std::optional<std::string>(std::move(text)) : std::nullopt;
    }

    // After a piece that did not read: how many of its first bytes make one bad character.
    std::size_t error_length() const { return decoder_.error_length(); }
    // How many of the last bytes of a page, left unfinished, make one bad character.
    std::size_t unfinished_length(std::size_t left) const { return decoder_.by_browsers_tables() ? left : 1; }

    // The text written back as encode_charset writes it, or "" when it cannot be.
    std::string written(std::string_view text) {
        if (own_codec_) return encode_charset(text, charset_).bytes;
        std::string bytes;
        std::string_view end_of_input;
        if (encoder_.convert(text, bytes) != 0 || encoder_.convert(end_of_input, bytes) != 0) {
            reset(encoder_);
            return "";
        }
        return bytes;
    }

private:
    converter decoder_;
    converter encoder_;
    std::string charset_;
    bool own_codec_;  // written by this program, not by the system's converter
};

void keep_bytes(charset_keeping& read, std::string_view bytes, std::size_t at) {
    if (read.kept == 0) read.first_kept = at;
    read.kept += bytes.size();
    for (const char byte : bytes) append_kept_byte(read.text, static_cast<unsigned char>(byte));
}

struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using text_set = std::unordered_set<std::string, text_hash, std::equal_to<>>;

// What one reading of a page gathers besides its text: the characters the encoder cannot write,
// each in the one form the page gives it first, and the lines that keep their own bytes. Read a
// second time knowing those lines' texts (`own_lines`), every line of such a text is noted in
// the page's order, so that each is written back in the form it had.
class page_reading {
public:
    page_reading(charset_keeping& read, const text_set* own_lines)
        : read_(read), own_lines_(own_lines) {}

    charset_keeping& read() { return read_; }

    // The bytes the character `text` is written back in when the encoder cannot write it: the
    // first form the page gives it. False when it had another before.
    bool keep_character_form(const std::string& text, std::string_view bytes) {
        return character_forms_.try_emplace(text, bytes).first->second == bytes;
    }

    // The line read into the text from `text_start` on, from `bytes`; `own` when the encoder
    // would write it otherwise. A charset that shifts gives the character sets the line starts
    // and ends in.
    void end_line(std::size_t text_start, std::string_view bytes, bool own, int starts_in = 0, int ends_in = 0) {
        const std::string_view text = std::string_view(read_.text).substr(text_start);
        if (own || (own_lines_ && own_lines_->contains(text)))
            read_.original_forms.push_back({std::string(text), std::string(bytes), true, starts_in, ends_in, lines_});
        ++lines_;
    }

    void finish() {
        for (auto& [text, bytes] : character_forms_) read_.original_forms.push_back({text, std::string(bytes)});
    }

private:
    charset_keeping& read_;
    const text_set* own_lines_;
    std::map<std::string, std::string_view, std::less<>> character_forms_;
    std::size_t lines_ = 0;
};

// The longest a character's bytes are in any stateless charset the converter knows.
constexpr std::size_t longest_character = 4;

// One character at `at`: read as the charset reads it, or kept as bytes that are no character
// (as many as the browsers' decoder takes for one bad character); answers its length in the
// bytes. `own_line` turns true when the character is written back otherwise than the page has
// it. A character the encoder cannot write at all (a private-use one Shift_JIS reads from its
// user-defined area, a letter with a mark Big5 reads from one pointer) is written in the page's
// own form wherever it stands.
std::size_t read_one_character(keeping_reader& reader, page_reading& reading, std::string_view bytes, std::size_t at,
                               bool& own_line) {
    charset_keeping& read = reading.read();
    for (std::size_t length = 1; length <= longest_character && at + length <= bytes.size(); ++length) {
        const std::string_view piece = bytes.substr(at, length);
        bool incomplete = false;
        const std::optional<std::string> text = reader.read(piece, &incomplete);
        if (!text) {
            if (incomplete) continue;
            const std::size_t bad = std::clamp<std::size_t>(reader.error_length(), 1, length);
            keep_bytes(read, piece.substr(0, bad), at);
            return bad;
        }
        // A character of the kind that stands for a kept byte (a page may hold one, as gb18030
        // can write any character) is kept as its bytes, so it is never taken for a kept byte.
        if (kept_byte_at(*text, 0)) {
            keep_bytes(read, piece, at);
            return length;
        }
        const std::string again = reader.written(*text);
        if (again != piece && !(again.empty() && reading.keep_character_form(*text, piece))) own_line = true;
        read.text += *text;
        return length;
    }
    const std::size_t bad = reader.unfinished_length(std::min(bytes.size() - at, longest_character));
    keep_bytes(read, bytes.substr(at, bad), at);
    return bad;
}

// A page of a charset without shift states. A line the converter reads and writes back whole is
// taken at once; only a line that is not is read character by character. No stateless charset's
// character holds an LF byte.
void read_characters(keeping_reader& reader, page_reading& reading, std::string_view bytes) {
    charset_keeping& read = reading.read();
    // Blocks of lines first, so a large page costs few calls; a block that is not read whole is
    // read line by line.
    constexpr std::size_t block = 64 * 1024;
    std::size_t block_end = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        if (start >= block_end) {
            const std::size_t lf = start + block < bytes.size() ? bytes.find('\n', start + block) : std::string_view::npos;
            block_end = lf == std::string_view::npos ? bytes.size() : lf + 1;
            if (std::optional<std::string> text = reader.exact(bytes.substr(start, block_end - start))) {
                read.text += *text;
                start = block_end;
                continue;
            }
        }
        const std::size_t lf = bytes.find('\n', start);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf + 1;
        const std::string_view line = bytes.substr(0, end);
        const std::size_t text_start = read.text.size();
        bool own = false;
        if (std::optional<std::string> text = reader.exact(line.substr(start))) {
            read.text += *text;
        } else {
            for (std::size_t at = start; at < end;) {
                // Markup runs of ASCII are read whole; a lead byte of a wider character is never ASCII.
                if (const std::size_t run = ascii_run_length(line, at); run > 1) {
                    if (std::optional<std::string> text = reader.exact(line.substr(at, run))) {
                        read.text += *text;
                        at += run;
                        continue;
                    }
                }
                at += read_one_character(reader, reading, line, at, own);
            }
        }
        reading.end_line(text_start, line.substr(start), own);
        start = end;
    }
}

// ISO-2022-JP, read as one stream as browsers read it: its shifts hold over line ends, and an
// error keeps only the bytes it swallows (with the escapes just before it). A line is written back as it was when it starts in
// another character set than ASCII, holds a kept byte, or shifts otherwise than the encoder does.
void read_iso_2022_jp(keeping_reader& reader, page_reading& reading, std::string_view bytes) {
    charset_keeping& read = reading.read();
    iso_2022_jp_decoder decoder;
    std::size_t line_start = 0;
    std::size_t text_start = read.text.size();
    int starts_in = iso_2022_jp_decoder::ascii;
    bool kept = false;
    // Where the bytes not yet shown start: escapes read before a bad byte are kept with it, as
    // the one bad character browsers show there.
    std::size_t unshown = 0;
    for (std::size_t at = 0; at < bytes.size();) {
        const decode_step step = decoder.step(bytes, at);
        const bool error = step.result != decode_step::outcome::text;
        if (error) keep_bytes(read, bytes.substr(unshown, at + step.length - unshown), unshown);
        for (std::size_t n = 0; n < step.count; ++n) utf8_append(read.text, step.code_points[n]);
        kept = kept || error;
        at += step.length;
        if (error || step.count > 0) unshown = at;
        const bool line_end = !error && step.count == 1 && step.code_points[0] == '\n';
        if (!line_end && at < bytes.size()) continue;
        const std::string_view line = bytes.substr(line_start, at - line_start);
        const bool own = kept || starts_in != iso_2022_jp_decoder::ascii ||
                         reader.written(std::string_view(read.text).substr(text_start)) != line;
        reading.end_line(text_start, line, own, starts_in, decoder.state());
        line_start = at;
        text_start = read.text.size();
        starts_in = decoder.state();
        kept = false;
    }
}

// The page of another charset that shifts by escapes (UTF-7), read line by line, each line
// written in it starting and ending in its plain state: a line read whole that the converter
// would write otherwise (writers differ in where they shift) keeps its own bytes, and a line it
// cannot read is kept whole.
void read_lines(keeping_reader& reader, page_reading& reading, std::string_view bytes) {
    charset_keeping& read = reading.read();
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t lf = bytes.find('\n', at);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf + 1;
        const std::string_view line = bytes.substr(at, end - at);
        const std::size_t content = line.find_last_not_of("\r\n") + 1;
        const std::string_view line_end = line.substr(content);
        std::optional<std::string> text = reader.read(line);
        // A line read without its line end keeps that end in the text, so each line of the
        // text is still a line of the file.
        if (text && !text->ends_with(line_end)) *text += line_end;
        const bool exact = text && reader.written(*text) == line;
        // A line read as nothing but line ends, written otherwise, cannot be told by its text.
        if (text && !exact && text->find_first_not_of("\r\n") == std::string::npos) text.reset();
        const std::size_t text_start = read.text.size();
        if (!text) {
            // The line end stays one, so the kept line is a line of its own.
            keep_bytes(read, line.substr(0, content), at);
            read.text += line_end;
        } else {
            read.text += *text;
            reading.end_line(text_start, line, !exact);
        }
        at = end;
    }
}

}  // namespace

std::optional<charset_keeping> decode_charset_keeping(std::string_view bytes, const std::string& charset,
                                                      bool by_lines) {
    keeping_reader reader(charset);
    if (!reader.ok()) return std::nullopt;
    const std::optional<web_codec> codec = web_codec_named(charset);
    const bool iso_2022_jp = codec && codec->kind == web_codec::family::iso_2022_jp;
    const auto read_page = [&](const text_set* own_lines) {
        charset_keeping read;
        read.text.reserve(bytes.size() + bytes.size() / 2);
        page_reading reading(read, own_lines);
        if (iso_2022_jp) read_iso_2022_jp(reader, reading, bytes);
        else if (by_lines) read_lines(reader, reading, bytes);
        else read_characters(reader, reading, bytes);
        reading.finish();
        return read;
    };
    charset_keeping read = read_page(nullptr);
    text_set own_lines;
    for (const original_form& form : read.original_forms)
        if (form.line) own_lines.insert(form.character);
    if (own_lines.empty()) return read;
    // A line of the same text may stand elsewhere in the encoder's form, or in another form of
    // its own: each is noted, in the page's order, so that every one is written back as it was.
    // A charset that shifts is read again for it; in any other, each line of the text is a line
    // of the bytes (no other byte reads as a line end, and one is never kept), so the two are
    // walked side by side.
    if (by_lines) return read_page(&own_lines);
    std::erase_if(read.original_forms, [](const original_form& form) { return form.line; });
    const std::string_view text = read.text;
    for (std::size_t byte = 0, character = 0, number = 0; byte < bytes.size(); ++number) {
        const std::size_t byte_end = std::min(bytes.find('\n', byte), bytes.size() - 1) + 1;
        const std::size_t text_end = std::min(text.find('\n', character), text.size() - 1) + 1;
        const std::string_view line = text.substr(character, text_end - character);
        if (own_lines.contains(line))
            read.original_forms.push_back({std::string(line), std::string(bytes.substr(byte, byte_end - byte)), true, 0, 0, number});
        byte = byte_end;
        character = text_end;
    }
    return read;
}

std::optional<line_form_cuts> cut_line_form(const original_form& line, const std::string& charset, std::size_t prefix,
                                            std::size_t suffix) {
    const std::optional<web_codec> codec = web_codec_named(charset);
    if (!codec || codec->kind == web_codec::family::iso_2022_jp || prefix + suffix > line.character.size()) return std::nullopt;
    const std::size_t suffix_text = line.character.size() - suffix;
    std::optional<std::size_t> prefix_end = prefix == 0 ? std::optional<std::size_t>(0) : std::nullopt;
    std::optional<std::size_t> suffix_start = suffix_text == 0 ? std::optional<std::size_t>(0) : std::nullopt;
    // The text each step of the bytes was read as: a kept byte (as which a character of the kind
    // that stands for one is kept too) takes four bytes of the text.
    std::size_t text_at = 0;
    for (std::size_t at = 0; at < line.bytes.size();) {
        const decode_step step = decode_one(*codec, line.bytes, at);
        const std::size_t length = step.result == decode_step::outcome::incomplete ? line.bytes.size() - at : step.length;
        bool kept = step.result != decode_step::outcome::text;
        std::size_t read = 0;
        for (std::size_t n = 0; n < step.count; ++n) {
            kept = kept || (step.code_points[n] >= first_kept_byte_character && step.code_points[n] <= first_kept_byte_character + 0xFF);
            const char32_t c = step.code_points[n];
            read += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
        text_at += kept ? length * kept_byte_length : read;
        at += length;
        if (text_at == prefix && !prefix_end) prefix_end = at;
        if (text_at == suffix_text && !suffix_start) suffix_start = at;
    }
    if (text_at != line.character.size() || !prefix_end || !suffix_start) return std::nullopt;
    return line_form_cuts{*prefix_end, *suffix_start};
}

}  // namespace dravik
