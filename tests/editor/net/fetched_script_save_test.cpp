// The user's way through a fetched script: Open Webpage from the Internet with the address typed
// and Enter, a line typed, Save, Enter in the file dialog on the name it proposes, Enter on the
// question. The file is the script as it came with the line, in its own charset: no markup. A
// page its server sends as plain text is a page all the same: saved under a page's name, Enter
// declares the charset it came in.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "editor/ui/file_commands_fixture.h"
#include "editor/ui/frm_open_from_internet.h"
#include "platform/qt_text.h"
#include "platform/ui/file_chooser.h"
#include "support/act_in_modal.h"
#include "support/event_wait.h"
#include "support/http_test_server.h"

namespace dravik {
namespace {

struct fetched_script_save : testing::file_commands_with<qt_prompts> {
    // Open Webpage from the Internet: the address typed, then Enter.
    void open_from_the_internet(const std::string& address) {
        bool typed = false;
        testing::act_in_modal<frm_open_from_internet>(
            [&](frm_open_from_internet& dialog) {
                auto* url = dialog.findChild<QLineEdit*>(QStringLiteral("txt_url"));
                QTest::keyClicks(url, qt_text(address));
                QTest::keyClick(url, Qt::Key_Return);
                ASSERT_TRUE(testing::wait_until([&] { return !dialog.isVisible(); }));
            },
            typed);
        commands.run("mnuopeninternet_click");
        ASSERT_TRUE(typed);
        ASSERT_EQ(documents->code_window_col().size(), 2u);
    }

    // Save: in the file dialog, the fixture's folder and `name` typed (or the name it proposes,
    // `proposed`, kept), Enter; Enter on the question that follows, whose text is returned.
    std::string save_with_enter(const QString& name, const QString& proposed = {}) {
        bool chosen = false, asked = false;
        std::string question;
        testing::act_in_modal<file_chooser>(
            [&](file_chooser& chooser) {
                auto* look_in = chooser.findChild<QLineEdit*>(QStringLiteral("look_in"));
                look_in->setText(qt_text(folder.path()));
                QTest::keyClick(look_in, Qt::Key_Return);
                auto* typed_name = chooser.findChild<QLineEdit*>(QStringLiteral("file_name"));
                if (!proposed.isEmpty()) EXPECT_EQ(typed_name->text(), proposed) << "the name Save As proposes";
                if (typed_name->text() != name) {
                    typed_name->clear();
                    QTest::keyClicks(typed_name, name);
                }
                QTest::keyClick(typed_name, Qt::Key_Return);
            },
            chosen);
        testing::act_in_modal<QMessageBox>(
            [&](QMessageBox& box) {
                question = box.text().toStdString();
                QTest::keyClick(&box, Qt::Key_Return);
            },
            asked);
        commands.run("mnusave_click");
        EXPECT_TRUE(chosen);
        EXPECT_TRUE(asked);
        return question;
    }
};

TEST_F(fetched_script_save, enter_on_every_question_saves_the_script_without_markup) {
    const std::string script = "var s = '\xF0\xD2\xC9\xD7\xC5\xD4';\r\n";  // Привет in KOI8-R
    testing::http_test_server server;
    server.files().write("app.js", script);
    server.files().write("app.js.headers", "Content-Type: text/javascript; charset=koi8-r\r\n");
    window.show();

    open_from_the_internet(server.url("/app.js"));
    ASSERT_EQ(std::string(editbox.text()), "var s = '\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82';\r\n");
    editbox.set_selection({editbox.length(), 0});
    editbox.replace_selection("s += '\xD0\x96';\r\n");  // Ж

    const std::string question = save_with_enter(QStringLiteral("Untitiled-2.html"), QStringLiteral("Untitiled-2.html"));
    EXPECT_NE(question.find("This script is held in KOI8-R"), std::string::npos) << question;
    EXPECT_EQ(question.find("<meta"), std::string::npos) << question;
    EXPECT_EQ(testing::read_file_bytes(folder.file("Untitiled-2.html")), script + "s += '\xF6';\r\n");
}

TEST_F(fetched_script_save, enter_on_every_question_saves_a_page_sent_as_text_with_its_charset_declared) {
    const std::string page = "<html><head><title>\xF0\xD2\xC9\xD7\xC5\xD4</title></head>\r\n<body></body></html>\r\n";
    testing::http_test_server server;
    server.files().write("news", page);
    server.files().write("news.headers", "Content-Type: text/plain; charset=koi8-r\r\n");
    window.show();

    open_from_the_internet(server.url("/news"));
    const std::string privet = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    ASSERT_EQ(std::string(editbox.text()), "<html><head><title>" + privet + "</title></head>\r\n<body></body></html>\r\n");
    const std::size_t body = std::string(editbox.text()).find("</body>");
    editbox.set_selection({body, 0});
    editbox.replace_selection("\xD0\x96");  // Ж

    const std::string question = save_with_enter(QStringLiteral("news.html"));
    EXPECT_NE(question.find("Add <meta charset=\"koi8-r\"> to its head?"), std::string::npos) << question;
    EXPECT_EQ(testing::read_file_bytes(folder.file("news.html")),
              "<html><head>\r\n<meta charset=\"koi8-r\"><title>\xF0\xD2\xC9\xD7\xC5\xD4</title></head>\r\n<body>\xF6</body></html>\r\n");
}

}  // namespace
}  // namespace dravik
