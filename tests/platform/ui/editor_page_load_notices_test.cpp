// A page put into the code editor whole (opened, shown again from its tab, or the whole text
// replaced) goes in without the control's notices of inserted and removed text, which its
// accessibility layer turns into events holding a copy of every byte; edits before and after it
// are still told, and the screen reader's offsets still agree with the page.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>

#include <algorithm>
#include <string>
#include <vector>

#include "support/named_case.h"

namespace dravik {
namespace {

// The text the control told its listeners of, as the accessibility layer is told it.
// Copies keep the counts they were made with; the original goes on counting.
struct told_text {
    explicit told_text(code_editor& editor) {
        QObject::connect(&editor, &QsciScintillaBase::SCN_MODIFIED, &editor,
                         [this](int, int type, const char*, int length, int, int, int, int, int, int) {
                             if (type & QsciScintillaBase::SC_MOD_INSERTTEXT) inserted += length;
                             if (type & QsciScintillaBase::SC_MOD_DELETETEXT) removed += length;
                         });
    }
    long inserted = 0;
    long removed = 0;
};

enum class way { taken, set, set_rich };

struct load_case {
    std::string name;
    way put;
    std::string shown_before;  // the page the new one replaces
    std::string page;
};

void put_in(code_editor& editor, way put, const std::string& page) {
    switch (put) {
        case way::taken: editor.take_text(page); break;
        case way::set: editor.set_text(page); break;
        case way::set_rich: editor.set_rich_text({page, std::vector<style_number>(page.size(), text_styles::tag(1))}); break;
    }
}

class page_load : public ::testing::TestWithParam<load_case> {};

TEST_P(page_load, tells_none_of_the_page_and_edits_around_it_are_told) {
    const load_case& c = GetParam();
    code_editor editor;
    told_text told(editor);
    editor.set_text(c.shown_before);
    EXPECT_EQ(told.inserted, static_cast<long>(c.shown_before.size())) << "an edit before the page";

    const told_text before = told;
    put_in(editor, c.put, c.page);
    EXPECT_EQ(std::string(editor.text()), c.page);
    EXPECT_EQ(told.inserted - before.inserted, 0) << "bytes of the new page told";
    EXPECT_EQ(told.removed - before.removed, 0) << "bytes of the page shown before told";

    // What is told after the page is the edits' own text.
    const told_text loaded = told;
    editor.set_selection({editor.length(), 0});
    editor.replace_selection("\xC3\xA9x");
    editor.set_selection({editor.length() - 1, 1});
    editor.replace_selection("");
    EXPECT_EQ(told.inserted - loaded.inserted, 3);
    EXPECT_EQ(told.removed - loaded.removed, 1);

    // The screen reader's offsets, in characters, hold over the page and the edit.
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&editor)->textInterface();
    const QList<uint> whole = (QString::fromUtf8(c.page) + QStringLiteral("\u00E9")).toUcs4();
    const int count = static_cast<int>(whole.size());
    EXPECT_EQ(text->characterCount(), count);
    EXPECT_EQ(text->text(std::max(0, count - 2), count),
              QString::fromUcs4(reinterpret_cast<const char32_t*>(whole.data()) + std::max(0, count - 2),
                                std::min(count, 2)));
}

std::string lines(const std::string& line, int count) {
    std::string text;
    for (int n = 0; n < count; ++n) text += line;
    return text;
}

const std::string cjk_lines = lines("<p>caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97</p>\r\n", 120'000);
const std::string arabic_line = lines("\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 ", 200'000);
const std::string emoji_line = lines("\xF0\x9F\x98\x80 e\xCC\x81 ", 300'000) + "\r\n";

INSTANTIATE_TEST_SUITE_P(
    table, page_load,
    ::testing::Values(load_case{"opened_into_an_empty_editor", way::taken, "", cjk_lines},
                      load_case{"opened_over_another_page", way::taken, lines("<b>x</b>\n", 50'000), arabic_line},
                      load_case{"opened_on_one_line", way::taken, "<p>a</p>", emoji_line},
                      load_case{"opened_empty", way::taken, "<p>a</p>", ""},
                      load_case{"set_over_another_page", way::set, lines("<b>x</b>\n", 50'000), cjk_lines},
                      load_case{"set_empty", way::set, "<p>a</p>", ""},
                      load_case{"shown_again_from_its_tab", way::set_rich, arabic_line, emoji_line}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
