// A termination request (a logout) while an FTP upload runs: nothing is asked, the upload stops,
// the server's file stays whole, and the main window closes.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <csignal>
#include <filesystem>

#include "publish/ui/ftp_commands.h"
#include "publish/ui/ftpfrm.h"
#include "support/event_wait.h"
#include "support/ftp_test_server.h"

namespace dravik {
namespace {

using testing::main_window_fixture;

TEST_F(main_window_fixture, a_termination_request_during_an_upload_stops_it_and_closes_without_a_question) {
    testing::temp_folder root;
    root.write("site.bin", "the server's copy");
    testing::ftp_server_options options{root.path()};
    options.throttle = 256 << 10;
    testing::ftp_test_server server(options);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::hang_limit_ms));
    window.ftp_commands().fields() = {"S", "127.0.0.1", "u", "p", std::to_string(server.port()), "", ""};
    window.commands().run("mnuftp_click");
    auto* ftp = window.findChild<ftpfrm*>();
    ASSERT_NE(ftp, nullptr);
    ASSERT_TRUE(ftp->isVisible());
    const std::string upload = folder.write("site.bin", std::string(3000000, 'n'));
    ftp->findChild<QLineEdit*>(QStringLiteral("txtFolder"))->setText(QString::fromStdString(folder.path()));
    ftp->list_local_folder_files();
    auto* local = ftp->findChild<QTreeWidget*>(QStringLiteral("lvlocal"));
    const QList<QTreeWidgetItem*> rows = local->findItems(QStringLiteral("site.bin"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    rows.front()->setSelected(true);

    // The request comes once the upload is under way.
    bool raised = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (raised || !ftp->transfer_running() || !ftp->findChild<QPushButton*>(QStringLiteral("cmdcancel"))->isVisible())
            return;
        raised = true;
        std::raise(SIGTERM);
    });
    watch.start(10);
    const std::size_t asked = prompts.asked().size();
    ftp->findChild<QToolButton*>(QStringLiteral("cmdupload"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, testing::hang_limit_ms));
    watch.stop();
    EXPECT_TRUE(raised);
    EXPECT_EQ(prompts.asked().size(), asked) << "no question on the way out: " << prompts.asked().back().text;
    EXPECT_EQ(testing::read_file_bytes(root.file("site.bin")), "the server's copy");
    for (const auto& entry : std::filesystem::directory_iterator(root.path()))
        EXPECT_EQ(entry.path().filename(), "site.bin") << "a scratch file stays on the server";
}

}  // namespace
}  // namespace dravik
