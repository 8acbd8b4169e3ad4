// A page put into the code editor whole (opened, or shown again from another tab) goes in without
// the control's notices of inserted and removed text, which its accessibility layer turns into
// events holding a copy of every byte; edits before and after it are still told, and the screen
// reader's offsets still agree with the page.
#include "platform/ui/code_editor.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleTextInterface>

#include <algorithm>
#include <string>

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

struct load_case {
    std::string name;
    std::string shown_before;  // the page the new one replaces
    std::string page;
};

class page_load : public ::testing::TestWithParam<load_case> {};

TEST_P(page_load, tells_none_of_the_page_and_edits_around_it_are_told) {
    const load_case& c = GetParam();
    code_editor editor;
    told_text told(editor);
    editor.set_text(c.shown_before);
    EXPECT_EQ(told.inserted, static_cast<long>(c.shown_before.size())) << "an edit before the page";

    const told_text before = told;
    editor.take_text(c.page);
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

INSTANTIATE_TEST_SUITE_P(
    table, page_load,
    ::testing::Values(load_case{"into_an_empty_editor", "", lines("<p>caf\xC3\xA9 \xE6\xBC\xA2\xE5\xAD\x97</p>\r\n", 120'000)},
                      load_case{"over_another_page", lines("<b>x</b>\n", 50'000),
                                lines("\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A\xD8\xA9 ", 200'000)},
                      load_case{"on_one_line", "<p>a</p>", lines("\xF0\x9F\x98\x80 e\xCC\x81 ", 300'000) + "\r\n"},
                      load_case{"empty", "<p>a</p>", ""}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
