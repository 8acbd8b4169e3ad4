/*
 * Runs the tools menu's FTP client entry and checks the dialog it brings up from inside a
 * callback: its title, its empty server list, then a click on its close button, which lets the
 * test go on.
 */
#include <gtest/gtest.h>

#include <QListWidget>

#include "app/ui/main_window_fixture.h"
#include "publish/ftp_windows_fixture.h"

namespace dravik {
namespace {

using testing::main_window_fixture;

TEST_F(main_window_fixture, tools_ftp_client_shows_the_server_list_modally) {
    bool shown = false;
    // Registered before the trigger, since `shown` is checked right after it.
    testing::when_shown("ftpfrm_servers", [&](QWidget& list) {
        shown = true;
        EXPECT_EQ(list.windowTitle(), "Connect to Server");
        EXPECT_EQ(testing::child<QListWidget>(list, "lst_ftpservers").count(), 0);  // the shipped list is empty
        testing::child<QPushButton>(list, "cmd_close").click();
    });
    menu_bar_model& tools = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(tools.position_of("mnuftpclient"))->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace dravik
