// Every encoding of the label table judged by the browsers' own decoders over the standard's index
// file: every byte and byte pair a page can hold is read as browsers read it (a kept byte where
// they show U+FFFD) and written back unchanged, and every character typed is written as bytes
// they read back as that character, or as a stand-in that its place in the page reads as it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/charset_sniffing.h"
#include "shared/encoding_labels.h"
#include "shared/kept_bytes.h"
#include "shared/page_encoding.h"
#include "support/browser_decoders.h"
#include "support/kept_text.h"

namespace dravik {
namespace {

using testing::browser_decode;
using testing::browser_decode_pieces;
using testing::kept;

// The encodings the judge knows: every one of the label table but UTF-8, UTF-16 and replacement,
// which are no tables.
std::vector<std::string> judged_encodings() {
    std::set<std::string> names;
    for (const encoding_label& label : encoding_label_table())
        if (testing::browser_decoder_known(label.encoding)) names.emplace(label.encoding);
    return {names.begin(), names.end()};
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// The encoding a page is held in when its server sends that charset.
page_encoding held_in(const std::string& encoding) { return decode_page("x", encoding).encoding; }

bool is_iso_2022_jp(const std::string& encoding) { return encoding == "ISO-2022-JP"; }

// Pages of every byte sequence worth reading, a row of lead bytes a page: each lead with every
// second byte and a line end, the three- and four-byte forms where the charset has them, and
// ISO-2022-JP's escapes with what may follow them.
std::vector<std::string> pages_of_every_sequence(const std::string& encoding) {
    std::vector<std::string> pages;
    const auto line = [](std::string& page, std::initializer_list<int> bytes) {
        for (const int byte : bytes) page += static_cast<char>(byte);
        page += '\n';
    };
    if (is_iso_2022_jp(encoding)) {
        for (const char* escape : {"\x1B$B", "\x1B$@", "\x1B(J", "\x1B(I", "\x1B(B", "\x1B(X", "\x1B$", "\x1B"}) {
            for (int lead = 0; lead < 0x100; ++lead) {
                std::string page;
                for (int trail = 0x00; trail < 0x100; trail += (lead < 0x21 || lead > 0x7E) ? 0x11 : 1) {
                    page += escape;
                    line(page, {lead, trail, 0x1B, '(', 'B'});
                }
                pages.push_back(page);
            }
        }
        pages.push_back("\x1B$B\x1B(B\x1B$B\x30\x21\x1B(B\n\x1B$B\x30\x21\n\x30\x21\x1B(B\n\x1B$B\x30");
        return pages;
    }
    for (int lead = 0x80; lead < 0x100; ++lead) {
        std::string page;
        for (int trail = 0; trail < 0x100; ++trail) line(page, {lead, trail});
        pages.push_back(page);
    }
    if (encoding == "EUC-JP") {
        for (int second = 0xA1; second < 0x100; ++second) {
            std::string page;
            for (int third = 0; third < 0x100; ++third) line(page, {0x8F, second, third});
            pages.push_back(page);
        }
    }
    if (encoding == "gb18030" || encoding == "GBK") {
        for (const int first : {0x81, 0x82, 0x83, 0x84, 0x85, 0x8F, 0x90, 0xE3, 0xE4, 0xFE}) {
            std::string page;
            for (int second = 0x2F; second <= 0x3A; ++second)
                for (int third = 0x80; third < 0x100; ++third)
                    for (int fourth = 0x2F; fourth <= 0x3A; ++fourth) line(page, {first, second, third, fourth});
            pages.push_back(page);
        }
    }
    // Pages that end inside a character.
    for (const char* end : {"\x81", "\x8F\xA1", "\x81\x30", "\x81\x30\x81", "\xFE"}) pages.push_back(std::string("x\n") + end);
    return pages;
}

// What the program shows for `bytes`: what browsers show, the bytes each U+FFFD took kept as
// they were, and every form of a character that character. Only a character that stands for a
// kept byte (U+10FE00 to U+10FEFF, which only gb18030 reads) is shown as its bytes.
std::string shown_for(const std::string& encoding, std::string_view bytes) {
    std::string shown;
    for (const testing::decoded_piece& piece : browser_decode_pieces(encoding, bytes, testing::judged_reading::program))
        shown += piece.text && !kept_byte_at(*piece.text, 0) ? *piece.text : kept(piece.bytes);
    return shown;
}

void expect_shown_as_browsers_show(const std::string& encoding, std::string_view bytes, std::string_view shown) {
    const std::string expected = shown_for(encoding, bytes);
    if (shown == expected) return;
    const auto [got, want] = std::mismatch(shown.begin(), shown.end(), expected.begin(), expected.end());
    const std::size_t at = static_cast<std::size_t>(want - expected.begin());
    const std::size_t line_start = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
    ADD_FAILURE() << "shown " << ::testing::PrintToString(std::string(shown.substr(line_start, 24))) << ", browsers "
                  << ::testing::PrintToString(expected.substr(line_start, 24));
}

class every_byte_sequence : public ::testing::TestWithParam<std::string> {};

TEST_P(every_byte_sequence, reads_as_browsers_read_it_and_writes_back_unchanged) {
    const std::string& encoding = GetParam();
    for (const std::string& bytes : pages_of_every_sequence(encoding)) {
        const decoded_page page = decode_page(std::string(bytes), encoding);
        ASSERT_EQ(written_charset(page.encoding), to_ascii_lower(charset_for_label(encoding)->name));
        expect_shown_as_browsers_show(encoding, bytes, page.text);
        if (::testing::Test::HasFailure()) return;
        const encoded_text again = encode_page(page.text, page.encoding);
        ASSERT_TRUE(again.ok);
        ASSERT_EQ(again.bytes, bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(browser_tables, every_byte_sequence, ::testing::ValuesIn(judged_encodings()), test_name);

// Characters from U+0080 on, the surrogates left out: every one up to U+FFFF, and past it every
// `stride`th (every one of them takes a time no test run can wait for).
std::string typed_characters(char32_t stride) {
    std::string text;
    for (char32_t c = 0x80; c <= 0x10FFFF; c += c < 0x10000 ? 1 : stride)
        if (c < 0xD800 || c > 0xDFFF) utf8_append(text, c);
    return text;
}

// A numeric character reference's code point at `at`, and its length.
std::optional<std::pair<char32_t, std::size_t>> reference_at(std::string_view text, std::size_t at) {
    if (!text.substr(at).starts_with("&#")) return std::nullopt;
    const std::size_t end = text.find(';', at);
    return std::pair{static_cast<char32_t>(std::stoul(std::string(text.substr(at + 2, end - at - 2)))), end + 1 - at};
}

// The text as the place it stands in reads it: each stand-in replaced by its character.
enum class reader { markup, script, css, cdata };

std::string read_as(reader kind, std::string_view text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::optional<std::pair<char32_t, std::size_t>> character;
        const std::string_view rest = text.substr(at);
        if (kind == reader::markup) character = reference_at(text, at);
        if (kind == reader::cdata && rest.starts_with("]]>")) {
            character = reference_at(text, at + 3);
            EXPECT_TRUE(character && text.substr(at + 3 + character->second).starts_with("<![CDATA["))
                << "a section not reopened after a reference";
            if (character) character->second += 3 + 9;
        }
        if (kind == reader::css && rest.starts_with("\\")) {
            const std::size_t end = text.find(' ', at);
            character = std::pair{static_cast<char32_t>(std::stoul(std::string(text.substr(at + 1, end - at - 1)), nullptr, 16)),
                                  end + 1 - at};
        }
        // A script reads \uXXXX, a surrogate pair as one character, and \u{X}.
        if (kind == reader::script && rest.starts_with("\\u{")) {
            const std::size_t end = text.find('}', at);
            character = std::pair{static_cast<char32_t>(std::stoul(std::string(text.substr(at + 3, end - at - 3)), nullptr, 16)),
                                  end + 1 - at};
        } else if (kind == reader::script && rest.starts_with("\\u")) {
            char32_t unit = static_cast<char32_t>(std::stoul(std::string(text.substr(at + 2, 4)), nullptr, 16));
            std::size_t length = 6;
            if (unit >= 0xD800 && unit < 0xDC00 && text.substr(at + 6).starts_with("\\u")) {
                const auto low = static_cast<char32_t>(std::stoul(std::string(text.substr(at + 8, 4)), nullptr, 16));
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                length = 12;
            }
            character = std::pair{unit, length};
        }
        if (character) {
            utf8_append(out, character->first);
            at += character->second;
        } else {
            out += text[at++];
        }
    }
    return out;
}

struct typed_place {
    std::string name;
    std::string before, after;  // around the typed text
    reader reads;
    bool stand_ins_readable = true;  // false where a stand-in is shown as written
};

const std::vector<typed_place>& places() {
    static const std::vector<typed_place> all = {
        {"text", "<p>", "</p>", reader::markup},
        {"attribute", "<p title=\"", "\">x</p>", reader::markup},
        {"script_string", "<script>var a = '", "';</script>", reader::script},
        {"template_literal", "<script>var a = `", "`;</script>", reader::script},
        {"regular_expression", "<script>var r = /^[", "]+$/;</script>", reader::script},
        {"regular_expression_u", "<script>var r = /^[", "]+$/u;</script>", reader::script},
        {"script_comment", "<script>// ", "\n</script>", reader::script},
        {"json_script", "<script type=\"application/ld+json\">{\"a\": \"", "\"}</script>", reader::script},
        {"template_script", "<script type=\"text/x-template\"><p>", "</p></script>", reader::markup},
        {"style", "<style>p{font-family:\"", "\"}</style>", reader::css},
        {"cdata_section", "<svg><text><![CDATA[", "]]></text></svg>", reader::cdata},
        {"xmp", "<xmp>", "</xmp>", reader::markup, false},
        {"textarea", "<textarea>", "</textarea>", reader::markup},
        {"plaintext", "<plaintext>", "", reader::markup, false},
    };
    return all;
}

// A set of characters to type in every place of a page: those the encoding holds (what its bytes
// from 0x80 on read as), every 37th of the rest up to U+FFFF, the look-alikes other tables write
// for one another (guillemets, the dash, the numero sign, the full-width forms, ...), and
// characters past U+FFFF from the first plane to the last code point.
std::string characters_of_every_kind(const std::string& encoding) {
    std::string bytes;
    for (int lead = 0x80; lead < 0x100; ++lead) bytes += {static_cast<char>(lead), '\xA1', '\n'};
    // ISO-2022-JP holds its characters behind escapes: JIS X 0208's first rows and katakana.
    if (is_iso_2022_jp(encoding)) bytes = "\x1B$B\x21\x21\x23\x30\x24\x22\x30\x21\x2D\x21\x1B(I\x31\x1B(B";
    std::string text;
    const std::string held = browser_decode(encoding, bytes);
    for (std::size_t at = 0; at < held.size();) {
        const std::size_t length = std::max<std::size_t>(utf8_sequence_length(held, at), 1);
        if (static_cast<unsigned char>(held[at]) >= 0x80 && held.compare(at, length, "\xEF\xBF\xBD") != 0)
            text.append(held, at, length);
        at += length;
    }
    for (char32_t c = 0x80; c < 0x10000; c += 37)
        if (c < 0xD800 || c > 0xDFFF) utf8_append(text, c);
    for (const char32_t c : {0xAB, 0xBB, 0x2014, 0x2116, 0xB0, 0xB2, 0xF7, 0xA2, 0xA3, 0xAC, 0x2016, 0x2212, 0x301C,
                             0x2022, 0xA5, 0x203E, 0x223C, 0x2609, 0x2641, 0xFF0F, 0xFF3C, 0xFF64, 0x394, 0xA4,
                             0x20AC, 0x141, 0x2460, 0x2160, 0x3231, 0x7BB8, 0xFFFD, 0x10000, 0x1D465, 0x1F600,
                             0x20000, 0x10FFFF})
        utf8_append(text, c);
    return text;
}

// Each of `typed` in each of `where` of a page in `encoding`, saved, read by browsers.
void expect_typed_text_read_back(const std::string& encoding, const std::string& typed, const std::vector<typed_place>& where) {
    const page_encoding held = held_in(encoding);
    for (const typed_place& place : where) {
        const encoded_text saved = encode_page(place.before + typed + place.after, held);
        ASSERT_TRUE(saved.ok) << place.name;
        EXPECT_EQ(saved.unreadable_stand_ins > 0, !place.stand_ins_readable && saved.stand_ins > 0) << place.name;
        const std::string read = browser_decode(encoding, saved.bytes);
        ASSERT_TRUE(read.starts_with(place.before) && read.ends_with(place.after)) << place.name;
        const std::string_view inside = std::string_view(read).substr(place.before.size(), read.size() - place.before.size() - place.after.size());
        const std::string as_read = read_as(place.reads, inside);
        if (as_read != typed) {
            const auto [got, want] = std::mismatch(as_read.begin(), as_read.end(), typed.begin(), typed.end());
            const std::size_t at = static_cast<std::size_t>(want - typed.begin());
            ADD_FAILURE() << place.name << ": typed " << ::testing::PrintToString(typed.substr(at, 8)) << " read back as "
                          << ::testing::PrintToString(as_read.substr(static_cast<std::size_t>(got - as_read.begin()), 8));
        }
    }
}

class every_typed_character : public ::testing::TestWithParam<std::string> {};

// Each place writes its own stand-in, so the places get characters of every kind; every
// character goes through the encoder in the text of a page.
TEST_P(every_typed_character, reads_back_as_itself_or_a_stand_in_in_every_place) {
    expect_typed_text_read_back(GetParam(), characters_of_every_kind(GetParam()), places());
}

// Every character up to U+FFFF and every 1009th past it; past it gb18030 alone writes characters
// as bytes of their own, by a rule of ranges, so there every third.
TEST_P(every_typed_character, reads_back_as_itself_or_a_reference_however_far_it_lies) {
    const std::string& encoding = GetParam();
    expect_typed_text_read_back(encoding, typed_characters(encoding == "gb18030" ? 3 : 1009), {places().front()});
}

INSTANTIATE_TEST_SUITE_P(browser_tables, every_typed_character, ::testing::ValuesIn(judged_encodings()), test_name);

}  // namespace
}  // namespace dravik
