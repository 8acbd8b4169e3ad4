// The main window's close box, pressed through the window manager while the FTP window, opened
// from the server list, stands modal over it: idle, the FTP window closes and the ordinary closing
// goes on (the exit dialog as always); during an upload the user is asked first, and a stopped
// upload leaves the server's file whole.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>

#include <cstdlib>
#include <filesystem>

#include <xcb/xcb.h>

#include "publish/ftp_server_store.h"
#include "publish/ui/ftpfrm.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"
#include "support/ftp_test_server.h"

namespace dravik {
namespace {

// Asks the window manager to close `window`, as its close box or a task bar does.
void press_close_box(QWidget& window) {
    xcb_connection_t* connection = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const char name[] = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    ASSERT_NE(atom, nullptr);
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = static_cast<xcb_window_t>(window.windowHandle()->winId());
    request.type = atom->atom;
    request.data.data32[0] = XCB_CURRENT_TIME;
    request.data.data32[1] = 2;  // asked by the user
    std::free(atom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
}

struct close_case {
    const char* name;
    bool uploading;
    // The answer to "A transfer is running. Stop it and close?", when it is asked.
    message_answer stop = message_answer::yes;
    // The exit dialog's button pressed, "" its close box; none when it must not come.
    const char* exit_button = nullptr;
    bool closes = false;
};

struct main_window_close_box : testing::main_window_fixture, ::testing::WithParamInterface<close_case> {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
    }
};

QWidget* modal_named(const char* name) {
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() && modal->objectName() == QString::fromUtf8(name) ? modal : nullptr;
}

TEST_P(main_window_close_box, works_while_the_ftp_window_stands_over_the_main_window) {
    const close_case& c = GetParam();
    testing::temp_folder root;
    root.write("site.bin", "the server's copy");
    testing::ftp_server_options options{root.path()};
    options.throttle = 128 << 10;
    testing::ftp_test_server server(options);
    ftp_server_store servers(ftp_server_list_file(program.folder()));
    servers.load();
    ASSERT_TRUE(servers.append({"S", "127.0.0.1", "u", "p", std::to_string(server.port()), "", ""}));
    folder.write("site.bin", std::string(4000000, 'n'));
    if (c.uploading) prompts.answer_message(c.stop);
    window.show();
    ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(window); }));

    // The user's steps, each once the window it needs is up; the server list's command below
    // waits until the list has closed.
    enum class step { connect, transfer, press, exit_dialog, kept, done } at = step::connect;
    bool transfer_kept_running = false;
    QElapsedTimer waited;
    waited.start();
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* ftp = qobject_cast<ftpfrm*>(modal_named("ftpfrm"));
        if (at != step::done && waited.hasExpired(testing::hang_limit_ms)) {
            // Hung: the windows are closed for the test to end, failed.
            ADD_FAILURE() << "stuck at step " << static_cast<int>(at);
            at = step::done;
        }
        if (at == step::done && waited.hasExpired(testing::hang_limit_ms)) {
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) modal->reject();
            return;
        }
        switch (at) {
        case step::connect:
            if (QWidget* list = modal_named("ftpfrm_servers")) {
                QTimer::singleShot(0, list->findChild<QPushButton*>(QStringLiteral("cmd_connect")), &QPushButton::click);
                at = step::transfer;
            }
            return;
        case step::transfer:
            if (!ftp || ftp->busy() || !ftp->findChild<QTreeWidget*>(QStringLiteral("lvftp"))->topLevelItemCount()) return;
            if (c.uploading) {
                ftp->findChild<QLineEdit*>(QStringLiteral("txtFolder"))->setText(QString::fromStdString(folder.path()));
                ftp->list_local_folder_files();
                for (QTreeWidgetItem* row : ftp->findChild<QTreeWidget*>(QStringLiteral("lvlocal"))
                                                ->findItems(QStringLiteral("site.bin"), Qt::MatchExactly))
                    row->setSelected(true);
                QTimer::singleShot(0, ftp->findChild<QToolButton*>(QStringLiteral("cmdupload")), &QToolButton::click);
            }
            at = step::press;
            return;
        case step::press:
            if (!ftp || (c.uploading && !(ftp->transfer_running() &&
                                          ftp->findChild<QPushButton*>(QStringLiteral("cmdcancel"))->isVisible())))
                return;
            press_close_box(window);
            at = c.exit_button ? step::exit_dialog : step::kept;
            return;
        case step::exit_dialog:
            if (QWidget* exit = modal_named("frm_exit")) {
                if (*c.exit_button)
                    QTimer::singleShot(0, exit->findChild<QPushButton*>(QString::fromUtf8(c.exit_button)), &QPushButton::click);
                else
                    QTimer::singleShot(0, exit, &QWidget::close);
                at = step::done;
            }
            return;
        case step::kept:
            // Answered No: the FTP window and its upload go on; the user then cancels and closes it.
            if (prompts.unanswered() > 0 || !ftp) return;
            transfer_kept_running = ftp->isVisible() && ftp->transfer_running();
            ftp->findChild<QPushButton*>(QStringLiteral("cmdcancel"))->click();
            QTimer::singleShot(0, ftp, &QDialog::reject);
            at = step::done;
            return;
        case step::done:
            return;
        }
    });
    driver.start(10);
    window.commands().run("mnuftpclient_click");
    EXPECT_TRUE(testing::wait_until([&] { return at == step::done && !window.isVisible() == c.closes; }))
        << "reached step " << static_cast<int>(at);
    driver.stop();

    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the FTP window and its server list are closed";
    EXPECT_EQ(window.isVisible(), !c.closes);
    if (c.uploading) {
        ASSERT_EQ(prompts.asked().size(), 1u) << "asked once, not again by the closing";
        EXPECT_EQ(prompts.asked().front().text, "A transfer is running. Stop it and close?");
        if (c.stop == message_answer::no) EXPECT_TRUE(transfer_kept_running);
    } else {
        EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
    }
    EXPECT_EQ(testing::read_file_bytes(root.file("site.bin")), "the server's copy");
    for (const auto& entry : std::filesystem::directory_iterator(root.path()))
        EXPECT_EQ(entry.path().filename(), "site.bin") << "a scratch file stays on the server";
}

INSTANTIATE_TEST_SUITE_P(
    cases, main_window_close_box,
    ::testing::Values(close_case{"idle_closes_through_the_exit_dialog", false, message_answer::yes, "cmd_exitnosave", true},
                      close_case{"idle_exit_dialog_cancelled_keeps_the_window", false, message_answer::yes, "", false},
                      close_case{"uploading_stopped_on_yes", true, message_answer::yes, "cmd_exitnosave", true},
                      close_case{"uploading_kept_on_no", true, message_answer::no, nullptr, false}),
    [](const ::testing::TestParamInfo<close_case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dravik
