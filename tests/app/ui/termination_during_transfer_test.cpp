// A termination request (a logout) while an FTP upload runs: nothing is asked, the upload stops,
// the server's file stays whole, and the main window closes; so too when the upload's local file
// is on a share that stopped answering, whose read never returns.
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
#include <fstream>
#include <functional>

#include "publish/ui/ftp_commands.h"
#include "publish/ui/ftpfrm.h"
#include "support/event_wait.h"
#include "support/ftp_test_server.h"
#include "support/stalled_share.h"

namespace dravik {
namespace {

struct termination_during_upload : testing::main_window_fixture {
    // Uploads site.bin of `local_folder` (written at `written_at`) over the server's copy and
    // raises SIGTERM once `under_way` has run after the upload started; the window must close.
    void terminate_upload(const std::string& local_folder, const std::string& written_at,
                          const std::function<void()>& under_way) {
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
        std::ofstream(written_at + "site.bin") << std::string(8 << 20, 'n');
        ftp->findChild<QLineEdit*>(QStringLiteral("txtFolder"))->setText(QString::fromStdString(local_folder));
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
            under_way();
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
};

TEST_F(termination_during_upload, stops_it_and_closes_without_a_question) {
    terminate_upload(folder.path(), folder.path(), [] {});
}

TEST_F(termination_during_upload, from_a_share_that_stopped_answering_stops_it_and_closes_while_the_read_waits) {
    testing::stalled_share share;
    if (!share.unavailable().empty()) GTEST_SKIP() << share.unavailable();
    terminate_upload(share.path(), share.backing(), [&] {
        share.stall();
        // Until the transfer waits on the share, past what the system read ahead.
        QTest::qWait(1500);
    });
}

}  // namespace
}  // namespace dravik
