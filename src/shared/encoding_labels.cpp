/*
 * Turns the charset label a page declares into the encoding it is handled as, in two steps over
 * two constant tables. The label is trimmed, lowered and looked up among the aliases, which gives
 * an encoding's name; that name is looked up among the encodings, which gives the record holding
 * the name and the charset its bytes are converted by. Only the text of the name joins the two
 * tables. Nothing here changes at run time, so the calls need no order, and an unknown name or
 * label gives nothing instead of a default.
 */
#include "shared/encoding_labels.h"

#include <array>

#include "shared/ascii_case.h"
#include "shared/markup_scan.h"

namespace dravik {

namespace {

// The legacy charsets are read and written by the browsers' own tables (web_codecs.h), each under
// its own name; ISO-8859-8-I is ISO-8859-8 in another order of display.
constexpr std::array web_encodings = {
    web_encoding{"UTF-8", "UTF-8"},
    web_encoding{"IBM866", "IBM866"},
    web_encoding{"ISO-8859-2", "ISO-8859-2"},
    web_encoding{"ISO-8859-3", "ISO-8859-3"},
    web_encoding{"ISO-8859-4", "ISO-8859-4"},
    web_encoding{"ISO-8859-5", "ISO-8859-5"},
    web_encoding{"ISO-8859-6", "ISO-8859-6"},
    web_encoding{"ISO-8859-7", "ISO-8859-7"},
    web_encoding{"ISO-8859-8", "ISO-8859-8"},
    web_encoding{"ISO-8859-8-I", "ISO-8859-8"},
    web_encoding{"ISO-8859-10", "ISO-8859-10"},
    web_encoding{"ISO-8859-13", "ISO-8859-13"},
    web_encoding{"ISO-8859-14", "ISO-8859-14"},
    web_encoding{"ISO-8859-15", "ISO-8859-15"},
    web_encoding{"ISO-8859-16", "ISO-8859-16"},
    web_encoding{"KOI8-R", "KOI8-R"},
    web_encoding{"KOI8-U", "KOI8-U"},
    web_encoding{"macintosh", "macintosh"},
    web_encoding{"windows-874", "windows-874"},
    web_encoding{"windows-1250", "windows-1250"},
    web_encoding{"windows-1251", "windows-1251"},
    web_encoding{"windows-1252", "windows-1252"},
    web_encoding{"windows-1253", "windows-1253"},
    web_encoding{"windows-1254", "windows-1254"},
    web_encoding{"windows-1255", "windows-1255"},
    web_encoding{"windows-1256", "windows-1256"},
    web_encoding{"windows-1257", "windows-1257"},
    web_encoding{"windows-1258", "windows-1258"},
    web_encoding{"x-mac-cyrillic", "x-mac-cyrillic"},
    web_encoding{"GBK", "GBK"},
    web_encoding{"gb18030", "gb18030"},
    web_encoding{"Big5", "Big5"},
    web_encoding{"EUC-JP", "EUC-JP"},
    web_encoding{"ISO-2022-JP", "ISO-2022-JP"},
    web_encoding{"Shift_JIS", "Shift_JIS"},
    web_encoding{"EUC-KR", "EUC-KR"},
    web_encoding{"UTF-16BE", "UTF-16BE"},
    web_encoding{"UTF-16LE", "UTF-16LE"},
    web_encoding{"x-user-defined", "X-USER-DEFINED"},
    // Charsets browsers read as no text at all, one U+FFFD: such a page is held as its bytes,
    // ASCII as text and every other byte kept, and written back so.
    web_encoding{"replacement", "US-ASCII"},
};

// Each row pairs one label with the name of the encoding it stands for, and many labels lead to an
// encoding of another name: "iso-8859-1" and "us-ascii" to windows-1252, "iso-8859-9" to
// windows-1254, "gb2312" to GBK, "utf-16" to UTF-16LE. Two rules hold for a new row. Its label
// must be lower-case, because the lookup lowers what it is given and then compares exactly; and
// its encoding must be a name in web_encodings, or the label is found and still gives nothing. The
// array takes its size from the rows, so no count has to be kept in step.
constexpr std::array web_encoding_labels = {
    encoding_label{"unicode-1-1-utf-8", "UTF-8"}, encoding_label{"unicode11utf8", "UTF-8"},
    encoding_label{"unicode20utf8", "UTF-8"}, encoding_label{"utf-8", "UTF-8"}, encoding_label{"utf8", "UTF-8"},
    encoding_label{"x-unicode20utf8", "UTF-8"},
    encoding_label{"866", "IBM866"}, encoding_label{"cp866", "IBM866"}, encoding_label{"csibm866", "IBM866"},
    encoding_label{"ibm866", "IBM866"},
    encoding_label{"csisolatin2", "ISO-8859-2"}, encoding_label{"iso-8859-2", "ISO-8859-2"},
    encoding_label{"iso-ir-101", "ISO-8859-2"}, encoding_label{"iso8859-2", "ISO-8859-2"},
    encoding_label{"iso88592", "ISO-8859-2"}, encoding_label{"iso_8859-2", "ISO-8859-2"},
    encoding_label{"iso_8859-2:1987", "ISO-8859-2"}, encoding_label{"l2", "ISO-8859-2"},
    encoding_label{"latin2", "ISO-8859-2"},
    encoding_label{"csisolatin3", "ISO-8859-3"}, encoding_label{"iso-8859-3", "ISO-8859-3"},
    encoding_label{"iso-ir-109", "ISO-8859-3"}, encoding_label{"iso8859-3", "ISO-8859-3"},
    encoding_label{"iso88593", "ISO-8859-3"}, encoding_label{"iso_8859-3", "ISO-8859-3"},
    encoding_label{"iso_8859-3:1988", "ISO-8859-3"}, encoding_label{"l3", "ISO-8859-3"},
    encoding_label{"latin3", "ISO-8859-3"},
    encoding_label{"csisolatin4", "ISO-8859-4"}, encoding_label{"iso-8859-4", "ISO-8859-4"},
    encoding_label{"iso-ir-110", "ISO-8859-4"}, encoding_label{"iso8859-4", "ISO-8859-4"},
    encoding_label{"iso88594", "ISO-8859-4"}, encoding_label{"iso_8859-4", "ISO-8859-4"},
    encoding_label{"iso_8859-4:1988", "ISO-8859-4"}, encoding_label{"l4", "ISO-8859-4"},
    encoding_label{"latin4", "ISO-8859-4"},
    encoding_label{"csisolatincyrillic", "ISO-8859-5"}, encoding_label{"cyrillic", "ISO-8859-5"},
    encoding_label{"iso-8859-5", "ISO-8859-5"}, encoding_label{"iso-ir-144", "ISO-8859-5"},
    encoding_label{"iso8859-5", "ISO-8859-5"}, encoding_label{"iso88595", "ISO-8859-5"},
    encoding_label{"iso_8859-5", "ISO-8859-5"}, encoding_label{"iso_8859-5:1988", "ISO-8859-5"},
    encoding_label{"arabic", "ISO-8859-6"}, encoding_label{"asmo-708", "ISO-8859-6"},
    encoding_label{"csiso88596e", "ISO-8859-6"}, encoding_label{"csiso88596i", "ISO-8859-6"},
    encoding_label{"csisolatinarabic", "ISO-8859-6"}, encoding_label{"ecma-114", "ISO-8859-6"},
    encoding_label{"iso-8859-6", "ISO-8859-6"}, encoding_label{"iso-8859-6-e", "ISO-8859-6"},
    encoding_label{"iso-8859-6-i", "ISO-8859-6"}, encoding_label{"iso-ir-127", "ISO-8859-6"},
    encoding_label{"iso8859-6", "ISO-8859-6"}, encoding_label{"iso88596", "ISO-8859-6"},
    encoding_label{"iso_8859-6", "ISO-8859-6"}, encoding_label{"iso_8859-6:1987", "ISO-8859-6"},
    encoding_label{"csisolatingreek", "ISO-8859-7"}, encoding_label{"ecma-118", "ISO-8859-7"},
    encoding_label{"elot_928", "ISO-8859-7"}, encoding_label{"greek", "ISO-8859-7"},
    encoding_label{"greek8", "ISO-8859-7"}, encoding_label{"iso-8859-7", "ISO-8859-7"},
    encoding_label{"iso-ir-126", "ISO-8859-7"}, encoding_label{"iso8859-7", "ISO-8859-7"},
    encoding_label{"iso88597", "ISO-8859-7"}, encoding_label{"iso_8859-7", "ISO-8859-7"},
    encoding_label{"iso_8859-7:1987", "ISO-8859-7"}, encoding_label{"sun_eu_greek", "ISO-8859-7"},
    encoding_label{"csiso88598e", "ISO-8859-8"}, encoding_label{"csisolatinhebrew", "ISO-8859-8"},
    encoding_label{"hebrew", "ISO-8859-8"}, encoding_label{"iso-8859-8", "ISO-8859-8"},
    encoding_label{"iso-8859-8-e", "ISO-8859-8"}, encoding_label{"iso-ir-138", "ISO-8859-8"},
    encoding_label{"iso8859-8", "ISO-8859-8"}, encoding_label{"iso88598", "ISO-8859-8"},
    encoding_label{"iso_8859-8", "ISO-8859-8"}, encoding_label{"iso_8859-8:1988", "ISO-8859-8"},
    encoding_label{"visual", "ISO-8859-8"},
    encoding_label{"csiso88598i", "ISO-8859-8-I"}, encoding_label{"iso-8859-8-i", "ISO-8859-8-I"},
    encoding_label{"logical", "ISO-8859-8-I"},
    encoding_label{"csisolatin6", "ISO-8859-10"}, encoding_label{"iso-8859-10", "ISO-8859-10"},
    encoding_label{"iso-ir-157", "ISO-8859-10"}, encoding_label{"iso8859-10", "ISO-8859-10"},
    encoding_label{"iso885910", "ISO-8859-10"}, encoding_label{"l6", "ISO-8859-10"},
    encoding_label{"latin6", "ISO-8859-10"},
    encoding_label{"iso-8859-13", "ISO-8859-13"}, encoding_label{"iso8859-13", "ISO-8859-13"},
    encoding_label{"iso885913", "ISO-8859-13"},
    encoding_label{"iso-8859-14", "ISO-8859-14"}, encoding_label{"iso8859-14", "ISO-8859-14"},
    encoding_label{"iso885914", "ISO-8859-14"},
    encoding_label{"csisolatin9", "ISO-8859-15"}, encoding_label{"iso-8859-15", "ISO-8859-15"},
    encoding_label{"iso8859-15", "ISO-8859-15"}, encoding_label{"iso885915", "ISO-8859-15"},
    encoding_label{"iso_8859-15", "ISO-8859-15"}, encoding_label{"l9", "ISO-8859-15"},
    encoding_label{"iso-8859-16", "ISO-8859-16"},
    encoding_label{"cskoi8r", "KOI8-R"}, encoding_label{"koi", "KOI8-R"}, encoding_label{"koi8", "KOI8-R"},
    encoding_label{"koi8-r", "KOI8-R"}, encoding_label{"koi8_r", "KOI8-R"},
    encoding_label{"koi8-ru", "KOI8-U"}, encoding_label{"koi8-u", "KOI8-U"},
    encoding_label{"csmacintosh", "macintosh"}, encoding_label{"mac", "macintosh"},
    encoding_label{"macintosh", "macintosh"}, encoding_label{"x-mac-roman", "macintosh"},
    encoding_label{"dos-874", "windows-874"}, encoding_label{"iso-8859-11", "windows-874"},
    encoding_label{"iso8859-11", "windows-874"}, encoding_label{"iso885911", "windows-874"},
    encoding_label{"tis-620", "windows-874"}, encoding_label{"windows-874", "windows-874"},
    encoding_label{"cp1250", "windows-1250"}, encoding_label{"windows-1250", "windows-1250"},
    encoding_label{"x-cp1250", "windows-1250"},
    encoding_label{"cp1251", "windows-1251"}, encoding_label{"windows-1251", "windows-1251"},
    encoding_label{"x-cp1251", "windows-1251"},
    encoding_label{"ansi_x3.4-1968", "windows-1252"}, encoding_label{"ascii", "windows-1252"},
    encoding_label{"cp1252", "windows-1252"}, encoding_label{"cp819", "windows-1252"},
    encoding_label{"csisolatin1", "windows-1252"}, encoding_label{"ibm819", "windows-1252"},
    encoding_label{"iso-8859-1", "windows-1252"}, encoding_label{"iso-ir-100", "windows-1252"},
    encoding_label{"iso8859-1", "windows-1252"}, encoding_label{"iso88591", "windows-1252"},
    encoding_label{"iso_8859-1", "windows-1252"}, encoding_label{"iso_8859-1:1987", "windows-1252"},
    encoding_label{"l1", "windows-1252"}, encoding_label{"latin1", "windows-1252"},
    encoding_label{"us-ascii", "windows-1252"}, encoding_label{"windows-1252", "windows-1252"},
    encoding_label{"x-cp1252", "windows-1252"},
    encoding_label{"cp1253", "windows-1253"}, encoding_label{"windows-1253", "windows-1253"},
    encoding_label{"x-cp1253", "windows-1253"},
    encoding_label{"cp1254", "windows-1254"}, encoding_label{"csisolatin5", "windows-1254"},
    encoding_label{"iso-8859-9", "windows-1254"}, encoding_label{"iso-ir-148", "windows-1254"},
    encoding_label{"iso8859-9", "windows-1254"}, encoding_label{"iso88599", "windows-1254"},
    encoding_label{"iso_8859-9", "windows-1254"}, encoding_label{"iso_8859-9:1989", "windows-1254"},
    encoding_label{"l5", "windows-1254"}, encoding_label{"latin5", "windows-1254"},
    encoding_label{"windows-1254", "windows-1254"}, encoding_label{"x-cp1254", "windows-1254"},
    encoding_label{"cp1255", "windows-1255"}, encoding_label{"windows-1255", "windows-1255"},
    encoding_label{"x-cp1255", "windows-1255"},
    encoding_label{"cp1256", "windows-1256"}, encoding_label{"windows-1256", "windows-1256"},
    encoding_label{"x-cp1256", "windows-1256"},
    encoding_label{"cp1257", "windows-1257"}, encoding_label{"windows-1257", "windows-1257"},
    encoding_label{"x-cp1257", "windows-1257"},
    encoding_label{"cp1258", "windows-1258"}, encoding_label{"windows-1258", "windows-1258"},
    encoding_label{"x-cp1258", "windows-1258"},
    encoding_label{"x-mac-cyrillic", "x-mac-cyrillic"}, encoding_label{"x-mac-ukrainian", "x-mac-cyrillic"},
    encoding_label{"chinese", "GBK"}, encoding_label{"csgb2312", "GBK"}, encoding_label{"csiso58gb231280", "GBK"},
    encoding_label{"gb2312", "GBK"}, encoding_label{"gb_2312", "GBK"}, encoding_label{"gb_2312-80", "GBK"},
    encoding_label{"gbk", "GBK"}, encoding_label{"iso-ir-58", "GBK"}, encoding_label{"x-gbk", "GBK"},
    encoding_label{"gb18030", "gb18030"},
    encoding_label{"big5", "Big5"}, encoding_label{"big5-hkscs", "Big5"}, encoding_label{"cn-big5", "Big5"},
    encoding_label{"csbig5", "Big5"}, encoding_label{"x-x-big5", "Big5"},
    encoding_label{"cseucpkdfmtjapanese", "EUC-JP"}, encoding_label{"euc-jp", "EUC-JP"},
    encoding_label{"x-euc-jp", "EUC-JP"},
    encoding_label{"csiso2022jp", "ISO-2022-JP"}, encoding_label{"iso-2022-jp", "ISO-2022-JP"},
    encoding_label{"csshiftjis", "Shift_JIS"}, encoding_label{"ms932", "Shift_JIS"},
    encoding_label{"ms_kanji", "Shift_JIS"}, encoding_label{"shift-jis", "Shift_JIS"},
    encoding_label{"shift_jis", "Shift_JIS"}, encoding_label{"sjis", "Shift_JIS"},
    encoding_label{"windows-31j", "Shift_JIS"}, encoding_label{"x-sjis", "Shift_JIS"},
    encoding_label{"cseuckr", "EUC-KR"}, encoding_label{"csksc56011987", "EUC-KR"},
    encoding_label{"euc-kr", "EUC-KR"}, encoding_label{"iso-ir-149", "EUC-KR"}, encoding_label{"korean", "EUC-KR"},
    encoding_label{"ks_c_5601-1987", "EUC-KR"}, encoding_label{"ks_c_5601-1989", "EUC-KR"},
    encoding_label{"ksc5601", "EUC-KR"}, encoding_label{"ksc_5601", "EUC-KR"}, encoding_label{"windows-949", "EUC-KR"},
    encoding_label{"unicodefffe", "UTF-16BE"}, encoding_label{"utf-16be", "UTF-16BE"},
    encoding_label{"csunicode", "UTF-16LE"}, encoding_label{"iso-10646-ucs-2", "UTF-16LE"},
    encoding_label{"ucs-2", "UTF-16LE"}, encoding_label{"unicode", "UTF-16LE"}, encoding_label{"unicodefeff", "UTF-16LE"},
    encoding_label{"utf-16", "UTF-16LE"}, encoding_label{"utf-16le", "UTF-16LE"},
    encoding_label{"x-user-defined", "x-user-defined"},
    encoding_label{"csiso2022kr", "replacement"}, encoding_label{"hz-gb-2312", "replacement"},
    encoding_label{"iso-2022-cn", "replacement"}, encoding_label{"iso-2022-cn-ext", "replacement"},
    encoding_label{"iso-2022-kr", "replacement"}, encoding_label{"replacement", "replacement"},
};

}  // namespace

// The view is of a constant with static storage, so it stays valid as long as the program runs and
// the caller frees nothing. It lists labels, not encodings: UTF-8 alone fills six rows, so a
// caller that wants each encoding once has to drop the repeats. Rows of one encoding stand
// together, but the table as a whole is not sorted by label ("unicode-1-1-utf-8" comes before
// "866"), so a binary search on it would miss entries.
std::span<const encoding_label> encoding_label_table() { return web_encoding_labels; }

// Takes an encoding's own name, in upper or lower case, and neither trims it nor knows the
// aliases. "utf-8" finds UTF-8, but "utf8" and "latin1" find nothing, and so does "ISO-8859-1",
// which is only a label here and has no row of its own among the encodings. Text taken from a page
// therefore belongs in encoding_for_label, which ends by calling this.
std::optional<web_encoding> encoding_named(std::string_view name) {
    // Only the first field is compared, so the name of a conversion charset is not enough:
    // "US-ASCII" finds nothing, although the "replacement" row converts by it. ISO-8859-8 and
    // ISO-8859-8-I share a charset but are separate rows, and the record returned keeps the name
    // that was asked for, which is how the two stay apart. No name stands in the table twice, so
    // the order of the rows does not affect the answer.
    for (const web_encoding& encoding : web_encodings)
        if (equals_ignoring_case(encoding.name, name)) return encoding;
    // An empty name ends here too, as no row has one. The caller has to test the result before
    // using it and choose its own fallback.
    return std::nullopt;
}

// Follows a label as written in a page to its encoding. "Latin1" with blanks around it is trimmed,
// lowered to "latin1", matched to the name "windows-1252" and returned as that encoding's record.
// The result thus carries the encoding's name and not the label, so a caller that must keep the
// page's own spelling has to hold on to it. Only the ends are trimmed: a blank inside a label
// stays and makes the match fail.
std::optional<web_encoding> encoding_for_label(std::string_view label) {
    while (!label.empty() && is_markup_space(label.front())) label.remove_prefix(1);
    while (!label.empty() && is_markup_space(label.back())) label.remove_suffix(1);
    // Tested after the trimming, so a label of nothing but blanks counts as empty, and blanks
    // around a short label do not count towards the limit. The longest label in the table,
    // "cseucpkdfmtjapanese", has 19 characters, so the limit of 32 turns away no known label; it
    // spares a long run of text the lowered copy and the search. A longer label added to the table
    // would need the limit raised with it.
    if (label.empty() || label.size() > 32) return std::nullopt;
    // Lowered once, before the loop, so that each row costs a plain comparison. The view passed in
    // is left as it is; the copy is needed only for the search.
    const std::string lower = to_ascii_lower(label);
    // The first row with the label decides, and the search ends there even if its encoding is not
    // found by name. A label entered twice would therefore take its meaning from the earlier row,
    // and the later one would have no effect.
    for (const encoding_label& entry : web_encoding_labels)
        if (entry.label == lower) return encoding_named(entry.encoding);
    // A label without a row, such as "utf-7", gives nothing. That differs from a label browsers
    // know but refuse to decode, such as "iso-2022-kr": it does give a record, the one named
    // "replacement", so a caller can tell an unknown charset from a refused one.
    return std::nullopt;
}

}  // namespace dravik
