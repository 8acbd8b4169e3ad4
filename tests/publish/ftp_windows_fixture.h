// What the FTP window tests share: a program folder with its configuration folder, scripted
// prompts, the windows' services with short waits, and a way to act on a modal window.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/scripted_prompts.h"
#include "publish/ftp_server_store.h"
#include "publish/ui/ftp_window_services.h"
#include "support/event_wait.h"
#include "support/ftp_test_server.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"

namespace dravik::testing {

struct ftp_windows_fixture : ::testing::Test {
    ftp_windows_fixture() { std::filesystem::create_directories(program.file("configuration")); }

    std::string list_file() const { return ftp_server_list_file(program.path()); }

    temp_folder program;
    scripted_prompts prompts;
    ftp_window_services services{prompts, [] { return dialog_look{}; }, program.path(), ftp_test_limits()};
    ftp_client_fields fields;
};

// Once a modal window named `name` shows and `ready` holds for it, runs `act` on it; a window
// that never gets there fails the test and closes whatever modal window stands instead, so
// nothing waits forever.
inline void when_shown(const char* name, std::function<void(QWidget&)> act,
                       std::function<bool(QWidget&)> ready = [](QWidget&) { return true; }) {
    auto* poll = new QTimer;
    const auto deadline = std::chrono::steady_clock::now() + hang_limit;
    QObject::connect(poll, &QTimer::timeout, [poll, name, act = std::move(act), ready = std::move(ready), deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->objectName() == QString::fromUtf8(name) && ready(*modal)) {
            poll->stop();
            poll->deleteLater();
            act(*modal);
        } else if (std::chrono::steady_clock::now() > deadline) {
            poll->stop();
            poll->deleteLater();
            ADD_FAILURE() << name << " never showed";
            if (modal) modal->close();
        }
    });
    poll->start(10);
}

// Types the seven boxes of the server editor and presses OK.
inline void fill_server_editor(QWidget& editor, const std::vector<std::string>& boxes) {
    const char* names[] = {"txt_session", "txt_hostname", "txt_port", "txt_username",
                           "txt_password", "txt_remotedir", "txt_proxy"};
    for (std::size_t i = 0; i < boxes.size(); ++i)
        child<QLineEdit>(editor, names[i]).setText(QString::fromStdString(boxes[i]));
    child<QPushButton>(editor, "cmd_ok").click();
}

}  // namespace dravik::testing
