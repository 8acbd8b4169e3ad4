// A page in a multi-byte charset read as browsers read it: every byte form of a character is that
// character, and a damaged sequence is as many kept bytes as the browsers' decoder takes for one
// bad character; either way the page saves byte for byte, and what was typed in the encoder's form.
#include <gtest/gtest.h>

#include <random>

#include "platform/utf8.h"
#include "shared/ascii_case.h"
#include "shared/charset_sniffing.h"
#include "shared/kept_bytes.h"
#include "shared/page_encoding.h"
#include "shared/text_replace.h"
#include "support/browser_decoders.h"
#include "support/kept_text.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using testing::kept;

// What the standard's decoder reads from `bytes`, each U+FFFD the bytes it took, kept.
std::string judged(std::string_view charset, std::string_view bytes) {
    return testing::browser_decode(charset_for_label(charset)->name, bytes, [](std::string_view bad) { return kept(bad); });
}

std::string meta(std::string_view charset) { return "<meta charset=\"" + std::string(charset) + "\">\n"; }

struct two_forms_case {
    std::string name;
    std::string charset;
    std::string character;  // UTF-8
    std::string encoders;   // the bytes the encoder writes it as
    std::string other;      // another form browsers read as it
    std::string pair;       // the other form, then the encoder's, on one line
    std::string pair_typed;  // that line once one more is typed after them; by default the pair, then the encoder's
};

class two_byte_forms : public ::testing::TestWithParam<two_forms_case> {};

// Both forms on lines of their own, on one line together, and the line of the other form twice:
// each reads as the character, none is a kept byte, and every one is found.
TEST_P(two_byte_forms, read_as_the_character_save_as_they_were_and_are_all_replaced) {
    const two_forms_case& c = GetParam();
    const std::string head = meta(c.charset);
    const std::string file = head + "<p>" + c.encoders + "</p>\n<p>" + c.other + "</p>\n<p>" + c.pair + "</p>\n<p>" +
                             c.other + "</p>\n<p>" + c.encoders + "</p>\n";
    const std::string x = c.character;
    const std::string text = head + "<p>" + x + "</p>\n<p>" + x + "</p>\n<p>" + x + x + "</p>\n<p>" + x + "</p>\n<p>" + x + "</p>\n";
    ASSERT_EQ(judged(c.charset, file), text) << "browsers read each form as the character";
    decoded_page page = decode_page(std::string(file));
    EXPECT_EQ(page.text, text);
    EXPECT_EQ(page.kept, 0u);
    EXPECT_EQ(kept_bytes_notice(page), "");
    const encoded_text unchanged = encode_page(page.text, page.encoding);
    ASSERT_TRUE(unchanged.ok);
    EXPECT_EQ(unchanged.bytes, file) << "each occurrence written back as it was";

    // Typed into a line, and on a new line at the end, the character is the encoder's; the
    // characters beside it and the lines around keep theirs.
    std::string typed = page.text;
    typed.insert(typed.find(x + x) + 2 * x.size(), x);
    typed += "<p>" + x + "</p>\n";
    const encoded_text saved = encode_page(typed, page.encoding);
    ASSERT_TRUE(saved.ok);
    const std::string pair_typed = c.pair_typed.empty() ? c.pair + c.encoders : c.pair_typed;
    EXPECT_EQ(saved.bytes, head + "<p>" + c.encoders + "</p>\n<p>" + c.other + "</p>\n<p>" + pair_typed + "</p>\n<p>" +
                               c.other + "</p>\n<p>" + c.encoders + "</p>\n<p>" + c.encoders + "</p>\n");

    // Replace All finds all six, whatever their form.
    const std::string replaced = replace_all(page.text, x, "!");
    EXPECT_EQ(replaced, head + "<p>!</p>\n<p>!</p>\n<p>!!</p>\n<p>!</p>\n<p>!</p>\n");
    const encoded_text after_replace = encode_page(replaced, page.encoding);
    ASSERT_TRUE(after_replace.ok);
    EXPECT_EQ(after_replace.bytes, replaced);

    // Edited and put back as it was (Undo), the page saves byte for byte again.
    std::string edited = page.text;
    edited.replace(edited.find(x + x), 2 * x.size(), "?");
    edited.replace(edited.find("?"), 1, x + x);
    EXPECT_EQ(encode_page(edited, page.encoding).bytes, file);
}

const std::string because = "\xE2\x88\xB5";  // ∵
const std::string taka = "\xE9\xAB\x99";     // 髙
const std::string sha = "\xE8\x80\x85";      // 者
const std::string euro = "\xE2\x82\xAC";     // €

INSTANTIATE_TEST_SUITE_P(
    character_forms, two_byte_forms,
    ::testing::Values(
        // JIS X 0208's form, and the NEC row 13 form browsers read too.
        two_forms_case{"shift_jis_because", "shift_jis", because, "\x81\xE6", "\x87\x9A", "\x87\x9A\x81\xE6"},
        two_forms_case{"euc_jp_because", "euc-jp", because, "\xA2\xE8", "\xAD\xFA", "\xAD\xFA\xA2\xE8"},
        two_forms_case{"iso_2022_jp_because", "iso-2022-jp", because, "\x1B$B\"h\x1B(B", "\x1B$B-z\x1B(B",
                       "\x1B$B-z\"h\x1B(B", "\x1B$B\"h\"h\"h\x1B(B"},  // an edited line is written whole by the encoder
        // The IBM extension's own row and its NEC-selected copy.
        two_forms_case{"shift_jis_ibm_extension", "shift_jis", taka, "\xFB\xFC", "\xEE\xE0", "\xEE\xE0\xFB\xFC"},
        // Big5's common form and a Hong Kong form of the same character.
        two_forms_case{"big5_hong_kong_form", "big5", sha, "\xAA\xCC", "\x8E\xCD", "\x8E\xCD\xAA\xCC"},
        // The euro sign: gb18030 writes A2 E3 and reads 80 too; GBK writes 80.
        two_forms_case{"gb18030_euro", "gb18030", euro, "\xA2\xE3", "\x80", "\x80\xA2\xE3"},
        two_forms_case{"gbk_euro", "gbk", euro, "\x80", "\xA2\xE3", "\xA2\xE3\x80"}),
    testing::case_name{});

// A Hong Kong form in a page of ordinary Big5 turns nothing else into kept bytes: the characters
// around it are what they are.
TEST(character_forms, one_hong_kong_form_leaves_every_other_character_as_it_is) {
    const std::string file = meta("big5") + "<p>\xAA\xCC \xB3\xA3 \x8E\xCD \xAA\xCC</p>\n";  // 者 都 者 者
    const decoded_page page = decode_page(std::string(file));
    EXPECT_EQ(page.text, meta("big5") + "<p>" + sha + " \xE9\x83\xBD " + sha + " " + sha + "</p>\n");
    EXPECT_EQ(page.kept, 0u);
    EXPECT_EQ(encode_page(page.text, page.encoding).bytes, file);
}

// A line edited after lines were added above it keeps the forms around the edit: it is found as
// the line as far after the last line met in its own form as it was in the page.
TEST(character_forms, an_edited_line_keeps_the_forms_beside_the_edit_after_lines_added_above) {
    const std::string file = meta("shift_jis") + "<p>\x87\x9A a</p>\n<p>x</p>\n<p>\x87\x9A b</p>\n";
    decoded_page page = decode_page(std::string(file));
    ASSERT_EQ(page.text, meta("shift_jis") + "<p>" + because + " a</p>\n<p>x</p>\n<p>" + because + " b</p>\n");
    page.text.replace(page.text.find(" b<"), 2, " c");
    page.text.insert(page.text.find("<p>"), "<p>new</p>\n");
    const encoded_text saved = encode_page(page.text, page.encoding);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.bytes, meta("shift_jis") + "<p>new</p>\n<p>\x87\x9A a</p>\n<p>x</p>\n<p>\x87\x9A c</p>\n");
    // Shortened, it keeps the form of what is left.
    const std::string edited = "<p>" + because + " c</p>";
    page.text.replace(page.text.find(edited), edited.size(), "<p>" + because + "</p>");
    EXPECT_EQ(encode_page(page.text, page.encoding).bytes,
              meta("shift_jis") + "<p>new</p>\n<p>\x87\x9A a</p>\n<p>x</p>\n<p>\x87\x9A</p>\n");
}

// Whatever is typed or deleted, wherever, the saved page reads as the text: each form kept or
// given up still stands for its character. A page of both forms, edited a step at a time.
TEST_P(two_byte_forms, any_edit_saves_a_page_that_reads_as_its_text) {
    const two_forms_case& c = GetParam();
    const std::string x = c.character;
    std::string file = meta(c.charset);
    for (int n = 0; n < 12; ++n) file += "<p>" + (n % 3 == 0 ? c.encoders : c.other) + " " + std::to_string(n % 4) + "</p>\n";
    decoded_page page = decode_page(std::string(file));
    ASSERT_EQ(page.kept, 0u);
    std::mt19937 random(132);
    const std::string pieces[] = {x, "a", "<", "\n", " ", x + x, "<p>" + x + " 1</p>\n"};
    for (int step = 0; step < 300; ++step) {
        std::string& text = page.text;
        std::size_t at = random() % (text.size() + 1);
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        if (random() % 2 == 0 && at < text.size()) {
            text.erase(at, std::max<std::size_t>(utf8_sequence_length(text, at), 1));
        } else {
            text.insert(at, pieces[random() % std::size(pieces)]);
        }
        const encoded_text saved = encode_page(text, page.encoding);
        ASSERT_TRUE(saved.ok) << step;
        ASSERT_EQ(judged(c.charset, saved.bytes), text) << "step " << step;
    }
}

struct damaged_case {
    std::string name;
    std::string charset;
    std::string bytes;  // the damaged sequence and what follows it
    std::string text;   // as the editor holds it: a kept run for each U+FFFD browsers show
};

class damaged_sequences : public ::testing::TestWithParam<damaged_case> {};

// The damage on a line of its own, a character typed on the next: the kept bytes go back as they
// were, the typed character in the encoder's form.
TEST_P(damaged_sequences, read_as_the_standard_decoder_reads_them_and_written_back_byte_for_byte) {
    const damaged_case& c = GetParam();
    const std::string file = meta(c.charset) + "<p>" + c.bytes + "</p>\n<p>x</p>";
    EXPECT_EQ(judged(c.charset, c.bytes), c.text) << "as the standard's decoder reads it";
    decoded_page page = decode_page(std::string(file));
    ASSERT_EQ(encoding_name(page.encoding), to_ascii_upper(c.charset));
    EXPECT_EQ(page.text, meta(c.charset) + "<p>" + c.text + "</p>\n<p>x</p>");
    EXPECT_GT(page.kept, 0u);
    const encoded_text unchanged = encode_page(page.text, page.encoding);
    ASSERT_TRUE(unchanged.ok);
    EXPECT_EQ(unchanged.bytes, file);
    page.text.insert(page.text.rfind("</p>"), "y");
    const encoded_text saved = encode_page(page.text, page.encoding);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.bytes, meta(c.charset) + "<p>" + c.bytes + "</p>\n<p>xy</p>");
}

const std::string katakana_a = "\xEF\xBD\xB1";  // ｱ
const std::string yen = "\xC2\xA5";

INSTANTIATE_TEST_SUITE_P(
    character_forms, damaged_sequences,
    ::testing::Values(
        // Four bytes of the shape of a character that names none are one bad character.
        damaged_case{"gb18030_four_bytes_of_no_character", "gb18030", "\x84\x32\xA4\x30 a", kept("\x84\x32\xA4\x30") + " a"},
        damaged_case{"gbk_four_bytes_of_no_character", "gbk", "\x84\x32\xA4\x30", kept("\x84\x32\xA4\x30")},
        // A third byte that cannot follow leaves the lead alone bad: the rest is read again.
        damaged_case{"gb18030_broken_four_bytes_before_markup", "gb18030", "\x81\x30\x81<", kept("\x81") + "0" + kept("\x81") + "<"},
        damaged_case{"gb18030_lead_before_ascii", "gb18030", "\xA1 \xA1", kept("\xA1") + " " + kept("\xA1")},
        damaged_case{"big5_lead_before_ascii", "big5", "\x81 a", kept("\x81") + " a"},
        damaged_case{"big5_trail_out_of_range", "big5", "\xA1\x80z", kept("\xA1\x80") + "z"},
        damaged_case{"big5_lead_before_markup", "big5", "\xA1\x40\xA1", "\xE3\x80\x80" + kept("\xA1")},
        // A byte that cannot follow is swallowed with the lead unless it is ASCII.
        damaged_case{"euc_jp_non_ascii_second_byte", "euc-jp", "\xB0\x8E\xB1x", kept("\xB0\x8E") + kept("\xB1") + "x"},
        damaged_case{"euc_jp_ascii_second_byte", "euc-jp", "\xB0<b", kept("\xB0") + "<b"},
        damaged_case{"euc_jp_jis0212_ascii_third_byte", "euc-jp", "\x8F\xA1" "A", kept("\x8F\xA1") + "A"},
        damaged_case{"euc_jp_katakana_out_of_range", "euc-jp", "\x8E\xE0\x8E\xB1", kept("\x8E\xE0") + katakana_a},
        damaged_case{"shift_jis_lead_before_ascii", "shift_jis", "\x81 b", kept("\x81") + " b"},
        damaged_case{"shift_jis_trail_out_of_range", "shift_jis", "\x82\xFD<", kept("\x82\xFD") + "<"},
        damaged_case{"shift_jis_no_lead", "shift_jis", "\xA0\xFD", kept("\xA0") + kept("\xFD")},
        damaged_case{"euc_kr_lead_before_ascii", "euc-kr", "\x81 c", kept("\x81") + " c"},
        damaged_case{"euc_kr_user_defined_row", "euc-kr", "\xFE\xFE", kept("\xFE\xFE")},
        // ISO-2022-JP marks only the bad bytes, with the escapes read just before them: a bad
        // escape is its escape byte alone; two escapes with nothing between are one bad
        // character; a lead byte before an escape is one with the escape's first byte.
        damaged_case{"iso_2022_jp_bad_escape", "iso-2022-jp", "\x1B(Zx<b>", kept("\x1B") + "(Zx<b>"},
        damaged_case{"iso_2022_jp_escape_after_escape", "iso-2022-jp", "\x1B$B\x1B(B<b>", kept("\x1B$B\x1B(B") + "<b>"},
        damaged_case{"iso_2022_jp_lead_before_an_escape", "iso-2022-jp", "\x1B$B$\x1B(B<b>", kept("\x1B$B$\x1B") + "<b>"},
        damaged_case{"iso_2022_jp_line_end_in_jis_x_0208", "iso-2022-jp", "\x1B$BF|\n\x1B(B<b>", "\xE6\x97\xA5" + kept("\n") + "<b>"},
        damaged_case{"iso_2022_jp_eight_bit_byte", "iso-2022-jp", "a\xA4" "b", "a" + kept("\xA4") + "b"}),
    testing::case_name{});

// ISO-2022-JP's shifts hold over line ends as browsers read them: JIS-Roman goes on, and in the
// katakana a line end is a bad byte. Each line saves as it was.
TEST(character_forms, iso_2022_jp_carries_its_shift_over_lines) {
    const std::string file = meta("iso-2022-jp") + "\x1B(J\\\n\\~\n\x1B$BF|\x1B(B\n<p>\x1B(I1\n1\x1B(B</p>\n";
    decoded_page page = decode_page(std::string(file));
    EXPECT_EQ(judged("iso-2022-jp", file), page.text);
    EXPECT_EQ(page.text, meta("iso-2022-jp") + yen + "\n" + yen + "\xE2\x80\xBE\n\xE6\x97\xA5\n<p>" + katakana_a + kept("\n") +
                             katakana_a + "</p>\n");
    ASSERT_EQ(encode_page(page.text, page.encoding).bytes, file);
    // A line edited is written by the encoder, and the line after it still reads as it did.
    page.text.insert(page.text.find(yen + "\xE2\x80\xBE"), "a");
    const encoded_text saved = encode_page(page.text, page.encoding);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(saved.bytes, meta("iso-2022-jp") + "\x1B(J\\\n\x1B(Ba\x1B(J\\~\n\x1B$BF|\x1B(B\n<p>\x1B(I1\n1\x1B(B</p>\n");
    EXPECT_EQ(decode_page(std::string(saved.bytes)).text, page.text) << "it reads back as typed";
}

// Each run of bad characters as one U+FFFD: a kept run of the editor's text, or the U+FFFDs a
// reader shows in a row (a reader may take the escapes before a bad byte with it, or not).
std::string bad_runs_as_one(std::string_view text) {
    std::string shown;
    bool in_run = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = std::max<std::size_t>(utf8_sequence_length(text, at), 1);
        const std::string_view character = text.substr(at, length);
        const bool bad = kept_byte_at(text, at).has_value() || character == "\xEF\xBF\xBD";
        if (!bad) shown += character;
        else if (!in_run) shown += "\xEF\xBF\xBD";
        in_run = bad;
        at += length;
    }
    return shown;
}

struct line_feed_case {
    std::string name;
    std::string bytes;  // a line feed in one of ISO-2022-JP's states, then markup
    std::string text;   // as the editor holds it
};

class iso_2022_jp_line_feeds : public ::testing::TestWithParam<line_feed_case> {};

// A line feed in each state of the decoder: text in ASCII and JIS-Roman, a bad byte in the
// katakana (which goes on: see iso_2022_jp_carries_its_shift_over_lines), a bad byte in JIS X 0208 after which the line that never shifted back
// reads as ASCII, and a line feed read again after a broken escape. The page saves byte for byte;
// a letter typed at the end of the damaged line saves a line every reader reads as the editor
// shows it, the bad byte where it was and the markup after it as markup.
TEST_P(iso_2022_jp_line_feeds, read_with_the_bad_bytes_alone_kept_and_saved_as_shown) {
    const line_feed_case& c = GetParam();
    const std::string head = meta("iso-2022-jp");
    const std::string file = head + "<p>" + c.bytes + "</p>\n<p>next</p>\n";
    decoded_page page = decode_page(std::string(file));
    ASSERT_EQ(encoding_name(page.encoding), "ISO-2022-JP");
    EXPECT_EQ(page.text, head + "<p>" + c.text + "</p>\n<p>next</p>\n");
    const encoded_text unchanged = encode_page(page.text, page.encoding);
    ASSERT_TRUE(unchanged.ok);
    EXPECT_EQ(unchanged.bytes, file) << "an untouched page saves byte for byte";

    const std::size_t line_end = page.text.find("</p>\n<p>next");
    page.text.insert(line_end, "x");
    const encoded_text saved = encode_page(page.text, page.encoding);
    ASSERT_TRUE(saved.ok);
    EXPECT_EQ(bad_runs_as_one(testing::browser_decode("ISO-2022-JP", saved.bytes)), bad_runs_as_one(page.text))
        << "the standard's decoder reads the saved page as the editor shows it";
    EXPECT_EQ(decode_page(std::string(saved.bytes)).text, page.text) << "it opens again as it was";
}

const std::string nihon = "\xE6\x97\xA5\xE6\x9C\xAC";  // the two characters "F|" and "K\\" stand for

INSTANTIATE_TEST_SUITE_P(
    character_forms, iso_2022_jp_line_feeds,
    ::testing::Values(
        line_feed_case{"in_ascii", "a\n<b>ok</b>", "a\n<b>ok</b>"},
        line_feed_case{"in_jis_roman", "\x1B(J\\\n<b>\\</b>\x1B(B", yen + "\n<b>" + yen + "</b>"},
        line_feed_case{"in_the_katakana", "\x1B(I\n\x1B(B<b>ok</b>", kept("\x1B(I\n") + "<b>ok</b>"},
        // The line: the escape back to ASCII at its end is read as one, and lost to no one.
        line_feed_case{"for_a_lead_byte", "\x1B$BF|K\\\n<b>ok</b>\x1B(B", nihon + kept("\n") + "<b>ok</b>"},
        line_feed_case{"for_a_lead_byte_right_after_the_escape", "\x1B$B\n<b>ok</b>", kept("\x1B$B\n") + "<b>ok</b>"},
        line_feed_case{"for_a_trail_byte", "\x1B$BF|K\n<b>ok</b>", "\xE6\x97\xA5" + kept("K\n") + "<b>ok</b>"},
        line_feed_case{"after_a_carriage_return", "\x1B$BF|K\\\r\n<b>ok</b>\x1B(B", nihon + kept("\r\n") + "<b>ok</b>"},
        line_feed_case{"then_more_of_jis_x_0208", "\x1B$BF|\n\x1B$BK\\\x1B(B<b>ok</b>", "\xE6\x97\xA5" + kept("\n") + "\xE6\x9C\xAC<b>ok</b>"},
        line_feed_case{"after_an_escape_byte", "\x1B\n<b>ok</b>", kept("\x1B") + "\n<b>ok</b>"},
        line_feed_case{"after_the_second_byte_of_an_escape", "\x1B$\n<b>ok</b>", kept("\x1B") + "$\n<b>ok</b>"}),
    testing::case_name{});

// A page of damaged ISO-2022-JP lines, edited a step at a time anywhere, a run of bad bytes taken
// away whole: every save reads as the editor shows it, a bad character where it marks bytes and
// every other character alike. Lines left untouched are saved as they were, which the standard's
// decoder reads on in JIS X 0208 past a line feed where the program does not (see
// judged_reading). (What is left of bad bytes an edit cut into may read as characters wherever
// it is written, and is written as it was.)
TEST(character_forms, any_edit_of_damaged_iso_2022_jp_lines_saves_as_shown) {
    const std::string file = meta("iso-2022-jp") + "<p>\x1B$BF|K\\\n<b>ok</b>\x1B(B</p>\n<p>\x1B$BF|K\n<i>a</i></p>\n"
                             "<p>\x1B$BF|\r\n<b>b</b>\x1B(B</p>\n<p>\x1B(I\n\x1B(B<u>c</u></p>\n<p>\x1B(Zx\x1B$\ny\xA4z</p>\n"
                             "<p>\x1B$B$t$\\\x1B(B<s>d</s></p>\n<p>\x1B$B\x1B(B<q>e</q>\x1B$B$\x1B(B</p>\n";
    decoded_page page = decode_page(std::string(file));
    ASSERT_GT(page.kept, 0u);
    std::mt19937 random(140);
    const std::string pieces[] = {"a", "<", "\n", " ", "\xE6\x97\xA5", "<b>x</b>"};
    for (int step = 0; step < 400; ++step) {
        std::string& text = page.text;
        std::size_t at = meta("iso-2022-jp").size() + random() % (text.size() - meta("iso-2022-jp").size() + 1);
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        // A run of bad bytes is one thing to the user: an edit goes before it, or takes all of it.
        std::size_t run_end = at;
        while (kept_byte_at(text, run_end)) run_end += kept_byte_length;
        while (at >= kept_byte_length && kept_byte_at(text, at - kept_byte_length)) at -= kept_byte_length;
        if (random() % 2 == 0 && at < text.size()) {
            text.erase(at, std::max<std::size_t>(run_end - at, utf8_sequence_length(text, at)));
        } else {
            text.insert(at, pieces[random() % std::size(pieces)]);
        }
        const encoded_text saved = encode_page(text, page.encoding);
        ASSERT_TRUE(saved.ok) << step;
        std::string read;
        for (const testing::decoded_piece& piece :
             testing::browser_decode_pieces("ISO-2022-JP", saved.bytes, testing::judged_reading::program))
            read += piece.text.value_or("\xEF\xBF\xBD");
        ASSERT_EQ(bad_runs_as_one(read), bad_runs_as_one(text)) << "step " << step << "\n" << ::testing::PrintToString(saved.bytes);
    }
}

}  // namespace
}  // namespace dravik
