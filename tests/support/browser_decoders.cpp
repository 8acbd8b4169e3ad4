#include "support/browser_decoders.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>


namespace dravik::testing {

namespace {

// The judge shares no code with the program it judges: its own UTF-8 writer and case folding.
void append_utf8(std::string& out, long code_point) {
    const auto put = [&](long value) { out += static_cast<char>(value); };
    if (code_point < 0x80) {
        put(code_point);
    } else if (code_point < 0x800) {
        put(0xC0 | (code_point >> 6));
        put(0x80 | (code_point & 0x3F));
    } else if (code_point < 0x10000) {
        put(0xE0 | (code_point >> 12));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    } else {
        put(0xF0 | (code_point >> 18));
        put(0x80 | ((code_point >> 12) & 0x3F));
        put(0x80 | ((code_point >> 6) & 0x3F));
        put(0x80 | (code_point & 0x3F));
    }
}

std::string lower_case(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The standard's file is a script that assigns one object of arrays: `"name":[1,null,…]`, the
// ranges as `[[pointer,code point],…]`.
std::map<std::string, std::vector<long>> read_indexes() {
    std::ifstream file(std::string(DRAVIK_TEST_DATA) + "/encoding_indexes/encoding-indexes.js");
    std::stringstream whole;
    whole << file.rdbuf();
    const std::string text = whole.str();
    std::map<std::string, std::vector<long>> indexes;
    for (std::size_t at = text.find("\":["); at != std::string::npos; at = text.find("\":[", at)) {
        const std::size_t name_start = text.rfind('"', at - 1) + 1;
        std::vector<long>& values = indexes[text.substr(name_start, at - name_start)];
        at += 3;
        for (int depth = 1; depth > 0; ++at) {
            const char c = text[at];
            if (c == '[') ++depth;
            if (c == ']') --depth;
            if (c == 'n') values.push_back(-1);  // null
            if (c >= '0' && c <= '9') {
                std::size_t used = 0;
                values.push_back(std::stol(text.substr(at, 12), &used));
                at += used - 1;
            }
        }
    }
    if (indexes.size() < 33) throw std::runtime_error("the index file was not found or not read");
    return indexes;
}

bool in(long value, long low, long high) { return value >= low && value <= high; }

const std::vector<long>& index_named(const std::string& name) { return browser_indexes().at(name); }

long index_code_point(const std::string& name, long pointer) {
    const std::vector<long>& index = index_named(name);
    return pointer >= 0 && pointer < static_cast<long>(index.size()) ? index[static_cast<std::size_t>(pointer)] : -1;
}

long gb18030_ranges_code_point(long pointer) {
    if ((pointer > 39419 && pointer < 189000) || pointer > 1237575) return -1;
    if (pointer == 7457) return 0xE7C7;
    const std::vector<long>& ranges = index_named("gb18030-ranges");
    long offset = 0, code_point_offset = 0;
    for (std::size_t n = 0; n + 1 < ranges.size() && ranges[n] <= pointer; n += 2) {
        offset = ranges[n];
        code_point_offset = ranges[n + 1];
    }
    return code_point_offset + pointer - offset;
}

constexpr long end_of_stream = -1;
constexpr long go_on = -2;   // "continue"
constexpr long error = -3;

// One decoder's handler: given a byte (or the end), the code points it returns, `error` or
// `go_on`, and how many of the bytes read it prepends to the stream again.
struct handler_result {
    std::vector<long> code_points;
    long outcome = 0;
    std::size_t prepend = 0;
};
using handler = std::function<handler_result(long byte)>;

handler_result give(std::initializer_list<long> code_points) { return {code_points, 0, 0}; }
handler_result fail(std::size_t prepend = 0) { return {{}, error, prepend}; }
handler_result more() { return {{}, go_on, 0}; }
handler_result finished() { return {{}, end_of_stream, 0}; }
// At the end of the stream, a lead byte still waiting for its trail is one bad character.
handler_result ended(long& lead) {
    if (!lead) return finished();
    lead = 0;
    return fail();
}

handler single_byte(const std::string& name) {
    return [name](long byte) {
        if (byte == end_of_stream) return finished();
        if (byte < 0x80) return give({byte});
        const long code_point = index_code_point(name, byte - 0x80);
        return code_point < 0 ? fail() : give({code_point});
    };
}

handler gb18030() {
    return [first = 0L, second = 0L, third = 0L](long byte) mutable {
        if (byte == end_of_stream) {
            if (!first && !second && !third) return finished();
            first = second = third = 0;
            return fail();
        }
        if (third) {
            // Four bytes of the right shape that name no character are one bad character; a
            // fourth byte of another shape leaves the first alone bad.
            if (!in(byte, 0x30, 0x39)) {
                first = second = third = 0;
                return fail(3);
            }
            const long code_point =
                gb18030_ranges_code_point((((first - 0x81) * 10 + second - 0x30) * 126 + third - 0x81) * 10 + byte - 0x30);
            first = second = third = 0;
            return code_point < 0 ? fail() : give({code_point});
        }
        if (second) {
            if (in(byte, 0x81, 0xFE)) {
                third = byte;
                return more();
            }
            first = second = 0;
            return fail(2);
        }
        if (first) {
            if (in(byte, 0x30, 0x39)) {
                second = byte;
                return more();
            }
            const long lead = first;
            first = 0;
            long pointer = -1;
            if (in(byte, 0x40, 0x7E) || in(byte, 0x80, 0xFE)) pointer = (lead - 0x81) * 190 + byte - (byte < 0x7F ? 0x40 : 0x41);
            const long code_point = index_code_point("gb18030", pointer);
            if (code_point < 0) return fail(byte < 0x80 ? 1 : 0);
            return give({code_point});
        }
        if (byte < 0x80) return give({byte});
        if (byte == 0x80) return give({0x20AC});
        if (in(byte, 0x81, 0xFE)) {
            first = byte;
            return more();
        }
        return fail();
    };
}

handler big5() {
    return [lead = 0L](long byte) mutable {
        if (byte == end_of_stream) return ended(lead);
        if (lead) {
            const long first = lead;
            lead = 0;
            long pointer = -1;
            if (in(byte, 0x40, 0x7E) || in(byte, 0xA1, 0xFE)) pointer = (first - 0x81) * 157 + byte - (byte < 0x7F ? 0x40 : 0x62);
            if (pointer == 1133) return give({0xCA, 0x304});
            if (pointer == 1135) return give({0xCA, 0x30C});
            if (pointer == 1164) return give({0xEA, 0x304});
            if (pointer == 1166) return give({0xEA, 0x30C});
            const long code_point = index_code_point("big5", pointer);
            if (code_point < 0) return fail(byte < 0x80 ? 1 : 0);
            return give({code_point});
        }
        if (byte < 0x80) return give({byte});
        if (in(byte, 0x81, 0xFE)) {
            lead = byte;
            return more();
        }
        return fail();
    };
}

handler euc_jp() {
    return [jis0212 = false, lead = 0L](long byte) mutable {
        if (byte == end_of_stream) return ended(lead);
        if (lead == 0x8E && in(byte, 0xA1, 0xDF)) {
            lead = 0;
            return give({0xFF61 - 0xA1 + byte});
        }
        if (lead == 0x8F && in(byte, 0xA1, 0xFE)) {
            jis0212 = true;
            lead = byte;
            return more();
        }
        if (lead) {
            const long first = lead;
            lead = 0;
            long code_point = -1;
            if (in(first, 0xA1, 0xFE) && in(byte, 0xA1, 0xFE))
                code_point = index_code_point(jis0212 ? "jis0212" : "jis0208", (first - 0xA1) * 94 + byte - 0xA1);
            jis0212 = false;
            // Only an ASCII byte is read again.
            const std::size_t prepend = byte < 0x80 ? 1 : 0;
            if (code_point < 0) return fail(prepend);
            return give({code_point});
        }
        if (byte < 0x80) return give({byte});
        if (byte == 0x8E || byte == 0x8F || in(byte, 0xA1, 0xFE)) {
            lead = byte;
            return more();
        }
        return fail();
    };
}

handler shift_jis() {
    return [lead = 0L](long byte) mutable {
        if (byte == end_of_stream) return ended(lead);
        if (lead) {
            const long first = lead;
            lead = 0;
            long pointer = -1;
            if (in(byte, 0x40, 0x7E) || in(byte, 0x80, 0xFC))
                pointer = (first - (first < 0xA0 ? 0x81 : 0xC1)) * 188 + byte - (byte < 0x7F ? 0x40 : 0x41);
            if (in(pointer, 8836, 10715)) return give({0xE000 - 8836 + pointer});
            const long code_point = index_code_point("jis0208", pointer);
            if (code_point < 0) return fail(byte < 0x80 ? 1 : 0);
            return give({code_point});
        }
        if (byte <= 0x80) return give({byte});
        if (in(byte, 0xA1, 0xDF)) return give({0xFF61 - 0xA1 + byte});
        if (in(byte, 0x81, 0x9F) || in(byte, 0xE0, 0xFC)) {
            lead = byte;
            return more();
        }
        return fail();
    };
}

handler euc_kr() {
    return [lead = 0L](long byte) mutable {
        if (byte == end_of_stream) return ended(lead);
        if (lead) {
            const long first = lead;
            lead = 0;
            const long pointer = in(byte, 0x41, 0xFE) ? (first - 0x81) * 190 + byte - 0x41 : -1;
            const long code_point = index_code_point("euc-kr", pointer);
            if (code_point < 0) return fail(byte < 0x80 ? 1 : 0);
            return give({code_point});
        }
        if (byte < 0x80) return give({byte});
        if (in(byte, 0x81, 0xFE)) {
            lead = byte;
            return more();
        }
        return fail();
    };
}

handler iso_2022_jp(judged_reading reading) {
    enum state { ascii, roman, katakana, lead_byte, trail_byte, escape_start, escape };
    const bool line_feed_ends_shift = reading == judged_reading::program;
    return [decoder = ascii, output = ascii, lead = 0L, output_flag = false, line_feed_ends_shift](long byte) mutable {
        const auto plain = [&](long code_point) {
            output_flag = false;
            return give({code_point});
        };
        const auto bad = [&]() {
            output_flag = false;
            return fail();
        };
        const bool end = byte == end_of_stream;
        switch (decoder) {
        case ascii:
        case roman:
        case katakana:
        case lead_byte:
            if (byte == 0x1B) {
                decoder = escape_start;
                return more();
            }
            if (end) return finished();
            if (decoder == ascii && byte < 0x80 && byte != 0x0E && byte != 0x0F) return plain(byte);
            if (decoder == roman && byte == 0x5C) return plain(0xA5);
            if (decoder == roman && byte == 0x7E) return plain(0x203E);
            if (decoder == roman && byte < 0x80 && byte != 0x0E && byte != 0x0F) return plain(byte);
            if (decoder == katakana && in(byte, 0x21, 0x5F)) return plain(0xFF61 - 0x21 + byte);
            if (decoder == lead_byte && in(byte, 0x21, 0x7E)) {
                output_flag = false;
                lead = byte;
                decoder = trail_byte;
                return more();
            }
            if (decoder == lead_byte && byte == 0x0A && line_feed_ends_shift) decoder = output = ascii;
            return bad();
        case trail_byte: {
            if (byte == 0x1B) {
                decoder = escape_start;
                return fail();
            }
            decoder = lead_byte;
            if (byte == 0x0A && line_feed_ends_shift) decoder = output = ascii;
            if (end) return fail(1);
            if (!in(byte, 0x21, 0x7E)) return fail();
            const long code_point = index_code_point("jis0208", (lead - 0x21) * 94 + byte - 0x21);
            return code_point < 0 ? fail() : give({code_point});
        }
        case escape_start:
            if (byte == 0x24 || byte == 0x28) {
                lead = byte;
                decoder = escape;
                return more();
            }
            output_flag = false;
            decoder = output;
            return fail(1);
        case escape: {
            const long first = lead;
            lead = 0;
            int next = -1;
            if (first == 0x28 && byte == 0x42) next = ascii;
            if (first == 0x28 && byte == 0x4A) next = roman;
            if (first == 0x28 && byte == 0x49) next = katakana;
            if (first == 0x24 && (byte == 0x40 || byte == 0x42)) next = lead_byte;
            if (next >= 0) {
                decoder = output = static_cast<state>(next);
                const bool was = output_flag;
                output_flag = true;
                return was ? fail() : more();
            }
            output_flag = false;
            decoder = output;
            return fail(2);
        }
        }
        return bad();
    };
}

handler x_user_defined() {
    return [](long byte) {
        if (byte == end_of_stream) return finished();
        return byte < 0x80 ? give({byte}) : give({0xF780 + byte - 0x80});
    };
}

std::optional<handler> handler_for(std::string_view encoding, judged_reading reading = judged_reading::standard) {
    const std::string name = lower_case(encoding);
    if (name == "gbk" || name == "gb18030") return gb18030();
    if (name == "big5") return big5();
    if (name == "euc-jp") return euc_jp();
    if (name == "iso-2022-jp") return iso_2022_jp(reading);
    if (name == "shift_jis") return shift_jis();
    if (name == "euc-kr") return euc_kr();
    if (name == "x-user-defined") return x_user_defined();
    const std::string single = name == "iso-8859-8-i" ? "iso-8859-8" : name;
    if (single != "gb18030-ranges" && browser_indexes().contains(single) && index_named(single).size() == 128)
        return single_byte(single);
    return std::nullopt;
}

}  // namespace

const std::map<std::string, std::vector<long>>& browser_indexes() {
    static const std::map<std::string, std::vector<long>> indexes = read_indexes();
    return indexes;
}

bool browser_decoder_known(std::string_view encoding) { return handler_for(encoding).has_value(); }

std::vector<decoded_piece> browser_decode_pieces(std::string_view encoding, std::string_view bytes, judged_reading reading) {
    std::optional<handler> decoder = handler_for(encoding, reading);
    if (!decoder) throw std::invalid_argument("no browser decoder for " + std::string(encoding));
    std::vector<decoded_piece> pieces;
    std::size_t start = 0;
    for (std::size_t at = 0;;) {
        const bool end = at >= bytes.size();
        const handler_result result = (*decoder)(end ? end_of_stream : static_cast<unsigned char>(bytes[at]));
        if (!end) ++at;
        if (result.outcome == end_of_stream) break;
        if (result.outcome == go_on) continue;
        // The prepended bytes are always the last ones read, so prepending steps back over
        // them; at the end, the end itself is one of them and is read again.
        at -= end ? std::max<std::size_t>(result.prepend, 1) - 1 : result.prepend;
        decoded_piece piece;
        piece.bytes = std::string(bytes.substr(start, at - start));
        if (result.outcome != error) {
            piece.text.emplace();
            for (const long code_point : result.code_points) append_utf8(*piece.text, code_point);
        }
        pieces.push_back(std::move(piece));
        start = at;
    }
    return pieces;
}

std::string browser_decode(std::string_view encoding, std::string_view bytes) {
    return browser_decode(encoding, bytes, [](std::string_view) { return std::string("\xEF\xBF\xBD"); });
}

}  // namespace dravik::testing
