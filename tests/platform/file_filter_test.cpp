#include "platform/file_filter.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(file_filter, converts_to_qt_form) {
    struct row { const char* in; const char* out; };
    const row rows[] = {
        {"", ""},
        {"HTML files (*.htm;*.html)|*.htm;*.html", "HTML files (*.htm *.HTM *.html *.HTML)"},
        {"All files|*.*", "All files (*)"},
        {"Images|*.gif;*.JPG|All|*.*", "Images (*.gif *.GIF *.jpg *.JPG);;All (*)"},
    };
    for (const row& r : rows) EXPECT_EQ(to_qt_file_filter(r.in), r.out) << r.in;
}

}  // namespace
}  // namespace dravik
