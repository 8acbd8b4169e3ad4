// Characters typed into pages of each charset, however the page declares it and wherever they
// are typed: the saved bytes, read back as a browser reads them (the declaration found the same
// way, references and escapes resolved where they stand), give what was typed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/charset_sniffing.h"
#include "shared/page_encoding.h"
#include "support/named_case.h"

namespace dravik {
namespace {

struct charset_case {
    // Spelled with letters, digits and underscores, as GoogleTest requires in the name of a
    // parameterised test.
    std::string name;
    // The name as a page would declare it, which may be an alias such as x-cp1251 or sjis.
    std::string label;
    std::string held;      // a character the charset holds (UTF-8)
    std::string one_way;   // one its converter writes as a look-alike it reads as another, or ""
};

enum class context { text, attribute, script, json, style };

struct place_case {
    context kind;
    std::string page;  // "|" where the characters are typed
};

const place_case places[] = {
    {context::text, "<p>|</p>"},
    {context::attribute, "<p title=\"|\">x</p>"},
    {context::script, "<script>var a = \"|\";</script>"},
    {context::json, "<script type=\"application/ld+json\">{\"a\": \"|\"}</script>"},
    {context::style, "<style>p{font-family:\"|\"}</style>"},
};

enum class declared_by { meta, http_equiv, xml, header, late_meta, after_a_commented_meta };
const declared_by declarations[] = {declared_by::meta,   declared_by::http_equiv, declared_by::xml,
                                    declared_by::header, declared_by::late_meta,  declared_by::after_a_commented_meta};

struct built_page {
    std::string bytes;
    std::string header;
};

// Builds a page that declares its charset in one way only. The header stays empty except for
// declared_by::header, where the bytes themselves say nothing of the charset.
built_page page_for(const std::string& label, declared_by how, const std::string& body) {
    const std::string meta = "<meta charset=\"" + label + "\">";
    // Has to differ from the label under test, or reading the commented-out meta by mistake would
    // still give the right charset.
    const std::string other = label == "koi8-r" ? "windows-1251" : "koi8-r";
    std::string head;
    std::string before;
    std::string header;
    switch (how) {
    case declared_by::meta: head = meta; break;
    case declared_by::http_equiv: head = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=" + label + "\">"; break;
    case declared_by::xml: before = "<?xml version=\"1.0\" encoding=\"" + label + "\"?>\n"; break;
    case declared_by::header: header = label; break;
    // Four characters replace four, so the filler stays 2048 long and the meta lies beyond the
    // first 1024 bytes, where browsers look for it first.
    case declared_by::late_meta: head = "<!-- " + std::string(2048, '-').replace(0, 4, "lice") + " -->" + meta; break;
    case declared_by::after_a_commented_meta: head = "<!-- was: <meta charset=\"" + other + "\"> -->" + meta; break;
    }
    // An XML declaration has to be the very first thing in the page, so it goes ahead of the html
    // tag.
    return {before + "<html><head>" + head + "<title>t</title></head><body>" + body + "</body></html>", header};
}

// The text with each stand-in of its kind read as the character it stands for.
std::string resolved(std::string text, context kind) {
    const auto code_at = [&](std::size_t from, std::size_t length) {
        return static_cast<char32_t>(std::strtoul(text.substr(from, length).c_str(), nullptr, kind == context::text || kind == context::attribute ? 10 : 16));
    };
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::string::npos;
        char32_t code = 0;
        if ((kind == context::text || kind == context::attribute) && text.compare(at, 2, "&#") == 0) {
            end = text.find(';', at);
            code = code_at(at + 2, end - at - 2);
            ++end;
        } else if (kind == context::style && text[at] == '\\') {
            // The space that ends a CSS escape belongs to the escape, so it is skipped along with
            // the digits.
            end = text.find(' ', at);
            code = code_at(at + 1, end - at - 1);
            ++end;
        } else if ((kind == context::json || kind == context::script) && text.compare(at, 2, "\\u") == 0) {
            // A script reads JSON's escape, a surrogate pair as one character.
            code = code_at(at + 2, 4);
            end = at + 6;
            if (code >= 0xD800 && code < 0xDC00 && text.compare(end, 2, "\\u") == 0) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (code_at(end + 2, 4) - 0xDC00);
                end += 6;
            }
        }
        if (end == std::string::npos) {
            out += text[at++];
            continue;
        }
        utf8_append(out, code);
        at = end;
    }
    return out;
}

class typed_characters : public ::testing::TestWithParam<charset_case> {};

// Each charset goes through 30 pages, six declarations by five places. Every page is decoded,
// typed into, encoded and decoded again, and has to come back with the same text.
TEST_P(typed_characters, read_back_as_typed_in_every_place_however_the_page_declares_its_charset) {
    const charset_case& c = GetParam();
    const std::string typed = c.held + c.one_way + "\xF0\x9F\x98\x80";  // and an emoji, which no charset here holds
    // The label may be an alias, so the comparison uses the charset's own name, in lower case. The
    // result is dereferenced, so each label in the table has to be one that charset_for_label
    // knows.
    const std::string expected_charset = to_ascii_lower(charset_for_label(c.label)->name);
    for (const declared_by how : declarations) {
        for (const place_case& place : places) {
            const std::size_t mark = place.page.find('|');
            // The page is decoded without the mark; the typed characters go in afterwards, as they
            // would in an editor.
            const built_page file = page_for(c.label, how, std::string(place.page).erase(mark, 1));
            // The tail is enough to tell the place, and it keeps the long filler of late_meta out
            // of the failure message.
            SCOPED_TRACE(file.bytes.substr(file.bytes.size() > 160 ? file.bytes.size() - 160 : 0));
            decoded_page page = decode_page(std::string(file.bytes), file.header);
            EXPECT_EQ(written_charset(page.encoding), expected_charset);
            const std::string before_typing = page.text;
            // Finds the place again in the decoded text by the three characters after the mark,
            // "</p" for the paragraph. The search runs from the end because the body comes after
            // whatever the declaration put in the head.
            const std::size_t at = page.text.rfind(std::string_view(place.page).substr(mark + 1, 3));
            ASSERT_NE(at, std::string::npos);
            page.text.insert(at, typed);
            // Uses the encoding found on reading, so the page is saved in the charset it declares.
            const encoded_text saved = encode_page(page.text, page.encoding);
            ASSERT_TRUE(saved.ok);
            // The header goes in again: for declared_by::header nothing in the saved bytes names
            // the charset.
            const decoded_page read = decode_page(std::string(saved.bytes), file.header);
            EXPECT_EQ(read.encoding.kind, page.encoding.kind);
            EXPECT_EQ(resolved(read.text, place.kind), page.text);
        }
    }
}

// The one_way character is given only for the Japanese and Korean rows; elsewhere it is empty and
// adds nothing to what is typed.
INSTANTIATE_TEST_SUITE_P(
    page_encoding, typed_characters,
    ::testing::Values(charset_case{"utf_8", "utf-8", "\xC3\xA9", ""},
                      charset_case{"windows_1252", "windows-1252", "\xE2\x82\xAC", ""},
                      charset_case{"latin1", "iso-8859-1", "\xC3\xA9", ""},
                      charset_case{"latin2", "iso-8859-2", "\xC5\xBC", ""},
                      charset_case{"latin5", "iso-8859-9", "\xC4\x9F", ""},
                      charset_case{"cyrillic", "iso-8859-5", "\xD0\x96", ""},
                      charset_case{"greek", "iso-8859-7", "\xCE\xA9", ""},
                      charset_case{"hebrew", "iso-8859-8-i", "\xD7\x90", ""},
                      charset_case{"windows_1250", "windows-1250", "\xC5\x99", ""},
                      charset_case{"windows_1251", "x-cp1251", "\xD0\x96", ""},
                      charset_case{"windows_1253", "windows-1253", "\xCE\xA9", ""},
                      charset_case{"windows_1256", "windows-1256", "\xD8\xB9", ""},
                      charset_case{"windows_1257", "windows-1257", "\xC4\x85", ""},
                      charset_case{"koi8_r", "koi8-r", "\xD0\x96", ""},
                      charset_case{"koi8_u", "koi8-u", "\xD1\x97", ""},
                      charset_case{"mac_cyrillic", "x-mac-cyrillic", "\xD0\x96", ""},
                      charset_case{"ibm866", "ibm866", "\xD0\x96", ""},
                      charset_case{"thai", "tis-620", "\xE0\xB8\x81", ""},
                      charset_case{"macintosh", "macintosh", "\xC3\xA9", ""},
                      charset_case{"gbk", "gb2312", "\xE4\xB8\xAD", ""},
                      charset_case{"gb18030", "gb18030", "\xE4\xB8\xAD", ""},
                      charset_case{"big5", "big5", "\xE4\xB8\xAD", ""},
                      charset_case{"shift_jis_yen", "shift_jis", "\xE3\x81\x82", "\xC2\xA5"},
                      charset_case{"shift_jis_overline", "sjis", "\xE3\x81\x82", "\xE2\x80\xBE"},
                      charset_case{"euc_jp", "euc-jp", "\xE3\x81\x82", "\xC2\xA5"},
                      charset_case{"iso_2022_jp", "iso-2022-jp", "\xE3\x81\x82", "\xC2\xA5"},
                      charset_case{"euc_kr_won", "ks_c_5601-1987", "\xED\x95\x9C", "\xE2\x82\xA9"}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
