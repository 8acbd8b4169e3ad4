// Whatever type a server sends a page with, the page is read by its own declaration and saved so
// that it reads again as it was shown and typed: fetched from a server on this machine, one word
// typed, saved under a page's name or a text file's with Enter on every question. A stylesheet, a
// script or JSON stays what it was sent as, and neither it nor a text file is given any markup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document_files_fixture.h"
#include "shared/page_files.h"
#include "support/enter_answer.h"
#include "support/event_wait.h"
#include "support/http_test_server.h"
#include "support/named_case.h"

namespace dravik {
namespace {

const std::string shown_privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";  // Привет
const std::string shown_mir = "\xD0\xBC\xD0\xB8\xD1\x80";                            // мир
const std::string typed_word = " \xD0\x9C\xD0\xB8\xD1\x80";                              // " Мир"

enum class declared { meta, xml, none };

// The page in windows-1251, or in KOI8-R when its server names that charset, declaring it as
// `how` says.
std::string page_bytes(declared how, bool koi8) {
    const std::string charset = koi8 ? "koi8-r" : "WINDOWS-1251";
    const std::string privet = koi8 ? "\xF0\xD2\xC9\xD7\xC5\xD4" : "\xCF\xF0\xE8\xE2\xE5\xF2";
    const std::string mir = koi8 ? "\xCD\xC9\xD2" : "\xEC\xE8\xF0";
    const std::string start = how == declared::xml ? "<?xml version=\"1.0\" encoding=\"" + charset + "\"?>\r\n" : "";
    const std::string meta = how == declared::meta ? "<meta charset=\"" + charset + "\">" : "";
    return start + "<html><head>" + meta + "<title>" + privet + "</title></head>\r\n<body><p>" + privet + ", " + mir +
           "!</p></body></html>\r\n";
}

struct expected_question {
    std::string words;  // a part of the question ("" for none asked)
    message_buttons buttons = message_buttons::yes_no_cancel;
};

struct answer_case {
    std::string name;
    std::string type;  // the Content-Type sent, "" for none
    declared how;
    std::string read_as;       // the encoding the page is held in
    bool page;                 // saved under a page's name, it is a page
    expected_question under_page_name;  // asked when it is saved as .html, .htm, .php
    expected_question under_text_name;  // asked when it is saved as .txt
};

class fetched_answer_save : public testing::document_files_fixture, public ::testing::WithParamInterface<answer_case> {};

TEST_P(fetched_answer_save, reads_by_its_own_declaration_and_saves_as_shown_with_enter_on_every_question) {
    const answer_case& c = GetParam();
    const bool koi8 = c.type.find("koi8-r") != std::string::npos;
    const std::string body = page_bytes(c.how, koi8);
    testing::http_test_server server;
    server.files().write("answer", body);
    server.files().write("answer.headers", c.type.empty() ? "" : "Content-Type: " + c.type + "\r\n");
    start_files();
    for (const std::string name : {"page.html", "page.htm", "page.php", "page.txt"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(files->open_from_internet(server.url("/answer"), testing::hang_limit));
        const int opened = static_cast<int>(documents->code_window_col().size());
        EXPECT_EQ(encoding_name(record(opened).encoding), c.read_as);
        if (c.read_as != "Windows-1252") {
            EXPECT_NE(shown_text().find(shown_privet + ", " + shown_mir + "!"), std::string::npos) << shown_text();
            EXPECT_EQ(title_box, shown_privet);
        }
        shown.set_selection({shown_text().size(), 0});
        shown.replace_selection(typed_word);

        const bool text_name = name.ends_with(".txt");
        const expected_question& expected = text_name ? c.under_text_name : c.under_page_name;
        const std::string path = folder.file(name);
        ui.answer_save(path);
        if (!expected.words.empty()) ui.answer_message(testing::enter_answer(expected.buttons));
        const std::size_t asked_before = ui.asked().size();
        ASSERT_TRUE(files->save_document());
        EXPECT_EQ(ui.unanswered(), 0u);
        ASSERT_EQ(ui.asked().size(), asked_before + (expected.words.empty() ? 1 : 2)) << ui.asked().back().text;
        if (!expected.words.empty()) {
            const asked_prompt& asked = ui.asked().back();
            EXPECT_NE(asked.text.find(expected.words), std::string::npos) << asked.text;
            EXPECT_EQ(asked.buttons, expected.buttons);
        }
        const std::string saved = testing::read_file_bytes(path);
        if (c.page && !text_name) {
            // Opened again as File > Open reads it, it is what was shown; a character its charset
            // lacks is a reference, which browsers show as the character.
            std::string shown_as_saved = shown_text();
            if (c.read_as == "Windows-1252")
                shown_as_saved.replace(shown_as_saved.size() - typed_word.size(), typed_word.size(), " &#1052;&#1080;&#1088;");
            EXPECT_EQ(read_page_file(path).text, shown_as_saved);
        } else {
            // What came is written as it came, the word after it: nothing is put into the file.
            EXPECT_EQ(saved.substr(0, body.size()), body);
            EXPECT_EQ(saved.find('<', body.size()), std::string::npos) << saved;
        }
    }
}

const expected_question no_question{""};
const expected_question meta_koi8{"Add <meta charset=\"koi8-r\"> to its head?", message_buttons::yes_no_cancel};
const expected_question text_1251{"This file is held in WINDOWS-1251, which nothing in it can declare",
                         message_buttons::yes_no_default_no};
const expected_question text_koi8{"This file is held in KOI8-R, which nothing in it can declare", message_buttons::yes_no_default_no};
const expected_question text_1252{"3 characters of this file cannot be written in Windows-1252", message_buttons::yes_no_default_no};

// Each page-like type by the three declarations, then the types of files that are no page.
std::vector<answer_case> answer_cases() {
    std::vector<answer_case> cases;
    const struct {
        const char* name;
        const char* type;
    } page_types[] = {{"html", "text/html"}, {"plain", "text/plain"}, {"bytes", "application/octet-stream"}, {"untyped", ""}};
    for (const auto& t : page_types) {
        cases.push_back({std::string(t.name) + "_meta", t.type, declared::meta, "WINDOWS-1251", true, no_question, text_1251});
        cases.push_back({std::string(t.name) + "_xml", t.type, declared::xml, "WINDOWS-1251", true, no_question, text_1251});
        cases.push_back({std::string(t.name) + "_undeclared", t.type, declared::none, "Windows-1252", true, no_question, text_1252});
    }
    const std::string plain_koi8 = "text/plain; charset=koi8-r";
    cases.push_back({"plain_koi8_meta", plain_koi8, declared::meta, "KOI8-R", true, no_question, text_koi8});
    cases.push_back({"plain_koi8_xml", plain_koi8, declared::xml, "KOI8-R", true, no_question, text_koi8});
    cases.push_back({"plain_koi8_undeclared", plain_koi8, declared::none, "KOI8-R", true, meta_koi8, text_koi8});
    const struct {
        const char* name;
        const char* type;
    } other_types[] = {{"stylesheet", "text/css"}, {"script", "application/javascript"}, {"json", "application/json"}};
    for (const auto& t : other_types)
        for (const auto& [how, word] : {std::pair{declared::meta, "_meta"}, {declared::xml, "_xml"}, {declared::none, "_undeclared"}})
            cases.push_back({std::string(t.name) + word, t.type, how, "Windows-1252", false, no_question, text_1252});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(web_open, fetched_answer_save, ::testing::ValuesIn(answer_cases()), testing::case_name{});

}  // namespace
}  // namespace dravik
