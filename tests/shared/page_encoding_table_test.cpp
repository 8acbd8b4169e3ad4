// Pages in each encoding, declared or not, with a stray byte or not: opened, edited by one typed
// character, saved, and compared byte for byte.
#include <gtest/gtest.h>

#include "shared/kept_bytes.h"
#include "shared/page_encoding.h"
#include "support/kept_text.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// Where a browser shows U+FFFD, the text keeps the byte.
using testing::kept;

std::string wide(std::string_view ascii, bool big_endian) {
    std::string out;
    for (const char c : ascii) {
        if (big_endian) out += '\0';
        out += c;
        if (!big_endian) out += '\0';
    }
    return out;
}

struct page_case {
    std::string name;
    std::string file;
    std::string shown_as;      // the encoding's name
    std::string text;          // what the editor holds: what a browser reading the declaration shows
    std::size_t kept = 0;      // bytes kept as they were
    std::string typed;         // one character, typed before the last `before`
    std::string before;
    std::string saved;         // the file after the typed character was saved
    std::string header;        // the charset a server sent with the page, "" for none
};

class typed_into_pages : public ::testing::TestWithParam<page_case> {};

TEST_P(typed_into_pages, opens_as_declared_keeps_every_byte_and_saves_what_was_typed) {
    const page_case& c = GetParam();
    decoded_page page = decode_page(std::string(c.file), c.header);
    EXPECT_EQ(encoding_name(page.encoding), c.shown_as);
    EXPECT_EQ(page.text, c.text);
    EXPECT_EQ(page.kept, c.kept);
    const encoded_text unchanged = encode_page(page.text, page.encoding);
    ASSERT_TRUE(unchanged.ok);
    EXPECT_EQ(unchanged.bytes, c.file);
    const std::size_t at = page.text.rfind(c.before);
    ASSERT_NE(at, std::string::npos);
    page.text.insert(at, c.typed);
    const encoded_text saved = encode_page(page.text, page.encoding);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.bytes, c.saved);
}

const std::string meta_1252 = "<meta charset=\"windows-1252\">";
const std::string meta_utf8 = "<meta charset=\"utf-8\">";
const std::string meta_sjis = "<meta charset=\"shift_jis\">";
const std::string meta_jis = "<meta charset=\"iso-2022-jp\">";
const std::string euro = "\xE2\x82\xAC";
const std::string e_acute = "\xC3\xA9";
const std::string smile = "\xF0\x9F\x98\x80";
const std::string nihongo = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";   // 日本語
const std::string nihongo_jis = "\x1B$BF|K\\8l\x1B(B";
const std::string taka = "\xE9\xAB\x99";                               // 髙, an IBM extension in Shift_JIS
const std::string hiragana_a = "\xE3\x81\x82";                         // あ
const std::string zhe = "\xD0\xB6";                                     // ж
const std::string zhuk = "\xD0\x96\xD1\x83\xD0\xBA";                 // Жук
const std::string gruesse = "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln";  // Grüße aus Köln

INSTANTIATE_TEST_SUITE_P(
    page_encoding, typed_into_pages,
    ::testing::Values(
        // Windows-1252 by its declaration, also where the bytes are plain ASCII.
        page_case{"ascii_declaring_1252_euro", meta_1252 + "<title>Prix en </title>", "Windows-1252",
                  meta_1252 + "<title>Prix en </title>", 0, euro, "</title>", meta_1252 + "<title>Prix en \x80</title>"},
        page_case{"ascii_declaring_latin1_e_acute", "<meta charset=iso-8859-1><p>caf</p>", "Windows-1252",
                  "<meta charset=iso-8859-1><p>caf</p>", 0, e_acute, "</p>", "<meta charset=iso-8859-1><p>caf\xE9</p>"},
        page_case{"ascii_declaring_1252_emoji", meta_1252 + "<p>x</p>", "Windows-1252", meta_1252 + "<p>x</p>", 0,
                  smile, "</p>", meta_1252 + "<p>x&#128512;</p>"},
        page_case{"byte_declaring_1252", meta_1252 + "<p>\x80</p>", "Windows-1252", meta_1252 + "<p>" + euro + "</p>",
                  0, e_acute, "</p>", meta_1252 + "<p>\x80\xE9</p>"},
        page_case{"undeclared_ascii", "<p>x</p>", "UTF-8", "<p>x</p>", 0, e_acute, "</p>", "<p>x" + e_acute + "</p>"},
        page_case{"undeclared_latin1", "<p>caf\xE9</p>", "Windows-1252", "<p>caf" + e_acute + "</p>", 0, euro, "</p>",
                  "<p>caf\xE9\x80</p>"},
        // One stray byte never costs a UTF-8 page its encoding.
        page_case{"declared_utf8_stray_byte", meta_utf8 + "<p>" + gruesse + " \xA9</p>", "UTF-8",
                  meta_utf8 + "<p>" + gruesse + " " + kept("\xA9") + "</p>", 1, e_acute, "</p>",
                  meta_utf8 + "<p>" + gruesse + " \xA9" + e_acute + "</p>"},
        page_case{"declared_utf8_only_a_stray_byte", meta_utf8 + "<p>\xA9</p>", "UTF-8",
                  meta_utf8 + "<p>" + kept("\xA9") + "</p>", 1, e_acute, "</p>",
                  meta_utf8 + "<p>\xA9" + e_acute + "</p>"},
        page_case{"undeclared_utf8_stray_byte", "<p>" + gruesse + " \xA9</p>", "UTF-8",
                  "<p>" + gruesse + " " + kept("\xA9") + "</p>", 1, smile, "</p>",
                  "<p>" + gruesse + " \xA9" + smile + "</p>"},
        page_case{"utf8_lone_surrogate", meta_utf8 + "<p>\xED\xA0\x80</p>", "UTF-8",
                  meta_utf8 + "<p>" + kept("\xED\xA0\x80") + "</p>", 3, e_acute, "</p>",
                  meta_utf8 + "<p>\xED\xA0\x80" + e_acute + "</p>"},
        page_case{"utf8_truncated_at_the_end", meta_utf8 + "<p>" + euro + "</p>\xE2\x82", "UTF-8",
                  meta_utf8 + "<p>" + euro + "</p>" + kept("\xE2\x82"), 2, e_acute, "</p>",
                  meta_utf8 + "<p>" + euro + e_acute + "</p>\xE2\x82"},
        page_case{"utf8_mark_over_a_stray_byte", "\xEF\xBB\xBF<p>\xE9</p>", "UTF-8 with byte-order mark",
                  "<p>" + kept("\xE9") + "</p>", 1, e_acute, "</p>", "\xEF\xBB\xBF<p>\xE9" + e_acute + "</p>"},
        page_case{"utf8_mark_against_a_1252_declaration", "\xEF\xBB\xBF" + meta_1252 + "<p>" + euro + "</p>",
                  "UTF-8 with byte-order mark", meta_1252 + "<p>" + euro + "</p>", 0, e_acute, "</p>",
                  "\xEF\xBB\xBF" + meta_1252 + "<p>" + euro + e_acute + "</p>"},
        // Seven-bit charsets by their declaration.
        page_case{"iso_2022_jp", meta_jis + "<p>" + nihongo_jis + "</p>", "ISO-2022-JP",
                  meta_jis + "<p>" + nihongo + "</p>", 0, hiragana_a, "</p>",
                  meta_jis + "<p>\x1B$BF|K\\8l$\"\x1B(B</p>"},
        page_case{"iso_2022_jp_lacking_a_character", meta_jis + "<p>" + nihongo_jis + "</p>", "ISO-2022-JP",
                  meta_jis + "<p>" + nihongo + "</p>", 0, e_acute, "</p>", meta_jis + "<p>" + nihongo_jis + "&#233;</p>"},
        // A bad escape is its escape byte alone: the markup after it reads as markup.
        page_case{"iso_2022_jp_stray_escape", meta_jis + "\n<p>\x1B(Zx</p>\n<p>" + nihongo_jis + "</p>", "ISO-2022-JP",
                  meta_jis + "\n<p>" + kept("\x1B") + "(Zx</p>\n<p>" + nihongo + "</p>", 1, hiragana_a, "</p>",
                  meta_jis + "\n<p>\x1B(Zx</p>\n<p>\x1B$BF|K\\8l$\"\x1B(B</p>"},
        page_case{"utf_7", "<meta charset=\"utf-7\"><p>caf+AOk-</p>", "UTF-7", "<meta charset=\"utf-7\"><p>caf" + e_acute + "</p>",
                  0, euro, "</p>", "<meta charset=\"utf-7\"><p>caf+AOkgrA-</p>"},
        // UTF-7's "+" that shifts into nothing reads as an empty line, like the lines around it.
        page_case{"utf_7_empty_shift", "<meta charset=\"utf-7\">\n\n+\n\n<p>x</p>", "UTF-7",
                  "<meta charset=\"utf-7\">\n\n" + kept("+") + "\n\n<p>x</p>", 1, euro, "</p>",
                  "<meta charset=\"utf-7\">\n\n+\n\n<p>x+IKw-</p>"},
        // Charsets browsers read as no text at all: held as their bytes, ASCII as text and every
        // other byte kept, written back as they are; a typed character is a reference.
        page_case{"hz_gb_2312_read_as_no_text", "<meta charset=\"hz-gb-2312\"><p>~~ ~{VPND~}</p>", "replacement (no text in browsers)",
                  "<meta charset=\"hz-gb-2312\"><p>~~ ~{VPND~}</p>", 0, euro, "</p>",
                  "<meta charset=\"hz-gb-2312\"><p>~~ ~{VPND~}&#8364;</p>"},
        page_case{"iso_2022_kr_read_as_no_text", "<meta charset=\"iso-2022-kr\">\x1B$)C<p>\x0E\x31\x21\x0F</p>",
                  "replacement (no text in browsers)", "<meta charset=\"iso-2022-kr\">\x1B$)C<p>\x0E\x31\x21\x0F</p>", 0, e_acute, "</p>",
                  "<meta charset=\"iso-2022-kr\">\x1B$)C<p>\x0E\x31\x21\x0F&#233;</p>"},
        page_case{"iso_2022_cn_with_bytes_of_eight_bits", "<meta charset=\"ISO-2022-CN\"><p>\xC4\xE3</p>", "replacement (no text in browsers)",
                  "<meta charset=\"ISO-2022-CN\"><p>" + kept("\xC4\xE3") + "</p>", 2, euro, "</p>",
                  "<meta charset=\"ISO-2022-CN\"><p>\xC4\xE3&#8364;</p>"},
        page_case{"utf8_bytes_under_iso_2022_cn_ext", "<meta charset=\"iso-2022-cn-ext\"><p>" + e_acute + "</p>",
                  "replacement (no text in browsers)", "<meta charset=\"iso-2022-cn-ext\"><p>" + kept(e_acute) + "</p>", 2, euro, "</p>",
                  "<meta charset=\"iso-2022-cn-ext\"><p>" + e_acute + "&#8364;</p>"},
        page_case{"csiso2022kr_sent_by_the_server", "<p>\x0E\x31\x21\x0F</p>", "replacement (no text in browsers)",
                  "<p>\x0E\x31\x21\x0F</p>", 0, euro, "</p>", "<p>\x0E\x31\x21\x0F&#8364;</p>", "csiso2022kr"},
        // A Shift_JIS character the converter writes otherwise keeps the page's form.
        page_case{"shift_jis_ibm_extension", meta_sjis + "\n<p>\xEE\xE0</p>\n<p>x</p>", "SHIFT_JIS",
                  meta_sjis + "\n<p>" + taka + "</p>\n<p>x</p>", 0, hiragana_a, "</p>",
                  meta_sjis + "\n<p>\xEE\xE0</p>\n<p>x\x82\xA0</p>"},
        // Typed, it is written in the encoder's form, as is the line it is typed into.
        page_case{"shift_jis_ibm_extension_typed", meta_sjis + "\n<p>\xEE\xE0</p>\n<p>x</p>", "SHIFT_JIS",
                  meta_sjis + "\n<p>" + taka + "</p>\n<p>x</p>", 0, taka, "</p>",
                  meta_sjis + "\n<p>\xEE\xE0</p>\n<p>x\xFB\xFC</p>"},
        page_case{"shift_jis_truncated_at_the_end", meta_sjis + "<p>\x82\xA0</p>\x82", "SHIFT_JIS",
                  meta_sjis + "<p>" + hiragana_a + "</p>" + kept("\x82"), 1, e_acute, "</p>",
                  meta_sjis + "<p>\x82\xA0&#233;</p>\x82"},
        page_case{"shift_jis_declared_utf8_held", meta_sjis + "<p>" + nihongo + "</p>", "UTF-8",
                  meta_sjis + "<p>" + nihongo + "</p>", 0, e_acute, "</p>", meta_sjis + "<p>" + nihongo + e_acute + "</p>"},
        page_case{"euc_jp_stray_byte", "<meta charset=\"euc-jp\"><p>\xA4\xA2 \xA1 x</p>", "EUC-JP",
                  "<meta charset=\"euc-jp\"><p>" + hiragana_a + " " + kept("\xA1") + " x</p>", 1, hiragana_a, "</p>",
                  "<meta charset=\"euc-jp\"><p>\xA4\xA2 \xA1 x\xA4\xA2</p>"},
        // UTF-16 without a mark, told by its NUL bytes.
        page_case{"utf16le_unmarked", wide("<p>x</p>\r\n", false), "UTF-16 LE", "<p>x</p>\r\n", 0, e_acute, "</p>",
                  wide("<p>x", false) + std::string("\xE9\0", 2) + wide("</p>\r\n", false)},
        page_case{"utf16be_unmarked", wide("<p>x</p>\n", true), "UTF-16 BE", "<p>x</p>\n", 0, e_acute, "</p>",
                  wide("<p>x", true) + std::string("\0\xE9", 2) + wide("</p>\n", true)},
        // Declarations that do not count, or count once.
        page_case{"conflicting_declarations_first_wins",
                  meta_1252 + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><p>x</p>",
                  "Windows-1252", meta_1252 + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><p>x</p>",
                  0, e_acute, "</p>",
                  meta_1252 + "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"><p>x\xE9</p>"},
        // A declaration past the first 1,024 bytes counts while the head lasts.
        page_case{"declaration_past_1024_bytes", std::string(1024, ' ') + meta_1252 + "<p>x</p>", "Windows-1252",
                  std::string(1024, ' ') + meta_1252 + "<p>x</p>", 0, e_acute, "</p>",
                  std::string(1024, ' ') + meta_1252 + "<p>x\xE9</p>"},
        page_case{"declaration_past_the_head", "<head>" + std::string(1024, ' ') + "</head><body>" + meta_1252 + "<p>x</p>",
                  "UTF-8", "<head>" + std::string(1024, ' ') + "</head><body>" + meta_1252 + "<p>x</p>", 0, e_acute,
                  "</p>", "<head>" + std::string(1024, ' ') + "</head><body>" + meta_1252 + "<p>x" + e_acute + "</p>"},
        // A commented-out declaration is none.
        page_case{"commented_declaration", "<!-- <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\"><p>\xE6</p>",
                  "WINDOWS-1251", "<!-- <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\"><p>" + zhe + "</p>",
                  0, zhuk, "</p>", "<!-- <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\"><p>\xE6\xC6\xF3\xEA</p>"},
        // The server's charset decides over the page's own declaration.
        page_case{"header_over_declaration", "<meta charset=\"koi8-r\"><p>\xE6</p>", "WINDOWS-1251",
                  "<meta charset=\"koi8-r\"><p>" + zhe + "</p>", 0, zhuk, "</p>",
                  "<meta charset=\"koi8-r\"><p>\xE6\xC6\xF3\xEA</p>", "cp1251"},
        page_case{"header_under_a_mark", "\xEF\xBB\xBF<p>x</p>", "UTF-8 with byte-order mark", "<p>x</p>", 0, zhuk, "</p>",
                  "\xEF\xBB\xBF<p>x" + zhuk + "</p>", "koi8-r"},
        page_case{"x_user_defined_header", "<p>\x80\xFF</p>", "X-USER-DEFINED", "<p>\xEF\x9E\x80\xEF\x9F\xBF</p>", 0,
                  e_acute, "</p>", "<p>\x80\xFF&#233;</p>", "x-user-defined"},
        page_case{"unknown_header", "<meta charset=\"koi8-r\"><p>\xD6</p>", "KOI8-R", "<meta charset=\"koi8-r\"><p>" + zhe + "</p>",
                  0, e_acute, "</p>", "<meta charset=\"koi8-r\"><p>\xD6&#233;</p>", "x-no-such"},
        // An XML declaration when no meta element declares one.
        page_case{"xml_declaration", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><p>\xE6</p>", "WINDOWS-1251",
                  "<?xml version=\"1.0\" encoding=\"windows-1251\"?><p>" + zhe + "</p>", 0, zhuk, "</p>",
                  "<?xml version=\"1.0\" encoding=\"windows-1251\"?><p>\xE6\xC6\xF3\xEA</p>"},
        // UTF-16 keeps a unit that is no character, and an odd last byte, as bytes.
        page_case{"utf16_odd_length", "\xFF\xFE" + wide("<p>x</p>", false) + "A", "UTF-16 LE", "<p>x</p>" + kept("A"), 1,
                  e_acute, "</p>", "\xFF\xFE" + wide("<p>x", false) + std::string("\xE9\0", 2) + wide("</p>", false) + "A"},
        page_case{"utf16_lone_high_surrogate", "\xFF\xFE" + wide("<p>", false) + std::string("\x00\xD8", 2) + wide("</p>", false),
                  "UTF-16 LE", "<p>" + kept(std::string("\x00\xD8", 2)) + "</p>", 2, e_acute, "</p>",
                  "\xFF\xFE" + wide("<p>", false) + std::string("\x00\xD8\xE9\0", 4) + wide("</p>", false)},
        page_case{"utf16_lone_low_surrogate_unmarked", wide("<p>", true) + std::string("\xDC\x00", 2) + wide("</p>", true),
                  "UTF-16 BE", "<p>" + kept(std::string("\xDC\x00", 2)) + "</p>", 2, smile, "</p>",
                  wide("<p>", true) + std::string("\xDC\x00\xD8\x3D\xDE\x00", 6) + wide("</p>", true)},
        // UTF-16 named in ASCII is UTF-8.
        page_case{"utf16_declared", "<meta charset=\"utf-16\"><p>caf\xE9</p>", "UTF-8",
                  "<meta charset=\"utf-16\"><p>caf" + kept("\xE9") + "</p>", 1, e_acute, "</p>",
                  "<meta charset=\"utf-16\"><p>caf\xE9" + e_acute + "</p>"},
        page_case{"unknown_charset", "<meta charset=\"x-no-such\"><p>x</p>", "UTF-8", "<meta charset=\"x-no-such\"><p>x</p>",
                  0, e_acute, "</p>", "<meta charset=\"x-no-such\"><p>x" + e_acute + "</p>"}),
    testing::case_name{});

struct escape_case {
    std::string name;
    std::string page;      // with "|" where "Café 😀 Sans" is typed
    std::string stand_in;  // what the emoji is saved as there
};

class characters_the_charset_lacks : public ::testing::TestWithParam<escape_case> {};

TEST_P(characters_the_charset_lacks, are_written_as_their_place_in_the_page_reads_them) {
    const escape_case& c = GetParam();
    const std::size_t at = c.page.find('|');
    const std::string text = std::string(c.page).replace(at, 1, "Caf" + e_acute + " " + smile + " Sans");
    const std::string expected = std::string(c.page).replace(at, 1, "Caf\xE9 " + c.stand_in + " Sans");
    for (const page_encoding& encoding : {page_encoding{page_encoding::form::windows_1252, false, ""},
                                          page_encoding{page_encoding::form::charset, false, "ISO-8859-15"}}) {
        const encoded_text saved = encode_page(text, encoding);
        ASSERT_TRUE(saved.ok);
        EXPECT_EQ(saved.bytes, expected) << encoding_name(encoding);
    }
}

const std::string reference = "&#128512;";
const std::string css_escape = "\\1F600 ";
const std::string script_escape = "\\uD83D\\uDE00";

INSTANTIATE_TEST_SUITE_P(
    page_encoding, characters_the_charset_lacks,
    ::testing::Values(escape_case{"content", "<p>|</p>", reference},
                      escape_case{"attribute", "<p title=\"|\">x</p>", reference},
                      escape_case{"style_attribute", "<p style=\"font-family:|\">x</p>", reference},
                      escape_case{"style_element", "<STYLE type=\"text/css\">p{font-family:|;}</STYLE><p>", css_escape},
                      escape_case{"style_element_left_open", "<style>p{font-family:|;}", css_escape},
                      escape_case{"script_element", "<script>var a = '|';</script>", script_escape},
                      // One left open ends where markup resumes, not at the page's end.
                      escape_case{"script_left_open_up_to_a_tag", "<script>var a = '|';\r\n<p>x</p>", script_escape},
                      escape_case{"after_a_script_left_open", "<script>var a = 1;\r\n<p>|</p>", reference},
                      escape_case{"after_a_style_left_open", "<style>p{}</head><body>|", reference},
                      escape_case{"after_a_title_left_open", "<title>x<style>p{font-family:|}</style>", css_escape},
                      escape_case{"style_left_open_before_a_comment", "<style>p{}<!-- x --><p>|</p>", reference},
                      escape_case{"after_a_script_element", "<script>x</script><p>|</p>", reference},
                      escape_case{"style_tag_in_a_comment", "<!-- <style> --><p>|</p>", reference},
                      escape_case{"name_that_only_starts_like_style", "<styles><p>|</p>", reference},
                      // Tags are read as the parser reads them.
                      escape_case{"style_tag_in_an_attribute", "<p title=\"<style>\">x</p><p>|</p>", reference},
                      escape_case{"title_text", "<title><script>|</title>", reference},
                      escape_case{"end_tag_of_another_name", "<script>a = '</scripts>|';</script>", script_escape},
                      // A script of data reads JSON's escapes; a template's text is markup.
                      escape_case{"module_script", "<script type=module>a = '|';</script>", script_escape},
                      escape_case{"json_script", "<script type=\"application/ld+json\">{\"a\": \"|\"}</script>",
                                  script_escape},
                      // A CDATA section of SVG is closed around a reference; outside foreign content
                      // the section is a comment, which ends at its first ">".
                      escape_case{"svg_cdata", "<svg><text><![CDATA[|]]></text></svg>", "]]>" + reference + "<![CDATA["},
                      escape_case{"cdata_outside_svg", "<p><![CDATA[|]]></p>", reference},
                      escape_case{"after_svg", "<svg><text><![CDATA[x]]></text></svg><p>|</p>", reference},
                      // An svg script's text is read as svg content: its references are characters.
                      escape_case{"svg_script", "<svg><script>var a = '|';</script></svg>", reference},
                      escape_case{"svg_script_cdata", "<svg><script><![CDATA[var a = '|';]]></script></svg>",
                                  "]]>&#128512;<![CDATA["},
                      escape_case{"cdata_after_foreign_content_ends", "<svg></svg><![CDATA[|]]>", reference},
                      escape_case{"cdata_after_a_tag_that_ends_svg", "<svg><p>x</p><![CDATA[|]]>", reference},
                      escape_case{"cdata_in_foreign_object", "<svg><foreignObject><![CDATA[|]]></foreignObject></svg>",
                                  reference},
                      // Comments and scripts end where the tokenizer ends them.
                      escape_case{"comment_closed_by_bang", "<!-- x --!><script>var a = '|';</script>", script_escape},
                      escape_case{"empty_comment", "<!--><script>var a = '|';</script>", script_escape},
                      escape_case{"script_end_inside_an_escaped_script", "<script><!--<script></script>-->var a = '|';</script>",
                                  script_escape},
                      escape_case{"after_an_escaped_script", "<script><!--<script></script>--></script><p>|</p>", reference},
                      escape_case{"script_tag_in_an_attribute", "<p title='<script>'>|</p>", reference},
                      // Where nothing reads a stand-in, a reference (the save asks first).
                      escape_case{"xmp", "<xmp>|</xmp>", reference},
                      escape_case{"plaintext", "<plaintext>|", reference},
                      escape_case{"template_script", "<script type='text/x-template'><p>|</p></script>", reference}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
