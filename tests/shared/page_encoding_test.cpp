/*
 * Checks that decode_page picks the right encoding for a page's bytes and that encode_page turns
 * the resulting UTF-8 text back into the same bytes. The encoding found while reading travels with
 * the text and has to be handed back when writing, since it holds the byte-order mark and the
 * original forms that the text no longer shows. Most tests follow that path: decode, compare text
 * and encoding, encode, compare bytes, and some then edit the text and encode again. The last
 * tests cover the choice of encoding when the text declares another charset, and the notice for
 * pages browsers read as no text.
 */
#include "shared/page_encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "shared/ascii_case.h"
#include "shared/charset_conversion.h"
#include "shared/windows_1252.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using form = page_encoding::form;

// The default value is UTF-8 without a mark. The three fields given elsewhere are the form,
// whether the file starts with a byte-order mark, and the converter's charset name, which is
// filled in for form::charset and left empty for the other forms.
const page_encoding utf8{};
const page_encoding windows_1252{form::windows_1252, false, ""};

// Every byte value but CR and LF, in order.
std::string every_byte() {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end. The result has 254 bytes.
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
    return bytes;
}

// Writes fixtures through the converter itself. The check is an EXPECT because ASSERT needs a
// function that returns nothing; after a failure the test is marked as failed and the caller still
// goes on with the bytes returned.
std::string in_charset(const std::string& utf8_text, const std::string& charset) {
    const encoded_text encoded = encode_charset(utf8_text, charset);
    EXPECT_TRUE(encoded.ok) << charset;
    return encoded.bytes;
}

struct byte_case {
    std::string name;
    unsigned char byte;
    std::string shown;  // UTF-8
};

class windows_1252_bytes : public ::testing::TestWithParam<byte_case> {};

TEST_P(windows_1252_bytes, each_byte_reads_as_its_character_and_writes_back) {
    const byte_case& c = GetParam();
    // Built with a length of one, so that the NUL row gives a string holding one zero byte; made
    // from a C string it would be empty.
    const std::string byte(1, static_cast<char>(c.byte));
    EXPECT_EQ(decode_windows_1252(byte), c.shown);
    const encoded_text back = encode_windows_1252(c.shown);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, byte);
}

// The rows centre on 0x80 to 0x9F, where Windows-1252 leaves Latin-1: 0x80 is U+20AC, not U+0080.
// The five unassigned bytes read as the control character of the same number, so 0x81 becomes
// U+0081 and can be written back. 0x9F and 0xFF are two different letters, the capital and the
// small y with diaeresis.
INSTANTIATE_TEST_SUITE_P(page_encoding, windows_1252_bytes,
                         ::testing::Values(byte_case{"euro", 0x80, "\xE2\x82\xAC"},
                                           byte_case{"unassigned_81", 0x81, "\xC2\x81"},
                                           byte_case{"unassigned_8d", 0x8D, "\xC2\x8D"},
                                           byte_case{"unassigned_8f", 0x8F, "\xC2\x8F"},
                                           byte_case{"unassigned_90", 0x90, "\xC2\x90"},
                                           byte_case{"unassigned_9d", 0x9D, "\xC2\x9D"},
                                           byte_case{"left_quote", 0x93, "\xE2\x80\x9C"},
                                           byte_case{"y_diaeresis_9f", 0x9F, "\xC5\xB8"},
                                           byte_case{"no_break_space", 0xA0, "\xC2\xA0"},
                                           byte_case{"e_acute", 0xE9, "\xC3\xA9"},
                                           byte_case{"y_diaeresis_ff", 0xFF, "\xC3\xBF"},
                                           byte_case{"nul", 0x00, std::string(1, '\0')},
                                           byte_case{"letter", 'a', "a"}),
                         testing::case_name{});

// The page declares nothing and cannot be UTF-8, as 0x80 comes right after 0x7F with no lead byte
// before it, so the choice falls to Windows-1252.
TEST(page_encoding, a_page_of_every_byte_is_windows_1252_and_encodes_back_unchanged) {
    const std::string bytes = every_byte();
    const decoded_page page = decode_page(std::string(bytes));
    EXPECT_EQ(page.encoding, windows_1252);
    EXPECT_EQ(encoding_name(page.encoding), "Windows-1252");
    for (int b = 0; b < 256; ++b) {  // each byte decodes alone as it does within the page
        if (b == '\r' || b == '\n') continue;
        // This shows only that the character occurs somewhere in the text; that the order is right
        // follows from the round trip below.
        EXPECT_NE(page.text.find(decode_windows_1252(std::string(1, static_cast<char>(b)))), std::string::npos) << b;
    }
    const encoded_text back = encode_page(page.text, page.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, bytes);
}

// The decoder copies the ASCII before a page's first upper byte whole and counts the upper bytes
// eight at a time: wherever that byte falls in a word, and however many share one, every byte
// reads as it does alone.
TEST(page_encoding, windows_1252_reads_every_byte_wherever_the_first_upper_byte_falls) {
    // Ten upper bytes in a row, more than one word of eight can hold. They also make the text
    // longer than the bytes, as 0x80 alone becomes three bytes of UTF-8.
    const std::string upper_run = "\xE9\x80\x80\x80\x80\x80\x80\x80\x80\xFF";
    // Lengths 0 to 24 take the first upper byte through the eight positions of a word three times
    // over and on to the start of a fourth word. The empty tail covers pages that are ASCII to the
    // end.
    for (std::size_t ascii = 0; ascii <= 24; ++ascii) {
        for (const std::string& tail : {std::string(), upper_run + "ok" + upper_run, std::string("\x9Fz")}) {
            const std::string bytes = std::string(ascii, 'a') + tail;
            std::string expected;
            std::size_t upper = 0;
            for (const char byte : bytes) {
                expected += decode_windows_1252(std::string_view(&byte, 1));
                // The shift gives 1 for 0x80 and above and 0 below. Without the cast a signed char
                // would stay negative after the shift, and adding it would wrap the unsigned
                // count.
                upper += static_cast<unsigned char>(byte) >> 7;
            }
            SCOPED_TRACE(::testing::Message() << ascii << " ASCII bytes, then " << tail.size());
            EXPECT_EQ(count_non_ascii_bytes(bytes), upper);
            // The same bytes go in once as a view and once as a temporary string, and both calls
            // must give the text put together byte by byte above.
            EXPECT_EQ(decode_windows_1252(std::string_view(bytes)), expected);
            EXPECT_EQ(decode_windows_1252(std::string(bytes)), expected);
        }
    }
}

struct ascii_page_case {
    std::string name;
    std::string declared;
    // Compared with written_charset, which does not simply repeat the label: iso-8859-1 is
    // expected to come back as windows-1252, and ISO-8859-2 in lower case.
    std::string written;  // the charset the page is saved as
};

class ascii_pages : public ::testing::TestWithParam<ascii_page_case> {};

// An ASCII page is its own text in every charset whose ASCII bytes are ASCII: read in the charset
// it declares, it is neither copied nor converted, just as a UTF-8 page is not, and it saves
// unchanged; a character typed into it later is written in that charset.
TEST_P(ascii_pages, an_ascii_page_keeps_the_storage_of_its_bytes_in_its_declared_charset) {
    const ascii_page_case& c = GetParam();
    // The long run of x keeps the string on the heap. A short one could be stored inside the
    // string object, and its address would then change on a move even though nothing was
    // converted. The bytes at the end are ASCII that some charsets treat specially: ESC starts a
    // shift in ISO-2022-JP and + does so in UTF-7.
    const std::string page = "<meta charset=\"" + c.declared + "\">\r\n" + std::string(100000, 'x') + "\\~\x1B+&\r\n";
    std::string bytes = page;
    // Taken before the move, since afterwards the buffer belongs to the page that was read.
    const char* storage = bytes.data();
    const decoded_page read = decode_page(std::move(bytes));
    EXPECT_EQ(written_charset(read.encoding), c.written);
    EXPECT_EQ(read.text, page);
    // An equal address shows that the buffer itself was passed on; equal text alone would also
    // hold for a copy.
    EXPECT_EQ(read.text.data(), storage);
    const encoded_text back = encode_page(read.text, read.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, page);
}

INSTANTIATE_TEST_SUITE_P(page_encoding, ascii_pages,
                         ::testing::Values(ascii_page_case{"windows_1252", "windows-1252", "windows-1252"},
                                           ascii_page_case{"latin1", "iso-8859-1", "windows-1252"},
                                           ascii_page_case{"utf8", "utf-8", "utf-8"},
                                           ascii_page_case{"latin2", "ISO-8859-2", "iso-8859-2"},
                                           ascii_page_case{"cyrillic", "windows-1251", "windows-1251"},
                                           ascii_page_case{"koi8_r", "koi8-r", "koi8-r"},
                                           ascii_page_case{"shift_jis", "Shift_JIS", "shift_jis"},
                                           ascii_page_case{"euc_jp", "euc-jp", "euc-jp"},
                                           ascii_page_case{"gb18030", "gb18030", "gb18030"},
                                           ascii_page_case{"big5", "big5", "big5"}),
                         testing::case_name{});

struct shifting_case {
    std::string name;
    std::string charset;
};

class ascii_shifting_pages : public ::testing::TestWithParam<shifting_case> {};

// Charsets written in ASCII bytes that shift into other letters: a page of their bytes is never
// taken as its own text, and reads as the letters it holds.
TEST_P(ascii_shifting_pages, a_page_of_ascii_bytes_in_a_shifting_charset_reads_as_its_letters) {
    const std::string& charset = GetParam().charset;
    const std::string words = "Nihon: \xE6\x97\xA5\xE6\x9C\xAC";
    const std::string head = "<meta charset=\"" + charset + "\">\r\n";
    // Only the words go through the converter. The declaration and the line ends are added as
    // plain ASCII and must read as themselves on both sides of the shifted letters.
    const std::string page = head + in_charset(words, to_ascii_upper(charset)) + "\r\n";
    // Guards the point of the test: with no byte of 0x80 or above, the page looks like the ASCII
    // pages of the test before, which are taken as their own text. Only the declared charset tells
    // the two apart.
    ASSERT_EQ(std::find_if(page.begin(), page.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; }),
              page.end());
    const decoded_page read = decode_page(std::string(page));
    EXPECT_EQ(written_charset(read.encoding), charset);
    EXPECT_EQ(read.text, head + words + "\r\n");
    const encoded_text back = encode_page(read.text, read.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, page);
}

INSTANTIATE_TEST_SUITE_P(page_encoding, ascii_shifting_pages,
                         ::testing::Values(shifting_case{"utf7", "utf-7"}, shifting_case{"iso_2022_jp", "iso-2022-jp"}),
                         testing::case_name{});

TEST(page_encoding, characters_the_code_page_lacks_become_references_and_bad_utf8_fails) {
    // The literal is split before the b because b is a hex digit and would be read as part of
    // \x92. E2 86 92 is U+2192, written as &#8594;, and the next four bytes are U+1F600, written
    // as &#128512;.
    const encoded_text written = encode_windows_1252("a\xE2\x86\x92" "b\xF0\x9F\x98\x80\xC2\x80");
    ASSERT_TRUE(written.ok);
    EXPECT_EQ(written.bytes, "a&#8594;b&#128512;&#128;");  // U+0080 is no byte here: 0x80 is the euro sign
    const encoded_text broken = encode_windows_1252("ok\xC3");
    EXPECT_FALSE(broken.ok);
    // The offset is that of the character that is cut short: "ok" takes 0 and 1, and the lead byte
    // C3 at 2 has nothing after it.
    EXPECT_EQ(broken.failed_at, 2u);
}

struct charset_case {
    std::string name;
    std::string declared;  // as the page writes it
    std::string charset;   // the converter's name for writing the fixture
    std::string words;     // UTF-8
    std::string shown_as;  // the encoding's name
};

class declared_pages : public ::testing::TestWithParam<charset_case> {};

// The whole page goes through the converter, markup included, so the expected text is known before
// anything is decoded. The declaration survives this because its letters are the same ASCII bytes
// in these charsets.
TEST_P(declared_pages, a_page_reads_in_its_declared_charset_and_writes_back_unchanged) {
    const charset_case& c = GetParam();
    const std::string text = "<html><head><meta charset=\"" + c.declared + "\"></head><body>" + c.words + "</body>";
    const std::string bytes = in_charset(text, c.charset);
    // Were the bytes equal to the text, the page would read the same without any conversion and
    // the checks below would show nothing.
    ASSERT_NE(bytes, text);  // the words are not ASCII in this charset
    const decoded_page page = decode_page(std::string(bytes));
    EXPECT_EQ(page.text, text);
    EXPECT_EQ(encoding_name(page.encoding), c.shown_as);
    const encoded_text back = encode_page(page.text, page.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, bytes);
}

// The declared label and the converter's name are separate columns because they can differ in
// case, as Shift_JIS and SHIFT_JIS do. In the first row the letter d is written as \x64, since a
// plain d after \xB3 would count as another digit of that escape.
INSTANTIATE_TEST_SUITE_P(
    page_encoding, declared_pages,
    ::testing::Values(
        charset_case{"iso_8859_2", "ISO-8859-2", "ISO-8859-2", "\xC5\xBC\xC3\xB3\xC5\x82w \xC5\x82\xC3\xB3\x64\xC5\xBA",
                     "ISO-8859-2"},
        charset_case{"iso_8859_15", "iso-8859-15", "ISO-8859-15", "\xE2\x82\xAC 5 \xC5\x93uvre", "ISO-8859-15"},
        charset_case{"koi8_r", "KOI8-R", "KOI8-R", "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "KOI8-R"},
        charset_case{"shift_jis", "Shift_JIS", "SHIFT_JIS", "\xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF",
                     "SHIFT_JIS"}),
    testing::case_name{});

TEST(page_encoding, a_character_the_declared_charset_lacks_is_written_as_a_reference) {
    const std::string bytes = in_charset("<meta charset=\"iso-8859-2\"><p>\xC5\xBC</p>", "ISO-8859-2");
    decoded_page page = decode_page(std::string(bytes));
    ASSERT_EQ(encoding_name(page.encoding), "ISO-8859-2");
    // The text held is UTF-8, so the euro sign goes in as its three UTF-8 bytes. ISO-8859-2 has no
    // such character, and U+20AC is 8364 in decimal, hence &#8364; in the file, while the letter
    // already there goes back to its single byte 0xBF.
    page.text.insert(page.text.find("</p>"), "\xE2\x82\xAC");
    const encoded_text back = encode_page(page.text, page.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, "<meta charset=\"iso-8859-2\"><p>\xBF&#8364;</p>");
}

struct fallback_case {
    std::string name;
    std::string bytes;
};

class windows_1252_fallback : public ::testing::TestWithParam<fallback_case> {};

TEST_P(windows_1252_fallback, a_page_no_other_encoding_reads_exactly_is_windows_1252) {
    const std::string& bytes = GetParam().bytes;
    const decoded_page page = decode_page(std::string(bytes));
    EXPECT_EQ(page.encoding, windows_1252);
    // The expected text comes from decode_windows_1252 itself, whose readings the tests above pin
    // down byte by byte.
    EXPECT_EQ(page.text, decode_windows_1252(bytes));
    const encoded_text back = encode_page(page.text, page.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, bytes);
}

// An 0xE9 followed by a space or by "<" rules out UTF-8 in these rows, as that lead byte needs two
// continuation bytes. The label is then missing, unknown, read as Windows-1252 or refused, and the
// result is the same.
INSTANTIATE_TEST_SUITE_P(
    page_encoding, windows_1252_fallback,
    ::testing::Values(
        fallback_case{"no_declaration", "<p>caf\xE9 cr\xE8me</p>"},
        fallback_case{"unknown_charset", "<meta charset=\"x-no-such-charset\"><p>caf\xE9</p>"},
        fallback_case{"latin1_declared", "<meta charset=\"iso-8859-1\"><p>\x80 caf\xE9</p>"},
        // Both code pages are EBCDIC: they would read the page's markup as other letters.
        fallback_case{"ebcdic_cp037_declared", "<html><head><meta charset=\"cp037\"></head><p>caf\xE9</p>"},
        fallback_case{"ebcdic_ibm1047_declared", "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                                 "charset=IBM1047\"><p>caf\xE9</p>"}),
    testing::case_name{});

// The label stays in the file as it was. The typed letter is saved as 0xE9, the same byte as the
// one already there, so old and new letters read alike.
TEST(page_encoding, a_character_typed_into_a_page_that_declares_an_ebcdic_charset_is_saved_in_windows_1252) {
    const std::string bytes = "<html><head><meta charset=\"cp037\"></head><body>x\xE9</body></html>";
    decoded_page page = decode_page(std::string(bytes));
    ASSERT_EQ(page.encoding, windows_1252);
    EXPECT_EQ(page.text, "<html><head><meta charset=\"cp037\"></head><body>x\xC3\xA9</body></html>");
    page.text.insert(page.text.find("</body>"), "\xC3\xA9");
    EXPECT_EQ(encode_page(page.text, page.encoding).bytes,
              "<html><head><meta charset=\"cp037\"></head><body>x\xE9\xE9</body></html>");
}

struct unicode_case {
    std::string name;
    std::string bytes;
    page_encoding encoding;
    std::string text;        // what the editor holds
    // The mark is not part of the text, so it must appear here once, at the front, with the added
    // letter in the page's own encoding: C3 A9 in UTF-8, E9 00 in UTF-16 LE, 00 E9 in UTF-16 BE.
    std::string typed_file;  // the file after "é" was added at the end of the text
};

class unicode_pages : public ::testing::TestWithParam<unicode_case> {};

TEST_P(unicode_pages, a_unicode_page_reads_without_its_mark_and_keeps_it) {
    const unicode_case& c = GetParam();
    decoded_page page = decode_page(std::string(c.bytes));
    EXPECT_EQ(page.encoding, c.encoding);
    EXPECT_EQ(page.text, c.text);
    const encoded_text back = encode_page(page.text, page.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, c.bytes);
    // Done after the unedited round trip, which needs the text just as it was read.
    page.text += "\xC3\xA9";
    EXPECT_EQ(encode_page(page.text, page.encoding).bytes, c.typed_file);
}

// The UTF-16 rows give their length because a literal with NUL bytes would otherwise end at the
// first one. Six bytes FF FE 3C 00 AC 20 are the mark, "<" and U+20AC; D8 3D DE 00 in the next row
// is the surrogate pair of U+1F600. The empty page is UTF-8 without a mark, so the first letter
// typed into it is saved as two bytes.
INSTANTIATE_TEST_SUITE_P(
    page_encoding, unicode_pages,
    ::testing::Values(
        unicode_case{"utf8", "<p>\xE2\x82\xAC</p>", utf8, "<p>\xE2\x82\xAC</p>", "<p>\xE2\x82\xAC</p>\xC3\xA9"},
        unicode_case{"utf8_with_mark", "\xEF\xBB\xBF<p>", page_encoding{form::utf8, true, ""}, "<p>",
                     "\xEF\xBB\xBF<p>\xC3\xA9"},
        unicode_case{"utf16le", std::string("\xFF\xFE<\0\xAC\x20", 6), page_encoding{form::utf16le, true, ""},
                     "<\xE2\x82\xAC", std::string("\xFF\xFE<\0\xAC\x20\xE9\0", 8)},
        unicode_case{"utf16be", std::string("\xFE\xFF\0<\xD8\x3D\xDE\x00", 8), page_encoding{form::utf16be, true, ""},
                     "<\xF0\x9F\x98\x80", std::string("\xFE\xFF\0<\xD8\x3D\xDE\x00\0\xE9", 10)},
        unicode_case{"ascii", "<p>plain</p>", utf8, "<p>plain</p>", "<p>plain</p>\xC3\xA9"},
        unicode_case{"empty", "", utf8, "", "\xC3\xA9"}),
    testing::case_name{});

TEST(page_encoding, random_bytes_read_and_write_back_unchanged) {
    // The seed is fixed and the C++ standard prescribes this generator's sequence, so the bytes
    // are the same on each run and a failure can be repeated. CR and LF occur here too, which
    // every_byte leaves out.
    std::mt19937 random(20);
    std::string bytes(5 * 1024 * 1024, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    const decoded_page page = decode_page(std::string(bytes));
    EXPECT_EQ(page.encoding, windows_1252);
    const encoded_text back = encode_page(page.text, page.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_TRUE(back.bytes == bytes);  // not EXPECT_EQ: a failure would print 5 MB
}

// A page with a great many lines (or characters) that the converter would write otherwise, each
// kept in the page's own form: it reads as its text and writes back unchanged, and each line read
// looks up the forms found before it by its text.
struct own_forms_case {
    std::string name;
    std::string declaration;
    // Line n of the page, and what it reads as.
    std::string (*line)(int n);
    // Must give the reading of line(n) for the same n. These are plain function pointers, so a
    // lambda used for them cannot capture anything.
    std::string (*text)(int n);
    std::size_t (*own_forms)();  // how many forms of their own the page holds
};

constexpr int own_form_lines = 50000;

class pages_of_own_forms : public ::testing::TestWithParam<own_forms_case> {};

// Builds the page's bytes and its expected text side by side, line by line, then checks three
// things: the page reads as that text, it writes back unchanged, and one new line in the middle
// leaves the lines around it in their own forms.
TEST_P(pages_of_own_forms, every_line_in_a_form_of_its_own_reads_and_writes_back_unchanged) {
    const own_forms_case& c = GetParam();
    ASSERT_GT(c.own_forms(), 0u) << "the page must hold forms of their own";
    std::string bytes = c.declaration + "\r\n";
    std::string text = c.declaration + "\r\n";
    for (int n = 0; n < own_form_lines; ++n) {
        bytes += c.line(n) + "\r\n";
        text += c.text(n) + "\r\n";
    }
    const decoded_page page = decode_page(std::string(bytes));
    // The unusual forms are valid characters written in another way, so they count as original
    // forms and not as bytes kept for want of a reading.
    EXPECT_EQ(page.kept, 0u);
    EXPECT_EQ(page.encoding.original_forms.size(), c.own_forms());
    EXPECT_TRUE(page.text == text);  // not EXPECT_EQ: a failure would print megabytes
    const encoded_text back = encode_page(page.text, page.encoding);
    ASSERT_TRUE(back.ok);
    EXPECT_TRUE(back.bytes == bytes);
    // A line typed into the middle is written in the converter's form; the rest as they were.
    const auto after_lines = [](const std::string& page, int lines) {
        // Returns the offset just past the given number of line ends. The page must hold that
        // many, because find returns npos once there are no more, and adding 2 to that wraps round
        // to 1. The declaration is the first line counted, so 25000 lines are the declaration and
        // 24999 numbered ones.
        std::size_t at = 0;
        for (int n = 0; n < lines; ++n) at = page.find("\r\n", at) + 2;
        return at;
    };
    // Text and bytes reach the same line at different offsets, as the forms in the file differ in
    // length from what they read as. The place is therefore looked up in both.
    const std::size_t middle = after_lines(page.text, own_form_lines / 2);
    const std::size_t middle_bytes = after_lines(bytes, own_form_lines / 2);
    const std::string edited = page.text.substr(0, middle) + "<p>new</p>\r\n" + page.text.substr(middle);
    const encoded_text saved = encode_page(edited, page.encoding);
    ASSERT_TRUE(saved.ok);
    // The new line is ASCII, which has the same bytes in the three charsets of the table, so the
    // expected file is the old one with that line put in.
    EXPECT_TRUE(saved.bytes == bytes.substr(0, middle_bytes) + "<p>new</p>\r\n" + bytes.substr(middle_bytes));
}

// The number in a line makes its text unlike that of the others, so the forms looked up by text do
// not fall together and their count equals the number of lines.
std::size_t one_per_line() { return own_form_lines; }

// Shift_JIS's NEC-selected IBM extensions: characters the converter (which reads Shift_JIS as its
// Windows form) writes in IBM's own rows.
const std::vector<std::string>& nec_selected_characters() {
    // Built on the first call and kept, since the tests ask for these characters for each of 50000
    // lines, in line and in text.
    static const std::vector<std::string> characters = [] {
        std::vector<std::string> found;
        // Tries the 378 pairs of these two lead bytes and keeps those that decode but encode to
        // other bytes. EE E0 is one: it reads as U+9AD9, which the converter writes as FB FC.
        // Pairs that stand for no character decode to nothing and are passed over.
        for (int lead = 0xED; lead <= 0xEE; ++lead)
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
                const std::optional<std::string> text = decode_charset(bytes, "CP932");
                if (text && encode_charset(*text, "CP932").bytes != bytes) found.push_back(bytes);
            }
        return found;
    }();
    return characters;
}

std::string nec_selected(int n) {
    // There are far fewer characters than lines, so the list is gone through again and again; the
    // number that follows in the line keeps the lines distinct.
    return nec_selected_characters()[static_cast<std::size_t>(n) % nec_selected_characters().size()];
}

// In UTF-7, AEE is base64 for 18 bits, of which the first 16 are 0x0041, the letter A; the
// converter would write the plain letter instead. In ISO-2022-JP, ESC ( B selects ASCII, which a
// line starts in anyway, so the converter would leave it out.
INSTANTIATE_TEST_SUITE_P(
    page_encoding, pages_of_own_forms,
    ::testing::Values(
        // "A" written in base64, as a writer may write any character.
        own_forms_case{"utf_7", "<meta charset=\"utf-7\">",
                       [](int n) { return "<p>+AEE-" + std::to_string(n) + "</p>"; },
                       [](int n) { return "<p>A" + std::to_string(n) + "</p>"; }, one_per_line},
        // A shift to ASCII where the line is in ASCII already.
        own_forms_case{"iso_2022_jp", "<meta charset=\"iso-2022-jp\">",
                       [](int n) { return "\x1B(B<p>" + std::to_string(n) + "</p>"; },
                       [](int n) { return "<p>" + std::to_string(n) + "</p>"; }, one_per_line},
        own_forms_case{"shift_jis", "<meta charset=\"shift_jis\">",
                       [](int n) { return "<p>" + nec_selected(n) + std::to_string(n) + "</p>"; },
                       [](int n) { return "<p>" + *decode_charset(nec_selected(n), "CP932") + std::to_string(n) + "</p>"; },
                       one_per_line}),
    testing::case_name{});

// The byte 0xFF occurs nowhere in UTF-8. The failing offset counts bytes of the text passed in, so
// it is 2 for UTF-16 as well, where the two letters before it would take four bytes. UTF-8 output
// is checked too, though it needs no conversion.
TEST(page_encoding, text_that_is_no_utf8_cannot_be_written_in_any_encoding) {
    for (const page_encoding& encoding :
         {utf8, windows_1252, page_encoding{form::utf16le, true, ""}, page_encoding{form::charset, false, "KOI8-R"}}) {
        const encoded_text written = encode_page("ab\xFF", encoding);
        EXPECT_FALSE(written.ok) << encoding_name(encoding);
        EXPECT_EQ(written.failed_at, 2u) << encoding_name(encoding);
    }
}

struct declared_otherwise_case {
    std::string name;
    std::string text;
    page_encoding held;
    // Empty when the text gives no reason to leave the encoding it is held in.
    std::optional<std::string> saved_in;  // written_charset of the encoding Save is to use instead
};

class text_declaring_another_charset : public ::testing::TestWithParam<declared_otherwise_case> {};

TEST_P(text_declaring_another_charset, is_saved_in_the_charset_it_declares) {
    const declared_otherwise_case& c = GetParam();
    const std::optional<page_encoding> declared = encoding_declared_otherwise(c.text, c.held);
    // Compared first and with ASSERT, because the lines below read both values; rows that expect
    // no change end at the return.
    ASSERT_EQ(declared.has_value(), c.saved_in.has_value());
    if (!declared) return;
    EXPECT_EQ(written_charset(*declared), *c.saved_in);
    // Only the charset may change: the line ends the page was opened with must carry over to the
    // new encoding.
    EXPECT_EQ(declared->line_ends, c.held.line_ends);
}

const page_encoding held_koi8_r{form::charset, false, "KOI8-R"};
const page_encoding held_utf8_marked{form::utf8, true, ""};
const page_encoding held_utf16{form::utf16le, false, ""};

// A declaration counts only if it names a charset other than the one held, so latin1 changes
// nothing for Windows-1252 text. A byte-order mark or UTF-16, even unmarked, outweighs it. The
// label utf-7 is not followed here, although a page that declares it is opened in that charset
// above.
INSTANTIATE_TEST_SUITE_P(
    page_encoding, text_declaring_another_charset,
    ::testing::Values(
        declared_otherwise_case{"retyped_label", "<meta charset=\"utf-8\"><p>x</p>", held_koi8_r, "utf-8"},
        declared_otherwise_case{"same_charset_by_another_label", "<meta charset=\"latin1\">", windows_1252, std::nullopt},
        declared_otherwise_case{"same_charset_in_another_case", "<meta charset=\"KOI8-R\">", held_koi8_r, std::nullopt},
        declared_otherwise_case{"declaration_added", "<meta charset=\"windows-1251\">", utf8, "windows-1251"},
        declared_otherwise_case{"declaration_removed", "<p>x</p>", held_koi8_r, std::nullopt},
        declared_otherwise_case{"commented_declaration", "<!-- <meta charset=\"koi8-r\"> --><p>x</p>", utf8, std::nullopt},
        declared_otherwise_case{"label_browsers_do_not_know", "<meta charset=\"utf-7\">", utf8, std::nullopt},
        declared_otherwise_case{"mark_decides", "<meta charset=\"koi8-r\">", held_utf8_marked, std::nullopt},
        declared_otherwise_case{"utf16_decides", "<meta charset=\"koi8-r\">", held_utf16, std::nullopt},
        declared_otherwise_case{"xml_declaration", "<?xml version=\"1.0\" encoding=\"euc-kr\"?>", utf8, "euc-kr"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

// A page under a label browsers read as no text is told so once, whatever bytes it holds, and
// one in a charset browsers read is not.
TEST(page_encoding, a_page_browsers_read_as_no_text_is_told_once) {
    struct told_case {
        std::string page;
        std::string header;
        bool told;
    };
    // The third page has no declaration and is judged by the server's charset alone. In the last
    // one the server says utf-8, which overrides the label in the page, so nothing is told.
    const told_case cases[] = {
        {"<meta charset=\"iso-2022-kr\"><p>\x0E\x31\x21\x0F</p>", "", true},
        {"<meta charset=\"hz-gb-2312\"><p>\xC4\xE3 \xFF</p>", "", true},
        {"<p>x</p>", "ISO-2022-CN", true},
        {"<meta charset=\"iso-2022-jp\"><p>x</p>", "", false},
        {"<meta charset=\"iso-2022-kr\"><p>x</p>", "utf-8", false},
    };
    for (const told_case& c : cases) {
        // These rows have no names, so the page and its header are put into any failure message to
        // tell which one it was.
        SCOPED_TRACE(c.page + " / " + c.header);
        const decoded_page page = decode_page(std::string(c.page), c.header);
        const std::string notice = declaration_notice(page);
        EXPECT_EQ(notice.find("no text at all") != std::string::npos, c.told) << notice;
        // The second page holds bytes above 0x7F, which could call for a notice of their own, yet
        // that one must stay empty once the page is known to read as no text.
        if (c.told) EXPECT_EQ(kept_bytes_notice(page), "") << "one sentence, not two";
    }
}

}  // namespace
}  // namespace dravik
