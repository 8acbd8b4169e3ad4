// An ISO-2022-JP line that never shifts back to ASCII before its line feed, as the real browser
// reads it: opened, a letter typed at the end of the damaged line and saved as the editor saves,
// the markup after the line feed is still markup, as it was before the edit.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/web_view.h"
#include "shared/page_encoding.h"
#include "shared/page_files.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(damaged_jis_line_in_browser, keeps_its_markup_after_a_letter_is_typed_at_its_end) {
    const std::string file = "<html><head><meta charset=\"iso-2022-jp\"></head><body>\n"
                             "<p id=\"p\">\x1B$BF|K\\\n<b>ok</b>\x1B(B</p>\n<p>next</p>\n</body></html>\n";
    decoded_page page = decode_page(std::string(file));
    ASSERT_EQ(encoding_name(page.encoding), "ISO-2022-JP");
    page.text.insert(page.text.find("</p>"), "x");
    testing::temp_folder folder;
    const std::string path = folder.file("page.html");
    ASSERT_TRUE(write_page_file(path, page.text, page.encoding).ok);

    web_view view;
    ASSERT_TRUE(view.load_and_wait(path, testing::hang_limit));
    const auto answer = [&view](const std::string& script) {
        return view.run_script_and_wait(script, testing::hang_limit).value_or("<no answer>");
    };
    EXPECT_EQ(answer("document.characterSet"), "ISO-2022-JP");
    EXPECT_EQ(answer("String(document.querySelectorAll('b').length)"), "1");
    EXPECT_EQ(answer("document.querySelector('b') ? document.querySelector('b').textContent : ''"), "ok");
    const std::string shown = answer("document.getElementById('p').textContent");
    EXPECT_TRUE(shown.starts_with("\xE6\x97\xA5\xE6\x9C\xAC")) << shown;
    EXPECT_TRUE(shown.ends_with("okx")) << shown;
}

}  // namespace
}  // namespace dravik
