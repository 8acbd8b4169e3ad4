// The charset declaration browsers take from a page's bytes, rule by rule, and the label table.
#include "shared/charset_sniffing.h"

#include <gtest/gtest.h>

#include "shared/charset_conversion.h"
#include "shared/encoding_labels.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using kind = charset_declaration::kind;

// One page and what should be found in it. The found_by value is compared only when a charset is
// expected, so rows that expect no declaration can leave it at its default.
struct sniff_case {
    std::string name;
    std::string bytes;
    std::optional<std::string> charset;  // the encoding's name, nothing for no declaration
    // The default covers a tag found in the first 1,024 bytes, so only rows found later in the
    // head or through an XML declaration spell out a kind.
    kind found_by = kind::meta;
};

class charset_declarations : public ::testing::TestWithParam<sniff_case> {};

// Runs the search once per row and checks three things in turn: whether there is a declaration,
// which encoding and kind it has, and which bytes it covers.
TEST_P(charset_declarations, are_found_as_browsers_find_them) {
    const sniff_case& c = GetParam();
    const std::optional<charset_declaration> found = find_charset_declaration(c.bytes);
    // Presence is asserted rather than expected, because the lines below dereference both
    // optionals. On a mismatch the message shows the encoding that was found, or "none".
    ASSERT_EQ(found.has_value(), c.charset.has_value()) << (found ? found->charset.name : "none");
    // When both sides are empty the assertion above passes, so this return keeps the remaining
    // checks from reading an empty optional.
    if (!found) return;
    EXPECT_EQ(found->charset.name, *c.charset);
    EXPECT_EQ(found->found_by, c.found_by);
    // The reported range covers the whole tag, with start on its "<" and end one past its ">". For
    // "<meta charset=koi8-r>" alone, which is 21 bytes long, a range of 0 to 21 satisfies both
    // checks. An XML declaration is held to the same rule.
    EXPECT_EQ(c.bytes[found->start], '<');
    EXPECT_EQ(c.bytes[found->end - 1], '>');
}

// The comment is 5 + 2048 + 4 = 2057 bytes long, so whatever follows it starts beyond the first
// 1,024 bytes and can be found only by the later reading of the head.
const std::string licence = "<!-- " + std::string(2048, 'l') + " -->";
// Gives blanks that leave `before` bytes free below byte 1,024. With 22 there are 1002 blanks, and
// the 21-byte koi8-r tag ends at 1023, inside the limit. With 10 there are 1014 blanks, and the
// same tag runs on to 1035, across the limit, so it is expected as late_meta. `before` must not
// exceed 1024, since the unsigned subtraction would wrap to a huge length.
const std::string pad_to_1024(std::size_t before) { return std::string(1024 - before, ' '); }

// The rows come in order of precedence: a meta in the first 1,024 bytes, then one later in the
// head, then an XML declaration at the very first byte. A label nobody knows does not end the
// search, so the next meta still counts. The late rows put the same koi8-r tag after different
// content: it is found while the head is still open, and no longer found after "</head>", plain
// text or a "<div>".
INSTANTIATE_TEST_SUITE_P(
    charset_sniffing, charset_declarations,
    ::testing::Values(
        sniff_case{"charset_attribute", "<meta charset=\"koi8-r\">", "KOI8-R"},
        sniff_case{"unquoted", "<META CHARSET=koi8-r>", "KOI8-R"},
        sniff_case{"single_quotes_and_slash", "<meta charset='iso-8859-2'/>", "ISO-8859-2"},
        sniff_case{"blanks_inside_the_value", "<meta charset=\" iso8859-2 \">", "ISO-8859-2"},
        sniff_case{"blanks_around_equals", "<meta charset = 'iso-8859-15' />", "ISO-8859-15"},
        sniff_case{"slash_before_the_attribute", "<meta/charset=koi8-r>", "KOI8-R"},
        // Comments are skipped, whatever they hold; "<!-->" is a whole comment.
        sniff_case{"commented_out_first", "<!-- old: <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\">",
                   "windows-1251"},
        sniff_case{"shortest_comment", "<!--><meta charset=koi8-r>", "KOI8-R"},
        sniff_case{"unclosed_comment", "<!-- <meta charset=koi8-r>", std::nullopt},
        // The content attribute counts only beside http-equiv="content-type" (need pragma).
        sniff_case{"http_equiv", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">",
                   "Shift_JIS"},
        sniff_case{"http_equiv_after_content", "<meta content=\"text/html;charset=euc-jp\" http-equiv=content-type>",
                   "EUC-JP"},
        sniff_case{"content_without_http_equiv", "<meta content=\"text/html; charset=koi8-r\">", std::nullopt},
        sniff_case{"charset_inside_a_description",
                   "<meta name=\"description\" content=\"pages in charset=koi8-r\"><meta charset=utf-8>", "UTF-8"},
        sniff_case{"other_http_equiv", "<meta http-equiv=refresh content=\"5; charset=koi8-r\">", std::nullopt},
        sniff_case{"content_charset_quoted", "<meta http-equiv=content-type content='text/html; charset=\"big5\"'>",
                   "Big5"},
        sniff_case{"content_charset_unterminated_quote",
                   "<meta http-equiv=content-type content='text/html; charset=\"big5'>", std::nullopt},
        sniff_case{"charset_attribute_beats_content",
                   "<meta http-equiv=content-type content=\"text/html; charset=koi8-r\" charset=windows-1251>",
                   "windows-1251"},
        sniff_case{"repeated_attribute_first_counts", "<meta charset=koi8-r charset=windows-1251>", "KOI8-R"},
        // Attributes are read as a whole: "charset=" inside another value declares nothing.
        sniff_case{"charset_inside_another_value", "<meta name=\"x charset=koi8-r\">", std::nullopt},
        sniff_case{"no_blank_after_meta", "<metacharset=koi8-r>", std::nullopt},
        sniff_case{"unterminated_value", "<meta charset=\"koi8-r>", std::nullopt},
        sniff_case{"unknown_label_then_known", "<meta charset=x-no-such><meta charset=koi8-r>", "KOI8-R"},
        sniff_case{"empty_value", "<meta charset=\"\">", std::nullopt},
        sniff_case{"first_declaration_wins", "<meta charset=koi8-r><meta charset=windows-1251>", "KOI8-R"},
        // Another tag's attributes are read over, so a ">" or "<meta" in one is no tag.
        sniff_case{"meta_inside_an_attribute", "<p title='<meta charset=koi8-r>'><meta charset=big5>", "Big5"},
        // A processing instruction ends at its first ">", wherever it stands.
        sniff_case{"processing_instruction_ends_at_its_first_gt",
                   "<?php echo '<meta charset=koi8-r>' ?><meta charset=big5>", "Big5"},
        // UTF-16 named in ASCII is UTF-8; x-user-defined in a meta is Windows-1252.
        sniff_case{"utf16_is_utf8", "<meta charset=utf-16le>", "UTF-8"},
        sniff_case{"x_user_defined_is_1252", "<meta charset=x-user-defined>", "windows-1252"},
        // Labels as browsers read them.
        sniff_case{"latin1_is_1252", "<meta charset=iso-8859-1>", "windows-1252"},
        sniff_case{"euc_kr_label", "<meta charset=ks_c_5601-1987>", "EUC-KR"},
        // 1,024 bytes, then the head as the page is parsed.
        sniff_case{"last_byte_of_the_prescan", pad_to_1024(22) + "<meta charset=koi8-r>", "KOI8-R"},
        sniff_case{"split_by_byte_1024", pad_to_1024(10) + "<meta charset=koi8-r>", "KOI8-R", kind::late_meta},
        sniff_case{"after_a_licence_comment", "<html><head>" + licence + "<meta charset=koi8-r>", "KOI8-R",
                   kind::late_meta},
        sniff_case{"late_after_title_and_script",
                   "<head>" + licence + "<title><meta charset=big5></title><script>var s = '<meta charset=big5>';</script>"
                   "<meta http-equiv=content-type content='text/html; charset=koi8-r'>",
                   "KOI8-R", kind::late_meta},
        sniff_case{"late_after_the_head", "<head>" + licence + "</head><meta charset=koi8-r>", std::nullopt},
        sniff_case{"late_after_text", "<head>" + licence + "text<meta charset=koi8-r>", std::nullopt},
        sniff_case{"late_after_a_body_element", "<head>" + licence + "<div><meta charset=koi8-r>", std::nullopt},
        sniff_case{"late_commented", "<head>" + licence + "<!-- <meta charset=koi8-r> -->", std::nullopt},
        sniff_case{"late_content_without_pragma", "<head>" + licence + "<meta content='text/html; charset=koi8-r'>",
                   std::nullopt},
        // An XML declaration when no meta declares one.
        sniff_case{"xml_declaration", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><html>", "windows-1251",
                   kind::xml},
        sniff_case{"xml_declaration_single_quotes", "<?xml version='1.0' encoding = 'EUC-JP'?>", "EUC-JP", kind::xml},
        sniff_case{"xml_declaration_utf16", "<?xml version=\"1.0\" encoding=\"utf-16\"?>", "UTF-8", kind::xml},
        sniff_case{"xml_declaration_under_a_meta", "<?xml version=\"1.0\" encoding=\"big5\"?><meta charset=koi8-r>",
                   "KOI8-R"},
        sniff_case{"xml_declaration_not_first", " <?xml version=\"1.0\" encoding=\"big5\"?>", std::nullopt},
        sniff_case{"nothing", "<html><head><title>charset=x</title>", std::nullopt}),
    testing::case_name{});

// Every label of the table is found as itself, upper-cased and between blanks, and names an
// encoding the converter knows both ways.
TEST(encoding_labels, every_label_reads_as_its_encoding) {
    // The loop walks the table itself, so a label added there is tested without a change here.
    for (const encoding_label& entry : encoding_label_table()) {
        // The label is attached to each failure below, which would otherwise not say which entry
        // of the table it came from.
        SCOPED_TRACE(std::string(entry.label));
        const std::optional<web_encoding> read = encoding_for_label(entry.label);
        // A failed assertion leaves the whole test, not just this turn of the loop, so later
        // labels go unchecked. The expectations below let the loop go on.
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->name, entry.encoding);
        // Builds the same label with a blank and a tab in front and a newline and a blank behind,
        // so trimming and case folding are tested together.
        std::string shouted = " \t";
        // Subtracting 32 turns an ASCII lower-case letter into its capital, as in 'a' 97 to 'A'
        // 65. Digits and hyphens pass through, so "koi8-r" ends up as "KOI8-R" between the blanks.
        // The cast is needed because the arithmetic yields an int.
        for (const char c : entry.label) shouted += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        shouted += "\n ";
        const std::optional<web_encoding> loud = encoding_for_label(shouted);
        ASSERT_TRUE(loud.has_value());
        EXPECT_EQ(loud->name, entry.encoding);
        const std::optional<page_charset> charset = charset_for_label(entry.label);
        ASSERT_TRUE(charset.has_value());
        // Tells a label from the browsers' table apart from one that only the converter knows,
        // such as "utf-7" in the last test, where this flag is false.
        EXPECT_TRUE(charset->browsers_know);
        // The browsers' name need not be one the converter uses, as with "replacement", which is
        // read as US-ASCII. The name therefore goes through converter_for before it is looked up.
        EXPECT_TRUE(is_known_charset(converter_for(charset->name))) << converter_for(charset->name);
    }
}

// A label with the two names it leads to. They mostly agree, but ISO-8859-8-I is converted as
// ISO-8859-8, and every "replacement" row as US-ASCII, so both are stated in each row.
struct label_case {
    std::string name;
    std::string label;
    std::string encoding;   // as browsers name it
    std::string converter;  // the tables it is read and written by
};

class labels_browsers_widen : public ::testing::TestWithParam<label_case> {};

// Looks the label up directly, without a page around it. That matters for x-user-defined: here it
// keeps its own name, while the same label in a meta is expected to give windows-1252, so that
// swap belongs to the declaration search and not to the label lookup.
TEST_P(labels_browsers_widen, to_the_charset_browsers_read) {
    const label_case& c = GetParam();
    const std::optional<web_encoding> read = encoding_for_label(c.label);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, c.encoding);
    EXPECT_EQ(read->converter, c.converter);
}

// Several labels share one encoding because browsers read the older, narrower set as its wider
// relative. Both "iso-8859-1" and "us-ascii" give windows-1252, and "gb2312" gives GBK, so a
// page's label can differ from the name reported for it.
INSTANTIATE_TEST_SUITE_P(
    encoding_labels, labels_browsers_widen,
    ::testing::Values(label_case{"euc_kr", "euc-kr", "EUC-KR", "EUC-KR"},
                      label_case{"ks_c_5601", "ks_c_5601-1987", "EUC-KR", "EUC-KR"},
                      label_case{"windows_949", "windows-949", "EUC-KR", "EUC-KR"},
                      label_case{"gb2312", "gb2312", "GBK", "GBK"},
                      label_case{"x_gbk", "x-gbk", "GBK", "GBK"},
                      label_case{"big5", "big5", "Big5", "Big5"},
                      label_case{"tis_620", "tis-620", "windows-874", "windows-874"},
                      label_case{"dos_874", "dos-874", "windows-874", "windows-874"},
                      label_case{"latin5", "iso-8859-9", "windows-1254", "windows-1254"},
                      label_case{"latin1", "iso-8859-1", "windows-1252", "windows-1252"},
                      label_case{"ascii", "us-ascii", "windows-1252", "windows-1252"},
                      label_case{"hebrew_logical", "iso-8859-8-i", "ISO-8859-8-I", "ISO-8859-8"},
                      label_case{"x_euc_jp", "x-euc-jp", "EUC-JP", "EUC-JP"},
                      label_case{"x_cp1251", "x-cp1251", "windows-1251", "windows-1251"},
                      label_case{"x_mac_cyrillic", "x-mac-cyrillic", "x-mac-cyrillic", "x-mac-cyrillic"},
                      label_case{"sjis", "sjis", "Shift_JIS", "Shift_JIS"},
                      label_case{"x_user_defined", "x-user-defined", "x-user-defined", "X-USER-DEFINED"},
                      // Read as no text at all: the page is held as its bytes, ASCII as text.
                      label_case{"iso_2022_kr", "iso-2022-kr", "replacement", "US-ASCII"},
                      label_case{"csiso2022kr", "csiso2022kr", "replacement", "US-ASCII"},
                      label_case{"iso_2022_cn", "iso-2022-cn", "replacement", "US-ASCII"},
                      label_case{"iso_2022_cn_ext", "iso-2022-cn-ext", "replacement", "US-ASCII"},
                      label_case{"hz_gb_2312", "hz-gb-2312", "replacement", "US-ASCII"}),
    testing::case_name{});

TEST(encoding_labels, labels_browsers_do_not_know_go_to_the_converter_unless_it_does_not_know_them) {
    // The name comes back in the converter's capitals and with browsers_know false. The
    // parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(charset_for_label("utf-7"), (page_charset{"UTF-7", false}));
    EXPECT_EQ(charset_for_label("x-no-such"), std::nullopt);
    EXPECT_EQ(charset_for_label("utf-32"), std::nullopt);
    // The label is matched as a whole: starting with the known "koi8-r" is not enough, and the
    // text after it makes the lookup give nothing.
    EXPECT_EQ(charset_for_label("koi8-r\"><script>"), std::nullopt);
}

}  // namespace
}  // namespace dravik
