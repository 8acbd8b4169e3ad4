// Real pages in several encodings, opened as the editor opens them and saved unedited: every byte
// comes back.
#include <gtest/gtest.h>

#include <filesystem>

#include "shared/page_files.h"
#include "shared/text_files.h"
#include "support/named_case.h"

namespace dravik {
namespace {

// Both tests take the folder from here, so the pages opened and the pages counted lie in the same
// place.
std::filesystem::path corpus_folder() { return std::filesystem::path(DRAVIK_TEST_DATA) / "shared" / "pages"; }

// A row gives the file's name relative to corpus_folder() and the text encoding_name must return
// for it once the page is open.
struct corpus_case {
    std::string name;
    std::string file;
    std::string shown_as;
};

class real_pages : public ::testing::TestWithParam<corpus_case> {};

// Reads the file twice, once raw and once as a page, then turns the unedited page back into bytes
// and compares these with the raw read.
TEST_P(real_pages, open_in_their_encoding_and_save_byte_for_byte) {
    const corpus_case& c = GetParam();
    const std::string path = (corpus_folder() / c.file).string();
    const file_read_result bytes = read_whole_file(path);
    ASSERT_TRUE(bytes.ok) << path;
    page_read_result page = read_page_file(path);
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(encoding_name(page.encoding), c.shown_as);
    EXPECT_EQ(page.opening_notice, "");
    // The text is moved out here, so page.text must not be read after this line; page.encoding is
    // left as it was and tells the next step how to write.
    const std::string held = with_opened_line_ends(std::move(page.text));
    const encoded_text saved = page_file_bytes(held, page.encoding);
    ASSERT_TRUE(saved.ok);
    EXPECT_TRUE(saved.bytes == bytes.bytes) << "not EXPECT_EQ: a failure would print the whole page";
}

// The encoding shown need not carry the name in the file's own: the ISO-8859-1 page and the
// US-ASCII one are both expected as Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    page_corpus, real_pages,
    ::testing::Values(corpus_case{"libffi_utf16be", "libffi-Structures.utf-16be.html", "UTF-16 BE"},
                      corpus_case{"libffi_utf8", "libffi-The-Basics.html", "UTF-8"},
                      corpus_case{"libxslt_exslt_intro", "libxslt-EXSLT-intro.html", "Windows-1252"},
                      corpus_case{"libxslt_faq", "libxslt-FAQ.html", "Windows-1252"},
                      corpus_case{"libxslt_bugs", "libxslt-bugs.html", "Windows-1252"},
                      corpus_case{"libxslt_docbook", "libxslt-docbook.html", "Windows-1252"},
                      corpus_case{"libxslt_keys", "libxslt-html-libxslt-keys.html", "Windows-1252"},
                      corpus_case{"libxslt_intro", "libxslt-intro.html", "Windows-1252"},
                      corpus_case{"libxslt_tutorial", "libxslt-tutorial-libxslttutorial.html", "Windows-1252"},
                      corpus_case{"libxslt_xsltproc", "libxslt-xsltproc.html", "Windows-1252"},
                      corpus_case{"w3m_faq_us_ascii", "w3m-FAQ.html", "Windows-1252"},
                      corpus_case{"w3m_manual", "w3m-MANUAL.html", "UTF-8"},
                      corpus_case{"w3m_story", "w3m-STORY.html", "UTF-8"},
                      corpus_case{"w3m_story_utf16le", "w3m-STORY.utf-16le-bom.html", "UTF-16 LE"},
                      corpus_case{"w3m_de_faq_latin1", "w3m-de-FAQ.iso-8859-1.html", "Windows-1252"},
                      corpus_case{"w3m_ja_faq_euc_jp", "w3m-ja-FAQ.euc-jp.html", "EUC-JP"},
                      corpus_case{"w3m_ja_faq_iso_2022_jp", "w3m-ja-FAQ.iso-2022-jp.html", "ISO-2022-JP"},
                      corpus_case{"w3m_ja_manual_undeclared_utf8", "w3m-ja-MANUAL.html", "UTF-8"},
                      corpus_case{"w3m_ja_story_shift_jis", "w3m-ja-STORY.shift_jis.html", "SHIFT_JIS"},
                      corpus_case{"zlib_how", "zlib-zlib_how.html", "Windows-1252"}),
    testing::case_name{});

// A new page needs a row in the table above and this number raised with it. The comparison yields
// a bool, so a file adds one or nothing; the iterator does not enter subfolders, and ".html" is
// matched in lower case alone.
TEST(page_corpus, every_page_of_the_folder_is_in_the_table) {
    std::size_t pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus_folder()))
        pages += entry.path().extension() == ".html";
    EXPECT_EQ(pages, 20u);
}

}  // namespace
}  // namespace dravik
