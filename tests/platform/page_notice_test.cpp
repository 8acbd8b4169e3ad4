#include "platform/page_notice.h"

#include <gtest/gtest.h>

#include "support/hostile_text.h"

namespace dravik {
namespace {

// The words between the isolate marks of the line: what the page's words became.
QString words_in(const QString& line) {
    const qsizetype start = line.indexOf(u'\u2068');
    const qsizetype end = line.lastIndexOf(u'\u2069');
    if (start < 0 || end < start) return QStringLiteral("<no words>");
    return line.mid(start + 1, end - start - 1);
}

TEST(page_notice, the_pages_words_are_shown_as_they_are_with_only_line_breaks_made_blanks) {
    struct notice_case {
        const char* name;
        QString said;
        QString shown;
    };
    const notice_case cases[] = {
        {"markup", QStringLiteral("<img src=\"/dev/zero\">"), QStringLiteral("<img src=\"/dev/zero\">")},
        {"a line break and a tab", QStringLiteral("a\nb\tc\r\nd"), QStringLiteral("a b c  d")},
        {"a line separator", QStringLiteral("a\u2028b"), QStringLiteral("a b")},
        {"an override stays inside its isolate", QStringLiteral("\u202Etxt.exe"), QStringLiteral("\u202Etxt.exe")},
        {"a character beyond the basic plane at the cut is not split",
         QString(page_notice::shown_characters - 1, u'x') + QStringLiteral("\U0001F600") + QStringLiteral("tail"),
         QString(page_notice::shown_characters - 1, u'x') + QStringLiteral("\u2026")},
        {"a megabyte is cut", QString(1024 * 1024, u'y'), QString(page_notice::shown_characters, u'y') + QStringLiteral("\u2026")},
        {"nothing", QString(), QString()},
    };
    for (const notice_case& c : cases) {
        SCOPED_TRACE(c.name);
        page_notice notice;
        notice.page_said(c.said);
        EXPECT_EQ(words_in(notice.line()), c.shown);
        EXPECT_TRUE(notice.line().startsWith(QStringLiteral("The page says: ")));
    }
    for (const std::string& text : testing::hostile_outside_texts("/tmp/pipe")) {
        page_notice notice;
        const QString said = QString::fromStdString(text);
        notice.page_said(said);
        EXPECT_EQ(words_in(notice.line()), said.size() > page_notice::shown_characters
                                               ? said.left(page_notice::shown_characters) + QStringLiteral("\u2026")
                                               : said);
    }
}

TEST(page_notice, a_flood_is_one_line_with_its_count_and_a_new_page_starts_afresh) {
    page_notice notice;
    EXPECT_TRUE(notice.empty());
    for (int n = 1; n <= 10000; ++n) notice.page_said(QStringLiteral("alert %1").arg(n));
    EXPECT_EQ(notice.times_said(), 10000);
    EXPECT_EQ(notice.line(), QStringLiteral("The page says: \u2068alert 10000\u2069 (10000 messages)"));
    EXPECT_EQ(notice.line().count(u'\n'), 0);
    notice.remark(QStringLiteral("Links are not followed in the preview."));
    EXPECT_EQ(notice.line(), QStringLiteral("Links are not followed in the preview."));
    notice.page_said(QStringLiteral("again"));
    EXPECT_EQ(notice.line(), QStringLiteral("The page says: \u2068again\u2069 (10001 messages)"));
    notice.clear();
    EXPECT_TRUE(notice.empty());
    EXPECT_EQ(notice.line(), QString());
}

}  // namespace
}  // namespace dravik
