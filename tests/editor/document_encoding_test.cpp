// Pages in other encodings through Open, typing, Save, Save As, the template save and the
// record reading: the editor holds UTF-8, the file keeps its own encoding.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "document_files_fixture.h"
#include "editor/document_files.h"
#include "editor/undo_commands.h"
#include "shared/charset_conversion.h"
#include "shared/page_encoding.h"
#include "support/named_case.h"

namespace dravik {
namespace {

using encoding_test = testing::document_files_fixture;
using testing::read_file_bytes;
using namespace std::string_literals;

constexpr const char* e_acute = "\xC3\xA9";

// The texts of the message boxes asked, the file pickers left out.
std::vector<std::string> messages_asked(const scripted_prompts& ui) {
    std::vector<std::string> texts;
    for (const asked_prompt& asked : ui.asked())
        if (asked.kind == prompt_kind::message) texts.push_back(asked.text);
    return texts;
}
constexpr const char* euro = "\xE2\x82\xAC";

std::string every_byte_but_line_ends() {
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        if (b != '\r' && b != '\n') bytes += static_cast<char>(b);
    return bytes;
}

TEST_F(encoding_test, a_windows_1252_page_of_every_byte_shows_its_characters_and_saves_unchanged) {
    start_files();
    const std::string bytes = every_byte_but_line_ends();
    const std::string path = folder.write("old.html", bytes);
    open(path);
    const std::string text = shown_text();
    // 126 ASCII bytes, then 0x80; 0xE9 is followed by 22 bytes of two UTF-8 bytes each.
    EXPECT_EQ(text.substr(126, 3), euro);
    EXPECT_EQ(text.substr(text.size() - 46, 2), e_acute);
    EXPECT_EQ(text.substr(text.size() - 2), "\xC3\xBF") << "0xFF";
    EXPECT_EQ(encoding_name(record(2).encoding), "Windows-1252");
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), bytes);
}

TEST_F(encoding_test, a_character_typed_into_a_legacy_page_is_written_in_its_encoding) {
    start_files();
    const std::string path = folder.write("old.html", "<p>caf\xE9</p>\r\n");
    open(path);
    ASSERT_EQ(shown_text(), "<p>caf\xC3\xA9</p>\r\n");
    type_over({3, 0}, "\xC3\xA8 ");  // "è "
    type_over({0, 0}, euro);
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), "\x80<p>\xE8 caf\xE9</p>\r\n") << "one encoding in the whole file";
}

TEST_F(encoding_test, a_euro_sign_typed_into_an_iso_8859_2_page_is_written_as_a_reference) {
    start_files();
    const std::string text = "<meta charset=\"ISO-8859-2\"><p>\xC5\xBC\xC3\xB3\xC5\x82w</p>\r\n";
    const std::string bytes = encode_charset(text, "ISO-8859-2").bytes;
    const std::string path = folder.write("polish.html", bytes);
    open(path);
    EXPECT_EQ(shown_text(), text);
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), bytes) << "untouched, byte for byte";
    type_over({text.find("</p>"), 0}, euro);
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), "<meta charset=\"ISO-8859-2\"><p>\xBF\xF3\xB3w&#8364;</p>\r\n");
}

TEST_F(encoding_test, save_as_and_the_template_save_keep_the_page_encoding) {
    start_files();
    const std::string bytes = "\xFF\xFE<\0p\0>\0\xE9\0\r\0\n\0"s;
    open(folder.write("wide.html", bytes));
    EXPECT_EQ(shown_text(), "<p>\xC3\xA9\r\n");
    const std::string copy = folder.file("copy.html");
    ui.answer_save(copy);
    ASSERT_TRUE(files->save_document_as());
    EXPECT_EQ(read_file_bytes(copy), bytes) << "Save As writes the page as it stands, in UTF-16 too";

    const std::string template_path = folder.file("page.dvkt");
    ui.answer_save(template_path);
    files->save_document_as_template();
    EXPECT_EQ(read_file_bytes(template_path), bytes);
}

TEST_F(encoding_test, the_record_reading_decodes_the_chosen_file) {
    start_files();
    const std::string path = folder.write("record.html", "<p>cr\xE8me</p>");
    ui.answer_open(path);
    files->mnudddopen_Click();
    EXPECT_EQ(shown_text(), "<p>cr\xC3\xA8me</p>");
}

TEST_F(encoding_test, a_file_of_random_bytes_opens_and_saves_unchanged) {
    start_files();
    std::mt19937 random(5);
    std::string bytes(5 * 1024 * 1024, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(random() & 0xFF);
        if (b == '\r' || b == '\n') b = ' ';  // line ends become CR LF on opening
    }
    const std::string path = folder.write("noise.bin", bytes);
    open(path);
    ASSERT_TRUE(files->save_document());
    EXPECT_TRUE(read_file_bytes(path) == bytes);  // not EXPECT_EQ: a failure would print 5 MB
}

// A declaration in a comment is none: the page is read and written in the one after it.
TEST_F(encoding_test, a_page_behind_a_commented_declaration_is_read_and_saved_in_its_real_one) {
    start_files();
    const std::string head = "<!-- old: <meta charset=\"koi8-r\"> --><meta charset=\"windows-1251\">";
    const std::string path = folder.write("cyrillic.html", head + "<p>\xE6</p>\r\n");
    open(path);
    EXPECT_EQ(shown_text(), head + "<p>\xD0\xB6</p>\r\n");
    type_over({shown_text().find("</p>"), 0}, "\xD0\x96\xD1\x83\xD0\xBA");  // Жук
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), head + "<p>\xE6\xC6\xF3\xEA</p>\r\n");
    EXPECT_TRUE(messages_asked(ui).empty());
}

// The declaration a page's text holds when it is saved is the charset it is saved in.
TEST_F(encoding_test, a_retyped_declaration_is_the_charset_the_page_is_saved_in) {
    start_files();
    const std::string path = folder.write("koi8.html", "<meta charset=\"koi8-r\"><p>\xD6</p>\r\n");
    open(path);
    ASSERT_EQ(encoding_name(record(2).encoding), "KOI8-R");
    const std::size_t label = shown_text().find("koi8-r");
    type_over({label, 6}, "utf-8");
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), "<meta charset=\"utf-8\"><p>\xD0\xB6</p>\r\n");
    EXPECT_EQ(encoding_name(record(2).encoding), "UTF-8");
    EXPECT_TRUE(messages_asked(ui).empty()) << "every character is written: nothing to ask";
}

TEST_F(encoding_test, a_declaration_whose_charset_lacks_characters_asks_before_they_become_references) {
    start_files();
    const std::string text = "<meta charset=\"utf-8\"><p>\xCE\xA9</p>\r\n";  // Ω
    const std::string path = folder.write("greek.html", text);
    open(path);
    type_over({shown_text().find("utf-8"), 5}, "iso-8859-1");
    ui.answer_message(message_answer::no);
    EXPECT_FALSE(files->save_document());
    ASSERT_EQ(messages_asked(ui).size(), 1u);
    EXPECT_NE(messages_asked(ui)[0].find("1 character cannot be written"), std::string::npos) << messages_asked(ui)[0];
    EXPECT_EQ(read_file_bytes(path), text) << "declined: the file is left as it was";
    ui.answer_message(message_answer::yes);
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), "<meta charset=\"iso-8859-1\"><p>&#937;</p>\r\n");
    EXPECT_EQ(encoding_name(record(2).encoding), "Windows-1252");
}

// Bytes valid as UTF-8 under a declaration of a charset they are not valid in (0xAA is none of
// Windows-1253's): shown as UTF-8, and said once.
TEST_F(encoding_test, a_utf8_page_declaring_another_charset_says_so_on_opening) {
    start_files();
    const std::string path = folder.write("greek.html", "<meta charset=\"windows-1253\"><p>\xCE\xA9\xCE\xAA</p>\r\n");  // ΩΪ
    ui.answer_open(path).answer_message(message_answer::ok);
    files->mnuOpen_Click();
    EXPECT_EQ(shown_text(), "<meta charset=\"windows-1253\"><p>\xCE\xA9\xCE\xAA</p>\r\n");
    ASSERT_EQ(messages_asked(ui).size(), 1u);
    EXPECT_NE(messages_asked(ui)[0].find("written in UTF-8 but declares windows-1253"), std::string::npos)
        << messages_asked(ui)[0];
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), "<meta charset=\"windows-1253\"><p>\xD9\xDA</p>\r\n")
        << "saved in the charset it declares, as browsers will read it";
}

// How the user answers a question Save asks, and what Save then did.
struct save_answer_case {
    std::string name;
    message_answer answer;
    bool saved;
};

class save_question_test : public encoding_test, public ::testing::WithParamInterface<save_answer_case> {};

const save_answer_case save_answers[] = {
    {"yes", message_answer::yes, true}, {"no", message_answer::no, true}, {"cancel", message_answer::cancel, false}};

// A page held in a charset its text no longer declares (its declaration deleted, as a page from
// a server's header never had one) would be read by browsers, and by this editor when opened
// again, as Windows-1252: Save offers to declare it, and No is said once.
using undeclared_charset_test = save_question_test;

TEST_P(undeclared_charset_test, save_offers_the_declaration_once) {
    const save_answer_case& c = GetParam();
    const std::string declaration = "<meta charset=\"koi8-r\">";
    const std::string words = "<title>t</title></head><p>\xD0\xD2\xC9\xD7\xC5\xD4</p>\r\n";  // привет
    const std::string original = "<html><head>" + declaration + words;
    start_files();
    const std::string path = folder.write("cyrillic.html", original);
    open(path);
    type_over({shown_text().find(declaration), declaration.size()}, "");
    const std::string undeclared = shown_text();
    ui.answer_message(c.answer);
    EXPECT_EQ(files->save_document(), c.saved);
    ASSERT_EQ(messages_asked(ui).size(), 1u);
    EXPECT_NE(messages_asked(ui)[0].find("held in KOI8-R but does not declare it"), std::string::npos) << messages_asked(ui)[0];
    EXPECT_NE(messages_asked(ui)[0].find("read the saved file as Windows-1252"), std::string::npos) << messages_asked(ui)[0];
    const std::map<message_answer, std::string> file = {{message_answer::yes, "<html><head>\r\n" + declaration + words},
                                                        {message_answer::no, "<html><head>" + words},
                                                        {message_answer::cancel, original}};
    EXPECT_EQ(read_file_bytes(path), file.at(c.answer));
    switch (c.answer) {
    case message_answer::yes:
        EXPECT_EQ(decode_page(read_file_bytes(path)).text, shown_text()) << "opened again, it reads as shown";
        undo_last_actions(*documents, 1);
        EXPECT_EQ(shown_text(), undeclared) << "the declaration added is one step of undo";
        break;
    case message_answer::no:
        type_over({shown_text().find("</p>"), 0}, "!");
        ASSERT_TRUE(files->save_document());
        EXPECT_EQ(messages_asked(ui).size(), 1u) << "said once for the page";
        EXPECT_EQ(read_file_bytes(path), "<html><head><title>t</title></head><p>\xD0\xD2\xC9\xD7\xC5\xD4!</p>\r\n");
        break;
    default:
        EXPECT_EQ(shown_text(), undeclared) << "cancelled: the text is left as it was";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(answers, undeclared_charset_test, ::testing::ValuesIn(save_answers), testing::case_name{});

// In the text of an xmp or plaintext element a character reference shows as written: Save asks
// whether to save the page in UTF-8 instead; Enter answers No, which writes the references and
// is not asked again for the page.
using unreadable_reference_test = save_question_test;

TEST_P(unreadable_reference_test, save_offers_utf8_for_characters_an_xmp_cannot_show) {
    const save_answer_case& c = GetParam();
    const std::string l_stroke = "\xC5\x81";  // Ł, which Windows-1252 lacks
    const std::string original = "<meta charset=\"windows-1252\"><xmp>caf\xE9 </xmp><p>x</p>\r\n";
    start_files();
    const std::string path = folder.write("xmp.html", original);
    open(path);
    type_over({shown_text().find("</p>"), 0}, l_stroke);
    type_over({shown_text().find("</xmp>"), 0}, l_stroke);
    const std::string typed = shown_text();
    ui.answer_message(c.answer);
    EXPECT_EQ(files->save_document(), c.saved);
    ASSERT_EQ(ui.asked().back().kind, prompt_kind::message);
    ASSERT_EQ(messages_asked(ui).size(), 1u);
    EXPECT_EQ(ui.asked().back().buttons, message_buttons::yes_no_default_no) << "Enter keeps the page's charset";
    EXPECT_NE(messages_asked(ui)[0].find("1 character inside an xmp or plaintext element cannot be written in Windows-1252"),
              std::string::npos)
        << messages_asked(ui)[0];
    const std::map<message_answer, std::string> file = {
        {message_answer::yes, "<meta charset=\"utf-8\"><xmp>caf\xC3\xA9 " + l_stroke + "</xmp><p>x" + l_stroke + "</p>\r\n"},
        {message_answer::no, "<meta charset=\"windows-1252\"><xmp>caf\xE9 &#321;</xmp><p>x&#321;</p>\r\n"},
        {message_answer::cancel, original}};
    EXPECT_EQ(read_file_bytes(path), file.at(c.answer));
    EXPECT_EQ(encoding_name(record(2).encoding), c.answer == message_answer::yes ? "UTF-8" : "Windows-1252");
    if (c.answer == message_answer::yes) {
        EXPECT_EQ(decode_page(read_file_bytes(path)).text, shown_text()) << "opened again, it reads as shown";
        undo_last_actions(*documents, 1);
        EXPECT_EQ(shown_text(), typed) << "the declaration changed is one step of undo";
    } else {
        EXPECT_EQ(shown_text(), typed);
    }
    if (c.answer == message_answer::no) {
        type_over({shown_text().find("</xmp>"), 0}, l_stroke);
        ASSERT_TRUE(files->save_document());
        EXPECT_EQ(messages_asked(ui).size(), 1u) << "asked once for the page";
        EXPECT_EQ(read_file_bytes(path), "<meta charset=\"windows-1252\"><xmp>caf\xE9 &#321;&#321;</xmp><p>x&#321;</p>\r\n");
    }
}

INSTANTIATE_TEST_SUITE_P(answers, unreadable_reference_test, ::testing::ValuesIn(save_answers), testing::case_name{});

// A page switched to UTF-8 keeps the bytes it held that were no character of its charset as
// those bytes, whichever way it is switched: by Yes to the xmp question, or by its declaration
// retyped. Never a private-use character of four bytes in their place.
struct switch_to_utf8_case {
    std::string name;
    bool by_question;
};

class switch_to_utf8_test : public encoding_test, public ::testing::WithParamInterface<switch_to_utf8_case> {};

TEST_P(switch_to_utf8_test, keeps_stray_bytes_as_bytes) {
    const std::string l_stroke = "\xC5\x81";  // Ł, which Shift_JIS lacks
    start_files();
    const std::string path = folder.write("stray.html", "<meta charset=\"shift_jis\"><xmp></xmp><p>\xA0\x82\xA0 \xFD</p>\r\n");
    ui.answer_open(path).answer_message(message_answer::ok);  // the bytes that are not Shift_JIS, said as it opens
    files->mnuOpen_Click();
    ASSERT_EQ(encoding_name(record(2).encoding), "SHIFT_JIS");
    type_over({shown_text().find("</xmp>"), 0}, l_stroke);
    if (GetParam().by_question) ui.answer_message(message_answer::yes);
    else type_over({shown_text().find("shift_jis"), 9}, "utf-8");
    ASSERT_TRUE(files->save_document());
    EXPECT_EQ(read_file_bytes(path), "<meta charset=\"utf-8\"><xmp>" + l_stroke + "</xmp><p>\xA0\xE3\x81\x82 \xFD</p>\r\n");
    EXPECT_EQ(encoding_name(record(2).encoding), "UTF-8");
    const decoded_page again = decode_page(read_file_bytes(path));
    EXPECT_EQ(again.text, shown_text()) << "opened again, the bytes are kept bytes again";
    EXPECT_EQ(again.kept, 2u);
}

INSTANTIATE_TEST_SUITE_P(paths, switch_to_utf8_test,
                         ::testing::Values(switch_to_utf8_case{"xmp_question", true}, switch_to_utf8_case{"retyped_declaration", false}),
                         testing::case_name{});

}  // namespace
}  // namespace dravik
