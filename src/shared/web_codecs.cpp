#include "shared/web_codecs.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/encoding_index_data.h"

namespace dravik {

namespace {

using family = web_codec::family;

bool in_range(unsigned value, unsigned low, unsigned high) { return value >= low && value <= high; }
unsigned byte_at(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// Code point to pointer, the way an encoder looks a character up: the first pointer an index
// gives it, unless `last` says otherwise; pointers `skip` names are not looked at.
class reverse_index {
public:
    template <typename Code, typename Skip, typename Last>
    reverse_index(std::span<const Code> index, Skip skip, Last last) {
        for (std::uint32_t pointer = 0; pointer < index.size(); ++pointer)
            if (index[pointer] != 0 && !skip(pointer)) entries_.emplace_back(index[pointer], pointer);
        std::stable_sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::pair<char32_t, std::uint32_t>> chosen;
        for (std::size_t at = 0; at < entries_.size();) {
            std::size_t end = at;
            while (end < entries_.size() && entries_[end].first == entries_[at].first) ++end;
            chosen.push_back(last(entries_[at].first) ? entries_[end - 1] : entries_[at]);
            at = end;
        }
        entries_ = std::move(chosen);
    }
    template <typename Code>
    explicit reverse_index(std::span<const Code> index)
        : reverse_index(index, [](std::uint32_t) { return false; }, [](char32_t) { return false; }) {}

    std::optional<std::uint32_t> pointer_of(char32_t code_point) const {
        const auto found = std::lower_bound(entries_.begin(), entries_.end(), code_point,
                                            [](const auto& entry, char32_t c) { return entry.first < c; });
        if (found == entries_.end() || found->first != code_point) return std::nullopt;
        return found->second;
    }

private:
    std::vector<std::pair<char32_t, std::uint32_t>> entries_;
};

// Each table is turned round once, on first use, by whichever thread needs it first.
const reverse_index& jis0208_pointers() {
    static const reverse_index reversed(jis0208_index());
    return reversed;
}

// Shift_JIS writes no character by the NEC-selected IBM extensions (pointers 8272 to 8835),
// which it reads all the same.
const reverse_index& shift_jis_pointers() {
    static const reverse_index reversed(
        jis0208_index(), [](std::uint32_t pointer) { return in_range(pointer, 8272, 8835); },
        [](char32_t) { return false; });
    return reversed;
}

const reverse_index& euc_kr_pointers() {
    static const reverse_index reversed(euc_kr_index());
    return reversed;
}

const reverse_index& gb18030_pointers() {
    static const reverse_index reversed(gb18030_index());
    return reversed;
}

// Big5 writes no character by its Hong Kong part (leads below 0xA1), which it reads all the
// same, and six characters the index holds twice by their last pointer.
const reverse_index& big5_pointers() {
    static const reverse_index reversed(
        big5_index(), [](std::uint32_t pointer) { return pointer < (0xA1 - 0x81) * 157; },
        [](char32_t c) { return c == 0x2550 || c == 0x255E || c == 0x2561 || c == 0x256A || c == 0x5341 || c == 0x5345; });
    return reversed;
}

const reverse_index& single_byte_pointers(const std::array<char16_t, 128>& index) {
    static const std::vector<reverse_index> all = [] {
        std::vector<reverse_index> reversed;
        for (const single_byte_index& one : single_byte_indexes())
            reversed.emplace_back(std::span<const char16_t>(one.code_points));
        return reversed;
    }();
    const std::span<const single_byte_index> indexes = single_byte_indexes();
    for (std::size_t n = 0; n < indexes.size(); ++n)
        if (&indexes[n].code_points == &index) return all[n];
    return all.front();  // every codec's table is one of them
}

template <typename Code>
char32_t code_point_at(std::span<const Code> index, std::uint32_t pointer) {
    return pointer < index.size() ? static_cast<char32_t>(index[pointer]) : 0;
}

// The gb18030 ranges: four-byte sequences for every character the two-byte index lacks.
char32_t gb18030_ranges_code_point(std::uint32_t pointer) {
    if ((pointer > 39419 && pointer < 189000) || pointer > 1237575) return 0;
    if (pointer == 7457) return 0xE7C7;
    const std::span<const gb18030_range> ranges = gb18030_ranges();
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), pointer,
                                        [](std::uint32_t p, const gb18030_range& range) { return p < range.pointer; });
    const gb18030_range& range = *(after - 1);
    return range.code_point + (pointer - range.pointer);
}

std::uint32_t gb18030_ranges_pointer(char32_t code_point) {
    if (code_point == 0xE7C7) return 7457;
    const std::span<const gb18030_range> ranges = gb18030_ranges();
    const auto after = std::upper_bound(ranges.begin(), ranges.end(), code_point,
                                        [](char32_t c, const gb18030_range& range) { return c < range.code_point; });
    const gb18030_range& range = *(after - 1);
    return range.pointer + (code_point - range.code_point);
}

decode_step text(std::size_t length, char32_t first, char32_t second = 0) {
    return {decode_step::outcome::text, length, {first, second}, second ? std::size_t{2} : std::size_t{1}};
}
decode_step error(std::size_t length) { return {decode_step::outcome::error, length, {}, 0}; }
decode_step incomplete() { return {decode_step::outcome::incomplete, 0, {}, 0}; }

// A two-byte character's step: its code point, else an error that leaves an ASCII trail byte
// to be read again.
decode_step pair_step(char32_t code_point, unsigned trail) {
    if (code_point != 0) return text(2, code_point);
    return error(trail < 0x80 ? 1 : 2);
}

decode_step gb18030_step(std::string_view bytes, std::size_t at) {
    const unsigned lead = byte_at(bytes, at);
    if (lead == 0x80) return text(1, 0x20AC);
    if (!in_range(lead, 0x81, 0xFE)) return error(1);
    if (at + 1 >= bytes.size()) return incomplete();
    const unsigned second = byte_at(bytes, at + 1);
    if (in_range(second, 0x30, 0x39)) {
        if (at + 2 >= bytes.size()) return incomplete();
        const unsigned third = byte_at(bytes, at + 2);
        if (!in_range(third, 0x81, 0xFE)) return error(1);
        if (at + 3 >= bytes.size()) return incomplete();
        const unsigned fourth = byte_at(bytes, at + 3);
        if (!in_range(fourth, 0x30, 0x39)) return error(1);
        const std::uint32_t pointer = (((lead - 0x81) * 10 + second - 0x30) * 126 + third - 0x81) * 10 + fourth - 0x30;
        const char32_t code_point = gb18030_ranges_code_point(pointer);
        // Four bytes of the right shape that name no character are one bad character.
        return code_point ? text(4, code_point) : error(4);
    }
    char32_t code_point = 0;
    if (in_range(second, 0x40, 0x7E) || in_range(second, 0x80, 0xFE))
        code_point = code_point_at(gb18030_index(), (lead - 0x81) * 190 + second - (second < 0x7F ? 0x40 : 0x41));
    return pair_step(code_point, second);
}

decode_step big5_step(std::string_view bytes, std::size_t at) {
    const unsigned lead = byte_at(bytes, at);
    if (!in_range(lead, 0x81, 0xFE)) return error(1);
    if (at + 1 >= bytes.size()) return incomplete();
    const unsigned trail = byte_at(bytes, at + 1);
    if (!in_range(trail, 0x40, 0x7E) && !in_range(trail, 0xA1, 0xFE)) return pair_step(0, trail);
    const std::uint32_t pointer = (lead - 0x81) * 157 + trail - (trail < 0x7F ? 0x40 : 0x62);
    // Four pointers read as a letter with a combining mark.
    switch (pointer) {
    case 1133: return text(2, 0xCA, 0x304);
    case 1135: return text(2, 0xCA, 0x30C);
    case 1164: return text(2, 0xEA, 0x304);
    case 1166: return text(2, 0xEA, 0x30C);
    default: break;
    }
    return pair_step(code_point_at(big5_index(), pointer), trail);
}

decode_step euc_jp_step(std::string_view bytes, std::size_t at) {
    const unsigned lead = byte_at(bytes, at);
    if (lead != 0x8E && lead != 0x8F && !in_range(lead, 0xA1, 0xFE)) return error(1);
    if (at + 1 >= bytes.size()) return incomplete();
    const unsigned second = byte_at(bytes, at + 1);
    // A byte that cannot follow is swallowed with the lead, unless it is ASCII: that is read again.
    const std::size_t bad_pair = second < 0x80 ? 1 : 2;
    if (lead == 0x8E) return in_range(second, 0xA1, 0xDF) ? text(2, 0xFF61 - 0xA1 + second) : error(bad_pair);
    if (!in_range(second, 0xA1, 0xFE)) return error(bad_pair);
    if (lead == 0x8F) {
        if (at + 2 >= bytes.size()) return incomplete();
        const unsigned third = byte_at(bytes, at + 2);
        if (!in_range(third, 0xA1, 0xFE)) return error(third < 0x80 ? 2 : 3);
        const char32_t code_point = code_point_at(jis0212_index(), (second - 0xA1) * 94 + third - 0xA1);
        return code_point ? text(3, code_point) : error(3);
    }
    const char32_t code_point = code_point_at(jis0208_index(), (lead - 0xA1) * 94 + second - 0xA1);
    return code_point ? text(2, code_point) : error(2);
}

decode_step shift_jis_step(std::string_view bytes, std::size_t at) {
    const unsigned lead = byte_at(bytes, at);
    if (lead == 0x80) return text(1, 0x80);
    if (in_range(lead, 0xA1, 0xDF)) return text(1, 0xFF61 - 0xA1 + lead);
    if (!in_range(lead, 0x81, 0x9F) && !in_range(lead, 0xE0, 0xFC)) return error(1);
    if (at + 1 >= bytes.size()) return incomplete();
    const unsigned trail = byte_at(bytes, at + 1);
    if (!in_range(trail, 0x40, 0x7E) && !in_range(trail, 0x80, 0xFC)) return pair_step(0, trail);
    const std::uint32_t pointer = (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 188 + trail - (trail < 0x7F ? 0x40 : 0x41);
    // The end-user-defined area reads as private-use characters.
    if (in_range(pointer, 8836, 10715)) return text(2, 0xE000 - 8836 + pointer);
    return pair_step(code_point_at(jis0208_index(), pointer), trail);
}

decode_step euc_kr_step(std::string_view bytes, std::size_t at) {
    const unsigned lead = byte_at(bytes, at);
    if (!in_range(lead, 0x81, 0xFE)) return error(1);
    if (at + 1 >= bytes.size()) return incomplete();
    const unsigned trail = byte_at(bytes, at + 1);
    const char32_t code_point =
        in_range(trail, 0x41, 0xFE) ? code_point_at(euc_kr_index(), (lead - 0x81) * 190 + trail - 0x41) : 0;
    return pair_step(code_point, trail);
}

void append_pair(std::string& out, unsigned lead, unsigned trail) {
    out += static_cast<char>(lead);
    out += static_cast<char>(trail);
}

// One character written by a stateless codec onto `out`; false when the charset lacks it.
bool encode_stateless(const web_codec& codec, char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return true;
    }
    std::optional<std::uint32_t> pointer;
    switch (codec.kind) {
    case family::single_byte:
        pointer = single_byte_pointers(*codec.single_byte).pointer_of(c);
        if (pointer) out += static_cast<char>(*pointer + 0x80);
        return pointer.has_value();
    case family::gbk:
    case family::gb18030: {
        if (c == 0xE5E5) return false;
        if (codec.kind == family::gbk && c == 0x20AC) {
            out += '\x80';
            return true;
        }
        pointer = gb18030_pointers().pointer_of(c);
        if (pointer) {
            const unsigned trail = *pointer % 190;
            append_pair(out, *pointer / 190 + 0x81, trail + (trail < 0x3F ? 0x40 : 0x41));
            return true;
        }
        if (codec.kind == family::gbk) return false;
        std::uint32_t rest = gb18030_ranges_pointer(c);
        const std::uint32_t first = rest / (10 * 126 * 10);
        rest -= first * 10 * 126 * 10;
        const std::uint32_t second = rest / (10 * 126);
        rest -= second * 10 * 126;
        append_pair(out, first + 0x81, second + 0x30);
        append_pair(out, rest / 10 + 0x81, rest % 10 + 0x30);
        return true;
    }
    case family::big5:
        pointer = big5_pointers().pointer_of(c);
        if (pointer) {
            const unsigned trail = *pointer % 157;
            append_pair(out, *pointer / 157 + 0x81, trail + (trail < 0x3F ? 0x40 : 0x62));
        }
        return pointer.has_value();
    case family::euc_jp:
        if (c == 0xA5 || c == 0x203E) {
            out += c == 0xA5 ? '\x5C' : '\x7E';
            return true;
        }
        if (in_range(c, 0xFF61, 0xFF9F)) {
            append_pair(out, 0x8E, c - 0xFF61 + 0xA1);
            return true;
        }
        pointer = jis0208_pointers().pointer_of(c == 0x2212 ? 0xFF0D : c);
        if (pointer) append_pair(out, *pointer / 94 + 0xA1, *pointer % 94 + 0xA1);
        return pointer.has_value();
    case family::shift_jis: {
        if (c == 0x80 || c == 0xA5 || c == 0x203E) {
            out += c == 0x80 ? '\x80' : c == 0xA5 ? '\x5C' : '\x7E';
            return true;
        }
        if (in_range(c, 0xFF61, 0xFF9F)) {
            out += static_cast<char>(c - 0xFF61 + 0xA1);
            return true;
        }
        pointer = shift_jis_pointers().pointer_of(c == 0x2212 ? 0xFF0D : c);
        if (!pointer) return false;
        const unsigned lead = *pointer / 188;
        const unsigned trail = *pointer % 188;
        append_pair(out, lead + (lead < 0x1F ? 0x81 : 0xC1), trail + (trail < 0x3F ? 0x40 : 0x41));
        return true;
    }
    case family::euc_kr:
        pointer = euc_kr_pointers().pointer_of(c);
        if (pointer) append_pair(out, *pointer / 190 + 0x81, *pointer % 190 + 0x41);
        return pointer.has_value();
    case family::iso_2022_jp: break;
    }
    return false;
}

// ISO-2022-JP's character sets, as its escapes name them.
enum shift : int {
    ascii = iso_2022_jp_decoder::ascii,
    roman = iso_2022_jp_decoder::roman,
    jis0208_lead = iso_2022_jp_decoder::jis0208
};

constexpr std::string_view escape_to_ascii = "\x1B(B";

}  // namespace

std::string_view iso_2022_jp_escape(int set) {
    switch (set) {
    case iso_2022_jp_decoder::roman: return "\x1B(J";
    case iso_2022_jp_decoder::katakana: return "\x1B(I";
    case iso_2022_jp_decoder::jis0208: return "\x1B$B";
    default: return escape_to_ascii;
    }
}

decode_step iso_2022_jp_decoder::step(std::string_view bytes, std::size_t at) {
    // After a lead byte the escape byte that took the trail's place was read with it: the rest of
    // its escape follows.
    const bool escape_begun = std::exchange(escape_begun_, false);
    if (escape_begun || byte_at(bytes, at) == 0x1B) {
        const std::size_t rest = escape_begun ? at : at + 1;
        int next = -1;
        if (rest + 1 < bytes.size()) {
            const unsigned first = byte_at(bytes, rest);
            const unsigned second = byte_at(bytes, rest + 1);
            if (first == '(' && second == 'B') next = ascii;
            if (first == '(' && second == 'J') next = roman;
            if (first == '(' && second == 'I') next = katakana;
            if (first == '$' && (second == '@' || second == 'B')) next = jis0208;
        }
        // A bad escape is the escape byte alone: what follows it is read again.
        if (next < 0) {
            escaped_ = false;
            return error(rest - at);
        }
        state_ = next;
        const bool twice = escaped_;
        escaped_ = true;
        const std::size_t length = rest + 2 - at;
        return twice ? error(length) : decode_step{decode_step::outcome::text, length, {}, 0};
    }
    const unsigned byte = byte_at(bytes, at);
    escaped_ = false;
    switch (state_) {
    case ascii:
    case roman:
        if (byte == 0x0E || byte == 0x0F || byte >= 0x80) return error(1);
        if (state_ == roman && (byte == 0x5C || byte == 0x7E)) return text(1, byte == 0x5C ? 0xA5 : 0x203E);
        return text(1, byte);
    case katakana: return in_range(byte, 0x21, 0x5F) ? text(1, 0xFF61 - 0x21 + byte) : error(1);
    default: break;
    }
    // A line feed in JIS X 0208, in place of a lead byte or of a trail byte, is a bad byte as any
    // other, but a line that never shifted back ends there: what follows is read as ASCII again,
    // as the page's own preview reads it, so that a damaged line leaves the lines after it whole.
    if (byte == 0x0A) {
        state_ = ascii;
        return error(1);
    }
    if (!in_range(byte, 0x21, 0x7E) || at + 1 >= bytes.size()) return error(1);
    const unsigned trail = byte_at(bytes, at + 1);
    if (trail == 0x1B) {
        escape_begun_ = true;
        return error(2);
    }
    if (trail == 0x0A) state_ = ascii;
    if (!in_range(trail, 0x21, 0x7E)) return error(2);
    const char32_t code_point = code_point_at(jis0208_index(), (byte - 0x21) * 94 + trail - 0x21);
    return code_point ? text(2, code_point) : error(2);
}

std::optional<web_codec> web_codec_named(std::string_view name) {
    const std::string lower = to_ascii_lower(name);
    for (const single_byte_index& index : single_byte_indexes())
        if (index.name == lower) return web_codec{family::single_byte, &index.code_points};
    static constexpr std::pair<std::string_view, family> multi_byte[] = {
        {"gbk", family::gbk},          {"gb18030", family::gb18030},         {"big5", family::big5},
        {"euc-jp", family::euc_jp},    {"iso-2022-jp", family::iso_2022_jp}, {"shift_jis", family::shift_jis},
        {"euc-kr", family::euc_kr}};
    for (const auto& [codec_name, kind] : multi_byte)
        if (codec_name == lower) return web_codec{kind, nullptr};
    return std::nullopt;
}

decode_step decode_one(const web_codec& codec, std::string_view bytes, std::size_t at) {
    const unsigned lead = byte_at(bytes, at);
    if (lead < 0x80) return text(1, lead);
    switch (codec.kind) {
    case family::single_byte: {
        const char32_t code_point = (*codec.single_byte)[lead - 0x80];
        return code_point ? text(1, code_point) : error(1);
    }
    case family::gbk:
    case family::gb18030: return gb18030_step(bytes, at);
    case family::big5: return big5_step(bytes, at);
    case family::euc_jp: return euc_jp_step(bytes, at);
    case family::shift_jis: return shift_jis_step(bytes, at);
    case family::euc_kr: return euc_kr_step(bytes, at);
    case family::iso_2022_jp: break;
    }
    return error(1);
}

int web_converter::convert(std::string_view& in, std::string& out) {
    if (!decoding_) return encode(in, out);
    if (codec_.kind == family::iso_2022_jp) return decode_shifting(in, out);
    return decode(in, out);
}

int web_converter::decode(std::string_view& in, std::string& out) {
    for (std::size_t at = 0;; at = 0) {
        at += ascii_run_length(in, at);
        if (at >= in.size()) break;
        const decode_step step = decode_one(codec_, in, at);
        out.append(in.substr(0, at));
        in.remove_prefix(at);
        if (step.result != decode_step::outcome::text) {
            error_length_ = step.length;
            return step.result == decode_step::outcome::error ? EILSEQ : EINVAL;
        }
        for (std::size_t n = 0; n < step.count; ++n) utf8_append(out, step.code_points[n]);
        in.remove_prefix(step.length);
    }
    out.append(in);
    in = {};
    return 0;
}

int web_converter::decode_shifting(std::string_view& in, std::string& out) {
    if (in.empty()) {
        reader_ = iso_2022_jp_decoder();
        return 0;
    }
    for (std::size_t at = 0; at < in.size();) {
        const decode_step step = reader_.step(in, at);
        if (step.result != decode_step::outcome::text) {
            in.remove_prefix(at);
            error_length_ = step.length;
            return EILSEQ;
        }
        for (std::size_t n = 0; n < step.count; ++n) utf8_append(out, step.code_points[n]);
        at += step.length;
    }
    in = {};
    return 0;
}

int web_converter::encode(std::string_view& in, std::string& out) {
    const bool shifting = codec_.kind == family::iso_2022_jp;
    if (in.empty()) {
        if (shifting && shift_ != ascii) out += escape_to_ascii;
        shift_ = ascii;
        return 0;
    }
    std::size_t at = 0;
    while (at < in.size()) {
        const std::optional<char32_t> c = utf8_decode(in, at);
        if (!c) break;
        const bool written = shifting ? encode_shifting(*c, out) : encode_stateless(codec_, *c, out);
        if (!written) break;
        at += utf8_sequence_length(in, at);
    }
    in.remove_prefix(at);
    return in.empty() ? 0 : EILSEQ;
}

// ISO-2022-JP as browsers write it: ASCII, the yen sign and overline by JIS-Roman, everything
// else JIS X 0208 holds by it, each shifted to by its escape; shift-out and escape characters
// cannot be written, as they would shift the reader.
bool web_converter::encode_shifting(char32_t c, std::string& out) {
    if (c == 0x0E || c == 0x0F || c == 0x1B) return false;
    if (c < 0x80 && (shift_ == ascii || (shift_ == roman && c != 0x5C && c != 0x7E))) {
        out += static_cast<char>(c);
        return true;
    }
    if (c < 0x80 || c == 0xA5 || c == 0x203E) {
        const bool to_roman = c >= 0x80;
        if (shift_ != (to_roman ? roman : ascii)) out += to_roman ? "\x1B(J" : escape_to_ascii;
        shift_ = to_roman ? roman : ascii;
        out += static_cast<char>(c == 0xA5 ? 0x5C : c == 0x203E ? 0x7E : c);
        return true;
    }
    const std::optional<std::uint32_t> pointer = jis0208_pointers().pointer_of(c == 0x2212 ? 0xFF0D : c);
    if (!pointer) return false;
    if (shift_ != jis0208_lead) out += "\x1B$B";
    shift_ = jis0208_lead;
    append_pair(out, *pointer / 94 + 0x21, *pointer % 94 + 0x21);
    return true;
}

}  // namespace dravik
