// The character offsets the code editor's accessible text gives a screen reader, in every script
// and on lines of any length: each one agrees with a count of the characters from the start of
// the page, before and after edits, and they come from the control's line character index.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>

#include <string>
#include <vector>

#include "support/caret_walk.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// The characters of valid UTF-8 before byte `end`: every byte but the continuation bytes.
int characters_before(const std::string& text, std::size_t end) {
    int count = 0;
    for (std::size_t i = 0; i < end; ++i) count += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    return count;
}

// Every byte at which a character starts, and the end.
std::vector<std::size_t> character_starts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

std::string repeated(const std::string& unit, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += unit;
    return text;
}

struct page_case {
    std::string name;
    std::string text;
};

class accessible_offsets : public ::testing::TestWithParam<page_case> {
protected:
    void SetUp() override {
        editor.set_text(GetParam().text);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
        text = accessible ? accessible->textInterface() : nullptr;
        ASSERT_NE(text, nullptr) << "the editor offers no accessible text";
    }
    // The character at `offset` as the screen reader reads it, with where it says it starts and
    // ends: the offset is turned into a byte position and the character's bytes back into offsets.
    struct character_read {
        QString text;
        int start = -1;
        int end = -1;
    };
    character_read character_at(int offset) {
        character_read read;
        read.text = text->textAtOffset(offset, QAccessible::CharBoundary, &read.start, &read.end);
        return read;
    }
    // Every character start, or about five hundred of them spread over a long page.
    std::vector<std::size_t> positions_to_check(const std::string& page) {
        const std::vector<std::size_t> all = character_starts(page);
        const std::size_t step = std::max<std::size_t>(1, all.size() / 500);
        std::vector<std::size_t> some;
        for (std::size_t i = 0; i < all.size(); i += step) some.push_back(all[i]);
        if (some.back() != all.back()) some.push_back(all.back());
        return some;
    }
    void expect_counts_agree(const std::string& page) {
        ASSERT_EQ(std::string(editor.text()), page);
        EXPECT_EQ(text->characterCount(), characters_before(page, page.size()));
        // Back and forth, so that counts kept from one request to the next are tried both ways.
        const std::vector<std::size_t> positions = positions_to_check(page);
        for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
            const std::size_t position = positions[i % 2 ? i : positions.size() - 2 - i];
            const int offset = characters_before(page, position);
            const character_read read = character_at(offset);
            // The editor steps over CR LF as one.
            const bool crlf = page.compare(position, 2, "\r\n") == 0;
            std::size_t length = crlf ? 2 : 1;
            while (position + length < page.size() && (static_cast<unsigned char>(page[position + length]) & 0xC0) == 0x80)
                ++length;
            EXPECT_EQ(read.text, QString::fromUtf8(page.substr(position, length))) << "at byte " << position;
            EXPECT_EQ(read.start, offset) << "at byte " << position;
            EXPECT_EQ(read.end, offset + (crlf ? 2 : 1)) << "at byte " << position;
        }
    }

    code_editor editor;
    QAccessibleTextInterface* text = nullptr;
};

TEST_P(accessible_offsets, agree_with_a_full_count_and_come_from_the_line_index) {
    const std::string page = GetParam().text;
    expect_counts_agree(page);
    EXPECT_TRUE(editor.SendScintilla(QsciScintillaBase::SCI_GETLINECHARACTERINDEX) &
                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF32)
        << "the offsets were counted without the line character index";
}

TEST_P(accessible_offsets, agree_with_a_full_count_after_edits_before_and_at_the_counted_places) {
    std::string page = GetParam().text;
    // A count to the end is kept; a character added at the start, one at the end and one taken
    // from the middle each change what it should be.
    EXPECT_EQ(text->characterCount(), characters_before(page, page.size()));
    const std::string wide = "\xE6\xBC\xA2";  // one character of three bytes
    editor.set_selection({0, 0});
    editor.replace_selection(wide);
    page.insert(0, wide);
    EXPECT_EQ(text->characterCount(), characters_before(page, page.size()));
    editor.set_selection({page.size(), 0});
    editor.replace_selection(wide);
    page += wide;
    EXPECT_EQ(text->characterCount(), characters_before(page, page.size()));
    const std::vector<std::size_t> starts = character_starts(page);
    const std::size_t middle = starts[starts.size() / 2], after = starts[starts.size() / 2 + 1];
    editor.set_selection({middle, after - middle});
    editor.replace_selection("");
    page.erase(middle, after - middle);
    expect_counts_agree(page);
}

TEST(accessible_offset, a_character_completed_at_a_counted_place_is_counted_as_one) {
    code_editor editor;
    // Two bytes of a three-byte character: each counts as one until the third comes.
    editor.set_text("a\xE6\xBC");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&editor)->textInterface();
    const int broken = text->characterCount();
    editor.set_selection({3, 0});
    editor.replace_selection("\xA2");
    EXPECT_EQ(text->characterCount(), 2) << "was " << broken << " before the last byte came";
}

// A count kept inside a broken sequence, which an edit after it makes whole: the sequence counts as
// one character, however the counts before it were kept. Two bytes of a four-byte character, a
// letter, its other two, counted to after its first byte; the letter deleted; also for the column
// the control counts.
TEST(accessible_offset, a_sequence_made_whole_after_a_counted_place_is_counted_as_one) {
    code_editor editor;
    editor.set_text("a\xF0\x9F" "x" "\x98\x80" "b");
    const auto count_to = [&editor](long at) {
        return editor.SendScintilla(QsciScintillaBase::SCI_COUNTCHARACTERS, 0UL, at);
    };
    const auto column_at = [&editor](long at) {
        return editor.SendScintilla(QsciScintillaBase::SCI_GETCOLUMN, static_cast<unsigned long>(at));
    };
    ASSERT_EQ(count_to(2), 2) << "the first byte of the broken sequence counts as one";
    ASSERT_EQ(column_at(2), 2);
    editor.set_selection({3, 1});
    editor.replace_selection("");
    EXPECT_EQ(count_to(7), 3) << "a, the whole character and b";
    EXPECT_EQ(column_at(7), 3);
}

// The control's own counts from a line's start (SCI_COUNTCHARACTERS, which the offsets come from,
// and SCI_POSITIONRELATIVE, which turns them back) along a caret's walk with edits near it
// (support/caret_walk.h): each agrees with a fresh document's, which has counted nothing before.
TEST(accessible_offset, counts_kept_along_a_walk_agree_with_a_fresh_count) {
    code_editor editor;
    editor.set_text(testing::caret_walk_line(300));
    const auto send = [](code_editor& e, unsigned int message, std::size_t w, long l) {
        return e.SendScintilla(message, static_cast<unsigned long>(w), l);
    };
    testing::walk_caret(editor, 1500, [&](int step, std::size_t at) {
        code_editor fresh;
        fresh.set_text(std::string(editor.text()));
        const std::size_t start = editor.line_start(editor.line_from_position(at));
        const long counted = send(editor, QsciScintillaBase::SCI_COUNTCHARACTERS, start, static_cast<long>(at));
        ASSERT_EQ(counted, send(fresh, QsciScintillaBase::SCI_COUNTCHARACTERS, start, static_cast<long>(at)))
            << "step " << step << " at " << at;
        ASSERT_EQ(send(editor, QsciScintillaBase::SCI_POSITIONRELATIVE, start, counted),
                  send(fresh, QsciScintillaBase::SCI_POSITIONRELATIVE, start, counted))
            << "step " << step << " at " << at;
    });
}

const std::string cjk = "\xE6\xBC\xA2\xE5\xAD\x97\xE4\xBB\xAE\xE5\x90\x8D\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82";
const std::string arabic = "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 ";
const std::string emoji = "\xF0\x9F\x98\x80\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD\xE2\x80\x8D ";
const std::string combining = "e\xCC\x81o\xCC\x88\xCC\xA3 ";

INSTANTIATE_TEST_SUITE_P(
    table, accessible_offsets,
    ::testing::Values(page_case{"ascii_lines", repeated("<p>caf\xC3\xA9 au lait</p>\r\n", 4000)},
                      page_case{"cjk_on_one_line", repeated(cjk, 600'000) + "\r\n"},
                      page_case{"arabic_on_one_line", repeated(arabic, 300'000)},
                      page_case{"emoji_on_one_line", repeated(emoji, 300'000)},
                      page_case{"combining_marks_on_one_line", repeated(combining, 300'000)},
                      page_case{"mixed_line_ends", repeated(cjk + "\n" + arabic + "\r" + emoji + "\r\n", 50'000)},
                      page_case{"empty", ""}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
