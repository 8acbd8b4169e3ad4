// Characters a windows-1252 page cannot hold, typed into a script's string, template literal and
// regular expressions (with and without the u flag) and into an SVG CDATA section, saved as the
// editor saves the page and read by the real browser: each reads as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/web_view.h"
#include "shared/page_encoding.h"
#include "shared/page_files.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// "Gdańsk Łódź 😀 𝑥": letters Windows-1252 lacks, one it holds (ó), and two past U+FFFF.
constexpr const char* typed = "Gda\xC5\x84sk \xC5\x81\xC3\xB3\x64\xC5\xBA \xF0\x9F\x98\x80 \xF0\x9D\x91\xA5";
// The same text as the script reads it, written without the page's help.
constexpr const char* typed_in_script = "'Gda\\u0144sk \\u0141\\u00F3d\\u017A \\uD83D\\uDE00 \\uD835\\uDC65'";

TEST(typed_text_in_legacy_page, reads_as_typed_in_scripts_regular_expressions_and_cdata) {
    const std::string t = typed;
    const std::string page = "<html><head><meta charset=\"windows-1252\"></head><body>\r\n<script>\r\n"
                             "var in_string = '" + t + "';\r\n"
                             "var in_template = `" + t + "`;\r\n"
                             "var exact = /^" + t + "$/;\r\n"
                             "var exact_u = /^" + t + "$/u;\r\n"
                             "var letters = /^[a-z" + t + "]+$/;\r\n"
                             "var letters_u = /^[a-z" + t + "]+$/u;\r\n"
                             "</script>\r\n<svg><text id=\"cdata\"><![CDATA[" + t + " <b>]]></text></svg>\r\n</body></html>\r\n";
    const page_encoding windows_1252 = decode_page("<p>x</p>", "windows-1252").encoding;
    ASSERT_EQ(encoding_name(windows_1252), "Windows-1252");
    testing::temp_folder folder;
    const std::string path = folder.file("page.html");
    ASSERT_TRUE(write_page_file(path, page, windows_1252).ok);

    web_view view;
    ASSERT_TRUE(view.load_and_wait(path, testing::hang_limit));
    const auto answer = [&view](const std::string& script) {
        return view.run_script_and_wait(script, testing::hang_limit).value_or("<no answer>");
    };
    const std::string typed_text = typed_in_script;
    struct reading {
        std::string script;
        std::string expected;
    };
    const std::vector<reading> readings = {
        {"document.characterSet", "windows-1252"},
        {"in_string", t},
        {"in_template", t},
        {"document.getElementById('cdata').textContent", t + " <b>"},
        {"String(in_string === " + typed_text + ")", "true"},
        {"String(exact.test(" + typed_text + "))", "true"},
        {"String(exact_u.test(" + typed_text + "))", "true"},
        {"String(letters.test('\\u0141\\u0144gda'))", "true"},
        {"String(letters_u.test('\\u0141\\u0144gda\\uD83D\\uDE00'))", "true"},
        // What an escape \u{144} would have let through without the u flag, and refused.
        {"String(letters.test('u{1}'))", "false"},
        {"String(letters_u.test('\\uD83D'))", "false"},
    };
    for (const reading& r : readings) EXPECT_EQ(answer(r.script), r.expected) << r.script;
}

}  // namespace
}  // namespace dravik
