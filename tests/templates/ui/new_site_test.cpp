// The New Site dialog, shown by its name and driven headless over a copy of the program folder: the FTP sites it offers
// and the site list it writes.
#include "templates/ui/new_site.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "commands/ui/dialog_interface.h"
#include "platform/scripted_prompts.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"

namespace dravik {
namespace {

using testing::read_file_bytes;

// Members are built in the order declared, so prompts exists before dialogs takes it, and dialogs
// before the constructor registers in it. The program copy and the scripted answers are new for
// each test, so one test's site list can't leak into the next.
struct new_site_test : ::testing::Test {
    testing::program_folder_copy program;
    scripted_prompts prompts;
    dialog_interface dialogs{nullptr, prompts};
    QPointer<new_site> dialog;

    new_site_test() {
        // The services are built inside the lambda, when the dialog interface calls it, and not
        // here. The lambda holds this, so the fixture has to outlive dialogs; it does, as dialogs
        // is its member.
        register_new_site_dialog(dialogs, [this] { return new_site_services{program.folder(), prompts, {}}; });
    }
    // A dialog still open at the end of a test is deleted before prompts and program, which its
    // services refer to, are destroyed. If it has already gone the QPointer is null, and deleting
    // null does nothing.
    ~new_site_test() override { delete dialog.data(); }
    // Shown as the New Site command shows it: by name, without waiting.
    void open() {
        ASSERT_EQ(dialogs.show("new_site", "New Site", dialog_showing::modeless), dialog_outcome::shown);
        // The cast gives null both when no window has that name and when the window is of another
        // class, so the next check covers both.
        dialog = qobject_cast<new_site*>(dialogs.open_window("new_site"));
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.data(), dravik::testing::hang_limit_ms));
    }
    // Whether the dialog has closed and is gone.
    bool closed() {
        // Qt holds back objects passed to deleteLater until an event loop takes up their
        // DeferredDelete event, and no loop runs here. Sending those events by hand lets a closed
        // dialog really be destroyed, which sets the QPointer to null. A dialog still open is left
        // as it is, and the answer is false.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    }
    // The result of findChild is dereferenced unchecked, so the dialog must be open and the name
    // must belong to a child of exactly the asked kind.
    template <typename control>
    control& field(const char* name) { return *dialog->findChild<control*>(QLatin1String(name)); }
    void type(const char* name, const char* text) { field<QLineEdit>(name).setText(QString::fromUtf8(text)); }
    // This is the list that OK writes, in the configuration folder. The FTP entries come from
    // another sites.xml, directly in the program folder. The tests for Cancel expect an empty
    // string here while nothing has been saved.
    std::string sites() const { return read_file_bytes(program.folder() + "configuration/sites.xml"); }
    std::vector<std::string> ftp_entries() {
        std::vector<std::string> out;
        auto& box = field<QComboBox>("cmbalreadyftp");
        for (int row = 0; row < box.count(); ++row) out.push_back(box.itemText(row).toStdString());
        return out;
    }
};

TEST_F(new_site_test, offers_the_ftp_sites_of_the_older_list_with_the_first_shown) {
    program.home.write("sites.xml", "<Sites><Site><FTPSite>A</FTPSite></Site><Site><FTPSite>B</FTPSite></Site>"
                                    "<Site><Name>x</Name></Site></Sites>");
    open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("New Site"));
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    // The third site has no FTPSite element and still takes a row, with empty text, so the rows
    // match the sites one for one.
    EXPECT_EQ(ftp_entries(), (std::vector<std::string>{"A", "B", ""}));
    EXPECT_EQ(field<QComboBox>("cmbalreadyftp").currentText(), QStringLiteral("A"));
    EXPECT_TRUE(prompts.asked().empty());
}

TEST_F(new_site_test, without_an_ftp_list_it_opens_empty_and_a_broken_one_is_told_once) {
    open();
    EXPECT_TRUE(ftp_entries().empty());
    EXPECT_EQ(field<QComboBox>("cmbalreadyftp").currentText(), QString());
    EXPECT_TRUE(prompts.asked().empty());
    dialog->close();
    // The first dialog must be gone before the second open(), or the name could still lead to the
    // old window.
    ASSERT_TRUE(closed());

    program.home.write("sites.xml", "<Sites><Site>");
    // The answer is queued before open(), because the message comes up while the dialog is being
    // shown.
    prompts.answer_message(message_answer::ok);
    open();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(ftp_entries().empty());
    // The list of prompts runs on through both showings, so a count of one also proves that the
    // missing file raised no message.
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked()[0].text.starts_with("The site list " + program.folder() + "sites.xml could not be read"));
}

TEST_F(new_site_test, ok_appends_the_site_and_closes_and_a_second_ok_keeps_the_first) {
    open();
    type("txtsitename", "Home");
    type("txtsitefolder", "/srv/home/");
    // The combo box takes free text, so a site that is not in its list can be entered.
    field<QComboBox>("cmbalreadyftp").setEditText(QStringLiteral("ftp.home.test"));
    type("txtftpusername", "me");
    type("txtftppassword", "pw");
    EXPECT_EQ(field<QLineEdit>("txtftppassword").echoMode(), QLineEdit::Normal);
    field<QPushButton>("cmdok").click();
    EXPECT_TRUE(closed());
    // The attributes are compared byte for byte, including their order. The unticked prompt box is
    // written as 0.
    const std::string first = "<site site_name=\"Home\" site_folder=\"/srv/home/\" ftp_site=\"ftp.home.test\" "
                              "ftp_user=\"me\" ftp_password=\"pw\" ftp_prompt=\"0\"/>";
    EXPECT_EQ(sites(), "<sites>" + first + "</sites>");

    open();
    EXPECT_EQ(field<QLineEdit>("txtsitename").text(), QString()) << "each showing starts empty";
    type("txtsitename", "Two");
    field<QCheckBox>("chk_ftp_prompt").setChecked(true);
    QTest::keyClick(&field<QLineEdit>("txtsitename"), Qt::Key_Return);
    EXPECT_TRUE(closed()) << "Enter is OK";
    // The second save keeps the first element unchanged and adds the new one behind it. Fields
    // left blank are written as empty attributes and not left out, and the ticked box becomes 1.
    EXPECT_EQ(sites(), "<sites>" + first +
                           "<site site_name=\"Two\" site_folder=\"\" ftp_site=\"\" ftp_user=\"\" ftp_password=\"\" "
                           "ftp_prompt=\"1\"/></sites>");
}

TEST_F(new_site_test, browse_fills_the_folder_and_a_cancelled_browse_keeps_it) {
    open();
    prompts.answer_folder("/srv/site");
    field<QPushButton>("cmdbrowse").click();
    // The chosen folder has no slash at its end and the field gets one: /srv/site becomes
    // /srv/site/.
    EXPECT_EQ(field<QLineEdit>("txtsitefolder").text(), QStringLiteral("/srv/site/"));
    // An empty optional stands for a cancelled folder prompt. The field keeps its text, and no
    // second slash is added.
    prompts.answer_folder(std::nullopt);
    field<QPushButton>("cmdbrowse").click();
    EXPECT_EQ(field<QLineEdit>("txtsitefolder").text(), QStringLiteral("/srv/site/"));
}

TEST_F(new_site_test, cancel_and_esc_save_nothing_and_a_broken_list_keeps_the_dialog_open) {
    open();
    type("txtsitename", "x");
    QTest::keyClick(&field<QLineEdit>("txtsitename"), Qt::Key_Escape);
    EXPECT_TRUE(closed()) << "Escape is Cancel";
    EXPECT_EQ(sites(), "");
    open();
    type("txtsitename", "x");
    field<QPushButton>("cmdcancel").click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(sites(), "");

    // Only the list to be written is broken here, not the one the FTP entries are read from.
    // Opening therefore asks nothing, and the answer is queued afterwards for the failed save.
    program.home.write("configuration/sites.xml", "<sites><site>");
    open();
    prompts.answer_message(message_answer::ok);
    field<QPushButton>("cmdok").click();
    ASSERT_FALSE(closed());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(prompts.asked().back().text.starts_with("The site could not be saved to "));
    // A list that can't be read is left as it was, not replaced by one holding just the new site.
    EXPECT_EQ(sites(), "<sites><site>");
}

}  // namespace
}  // namespace dravik
