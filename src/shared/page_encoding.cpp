#include "shared/page_encoding.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/charset_conversion.h"
#include "shared/charset_sniffing.h"
#include "shared/kept_bytes.h"
#include "shared/text_difference.h"
#include "shared/web_codecs.h"
#include "shared/windows_1252.h"

namespace dravik {

namespace {

constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
constexpr std::string_view utf16le_mark = "\xFF\xFE";
constexpr std::string_view utf16be_mark = "\xFE\xFF";

using form = page_encoding::form;

// Charsets written in seven bits that shift between character sets by escapes: their bytes are
// valid ASCII, so only the declaration tells them, and they are read and written a line at a time.
bool shifts_by_escapes(const page_encoding& encoding) {
    const std::string label = to_ascii_lower(encoding.charset);
    return encoding.kind == page_encoding::form::charset &&
           (label.starts_with("iso-2022") || label.starts_with("csiso2022") || label == "utf-7" || label == "utf7");
}

// A charset browsers read as no text at all: the page is held as its bytes.
bool reads_as_no_text(const page_encoding& encoding) {
    return encoding.kind == form::charset && equals_ignoring_case(encoding.charset, "replacement");
}

// The converter's name for a page's charset.
std::string converter_name(const page_encoding& encoding) { return converter_for(encoding.charset); }

page_encoding encoding_of(const page_charset& charset) {
    if (equals_ignoring_case(charset.name, "UTF-8")) return page_encoding{};
    if (equals_ignoring_case(charset.name, "windows-1252")) return page_encoding{form::windows_1252, false, ""};
    if (charset.name == "UTF-16LE") return page_encoding{form::utf16le, false, ""};
    if (charset.name == "UTF-16BE") return page_encoding{form::utf16be, false, ""};
    return page_encoding{form::charset, false, to_ascii_upper(charset.name)};
}

std::string_view mark_of(const page_encoding& encoding) {
    if (!encoding.byte_order_mark) return "";
    switch (encoding.kind) {
    case form::utf8: return utf8_mark;
    case form::utf16le: return utf16le_mark;
    case form::utf16be: return utf16be_mark;
    default: return "";
    }
}

// The text of the bytes after the mark, or nothing when they are not valid in `encoding`.
std::optional<std::string> decode_body(std::string_view body, const page_encoding& encoding) {
    switch (encoding.kind) {
    case form::utf8: return utf8_valid(body) ? std::optional<std::string>(body) : std::nullopt;
    case form::utf16le:
    case form::utf16be: {
        utf8_keeping read = utf16_keeping_bytes(body, encoding.kind == form::utf16be);
        return read.kept ? std::nullopt : std::optional<std::string>(std::move(read.text));
    }
    case form::windows_1252: return decode_windows_1252(body);
    case form::charset: return decode_charset(body, converter_name(encoding));
    }
    return std::nullopt;
}

// Whether the declared charset reads the page's markup as other characters than ASCII (as the
// EBCDIC code pages do): the declaration, found as ASCII, cannot then be the page's own. The
// head up to its first byte that is not ASCII (or an escape, a "+" or a "~", which shift the
// seven-bit charsets into other letters) is markup and text in ASCII whatever the page's
// charset, and must decode to itself.
bool ascii_incompatible(std::string_view bytes, const page_encoding& declared) {
    std::string_view head = bytes.substr(0, prescan_length);
    const auto not_plain = std::find_if(head.begin(), head.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || c == '\x1B' || c == '+' || c == '~';
    });
    head = head.substr(0, static_cast<std::size_t>(not_plain - head.begin()));
    const std::optional<std::string> read = decode_body(head, declared);
    return !read || *read != head;
}

// Whether every byte below 0x80 is, in the declared charset, the ASCII character by itself
// wherever it stands, both ways: a page of nothing but such bytes is then its own text, with no
// conversion to run over it. Charsets that shift by ASCII bytes (UTF-7 in each form, ISO-2022)
// never are; for the others the converter is asked once, with every ASCII byte.
bool ascii_reads_as_itself(const page_encoding& encoding) {
    const std::string label = to_ascii_lower(encoding.charset);
    if (shifts_by_escapes(encoding) || label.starts_with("utf-7") || label.starts_with("utf7")) return false;
    static std::mutex guard;
    static std::unordered_map<std::string, bool> asked;
    const std::string charset = converter_name(encoding);
    const std::lock_guard lock(guard);
    if (const auto known = asked.find(charset); known != asked.end()) return known->second;
    std::string ascii(0x80, '\0');
    for (std::size_t byte = 0; byte < ascii.size(); ++byte) ascii[byte] = static_cast<char>(byte);
    const std::optional<std::string> read = decode_charset(ascii, charset);
    const encoded_text written = encode_charset(ascii, charset);
    const bool itself = read == ascii && written.ok && written.bytes == ascii;
    asked.emplace(charset, itself);
    return itself;
}

// The character set ISO-2022-JP's escape at `at` shifts to; nothing for another escape.
std::optional<int> set_of_escape(std::string_view bytes, std::size_t at) {
    const std::string_view escape = bytes.substr(at, 3);
    if (escape == "\x1B$@") return iso_2022_jp_decoder::jis0208;
    for (const int set : {iso_2022_jp_decoder::ascii, iso_2022_jp_decoder::roman, iso_2022_jp_decoder::katakana,
                          iso_2022_jp_decoder::jis0208})
        if (escape == iso_2022_jp_escape(set)) return set;
    return std::nullopt;
}

// The character set ISO-2022-JP bytes read from `set` leave a reader in: the one their last escape
// shifts to, if any. A line feed in JIS X 0208 leaves the standard's reader there, so writing goes
// on as if nothing had shifted back.
int set_after_escapes(int set, std::string_view bytes) {
    for (std::size_t at = bytes.find('\x1B'); at != std::string_view::npos; at = bytes.find('\x1B', at + 1))
        if (const std::optional<int> shifted = set_of_escape(bytes, at)) set = *shifted;
    return set;
}

// The character set ISO-2022-JP bytes are in just before their last escape.
int shift_before_the_last(std::string_view bytes) {
    const std::size_t last = bytes.rfind('\x1B');
    const std::size_t before = last == std::string_view::npos || last == 0 ? std::string_view::npos : bytes.rfind('\x1B', last - 1);
    if (before == std::string_view::npos) return iso_2022_jp_decoder::ascii;
    return set_of_escape(bytes, before).value_or(iso_2022_jp_decoder::ascii);
}

// Whether bytes kept as no character of ISO-2022-JP, written in `set` to a reader in `reading`
// (with an escape to `set` first when they differ) and followed by an escape, read as bad bytes
// only.
bool read_as_bad_only(int reading, int set, std::string_view bytes) {
    std::string written(set == reading ? "" : iso_2022_jp_escape(set));
    const std::size_t start = written.size();
    written += bytes;
    const std::size_t end = written.size();
    written += iso_2022_jp_escape(iso_2022_jp_decoder::ascii);
    iso_2022_jp_decoder reader(reading);
    for (std::size_t at = 0; at < end;) {
        const decode_step step = reader.step(written, at);
        if (step.result == decode_step::outcome::text && step.count > 0 && at + step.length > start) return false;
        at += step.length;
    }
    return true;
}

// The set kept ISO-2022-JP bytes go back in, for a reader in `reading`: that one when it reads them
// as bad, else the first of JIS X 0208, the katakana and ASCII that does (where the bytes were
// read as bad in the first place, unless an edit took some of them away); the reader's own when
// none does.
int set_for_kept_bytes(int reading, std::string_view bytes) {
    for (const int set : {reading, int{iso_2022_jp_decoder::jis0208}, int{iso_2022_jp_decoder::katakana},
                          int{iso_2022_jp_decoder::ascii}})
        if (read_as_bad_only(reading, set, bytes)) return set;
    return reading;
}

// A charset page's text with each kept byte, each character the encoder cannot write and each
// line left in the file's own form written as the file had it, the text between them through the
// converter. The lines of a text with forms of its own take them in the page's order; one more
// of that text (a copy, typed) is the encoder's. In ISO-2022-JP the writer shifts, before a
// line's own bytes, to the character set they start in (unless they start with an escape), and
// back to ASCII before the converter's text, which starts there.
encoded_text encode_charset_keeping(std::string_view text, const page_encoding& encoding) {
    const std::string charset = converter_name(encoding);
    const bool by_lines = shifts_by_escapes(encoding);
    std::unordered_map<std::string_view, std::string_view> own_characters;
    struct line_forms {
        std::vector<const original_form*> in_order;
        std::size_t next = 0;
    };
    std::unordered_map<std::string_view, line_forms> own_lines;
    std::unordered_map<std::size_t, const original_form*> by_number;  // the lines of a stateless charset
    for (const original_form& form : encoding.original_forms) {
        if (form.line) own_lines[form.character].in_order.push_back(&form);
        else own_characters.emplace(form.character, form.bytes);
        if (form.line && !by_lines) by_number.emplace(form.line_number, &form);
    }
    const std::optional<web_codec> codec = web_codec_named(charset);
    const bool iso_2022_jp = codec && codec->kind == web_codec::family::iso_2022_jp;
    unencodable_writer write(text, encoding.content);
    encoded_text out;
    int shifted_to = 0;
    std::size_t from = 0;
    const auto shift_to = [&](int set, std::string_view next) {
        if (set != shifted_to && !next.starts_with('\x1B')) out.bytes += iso_2022_jp_escape(set);
        shifted_to = set;
    };
    bool ends_in_shift_back = false;  // the converter's text just written ends by shifting back to ASCII
    int shifted_back_from = 0;        // the character set it shifted back from
    const auto through_converter = [&](std::size_t to) {
        if (to == from) return true;
        const encoded_text part = encode_charset(text.substr(from, to - from), charset, write, from);
        if (!part.ok) out = {false, "", from + part.failed_at};
        if (!part.ok) return false;
        shift_to(0, part.bytes);
        out.bytes += part.bytes;
        ends_in_shift_back = by_lines && part.bytes.ends_with(iso_2022_jp_escape(0));
        if (ends_in_shift_back) shifted_back_from = shift_before_the_last(part.bytes);
        return true;
    };
    // Bytes of the file's own, written in `starts_in` and leaving the reader in `ends_in`.
    const auto write_own = [&](std::size_t at, std::size_t end, std::string_view bytes, int starts_in, int ends_in) {
        ends_in_shift_back = false;
        if (!through_converter(at)) return false;
        // Two escapes with nothing between are an error to a reader: bytes that start by shifting
        // take the place of the converter's shift back.
        if (ends_in_shift_back && bytes.starts_with('\x1B'))
            out.bytes.resize(out.bytes.size() - iso_2022_jp_escape(0).size());
        ends_in_shift_back = false;
        shift_to(starts_in, bytes);
        out.bytes += bytes;
        shifted_to = ends_in;
        from = end;
        return true;
    };
    // Bytes kept as no character of ISO-2022-JP, written where a reader takes them for bad bytes
    // again: in the set the reader is in when they read so there, else shifted to one where they
    // do (a line end or an ASCII letter that stood for a byte of JIS X 0208 is bad only there).
    // The converter's shift back just before them is taken back, so that no two escapes meet.
    const auto write_kept = [&](std::size_t at, std::size_t end, std::string_view bytes) {
        if (!iso_2022_jp) return write_own(at, end, bytes, shifted_to, shifted_to);
        ends_in_shift_back = false;
        if (!through_converter(at)) return false;
        if (ends_in_shift_back) {
            out.bytes.resize(out.bytes.size() - iso_2022_jp_escape(0).size());
            shifted_to = shifted_back_from;
        }
        ends_in_shift_back = false;
        const int set = set_for_kept_bytes(shifted_to, bytes);
        if (set != shifted_to) out.bytes += iso_2022_jp_escape(set);
        out.bytes += bytes;
        shifted_to = set_after_escapes(set, bytes);
        from = end;
        return true;
    };
    // A line edited where the page held one in a form of its own keeps that form's bytes around
    // the edit: its line is the one as many lines after the last line met in its own form as
    // the edited line is after that line's place now.
    std::size_t line = 0;
    std::size_t line_shift = 0;  // how many lines further on the text's lines are than the page's
    bool shift_down = false;
    std::unordered_set<const original_form*> taken;
    std::size_t suffix_at = std::string_view::npos;
    std::string_view suffix_bytes;
    std::size_t suffix_end = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (at == suffix_at) {
            if (!write_own(at, suffix_end, suffix_bytes, shifted_to, shifted_to)) return out;
            at = suffix_end;
            suffix_at = std::string_view::npos;
            continue;
        }
        if (!own_lines.empty() && (at == 0 || text[at - 1] == '\n')) {
            const std::size_t lf = text.find('\n', at);
            const std::size_t end = lf == std::string_view::npos ? text.size() : lf + 1;
            const std::string_view line_text = text.substr(at, end - at);
            const std::size_t number = line++;
            if (const auto own = own_lines.find(line_text);
                own != own_lines.end() && own->second.next < own->second.in_order.size()) {
                const original_form& form = *own->second.in_order[own->second.next++];
                if (!write_own(at, end, form.bytes, form.starts_in, form.ends_in)) return out;
                taken.insert(&form);
                shift_down = number < form.line_number;
                line_shift = shift_down ? form.line_number - number : number - form.line_number;
                at = end;
                continue;
            }
            const std::size_t was = shift_down ? number + line_shift : number - std::min(number, line_shift);
            if (const auto edited = by_number.find(was); edited != by_number.end() && !taken.contains(edited->second)) {
                const original_form& form = *edited->second;
                const text_change change = change_between(form.character, line_text);
                const std::size_t suffix = form.character.size() - change.start - change.removed.size();
                if (const std::optional<line_form_cuts> cuts = cut_line_form(form, charset, change.start, suffix);
                    cuts && change.start + suffix > 0) {
                    taken.insert(&form);
                    if (!write_own(at, at + change.start, std::string_view(form.bytes).substr(0, cuts->prefix_end), 0, 0))
                        return out;
                    suffix_at = end - suffix;
                    suffix_bytes = std::string_view(form.bytes).substr(cuts->suffix_start);
                    suffix_end = end;
                    at += change.start;
                    continue;
                }
            }
        }
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        std::size_t length = std::max<std::size_t>(utf8_sequence_length(text, at), 1);
        if (kept_byte_at(text, at)) {
            // A run of kept bytes at once: in ISO-2022-JP they were read together in one set.
            std::string run;
            std::size_t end = at;
            for (std::optional<unsigned char> kept; end < std::min(text.size(), suffix_at) && (kept = kept_byte_at(text, end));
                 end += kept_byte_length)
                run += static_cast<char>(*kept);
            if (!write_kept(at, end, run)) return out;
            length = end - at;
        } else if (!by_lines) {
            // A form of its own may stand for two characters (a letter and its mark): the
            // longer first.
            const std::size_t pair = length + std::max<std::size_t>(utf8_sequence_length(text, at + length), 1);
            for (const std::size_t end : {at + pair, at + length}) {
                if (end > std::min(text.size(), suffix_at)) continue;
                const auto own = own_characters.find(text.substr(at, end - at));
                if (own == own_characters.end()) continue;
                if (!write_own(at, end, own->second, shifted_to, shifted_to)) return out;
                length = end - at;
                break;
            }
        }
        at += length;
    }
    // A last line of nothing but escapes has no text: its bytes follow the text's last line end.
    if (const auto own = own_lines.find(""); own != own_lines.end() && (text.empty() || text.back() == '\n') &&
                                             own->second.next < own->second.in_order.size()) {
        const original_form& form = *own->second.in_order[own->second.next];
        if (!write_own(text.size(), text.size(), form.bytes, form.starts_in, form.ends_in)) return out;
    }
    if (!through_converter(text.size())) return out;
    write.count_into(out);
    return out;
}

encoded_text encode_body(std::string_view text, const page_encoding& encoding) {
    switch (encoding.kind) {
    case form::utf8: {
        const std::size_t invalid = utf8_invalid_offset(text);
        if (invalid != text.size()) return {false, "", invalid};
        return {true, encoding.kept_bytes ? with_kept_bytes_restored(text) : std::string(text), 0};
    }
    case form::utf16le:
    case form::utf16be: return encode_utf16_keeping(text, encoding.kind == form::utf16be);
    case form::windows_1252: return encode_windows_1252(text, encoding.kept_bytes, encoding.content);
    case form::charset:
        if (encoding.kept_bytes || !encoding.original_forms.empty()) return encode_charset_keeping(text, encoding);
        return encode_charset(text, converter_name(encoding), encoding.content);
    }
    return {false, "", 0};
}

// The text of `bytes` when `encoding` reads them and writes them back unchanged.
std::optional<std::string> decode_exactly(std::string_view bytes, const page_encoding& encoding) {
    const std::string_view mark = mark_of(encoding);
    std::optional<std::string> text = decode_body(bytes.substr(mark.size()), encoding);
    if (!text) return std::nullopt;
    // UTF-8 is the bytes themselves; Windows-1252 gives every byte its own character.
    if (encoding.kind == form::utf8 || encoding.kind == form::windows_1252) return text;
    const encoded_text again = encode_body(*text, encoding);
    if (!again.ok || again.bytes != bytes.substr(mark.size())) return std::nullopt;
    return text;
}

std::optional<page_encoding> encoding_by_mark(std::string_view bytes) {
    if (bytes.starts_with(utf8_mark)) return page_encoding{form::utf8, true, ""};
    if (bytes.starts_with(utf16le_mark)) return page_encoding{form::utf16le, true, ""};
    if (bytes.starts_with(utf16be_mark)) return page_encoding{form::utf16be, true, ""};
    return std::nullopt;
}

// A page starts with markup or blanks: written in UTF-16 without a mark, its first two
// characters are ASCII bytes each beside a NUL, which no other encoding of a page gives.
std::optional<page_encoding> utf16_by_nul_bytes(std::string_view bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const auto ascii = [&](std::size_t i) { return bytes[i] != '\0' && static_cast<unsigned char>(bytes[i]) < 0x80; };
    const auto nul = [&](std::size_t i) { return bytes[i] == '\0'; };
    if (ascii(0) && nul(1) && ascii(2) && nul(3)) return page_encoding{form::utf16le, false, ""};
    if (nul(0) && ascii(1) && nul(2) && ascii(3)) return page_encoding{form::utf16be, false, ""};
    return std::nullopt;
}

std::size_t line_of(std::string_view bytes, std::size_t offset) {
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// The page read as UTF-8 with its bad bytes kept, after its mark if it has one; nothing when
// `only_if_few` and the bytes are more often bad than part of a character.
std::optional<decoded_page> utf8_page_keeping(std::string_view bytes, page_encoding encoding, bool only_if_few) {
    const std::string_view body = bytes.substr(mark_of(encoding).size());
    utf8_keeping read = utf8_keeping_bytes(body);
    // A character takes two bytes at least: a page of UTF-8 holds more of them than bad bytes.
    if (only_if_few && (count_non_ascii_bytes(body) - read.kept) < 2 * read.kept) return std::nullopt;
    encoding.kept_bytes = read.kept > 0;
    const std::size_t first = mark_of(encoding).size() + read.first_kept;
    return decoded_page{std::move(read.text), encoding, read.kept, read.kept ? line_of(bytes, first) : 0};
}

// A UTF-16 page, after its mark if it has one, with the units that are no character kept.
std::optional<decoded_page> utf16_page_keeping(std::string_view bytes, page_encoding encoding) {
    const std::size_t mark = mark_of(encoding).size();
    utf8_keeping read = utf16_keeping_bytes(bytes.substr(mark), encoding.kind == form::utf16be);
    encoding.kept_bytes = read.kept > 0;
    return decoded_page{std::move(read.text), encoding, read.kept, read.kept ? line_of(bytes, mark + read.first_kept) : 0};
}

// A declared charset page whose bytes are not all valid in it: read with its bad bytes kept.
std::optional<decoded_page> charset_keeping_page(std::string_view bytes, page_encoding encoding) {
    std::optional<dravik::charset_keeping> read =
        decode_charset_keeping(bytes, converter_name(encoding), shifts_by_escapes(encoding));
    if (!read) return std::nullopt;
    encoding.kept_bytes = read->kept > 0;
    encoding.original_forms = std::move(read->original_forms);
    return decoded_page{std::move(read->text), std::move(encoding), read->kept,
                        read->kept ? line_of(bytes, read->first_kept) : 0};
}

// The page in a charset it is declared in (by itself or by its server), when it is written in
// ASCII where its markup is.
std::optional<decoded_page> declared_page(std::string& bytes, const page_charset& charset) {
    const page_encoding declared = encoding_of(charset);
    switch (declared.kind) {
    case form::utf8:
        if (utf8_valid(bytes)) return decoded_page{std::move(bytes), declared};
        return utf8_page_keeping(bytes, declared, false);
    case form::windows_1252: return decoded_page{decode_windows_1252(std::move(bytes)), declared};
    case form::utf16le:
    case form::utf16be: return utf16_page_keeping(bytes, declared);
    case form::charset: break;
    }
    if (ascii_incompatible(bytes, declared)) return std::nullopt;
    if (ascii_run_length(bytes, 0) == bytes.size() && ascii_reads_as_itself(declared))
        return decoded_page{std::move(bytes), declared};
    if (std::optional<std::string> text = decode_exactly(bytes, declared)) return decoded_page{std::move(*text), declared};
    // Bytes valid as UTF-8 and not in the declared charset are a page saved in UTF-8 whose
    // declaration was never changed: held as they are, and the user told.
    // Not so a page browsers read as no text: held as its bytes, it is saved as they are.
    if (!shifts_by_escapes(declared) && !reads_as_no_text(declared) && utf8_valid(bytes)) {
        decoded_page page{std::move(bytes), page_encoding{}};
        page.declared_otherwise = charset.name;
        return page;
    }
    return charset_keeping_page(bytes, declared);
}

}  // namespace

std::string encoding_name(const page_encoding& encoding) {
    switch (encoding.kind) {
    case form::utf8: return encoding.byte_order_mark ? "UTF-8 with byte-order mark" : "UTF-8";
    case form::utf16le: return "UTF-16 LE";
    case form::utf16be: return "UTF-16 BE";
    case form::windows_1252: return "Windows-1252";
    case form::charset: return reads_as_no_text(encoding) ? "replacement (no text in browsers)" : encoding.charset;
    }
    return "";
}

std::string encoding_description(const page_encoding& encoding, std::string_view text) {
    std::string description = encoding_name(encoding);
    const std::size_t kept = encoding.kept_bytes ? count_kept_bytes(text) : 0;
    if (kept == 1) description += ", 1 byte kept as it was";
    if (kept > 1) description += ", " + std::to_string(kept) + " bytes kept as they were";
    if (!encoding.original_forms.empty()) description += ", characters kept in the file's own form";
    return description;
}

namespace {
decoded_page decode_content(std::string&& bytes, std::string_view header_charset, file_content content);
}  // namespace

decoded_page decode_page(std::string&& bytes, std::string_view header_charset, file_content content) {
    decoded_page page = decode_content(std::move(bytes), header_charset, content);
    page.encoding.content = content;
    return page;
}

namespace {

decoded_page decode_content(std::string&& bytes, std::string_view header_charset, file_content content) {
    if (std::optional<page_encoding> marked = encoding_by_mark(bytes)) {
        if (marked->kind == form::utf8) {
            if (std::optional<std::string> text = decode_exactly(bytes, *marked)) return {std::move(*text), *marked};
            return *utf8_page_keeping(bytes, *marked, false);
        }
        return *utf16_page_keeping(bytes, *marked);
    }
    if (!header_charset.empty())
        if (const std::optional<page_charset> sent = charset_for_label(header_charset))
            if (std::optional<decoded_page> page = declared_page(bytes, *sent)) return std::move(*page);
    if (std::optional<page_encoding> wide = utf16_by_nul_bytes(bytes)) return *utf16_page_keeping(bytes, *wide);
    if (const std::optional<charset_declaration> declaration = declared_charset(bytes, content))
        if (std::optional<decoded_page> page = declared_page(bytes, declaration->charset)) return std::move(*page);
    if (utf8_valid(bytes)) return {std::move(bytes), page_encoding{}};
    if (std::optional<decoded_page> mostly_utf8 = utf8_page_keeping(bytes, page_encoding{}, true)) return std::move(*mostly_utf8);
    return {decode_windows_1252(std::move(bytes)), page_encoding{form::windows_1252, false, ""}};
}

}  // namespace

std::string kept_bytes_notice(const decoded_page& page) {
    if (page.kept == 0 || reads_as_no_text(page.encoding)) return "";
    const std::string line = std::to_string(page.first_kept_line);
    const std::string name = encoding_name(page.encoding);
    if (page.kept == 1) return "1 byte of this page is not " + name + " (at line " + line + ")";
    return std::to_string(page.kept) + " bytes of this page are not " + name + " (first at line " + line + ")";
}

std::string declaration_notice(const decoded_page& page) {
    if (reads_as_no_text(page.encoding))
        return "Browsers read the charset this page declares as no text at all (one replacement character): it is "
               "shown here as its bytes, written back as they are, until it declares the charset its text is in";
    if (page.declared_otherwise.empty()) return "";
    return "This page is written in UTF-8 but declares " + page.declared_otherwise +
           ", so browsers show it garbled: it is shown as UTF-8 here, and Save writes it in " +
           page.declared_otherwise + " unless its declaration is changed to UTF-8";
}

std::string written_charset(const page_encoding& encoding) {
    switch (encoding.kind) {
    case form::utf8: return "utf-8";
    case form::utf16le: return "utf-16le";
    case form::utf16be: return "utf-16be";
    case form::windows_1252: return "windows-1252";
    case form::charset: return to_ascii_lower(encoding.charset);
    }
    return "utf-8";
}

std::optional<page_encoding> encoding_declared_otherwise(std::string_view text, const page_encoding& held) {
    if (held.byte_order_mark || held.kind == form::utf16le || held.kind == form::utf16be) return std::nullopt;
    const std::optional<charset_declaration> declaration = declared_charset(text, held.content);
    if (!declaration || !declaration->charset.browsers_know) return std::nullopt;
    const page_encoding declared = encoding_of(declaration->charset);
    if (declared.kind == held.kind && equals_ignoring_case(declared.charset, held.charset)) return std::nullopt;
    return switched_encoding(held, declared);
}

page_encoding switched_encoding(const page_encoding& held, page_encoding to) {
    to.line_ends = held.line_ends;
    to.content = held.content;
    to.kept_bytes = held.kept_bytes;
    return to;
}

std::optional<std::string> read_otherwise_when_undeclared(std::string_view text, const page_encoding& held) {
    if (held.kind != form::charset || reads_as_no_text(held) || written_charset(held) == "x-user-defined") return std::nullopt;
    if (declared_charset(text, held.content)) return std::nullopt;
    const encoded_text saved = encode_page(text, held);
    if (!saved.ok) return std::nullopt;
    const decoded_page again = decode_page(std::string(saved.bytes), {}, held.content);
    if (again.encoding.kind == form::charset) return std::nullopt;
    return encoding_name(again.encoding);
}

encoded_text encode_page(std::string_view text, const page_encoding& encoding) {
    encoded_text encoded = encode_body(text, encoding);
    if (encoded.ok) encoded.bytes.insert(0, mark_of(encoding));
    return encoded;
}

}  // namespace dravik
