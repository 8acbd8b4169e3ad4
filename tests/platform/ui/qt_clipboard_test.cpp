#include "platform/ui/qt_clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

namespace dravik {
namespace {

TEST(qt_clipboard, text_goes_out_with_the_line_ends_other_programs_expect) {
    qt_clipboard clipboard;
    clipboard.set_text("one\r\ntwo\r\n\xC3\xA9");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("one\ntwo\n\xC3\xA9"));
    EXPECT_EQ(clipboard.text(), "one\ntwo\n\xC3\xA9");
    clipboard.clear();
    EXPECT_EQ(clipboard.text(), "");
}

}  // namespace
}  // namespace dravik
