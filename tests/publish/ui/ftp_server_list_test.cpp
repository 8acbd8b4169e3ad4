/*
 * Works the FTP server list window and its editor through their buttons, and compares the list on
 * screen with the XML file behind it. The editor opens inside the click on New or Edit, so what it
 * should be given is set up with when_shown beforehand, and by the time the click returns the file
 * can be read. Prompt answers are likewise queued before the action that asks. The tests also
 * cover the file's byte layout, its permissions, and what happens when it is missing or malformed.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include <pugixml.hpp>
#include <sys/stat.h>

#include "publish/ftp_windows_fixture.h"
#include "publish/ui/ftpfrm_servers.h"
#include "shared/password_scramble.h"

namespace dravik {
namespace {

using testing::child;
using testing::fill_server_editor;
using testing::ftp_windows_fixture;
using testing::read_file_bytes;
using testing::when_shown;

// Reads the names from the list widget, not from the file, so a test can compare the two.
std::vector<std::string> sessions(QWidget& list) {
    std::vector<std::string> names;
    auto& items = child<QListWidget>(list, "lst_ftpservers");
    for (int i = 0; i < items.count(); ++i) names.push_back(items.item(i)->text().toStdString());
    return names;
}

// The attributes of the root's last child element, in file order.
std::vector<std::pair<std::string, std::string>> last_entry(const std::string& path) {
    pugi::xml_document document;
    // The result is not checked: a file that cannot be loaded leaves no root element, and the
    // caller gets an empty list.
    document.load_file(path.c_str());
    std::vector<std::pair<std::string, std::string>> attributes;
    // Names and values are copied into strings, since pugixml's pointers end with the document.
    for (pugi::xml_attribute a : document.document_element().last_child().attributes())
        attributes.emplace_back(a.name(), a.value());
    return attributes;
}

using server_list = ftp_windows_fixture;

TEST_F(server_list, new_stores_the_seven_attributes_in_order_owner_only_and_edit_shows_the_password) {
    ftpfrm_servers list(fields, services, nullptr);
    EXPECT_TRUE(sessions(list).empty());
    when_shown("ftpfrm_new", [](QWidget& editor) {
        EXPECT_EQ(editor.windowTitle(), "FTP Servers - New Connection");
        EXPECT_EQ(child<QLineEdit>(editor, "txt_port").text(), "21");
        EXPECT_EQ(child<QLineEdit>(editor, "txt_password").echoMode(), QLineEdit::Password);
        fill_server_editor(editor, {"S", "127.0.0.1", "40123", "u", "p"});
    });
    child<QPushButton>(list, "cmd_new").click();

    const auto attributes = last_entry(list_file());
    ASSERT_EQ(attributes.size(), 7u);
    const char* order[] = {"session", "hostname", "username", "password", "port", "remotedirectory", "proxy"};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(attributes[i].first, order[i]);
    EXPECT_EQ(attributes[0].second, "S");
    EXPECT_EQ(attributes[4].second, "40123");
    // The file must not hold the password as typed, yet scramble_text turns the stored value back
    // into it.
    EXPECT_NE(attributes[3].second, "p");
    EXPECT_EQ(scramble_text(attributes[3].second), "p");
    struct stat info {};
    ::stat(list_file().c_str(), &info);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(sessions(list), std::vector<std::string>{"S"});

    when_shown("ftpfrm_new", [](QWidget& editor) {
        EXPECT_EQ(editor.windowTitle(), "FTP Servers - Edit Connection");
        EXPECT_EQ(child<QLineEdit>(editor, "txt_password").text(), "p");
        EXPECT_EQ(child<QLineEdit>(editor, "txt_port").text(), "40123");
        child<QPushButton>(editor, "cmd_cancel").click();
    });
    child<QPushButton>(list, "cmd_edit").click();

    // The editor for a new entry must start from its defaults, with nothing left over from the
    // entry edited before.
    when_shown("ftpfrm_new", [](QWidget& editor) {
        EXPECT_EQ(child<QLineEdit>(editor, "txt_port").text(), "21");
        EXPECT_EQ(child<QLineEdit>(editor, "txt_password").text(), "");
        fill_server_editor(editor, {"T", "h", "21", ""});
    });
    child<QPushButton>(list, "cmd_new").click();
    // Index 3 is the password; an empty one is stored as an empty attribute, which stays in its
    // place.
    EXPECT_EQ(last_entry(list_file())[3], (std::pair<std::string, std::string>{"password", ""}));
    EXPECT_EQ(sessions(list), (std::vector<std::string>{"S", "T"}));
    // Adding T must not move the selection away from S.
    EXPECT_EQ(child<QListWidget>(list, "lst_ftpservers").currentRow(), 0);
}

TEST_F(server_list, editing_the_second_entry_keeps_its_place_and_delete_asks_first) {
    // Written exactly as the program writes it, because the file is compared byte for byte after
    // the edit.
    const std::string before = "<ftpservers><ftpserver session=\"A\" hostname=\"a\" username=\"\" password=\"\" port=\"21\" "
                               "remotedirectory=\"\" proxy=\"\"/><ftpserver session=\"S\" hostname=\"s\" username=\"\" "
                               "password=\"\" port=\"21\" remotedirectory=\"\" proxy=\"\"/></ftpservers>";
    program.write("configuration/ftpservers.xml", before);
    ftpfrm_servers list(fields, services, nullptr);
    auto& items = child<QListWidget>(list, "lst_ftpservers");
    items.setCurrentRow(1);
    when_shown("ftpfrm_new", [](QWidget& editor) {
        EXPECT_EQ(child<QLineEdit>(editor, "txt_hostname").text(), "s");
        child<QLineEdit>(editor, "txt_hostname").setText("s2");
        child<QPushButton>(editor, "cmd_ok").click();
    });
    child<QPushButton>(list, "cmd_edit").click();
    std::string edited = before;
    // The 12 characters replaced are hostname="s" with its quotes. All other bytes, the order of
    // the entries included, must stay the same.
    edited.replace(edited.find("hostname=\"s\""), 12, "hostname=\"s2\"");
    EXPECT_EQ(read_file_bytes(list_file()), edited);

    // Selects S again, so the question about deleting does not depend on the selection the edit
    // left behind.
    items.setCurrentRow(1);
    prompts.answer_message(message_answer::no);
    child<QPushButton>(list, "cmd_delete").click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Are you sure you want to Delete the server S ? ");
    EXPECT_EQ(prompts.asked()[0].buttons, message_buttons::yes_no_default_no);
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::none);
    // Answering no must leave the file untouched.
    EXPECT_EQ(read_file_bytes(list_file()), edited);

    items.setCurrentRow(1);
    prompts.answer_message(message_answer::yes);
    child<QPushButton>(list, "cmd_delete").click();
    EXPECT_EQ(sessions(list), std::vector<std::string>{"A"});
    // The quotes are part of the search, so only a whole attribute value matches.
    EXPECT_EQ(read_file_bytes(list_file()).find("\"S\""), std::string::npos);
    EXPECT_NE(read_file_bytes(list_file()).find("\"A\""), std::string::npos);
}

TEST_F(server_list, an_empty_list_edits_nothing_and_deletes_nothing) {
    ftpfrm_servers list(fields, services, nullptr);
    // A modal editor would run its own event loop and block the click. The timer fires inside that
    // loop, reports the window and closes it, so the test fails instead of hanging.
    QTimer::singleShot(0, [] {
        if (QWidget* shown = QApplication::activeModalWidget()) {
            ADD_FAILURE() << shown->objectName().toStdString() << " showed for an empty list";
            shown->close();
        }
    });
    child<QPushButton>(list, "cmd_edit").click();
    // With no editor shown the timer is still pending; it is run off here so that it cannot fire
    // during the delete below.
    QCoreApplication::processEvents();
    prompts.answer_message(message_answer::yes);
    child<QPushButton>(list, "cmd_delete").click();
    // Delete asks even when nothing is selected. The name is then empty, which leaves two blanks
    // before the question mark.
    EXPECT_EQ(prompts.asked().at(0).text, "Are you sure you want to Delete the server  ? ");
    // Agreeing to delete nothing must not create the file.
    EXPECT_FALSE(std::filesystem::exists(list_file()));
}

TEST_F(server_list, a_missing_file_is_created_by_new_with_its_root) {
    ftpfrm_servers list(fields, services, nullptr);
    when_shown("ftpfrm_new", [](QWidget& editor) { fill_server_editor(editor, {"S", "h"}); });
    child<QPushButton>(list, "cmd_new").click();
    // rfind with position 0 tests only the start of the text, so the result is 0 exactly when the
    // file begins with this root and entry.
    EXPECT_EQ(read_file_bytes(list_file()).rfind("<ftpservers><ftpserver session=\"S\"", 0), 0u);
}

TEST_F(server_list, a_malformed_file_is_said_once_shown_empty_and_never_written) {
    // The text breaks off inside the first entry, so it is not well-formed XML.
    const std::string bytes = "<ftpservers><ftpserver session=\"A\"";
    program.write("configuration/ftpservers.xml", bytes);
    // Queued before the window is built, because the complaint about the file comes while it loads
    // the list.
    prompts.answer_message(message_answer::ok);
    ftpfrm_servers list(fields, services, nullptr);
    EXPECT_TRUE(sessions(list).empty());
    when_shown("ftpfrm_new", [](QWidget& editor) { fill_server_editor(editor, {"S", "h"}); });
    child<QPushButton>(list, "cmd_new").click();
    // The one prompt is the complaint from loading; New must not add a second.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_NE(prompts.asked()[0].text.find("ftpservers.xml"), std::string::npos);
    // Saving the new entry would have replaced what is left of the user's file, so its bytes must
    // be unchanged.
    EXPECT_EQ(read_file_bytes(list_file()), bytes);
    EXPECT_TRUE(sessions(list).empty());
}

}  // namespace
}  // namespace dravik
