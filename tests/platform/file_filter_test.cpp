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

TEST(file_filter, selected_entry_counts_pairs_from_one) {
    const char* filter = "HTML (*.htm)|*.htm|Images|*.gif|All files|*.*";
    struct row { int index; const char* out; };
    const row rows[] = {
        {0, "HTML (*.htm *.HTM)"},
        {1, "HTML (*.htm *.HTM)"},
        {2, "Images (*.gif *.GIF)"},
        {3, "All files (*)"},
        {4, ""},
        {-2, "HTML (*.htm *.HTM)"},
    };
    for (const row& r : rows) EXPECT_EQ(qt_selected_filter(filter, r.index), r.out) << r.index;
    EXPECT_EQ(qt_selected_filter("", 0), "");
}

}  // namespace
}  // namespace dravik
