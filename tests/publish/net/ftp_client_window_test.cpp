#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

#include "publish/ftp_client_logic.h"
#include "publish/ftp_listing.h"
#include "publish/ftp_windows_fixture.h"
#include "publish/ui/ftpfrm.h"
#include "publish/ui/ftp_commands.h"
#include "publish/ui/ftpfrm_servers.h"
#include "shell/command_registry.h"
#include "support/ftp_test_server.h"
#include "support/event_wait.h"
#include "support/local_http_server.h"
#include "support/act_in_modal.h"
#include "support/named_case.h"
#include "support/stalled_share.h"
#include "platform/ui/qt_prompts.h"

namespace dravik {
namespace {

using testing::child;
using testing::ftp_server_options;
using testing::ftp_test_server;
using testing::read_file_bytes;
using testing::temp_folder;
using testing::when_shown;
namespace fs = std::filesystem;

std::vector<std::string> rows_of(QWidget& window, const char* list) {
    std::vector<std::string> texts;
    auto& rows = child<QTreeWidget>(window, list);
    for (int i = 0; i < rows.topLevelItemCount(); ++i) texts.push_back(rows.topLevelItem(i)->text(0).toStdString());
    return texts;
}

// Selects the rows of `list` whose text is among `names`, and only those.
void select_rows(QWidget& window, const char* list, const std::vector<std::string>& names) {
    auto& rows = child<QTreeWidget>(window, list);
    for (int i = 0; i < rows.topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = rows.topLevelItem(i);
        row->setSelected(std::find(names.begin(), names.end(), row->text(0).toStdString()) != names.end());
    }
}

QString status_of(QWidget& window) { return child<QLabel>(window, "lblstatus").text(); }

void run_menu(QWidget& window, const char* key) {
    auto* item = window.findChild<QAction*>(QString::fromUtf8(key));
    ASSERT_NE(item, nullptr) << key;
    item->trigger();
}

void double_click(QWidget& window, const std::string& text) {
    auto& rows = child<QTreeWidget>(window, "lvftp");
    const QList<QTreeWidgetItem*> found = rows.findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    rows.scrollToItem(found.front());
    ASSERT_TRUE(rows.visualItemRect(found.front()).isValid()) << text;
    // A double-click follows the press of a first click, as the pointer gives them.
    const QPoint at = rows.visualItemRect(found.front()).center();
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(rows.viewport(), Qt::LeftButton, {}, at);
}

// The pieces of rows a list is handed, checked as they come: none larger than the window's piece,
// and each in a turn of the event loop of its own (an event posted as one piece lands is handled
// before the next piece), so whatever else waits is handled between them.
struct row_pieces {
    explicit row_pieces(QTreeWidget& list) {
        QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list, [this, &list](const QModelIndex&, int first, int last) {
            sizes.push_back(last - first + 1);
            if (turn_pending) ++shared_turns;
            turn_pending = true;
            QMetaObject::invokeMethod(&list, [this] { turn_pending = false; }, Qt::QueuedConnection);
        });
    }
    int largest() const { return sizes.empty() ? 0 : *std::max_element(sizes.begin(), sizes.end()); }
    int rows() const { return std::accumulate(sizes.begin(), sizes.end(), 0); }

    std::vector<int> sizes;
    bool turn_pending = false;
    int shared_turns = 0;  // pieces that came in the same turn as the one before
};

// Events posted to the interface thread every 20 ms from a thread of their own until stopped,
// each noting how long it waited to be handled.
class pinger {
public:
    explicit pinger(QObject& receiver) : thread_([seen = seen_, &receiver] {
        while (!seen->stop) {
            const auto posted = std::chrono::steady_clock::now();
            ++seen->posted;
            QMetaObject::invokeMethod(&receiver, [seen, posted] {
                seen->longest = std::max(seen->longest, std::chrono::steady_clock::now() - posted);
                ++seen->answered;
            }, Qt::QueuedConnection);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }) {}
    ~pinger() { stop(); }
    void stop() {
        seen_->stop = true;
        if (thread_.joinable()) thread_.join();
    }
    int posted() const { return seen_->posted; }
    int answered() const { return seen_->answered; }
    int longest_ms() const {
        return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(seen_->longest).count());
    }

private:
    struct pings {
        std::atomic<bool> stop = false;
        std::atomic<int> posted = 0;
        int answered = 0;
        std::chrono::steady_clock::duration longest{};
    };
    // Shared with the pings still queued when the pinger goes.
    std::shared_ptr<pings> seen_ = std::make_shared<pings>();
    std::thread thread_;
};

// A server holding a folder with a blank in its name and a file, and the client's own folders.
struct ftp_client_window : testing::ftp_windows_fixture {
    ftp_client_window() {
        fs::create_directories(root.file("a b"));
        root.write("a b/inner.txt", "inside");
        root.write("x.txt", "12345");
    }

    ftp_test_server& start(ftp_server_options options = {}) {
        options.root = root.path();
        server = std::make_unique<ftp_test_server>(options);
        fields = {"S", "127.0.0.1", "u", "p", std::to_string(server->port()), "", ""};
        return *server;
    }

    // A client window connected with `fields`, its folder box on the local folder.
    std::unique_ptr<ftpfrm> open_window() {
        auto window = std::make_unique<ftpfrm>(fields, services, nullptr);
        if (!window->load()) return nullptr;
        child<QLineEdit>(*window, "txtFolder").setText(QString::fromStdString(local.path()));
        return window;
    }

    temp_folder root;
    temp_folder local;
    std::unique_ptr<ftp_test_server> server;
};

TEST_F(ftp_client_window, connecting_from_the_list_shows_the_remote_folder_and_closing_ends_session_and_list) {
    start();
    program.write("configuration/ftpservers.xml", "<ftpservers/>");
    ftp_server_store store(list_file());
    store.load();
    ASSERT_TRUE(store.append({"S", "127.0.0.1", "u", "p", fields.Port, "", ""}));

    ftpfrm_servers list(fields, services, nullptr);
    list.show();
    bool looked = false;
    when_shown("ftpfrm", [&](QWidget& window) {
        looked = true;
        EXPECT_EQ(window.windowTitle(), "FTP Client - Session : S");
        EXPECT_EQ(status_of(window).toStdString(), "Connected");
        EXPECT_EQ(rows_of(window, "lvftp"), (std::vector<std::string>{"a b", "x.txt"}));
        auto& remote = child<QTreeWidget>(window, "lvftp");
        const QTreeWidgetItem* folder = remote.topLevelItem(0);
        const QTreeWidgetItem* file = remote.topLevelItem(1);
        EXPECT_EQ(folder->text(3), "16");
        EXPECT_FALSE(folder->icon(0).isNull());
        EXPECT_EQ(file->text(1), "5");
        EXPECT_EQ(file->text(3), "128");
        EXPECT_FALSE(file->text(2).isEmpty());
        EXPECT_TRUE(file->icon(0).isNull());

        double_click(window, "x.txt");
        EXPECT_EQ(rows_of(window, "lvftp"), (std::vector<std::string>{"a b", "x.txt"}));
        double_click(window, "a b");
        EXPECT_EQ(rows_of(window, "lvftp"), std::vector<std::string>{"inner.txt"});
        EXPECT_EQ(static_cast<ftpfrm&>(window).session()->GetCurrDir(), "/a b");
        child<QPushButton>(window, "cmd_disconnect").click();
    }, [](QWidget& window) { return !static_cast<ftpfrm&>(window).busy() && window.windowTitle() != "FTP"; });
    child<QPushButton>(list, "cmd_connect").click();
    EXPECT_TRUE(looked);
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(server->commands().back(), "QUIT");
    EXPECT_EQ(fields.Password, "p");
}

TEST_F(ftp_client_window, the_close_box_ends_the_session_like_disconnect) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    window->show();
    window->close();
    EXPECT_EQ(window->session(), nullptr);
    EXPECT_EQ(server->commands().back(), "QUIT");
}

TEST_F(ftp_client_window, bad_ports_and_a_wrong_password_say_why_and_leave_the_list_open_for_another_choice) {
    start();
    const std::string port = fields.Port;
    ftp_server_store store(list_file());
    store.load();
    ASSERT_TRUE(store.append({"letters", "127.0.0.1", "u", "p", "abc", "", ""}));
    ASSERT_TRUE(store.append({"too high", "127.0.0.1", "u", "p", "70000", "", ""}));
    ASSERT_TRUE(store.append({"wrong", "127.0.0.1", "u", "nope", port, "", ""}));
    ASSERT_TRUE(store.append({"refused", "127.0.0.1", "u", "p", std::to_string(testing::closed_local_port()), "", ""}));
    const char* reasons[] = {"the port is not a number", "the port is not a number", "530", "onnect"};

    ftpfrm_servers list(fields, services, nullptr);
    list.show();
    auto& items = child<QListWidget>(list, "lst_ftpservers");
    for (int row = 0; row < 4; ++row) {
        prompts.answer_message(message_answer::ok);
        items.setCurrentRow(row);
        child<QPushButton>(list, "cmd_connect").click();
        ASSERT_EQ(prompts.asked().size(), static_cast<std::size_t>(row + 1));
        const std::string& told = prompts.asked().back().text;
        EXPECT_TRUE(told.starts_with("Could not connect: ")) << told;
        EXPECT_NE(told.find(reasons[row]), std::string::npos) << told;
        EXPECT_EQ(told.find("nope"), std::string::npos) << "the password shows: " << told;
        EXPECT_EQ(prompts.asked().back().icon, message_icon::warning);
        EXPECT_TRUE(list.isVisible());
        EXPECT_EQ(list.findChild<ftpfrm*>(), nullptr);
    }
}

TEST_F(ftp_client_window, uploads_the_selected_files_and_names_those_that_failed) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    const std::string bytes("a\0b\r\nc\r\n\xFF", 9);
    local.write("good.bin", bytes);
    local.write("gone.txt", "soon deleted");
    window->list_local_folder_files();
    select_rows(*window, "lvlocal", {"good.bin", "gone.txt"});
    fs::remove(local.file("gone.txt"));

    prompts.answer_message(message_answer::ok);
    child<QToolButton>(*window, "cmdupload").click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    // The failure names the file and why it failed.
    EXPECT_TRUE(prompts.asked()[0].text.starts_with("Error while uploading these files: gone.txt (")) << prompts.asked()[0].text;
    EXPECT_NE(prompts.asked()[0].text.find("No such file"), std::string::npos) << prompts.asked()[0].text;
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    const std::vector<std::string> remote = rows_of(*window, "lvftp");
    EXPECT_NE(std::find(remote.begin(), remote.end(), "good.bin"), remote.end());
    EXPECT_EQ(std::find(remote.begin(), remote.end(), "gone.txt"), remote.end());
    EXPECT_EQ(read_file_bytes(root.file("good.bin")), bytes);

    // Back into another folder: the same bytes.
    temp_folder elsewhere;
    child<QLineEdit>(*window, "txtFolder").setText(QString::fromStdString(elsewhere.path()));
    select_rows(*window, "lvftp", {"good.bin"});
    child<QToolButton>(*window, "cmddownload").click();
    EXPECT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(status_of(*window).toStdString(), "");
    EXPECT_EQ(read_file_bytes(elsewhere.file("good.bin")), bytes);
    EXPECT_EQ(rows_of(*window, "lvlocal"), std::vector<std::string>{"good.bin"});
}

TEST_F(ftp_client_window, a_selected_folder_row_downloads_as_a_failure) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    select_rows(*window, "lvftp", {"a b", "x.txt"});
    prompts.answer_message(message_answer::ok);
    child<QToolButton>(*window, "cmddownload").click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Error while downloading these files: a b (a folder)");
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "12345");
    EXPECT_FALSE(fs::exists(local.file("a b")));
}

TEST_F(ftp_client_window, the_site_menu_creates_renames_and_deletes_and_lists_again) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    auto& menu = child<QMenuBar>(*window, "ftpmenu");
    ASSERT_EQ(menu.actions().size(), 1);
    EXPECT_EQ(menu.actions()[0]->text(), "FTP Site Menu");

    prompts.answer_input(std::string("new dir"));
    run_menu(*window, "mnucreatedir");
    EXPECT_EQ(prompts.asked().back().text, "Please enter the directory name");
    EXPECT_EQ(prompts.asked().back().title, "Nimbrel Software Velmora");
    EXPECT_TRUE(fs::is_directory(root.file("new dir")));
    EXPECT_EQ(rows_of(*window, "lvftp"), (std::vector<std::string>{"a b", "new dir", "x.txt"}));

    select_rows(*window, "lvftp", {"new dir"});
    child<QTreeWidget>(*window, "lvftp").setCurrentItem(child<QTreeWidget>(*window, "lvftp").topLevelItem(1));
    prompts.answer_input(std::string("d2"));
    run_menu(*window, "mnurename");
    EXPECT_EQ(prompts.asked().back().text, "Please enter the new file name");
    EXPECT_EQ(prompts.asked().back().title, "Nimbrel Software Velmora - Rename file new dir");
    EXPECT_EQ(rows_of(*window, "lvftp"), (std::vector<std::string>{"a b", "d2", "x.txt"}));

    // Delete asks first, naming the entries; No keeps them.
    select_rows(*window, "lvftp", {"d2", "x.txt", "a b"});
    prompts.answer_message(message_answer::no);
    run_menu(*window, "mnudelete");
    EXPECT_EQ(prompts.asked().back().text, "Delete these entries from the server?\n\na b\nd2\nx.txt");
    EXPECT_EQ(prompts.asked().back().buttons, message_buttons::yes_no_default_no);
    EXPECT_EQ(rows_of(*window, "lvftp"), (std::vector<std::string>{"a b", "d2", "x.txt"}));

    // Yes deletes; the folder that still holds a file stays, and the server's refusal is told.
    prompts.answer_message(message_answer::yes).answer_message(message_answer::ok);
    run_menu(*window, "mnudelete");
    EXPECT_EQ(rows_of(*window, "lvftp"), std::vector<std::string>{"a b"});
    EXPECT_FALSE(fs::exists(root.file("x.txt")));
    EXPECT_TRUE(prompts.asked().back().text.starts_with("Error could not delete these entries: a b (550 "))
        << prompts.asked().back().text;

    select_rows(*window, "lvftp", {});
    prompts.answer_message(message_answer::ok);
    run_menu(*window, "mnurename");
    EXPECT_EQ(prompts.asked().back().text, "Error could not rename file !");
    EXPECT_EQ(prompts.asked().back().title, "Nimbrel Software Velmora");
    EXPECT_EQ(prompts.unanswered(), 0u);
}

TEST_F(ftp_client_window, without_a_local_folder_nothing_is_transferred) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    child<QLineEdit>(*window, "txtFolder").setText("   ");
    select_rows(*window, "lvftp", {"x.txt"});
    const std::vector<std::string> before = server->commands();
    for (const char* button : {"cmdupload", "cmddownload"}) {
        prompts.answer_message(message_answer::ok);
        child<QToolButton>(*window, button).click();
        EXPECT_NE(prompts.asked().back().text.find("Folder"), std::string::npos) << button;
    }
    EXPECT_EQ(server->commands(), before);
    EXPECT_FALSE(fs::exists("/x.txt") && read_file_bytes("/x.txt") == "12345");
}

TEST_F(ftp_client_window, a_dropped_download_is_named_and_leaves_the_local_file_and_the_window_usable) {
    std::string big(1 << 20, 'z');
    root.write("big.bin", big);
    ftp_server_options options;
    options.drop_after = 4096;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("big.bin", "mine");
    select_rows(*window, "lvftp", {"big.bin"});
    prompts.answer_message(message_answer::yes).answer_message(message_answer::ok);
    child<QToolButton>(*window, "cmddownload").click();
    ASSERT_EQ(prompts.asked().size(), 2u);
    EXPECT_EQ(prompts.asked()[0].text, "Replace big.bin?");
    EXPECT_TRUE(prompts.asked()[1].text.starts_with("Error while downloading these files: big.bin (")) << prompts.asked()[1].text;
    EXPECT_EQ(read_file_bytes(local.file("big.bin")), "mine");
    EXPECT_EQ(rows_of(*window, "lvlocal"), std::vector<std::string>{"big.bin"});

    // The next operation logs in again.
    select_rows(*window, "lvftp", {"x.txt"});
    child<QToolButton>(*window, "cmddownload").click();
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "12345");
}

TEST_F(ftp_client_window, browse_folders_takes_the_choice_and_cancel_keeps_the_box) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    auto& box = child<QLineEdit>(*window, "txtFolder");
    prompts.answer_folder(std::nullopt);
    child<QPushButton>(*window, "btnBrowseDir").click();
    EXPECT_EQ(box.text().toStdString(), local.path());
    EXPECT_TRUE(rows_of(*window, "lvlocal").empty());
    // A chosen folder is listed at once.
    temp_folder chosen;
    chosen.write("page one.html", "x");
    prompts.answer_folder(chosen.path());
    child<QPushButton>(*window, "btnBrowseDir").click();
    EXPECT_EQ(box.text().toStdString(), chosen.path());
    EXPECT_EQ(prompts.asked().back().text, "Select the directory");
    EXPECT_EQ(rows_of(*window, "lvlocal"), std::vector<std::string>{"page one.html"});
}

TEST_F(ftp_client_window, a_typed_folder_lists_on_enter_and_no_button_is_pressed) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    temp_folder typed;
    typed.write("a & b.html", "x");
    auto& box = child<QLineEdit>(*window, "txtFolder");
    box.setFocus();
    box.setText(QString::fromStdString(typed.path()));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(rows_of(*window, "lvlocal"), std::vector<std::string>{"a & b.html"});
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
    EXPECT_TRUE(window->isVisible());
    for (QPushButton* button : window->findChildren<QPushButton*>()) EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
}

TEST_F(ftp_client_window, up_leads_to_the_parent_remote_folder_and_stops_at_the_root) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    double_click(*window, "a b");
    ASSERT_EQ(rows_of(*window, "lvftp"), std::vector<std::string>{"inner.txt"});
    EXPECT_EQ(child<QLabel>(*window, "lblremotefolder").text(), "/a b");
    for (int press = 0; press < 2; ++press) {
        child<QToolButton>(*window, "cmdup").click();
        EXPECT_EQ(rows_of(*window, "lvftp"), (std::vector<std::string>{"a b", "x.txt"}));
        EXPECT_EQ(child<QLabel>(*window, "lblremotefolder").text(), "/");
    }
}

TEST_F(ftp_client_window, every_button_is_named_for_assistive_tools_by_its_tooltip) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    for (const char* name : {"cmdupload", "cmddownload", "cmdup"}) {
        const auto& button = child<QToolButton>(*window, name);
        EXPECT_FALSE(button.toolTip().isEmpty()) << name;
        EXPECT_EQ(button.accessibleName(), button.toolTip()) << name;
    }
    EXPECT_EQ(child<QLineEdit>(*window, "txtFolder").accessibleName(), "Folder");
}

TEST_F(ftp_client_window, an_existing_local_file_is_replaced_only_after_yes) {
    root.write("y.txt", "server y");
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("x.txt", "mine x");
    local.write("y.txt", "mine y");
    select_rows(*window, "lvftp", {"x.txt", "y.txt"});
    const auto download = [&](std::initializer_list<message_answer> answers) {
        for (message_answer answer : answers) prompts.answer_message(answer);
        child<QToolButton>(*window, "cmddownload").click();
        EXPECT_EQ(prompts.unanswered(), 0u);
    };
    download({message_answer::no, message_answer::no});
    EXPECT_EQ(prompts.asked()[0].text, "Replace x.txt?");
    EXPECT_EQ(prompts.asked()[0].buttons, message_buttons::yes_all_no_cancel_default_no);
    EXPECT_EQ(prompts.asked()[1].text, "Replace y.txt?");
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "mine x");
    download({message_answer::cancel});
    EXPECT_EQ(prompts.asked().size(), 3u);
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "mine x");
    EXPECT_EQ(read_file_bytes(local.file("y.txt")), "mine y");
    download({message_answer::no, message_answer::yes});
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "mine x");
    EXPECT_EQ(read_file_bytes(local.file("y.txt")), "server y");
    local.write("y.txt", "mine y");
    download({message_answer::yes_to_all});
    EXPECT_EQ(prompts.asked().size(), 6u);
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "12345");
    EXPECT_EQ(read_file_bytes(local.file("y.txt")), "server y");
}

// Each listed name that is a path: the row shows, greyed and not selectable, and nothing is
// fetched for it or written outside the chosen folder, even when it is selected anyway.
TEST_F(ftp_client_window, listed_paths_are_shown_unusable_and_never_leave_the_chosen_folder) {
    temp_folder outer;
    const std::string inside = outer.file("inside/");
    fs::create_directories(inside);
    outer.write("escaped.txt", "mine");
    ftp_server_options options;
    options.listed = {"../escaped.txt", "../../.profile", "/etc/passwd", "a\\b"};
    // LIST's rows: MLSD offers no name that holds "/" at all.
    options.mlsd = ftp_server_options::machine_listing::not_offered;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    child<QLineEdit>(*window, "txtFolder").setText(QString::fromStdString(inside));
    auto& remote = child<QTreeWidget>(*window, "lvftp");
    ASSERT_EQ(remote.topLevelItemCount(), 6);
    for (int i = 2; i < 6; ++i) {
        QTreeWidgetItem* row = remote.topLevelItem(i);
        EXPECT_FALSE(row->flags() & Qt::ItemIsSelectable) << row->text(0).toStdString();
        EXPECT_FALSE(row->flags() & Qt::ItemIsEnabled) << row->text(0).toStdString();
        remote.selectionModel()->select(remote.model()->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const bool any_selected = !remote.selectionModel()->selectedRows().isEmpty();
    if (any_selected) prompts.answer_message(message_answer::ok);
    child<QToolButton>(*window, "cmddownload").click();
    if (any_selected) {
        EXPECT_NE(prompts.asked().back().text.find("../escaped.txt (not a name inside the chosen folder)"), std::string::npos);
    }
    for (const std::string& line : server->command_lines()) EXPECT_NE(line.substr(0, 4), "RETR") << line;
    EXPECT_EQ(read_file_bytes(outer.file("escaped.txt")), "mine");
    EXPECT_TRUE(fs::is_empty(inside));

    // The newer-files download refuses them the same way.
    std::vector<listed_row> remote_rows;
    for (const CFtpFile& file : window->session()->Files()) remote_rows.push_back({file.FILENAME(), file.FileDate()});
    const std::string failures = download_newer_files(*window->session(), {}, remote_rows, inside);
    EXPECT_NE(failures.find(" ../escaped.txt"), std::string::npos);
    EXPECT_NE(failures.find(" /etc/passwd"), std::string::npos);
    EXPECT_EQ(read_file_bytes(outer.file("escaped.txt")), "mine");
    EXPECT_EQ(read_file_bytes(inside + "x.txt"), "12345");
    for (const std::string& line : server->command_lines()) EXPECT_EQ(line.find(".."), std::string::npos) << line;
}

// A host that accepts and never greets: the window shows while it waits, and Cancel ends the wait
// without calling it an error.
TEST_F(ftp_client_window, cancel_ends_the_wait_for_a_host_that_never_greets) {
    testing::local_http_server silent("", testing::local_http_server::behaviour::stay_silent);
    fields = {"S", "127.0.0.1", "u", "p", std::to_string(silent.port()), "", ""};
    services.limits.answer = testing::hang_limit;
    services.limits.connect = testing::hang_limit;
    ftpfrm window(fields, services, nullptr);
    bool cancelled = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, &window, [&] {
        auto& cancel = child<QPushButton>(window, "cmdcancel");
        if (!cancelled && cancel.isVisible()) {
            EXPECT_EQ(status_of(window).toStdString(), "Connecting...");
            EXPECT_FALSE(child<QToolButton>(window, "cmddownload").isEnabled());
            cancel.click();
            cancelled = true;
        }
    });
    press.start(20);
    EXPECT_FALSE(window.load());
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_FALSE(window.isVisible());
}

// Ten thousand entries and a name of a thousand characters list whole.
TEST_F(ftp_client_window, a_folder_of_ten_thousand_entries_and_a_long_name_list_whole_a_piece_at_a_time) {
    for (int i = 0; i < 10000; ++i) root.write("many/f" + std::to_string(i), "");
    ftp_server_options options;
    options.listed = {std::string(ftp_longest_name, 'n')};
    start(options);
    fields.REMOTEDIRECTORY = "many";
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    auto& remote = child<QTreeWidget>(*window, "lvftp");
    ASSERT_TRUE(testing::wait_until([&] { return remote.topLevelItemCount() == 10001; })) << remote.topLevelItemCount();
    EXPECT_EQ(remote.topLevelItem(10000)->text(0).toStdString(), std::string(ftp_longest_name, 'n'));
    EXPECT_TRUE(remote.topLevelItem(10000)->flags() & Qt::ItemIsSelectable);
    // Shown again, the rows come a piece at a time, a turn of the event loop each.
    row_pieces pieces(remote);
    window->display_dir_files();
    ASSERT_TRUE(testing::wait_until([&] { return pieces.rows() == 10001; })) << pieces.rows();
    EXPECT_EQ(remote.topLevelItemCount(), 10001);
    EXPECT_LE(pieces.largest(), ftpfrm::rows_per_piece);
    EXPECT_EQ(pieces.shared_turns, 0);
    // An operation on the server meanwhile (a download of a row shown) holds the rows, which go
    // on once it has ended.
    window->display_dir_files();
    select_rows(*window, "lvftp", {"f0"});
    child<QToolButton>(*window, "cmddownload").click();
    EXPECT_TRUE(fs::exists(local.file("f0")));
    ASSERT_TRUE(testing::wait_until([&] { return remote.topLevelItemCount() == 10001; })) << remote.topLevelItemCount();
    EXPECT_EQ(rows_of(*window, "lvftp").back(), std::string(ftp_longest_name, 'n'));
}

// A slow download runs while the rest of the program answers; Cancel stops it and leaves no file,
// not even a part of one.
TEST_F(ftp_client_window, a_slow_download_shows_progress_and_cancel_leaves_no_file) {
    root.write("big.bin", std::string(20 << 20, 'b'));
    ftp_server_options options;
    options.throttle = 1 << 20;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    window->show();
    select_rows(*window, "lvftp", {"big.bin"});

    QWidget main_window;
    main_window.show();
    int pings = 0;
    qint64 bytes_seen = 0;
    std::chrono::steady_clock::time_point cancelled_at;
    QTimer ping;
    QObject::connect(&ping, &QTimer::timeout, &main_window, [&] {
        // A ping the main window answers: posted to it and handled there.
        QCoreApplication::postEvent(&main_window, new QEvent(QEvent::UpdateRequest));
        ++pings;
        auto& progress = child<QLabel>(*window, "lblprogress");
        if (child<QPushButton>(*window, "cmdcancel").isVisible() && progress.text().contains("MB of 20.0 MB") &&
            pings > 5 && bytes_seen == 0) {
            bytes_seen = child<QProgressBar>(*window, "prgtransfer").value();
            cancelled_at = std::chrono::steady_clock::now();
            child<QPushButton>(*window, "cmdcancel").click();
        }
    });
    ping.start(20);
    child<QToolButton>(*window, "cmddownload").click();
    ping.stop();
    // How long the stop took, for the record only: a busy machine may take longer.
    RecordProperty("cancel_to_stop_ms", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                             std::chrono::steady_clock::now() - cancelled_at)
                                                             .count()));
    EXPECT_GT(bytes_seen, 0);
    EXPECT_GT(pings, 5);
    EXPECT_EQ(status_of(*window).toStdString(),
              "Cancelled: no part of big.bin was kept.");
    EXPECT_TRUE(prompts.asked().empty());
    EXPECT_TRUE(fs::is_empty(local.path())) << "a file or part of one stays";
    EXPECT_FALSE(child<QPushButton>(*window, "cmdcancel").isVisible());
    EXPECT_TRUE(child<QToolButton>(*window, "cmddownload").isEnabled());

    // The session goes on.
    select_rows(*window, "lvftp", {"x.txt"});
    child<QToolButton>(*window, "cmddownload").click();
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "12345");
}

TEST_F(ftp_client_window, the_pointer_over_a_local_row_shows_its_name_as_the_lists_tooltip) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("a rather long local page name.html", "x");
    window->list_local_folder_files();
    window->show();
    auto& rows = child<QTreeWidget>(*window, "lvlocal");
    ASSERT_EQ(rows.topLevelItemCount(), 1);
    QTest::mouseMove(rows.viewport(), rows.visualItemRect(rows.topLevelItem(0)).center());
    EXPECT_EQ(rows.toolTip(), "a rather long local page name.html");
}

TEST_F(ftp_client_window, the_transfer_boxes_exclude_each_other) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    auto& ascii = child<QCheckBox>(*window, "chkascii");
    auto& binary = child<QCheckBox>(*window, "chkbinary");
    EXPECT_TRUE(binary.isChecked());
    ascii.click();
    EXPECT_TRUE(ascii.isChecked());
    EXPECT_FALSE(binary.isChecked());
    ascii.click();
    EXPECT_FALSE(ascii.isChecked());
    EXPECT_FALSE(binary.isChecked());
    // The session keeps the type it was connected with.
    EXPECT_EQ(window->session()->TransferType(), ftp_transfer_binary);
}

TEST_F(ftp_client_window, download_newer_files_fetches_missing_and_older_local_files) {
    start();
    root.write("old.txt", "server copy");
    root.write("same.txt", "server copy");
    CFtp ftp(testing::ftp_test_limits());
    ftp.Port(server->port());
    ASSERT_TRUE(ftp.Connect("127.0.0.1", "u", "p", ""));
    ASSERT_TRUE(ftp.ListDir(""));
    std::vector<listed_row> remote;
    for (const CFtpFile& file : ftp.Files()) remote.push_back({file.FILENAME(), file.FileDate()});
    local.write("old.txt", "local copy");
    local.write("same.txt", "local copy");
    const QDateTime today = QDateTime::currentDateTime();
    const std::vector<listed_row> local_rows = {{"old.txt", today.addDays(-3)}, {"same.txt", today}};
    const std::string failures = download_newer_files(ftp, local_rows, remote, local.path());
    EXPECT_EQ(failures, " a b");  // a folder cannot be fetched
    EXPECT_EQ(read_file_bytes(local.file("old.txt")), "server copy");
    EXPECT_EQ(read_file_bytes(local.file("same.txt")), "local copy");
    EXPECT_EQ(read_file_bytes(local.file("x.txt")), "12345");
}

TEST_F(ftp_client_window, the_modeless_command_connects_with_the_fields_of_the_last_showing) {
    start();
    dialog_interface dialogs(nullptr, prompts);
    ftp_client_commands commands(services, dialogs);
    const auto show = [&dialogs] { return dialogs.show("ftpfrm", "FTP", dialog_showing::modeless); };
    prompts.answer_message(message_answer::ok);
    EXPECT_EQ(show(), dialog_outcome::closed);  // a fresh run: no host, so no connection and no window
    EXPECT_TRUE(prompts.asked().back().text.starts_with("Could not connect: ")) << prompts.asked().back().text;
    ASSERT_EQ(prompts.unanswered(), 0u);

    commands.fields() = fields;
    EXPECT_EQ(show(), dialog_outcome::shown);
    const auto open_windows = [] {
        int count = 0;
        for (QWidget* top : QApplication::topLevelWidgets()) count += top->isVisible() && top->objectName() == "ftpfrm";
        return count;
    };
    EXPECT_EQ(open_windows(), 1);
    EXPECT_EQ(show(), dialog_outcome::brought_forward);
    EXPECT_EQ(open_windows(), 1);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == "ftpfrm") {
            EXPECT_EQ(top->windowTitle(), "FTP Client - Session : S");
            top->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(open_windows(), 0);
    EXPECT_EQ(server->commands().back(), "QUIT");
}

// Names on the server that start with "." are scratch files of an upload not finished.
std::vector<std::string> scratch_files_in(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) found.push_back(name);
    }
    return found;
}

// Uploads the local file `name` of 3,000,000 bytes and presses Cancel once its progress shows.
void upload_cancelled_under_way(ftpfrm& window, const std::string& name) {
    window.list_local_folder_files();
    select_rows(window, "lvlocal", {name});
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (child<QLabel>(window, "lblprogress").text().contains(QStringLiteral(" of 2.9 MB")))
            child<QPushButton>(window, "cmdcancel").click();
    });
    watch.start(20);
    child<QToolButton>(window, "cmdupload").click();
}

// An upload over an existing file, cancelled halfway: the server's file stays whole, no scratch
// file stays beside it, and the window says so.
TEST_F(ftp_client_window, a_cancelled_upload_leaves_the_servers_file_whole_and_says_so) {
    root.write("three.bin", "the server's copy");
    ftp_server_options options;
    options.throttle = 256 << 10;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("three.bin", std::string(3000000, 't'));
    upload_cancelled_under_way(*window, "three.bin");
    EXPECT_EQ(status_of(*window).toStdString(),
              "Cancelled: three.bin on the server is as it was.");
    EXPECT_EQ(read_file_bytes(root.file("three.bin")), "the server's copy");
    EXPECT_EQ(scratch_files_in(root.path()), std::vector<std::string>{});
    EXPECT_TRUE(prompts.asked().empty());
}

// Cancel pressed once the upload's last byte has left, while a slow server still owes its
// answer: the folder lists as it is, and a scratch copy an account that may not delete leaves is
// named.
TEST_F(ftp_client_window, a_cancel_while_the_server_owes_the_uploads_answer_lists_the_folder_as_it_is) {
    for (const bool may_delete : {true, false}) {
        SCOPED_TRACE(may_delete ? "an account that may delete" : "one that may not");
        for (const std::string& left : scratch_files_in(root.path())) fs::remove(root.file(left));
        ftp_server_options options;
        options.held = {"STOR"};
        if (!may_delete) options.perm = "elrafmwMT";
        start(options);
        std::unique_ptr<ftpfrm> window = open_window();
        ASSERT_TRUE(window);
        local.write("photo.jpg", std::string(2 << 20, 'j'));
        window->list_local_folder_files();
        select_rows(*window, "lvlocal", {"photo.jpg"});
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Once: the answer stays held on the connection the Cancel left, and a second click
            // would stop the listing that follows.
            if (server->answers_held() == 0) return;
            watch.stop();
            child<QPushButton>(*window, "cmdcancel").click();
        });
        watch.start(20);
        child<QToolButton>(*window, "cmdupload").click();
        watch.stop();
        EXPECT_EQ(server->answers_held(), 1U);
        const std::string status = status_of(*window).toStdString();
        const std::vector<std::string> scratch = scratch_files_in(root.path());
        std::vector<std::string> listed = scratch;
        listed.insert(listed.end(), {"a b", "x.txt"});
        EXPECT_EQ(rows_of(*window, "lvftp"), listed);
        if (may_delete) {
            EXPECT_EQ(status, "Cancelled: photo.jpg on the server is as it was.");
            EXPECT_EQ(scratch, std::vector<std::string>{});
        } else {
            ASSERT_EQ(scratch.size(), 1U);
            EXPECT_EQ(status, "Cancelled: photo.jpg on the server is as it was. Left on the server: /" + scratch[0] +
                                  " (550 Not enough privileges.).");
        }
        EXPECT_FALSE(fs::exists(root.file("photo.jpg")));
        EXPECT_TRUE(prompts.asked().empty());
    }
}

// A listing after an upload that fails (the server gone) says so: the empty list is no empty
// folder.
TEST_F(ftp_client_window, a_listing_that_fails_after_an_upload_is_told) {
    ftp_server_options options;
    options.die_after = 65536;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("photo.jpg", std::string(1 << 20, 'j'));
    window->list_local_folder_files();
    select_rows(*window, "lvlocal", {"photo.jpg"});
    prompts.answer_message(message_answer::ok);
    child<QToolButton>(*window, "cmdupload").click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_TRUE(prompts.asked()[0].text.starts_with("Error while uploading these files: photo.jpg (")) << prompts.asked()[0].text;
    EXPECT_EQ(rows_of(*window, "lvftp"), std::vector<std::string>{});
    EXPECT_TRUE(status_of(*window).startsWith(QStringLiteral("Could not list the folder: "))) << status_of(*window).toStdString();
}

// Four hundred small files are one operation: Cancel and "File n of N" show from its start, and
// a cancel leaves whole files only, on either side.
TEST_F(ftp_client_window, a_batch_of_many_files_is_one_operation_with_cancel_from_its_start) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    std::vector<std::string> names;
    for (int i = 0; i < 400; ++i) {
        names.push_back("f" + std::to_string(1000 + i) + ".txt");
        local.write(names.back(), "file " + std::to_string(i));
    }
    window->list_local_folder_files();
    select_rows(*window, "lvlocal", names);
    bool cancel_seen = false;
    std::string status_seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::string status = status_of(*window).toStdString();
        if (cancel_seen || !status.starts_with("File ")) return;
        cancel_seen = child<QPushButton>(*window, "cmdcancel").isVisible();
        status_seen = status;
        child<QPushButton>(*window, "cmdcancel").click();
    });
    watch.start(1);
    child<QToolButton>(*window, "cmdupload").click();
    watch.stop();
    EXPECT_TRUE(cancel_seen);
    EXPECT_NE(status_seen.find(" of 400: f1"), std::string::npos) << status_seen;
    EXPECT_TRUE(status_of(*window).startsWith(QStringLiteral("Cancelled"))) << status_of(*window).toStdString();
    EXPECT_EQ(scratch_files_in(root.path()), std::vector<std::string>{});
    int uploaded = 0;
    for (const std::string& name : names) {
        if (!fs::exists(root.file(name))) continue;
        ++uploaded;
        EXPECT_EQ(read_file_bytes(root.file(name)), read_file_bytes(local.file(name))) << name;
    }
    EXPECT_LT(uploaded, 400);
}

// The close box while a download runs: the window stops it and closes once it has stopped;
// nothing of the file stays, and nothing reaches the window afterwards.
TEST_F(ftp_client_window, closing_the_window_during_a_transfer_stops_it_first) {
    root.write("big.bin", std::string(8 << 20, 'b'));
    ftp_server_options options;
    options.throttle = 256 << 10;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    window->show();
    select_rows(*window, "lvftp", {"big.bin"});
    bool closed = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (closed || !child<QLabel>(*window, "lblprogress").text().contains(QStringLiteral(" of 8.0 MB"))) return;
        closed = true;
        window->close();
    });
    watch.start(20);
    child<QToolButton>(*window, "cmddownload").click();
    watch.stop();
    ASSERT_TRUE(closed);
    ASSERT_TRUE(testing::wait_until([&] { return !window->isVisible(); }));
    EXPECT_EQ(window->session(), nullptr);
    EXPECT_TRUE(fs::is_empty(local.path())) << "a file or part of one stays";
    window.reset();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.asked().empty());
}

// A symbolic link to a folder opens like the folder; a local name that is not UTF-8 uploads under
// its own bytes.
TEST_F(ftp_client_window, a_link_to_a_folder_opens_and_a_local_name_in_any_bytes_uploads) {
    fs::create_directory(root.file("real"));
    root.write("real/inside.txt", "in");
    fs::create_directory_symlink(root.file("real"), root.file("link"));
    // LIST shows the link as a link; this server's MLSD follows it and shows a folder.
    ftp_server_options options;
    options.mlsd = ftp_server_options::machine_listing::not_offered;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    window->show();
    double_click(*window, "link");
    EXPECT_EQ(child<QLabel>(*window, "lblremotefolder").text(), QStringLiteral("/link"));
    EXPECT_EQ(rows_of(*window, "lvftp"), std::vector<std::string>{"inside.txt"});

    const std::string latin1_name = "caf\xE9.txt";
    local.write(latin1_name, "latin-1 name");
    window->list_local_folder_files();
    auto& rows = child<QTreeWidget>(*window, "lvlocal");
    ASSERT_EQ(rows.topLevelItemCount(), 1);
    rows.topLevelItem(0)->setSelected(true);
    child<QToolButton>(*window, "cmdupload").click();
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
    // The name reached the server whole (this server stores it as it decodes it).
    std::vector<std::string> uploaded;
    for (const auto& entry : fs::directory_iterator(root.file("real"))) {
        const std::string name = entry.path().filename().string();
        if (name != "inside.txt") uploaded.push_back(read_file_bytes(entry.path().string()));
    }
    EXPECT_EQ(uploaded, std::vector<std::string>{"latin-1 name"});
}

// A rename onto a name the server lists asks first, No the default; the box starts with the
// current name. No keeps both files, Yes replaces.
TEST_F(ftp_client_window, a_rename_onto_a_listed_name_asks_before_it_replaces_it) {
    root.write("index.html", "the live page");
    root.write("draft.html", "the new page");
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    auto& remote = child<QTreeWidget>(*window, "lvftp");
    for (const message_answer answer : {message_answer::no, message_answer::yes}) {
        select_rows(*window, "lvftp", {"draft.html"});
        remote.setCurrentItem(remote.findItems(QStringLiteral("draft.html"), Qt::MatchExactly).front());
        prompts.answer_input(std::string("index.html")).answer_message(answer);
        run_menu(*window, "mnurename");
        const std::vector<asked_prompt>& asked = prompts.asked();
        ASSERT_GE(asked.size(), 2u);
        EXPECT_EQ(asked[asked.size() - 2].detail, "draft.html") << "the box starts with the current name";
        EXPECT_EQ(asked.back().text, "index.html exists on the server. Replace it?");
        EXPECT_EQ(asked.back().buttons, message_buttons::yes_no_default_no);
    }
    EXPECT_EQ(read_file_bytes(root.file("index.html")), "the new page");
    EXPECT_FALSE(fs::exists(root.file("draft.html")));
    // A name the server does not list is taken without a question.
    select_rows(*window, "lvftp", {"x.txt"});
    remote.setCurrentItem(remote.findItems(QStringLiteral("x.txt"), Qt::MatchExactly).front());
    const std::size_t asked_before = prompts.asked().size();
    prompts.answer_input(std::string("y.txt"));
    run_menu(*window, "mnurename");
    EXPECT_EQ(prompts.asked().size(), asked_before + 1);
    EXPECT_TRUE(fs::exists(root.file("y.txt")));
    EXPECT_EQ(prompts.unanswered(), 0u);
}

// Six files, the fifth slow: a Cancel during it tells what went, what the fifth is now and what
// was never moved, on either side.
TEST_F(ftp_client_window, a_cancelled_batch_tells_what_was_moved_and_what_was_not) {
    ftp_server_options options;
    options.throttle = 256 << 10;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    std::vector<std::string> names;
    for (int i = 1; i <= 6; ++i) {
        names.push_back("page" + std::to_string(i) + ".bin");
        const std::string bytes = i == 5 ? std::string(3000000, '5') : "page " + std::to_string(i);
        local.write(names.back(), bytes);
        root.write(names.back(), "old " + std::to_string(i));
    }
    window->list_local_folder_files();
    window->display_dir_files();
    const auto cancel_in_the_fifth = [&] {
        auto watch = std::make_unique<QTimer>();
        QObject::connect(watch.get(), &QTimer::timeout, [&] {
            if (status_of(*window).endsWith(QStringLiteral(": page5.bin")) &&
                child<QLabel>(*window, "lblprogress").text().contains(QStringLiteral(" of 2.9 MB")))
                child<QPushButton>(*window, "cmdcancel").click();
        });
        watch->start(10);
        return watch;
    };
    select_rows(*window, "lvlocal", names);
    {
        const auto watch = cancel_in_the_fifth();
        child<QToolButton>(*window, "cmdupload").click();
    }
    // The local list is in the order the file system gives: the files before the fifth went.
    std::string sent;
    const std::vector<std::string> order = rows_of(*window, "lvlocal");
    const auto fifth = std::find(order.begin(), order.end(), "page5.bin");
    ASSERT_NE(fifth, order.end());
    for (auto name = order.begin(); name != fifth; ++name) {
        sent += (sent.empty() ? "" : ", ") + *name;
        EXPECT_EQ(read_file_bytes(root.file(*name)), "page " + name->substr(4, 1));
    }
    for (auto name = fifth + 1; name != order.end(); ++name) EXPECT_EQ(read_file_bytes(root.file(*name)), "old " + name->substr(4, 1));
    const auto before = static_cast<int>(fifth - order.begin());
    std::string expected = "Cancelled after " + std::to_string(before) + " of 6 files";
    if (before > 0) expected += " (" + sent + " sent)";
    expected += "; page5.bin on the server is as it was";
    if (before < 5) expected += "; " + std::to_string(5 - before) + " not sent";
    EXPECT_EQ(status_of(*window).toStdString(), expected + ".");
    EXPECT_EQ(read_file_bytes(root.file("page5.bin")), "old 5");

    // Back the other way: the server's fifth file is big now, the local ones the old ones.
    root.write("page5.bin", std::string(3000000, 's'));
    for (const std::string& name : names) local.write(name, "local " + name);
    window->list_local_folder_files();
    ASSERT_TRUE(window->session()->ListDir(""));
    window->display_dir_files();
    select_rows(*window, "lvftp", names);
    prompts.answer_message(message_answer::yes_to_all);
    {
        const auto watch = cancel_in_the_fifth();
        child<QToolButton>(*window, "cmddownload").click();
    }
    EXPECT_EQ(status_of(*window).toStdString(),
              "Cancelled after 4 of 6 files (page1.bin, page2.bin, page3.bin, page4.bin received); the local "
              "page5.bin is as it was; 1 not received.");
    EXPECT_EQ(read_file_bytes(local.file("page5.bin")), "local page5.bin");
    EXPECT_EQ(prompts.unanswered(), 0u);
}

// A note of many lines (a long folder the server will not open, with markup in its name) reads
// whole: the status grows with its lines, scrolls within the window's foot, and shows the
// server's and the user's text as plain text.
TEST_F(ftp_client_window, a_status_of_many_lines_reads_whole_within_the_window) {
    start();
    std::string folder;
    for (int i = 0; i < 60; ++i) folder += "missing folder " + std::to_string(i) + " ";
    folder += "<b>&amp;</b>";
    fields.REMOTEDIRECTORY = folder;
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    window->show();
    auto& status = child<QLabel>(*window, "lblstatus");
    auto& area = child<QScrollArea>(*window, "status_area");
    EXPECT_TRUE(status.text().startsWith(QString::fromStdString("Connected; the folder " + folder + " could not be opened")))
        << status.text().toStdString();
    EXPECT_EQ(status.textFormat(), Qt::PlainText);
    EXPECT_TRUE(testing::wait_until([&] { return status.height() >= status.heightForWidth(status.width()); }))
        << status.height() << " of " << status.heightForWidth(status.width());
    EXPECT_GT(status.height(), area.viewport()->height()) << "more lines than the foot holds";
    EXPECT_EQ(area.verticalScrollBar()->maximum(), status.height() - area.viewport()->height()) << "the last line is reached";
    EXPECT_LE(status.width(), area.viewport()->width()) << "the lines are wrapped, not cut";
    EXPECT_TRUE(window->rect().contains(area.geometry())) << "the status stays within the window";
}

// The status names the folder being listed, says when a listing was cancelled, and never shows
// a failed listing's empty list as a connected folder.
TEST_F(ftp_client_window, the_status_follows_a_listing_and_its_cancel) {
    // A folder whose listing takes long over a slow line, so it can be cancelled.
    for (int i = 0; i < 2000; ++i) root.write("a b/page" + std::to_string(i) + ".html", "x");
    ftp_server_options options;
    options.throttle = 4096;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    std::string seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const std::string status = status_of(*window).toStdString();
        if (status.starts_with("Listing /")) seen = status;
        if (!seen.empty() && child<QPushButton>(*window, "cmdcancel").isVisible())
            child<QPushButton>(*window, "cmdcancel").click();
    });
    watch.start(5);
    double_click(*window, "a b");
    watch.stop();
    EXPECT_EQ(seen, "Listing /a b\u2026");
    EXPECT_EQ(status_of(*window).toStdString(), "Listing cancelled");
    EXPECT_EQ(rows_of(*window, "lvftp"), std::vector<std::string>{});
    // A server gone: the listing fails and the status says why, never "Connected" over an empty list.
    server.reset();
    window->cmdup_Click();
    window->display_dir_files();
    EXPECT_NE(status_of(*window).toStdString(), "Connected");
    EXPECT_TRUE(status_of(*window).startsWith(QStringLiteral("Could not"))) << status_of(*window).toStdString();
    EXPECT_TRUE(prompts.asked().empty());
}

// Ten names of five million bytes (50 MB of listing, under its limit) are no file names: they are
// left out, counted in one line, and the window answers every event posted to it while they are
// read, being handed only rows of names a file may have, a piece at a time.
TEST_F(ftp_client_window, names_longer_than_a_file_name_are_left_out_and_counted_while_the_window_answers) {
    for (const auto form : {ftp_server_options::machine_listing::offered, ftp_server_options::machine_listing::not_offered}) {
        SCOPED_TRACE(form == ftp_server_options::machine_listing::offered ? "MLSD" : "LIST");
        ftp_server_options options;
        options.mlsd = form;
        options.long_names = 10;
        options.long_name_length = 5000000;
        start(options);
        std::unique_ptr<ftpfrm> window = open_window();
        ASSERT_TRUE(window);
        window->show();
        EXPECT_EQ(rows_of(*window, "lvftp"), (std::vector<std::string>{"a b", "x.txt"}));
        EXPECT_EQ(status_of(*window).toStdString(), "10 entries are left out: a name longer than 255 bytes is no file name.");

        // The folder listed again, with the pings going.
        row_pieces pieces(child<QTreeWidget>(*window, "lvftp"));
        pinger pings(*window);
        double_click(*window, "a b");
        ASSERT_TRUE(testing::wait_until([&] { return pings.posted() > 1; }));
        pings.stop();
        EXPECT_TRUE(testing::wait_until([&] { return pings.answered() == pings.posted(); }))
            << pings.answered() << " of " << pings.posted() << " answered";
        RecordProperty(form == ftp_server_options::machine_listing::offered ? "longest_ping_wait_ms_mlsd"
                                                                             : "longest_ping_wait_ms_list",
                       pings.longest_ms());
        EXPECT_EQ(rows_of(*window, "lvftp"), std::vector<std::string>{"inner.txt"});
        EXPECT_LE(pieces.largest(), ftpfrm::rows_per_piece);
        for (const std::string& name : rows_of(*window, "lvftp")) EXPECT_LE(name.size(), ftp_longest_name);
        EXPECT_EQ(status_of(*window).toStdString(), "10 entries are left out: a name longer than 255 bytes is no file name.");
        window->close();
    }
}

// The row of `list` whose text is `text`, made the selected and current one.
void choose_row(QWidget& window, const char* list, const std::string& text) {
    auto& rows = child<QTreeWidget>(window, list);
    const QList<QTreeWidgetItem*> found = rows.findItems(QString::fromStdString(text), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    rows.clearSelection();
    found.front()->setSelected(true);
    rows.setCurrentItem(found.front());
}

int commands_named(const ftp_test_server& server, const std::string& command) {
    const std::vector<std::string> sent = server.commands();
    return static_cast<int>(std::count(sent.begin(), sent.end(), command));
}

struct rename_case {
    std::string name;
    std::string typed;
    std::string target;  // in the server's root
    // What the question names: the name in the listed folder, the whole path elsewhere.
    std::string asked_as;
};

void PrintTo(const rename_case& c, std::ostream* out) { *out << c.name; }

class ftp_rename_target : public testing::ftp_windows_fixture, public ::testing::WithParamInterface<rename_case> {};

// Whatever path the new name is typed as, a file there is replaced only after Yes (No the
// default); a free name is taken without a question. The session stands in /site, whose listing
// hides names starting with a dot, as many servers' do.
TEST_P(ftp_rename_target, replaces_a_file_only_after_yes_and_renames_onto_a_free_name_at_once) {
    const rename_case& c = GetParam();
    for (const bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "target exists" : "target is free");
        temp_folder root;
        fs::create_directories(root.file("site/old"));
        fs::create_directories(root.file("other"));
        root.write("site/draft.html", "the new page");
        ftp_server_options options{root.path()};
        options.hide_dot_files = true;
        ftp_test_server server(options);
        fields = {"S", "127.0.0.1", "u", "p", std::to_string(server.port()), "", "/site"};
        auto window = std::make_unique<ftpfrm>(fields, services, nullptr);
        ASSERT_TRUE(window->load());
        if (exists) root.write(c.target, "the live page");
        const std::vector<message_answer> answers =
            exists ? std::vector{message_answer::no, message_answer::yes} : std::vector{message_answer::yes};
        for (const message_answer answer : answers) {
            choose_row(*window, "lvftp", "draft.html");
            const std::size_t asked_before = prompts.asked().size();
            prompts.answer_input(c.typed);
            if (exists) prompts.answer_message(answer);
            run_menu(*window, "mnurename");
            const std::vector<asked_prompt>& asked = prompts.asked();
            ASSERT_EQ(asked.size(), asked_before + (exists ? 2 : 1));
            if (exists) {
                EXPECT_EQ(asked.back().text, c.asked_as + " exists on the server. Replace it?");
                EXPECT_EQ(asked.back().buttons, message_buttons::yes_no_default_no);
            }
        }
        EXPECT_EQ(read_file_bytes(root.file(c.target)), "the new page");
        EXPECT_FALSE(fs::exists(root.file("site/draft.html")));
        EXPECT_EQ(prompts.unanswered(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    targets, ftp_rename_target,
    ::testing::Values(rename_case{"listed_name", "index.html", "site/index.html", "index.html"},
                      rename_case{"path_into_a_subfolder", "old/index.html", "site/old/index.html", "/site/old/index.html"},
                      rename_case{"dot_slash_name", "./index.html", "site/index.html", "index.html"},
                      rename_case{"absolute_path", "/other/index.html", "other/index.html", "/other/index.html"},
                      rename_case{"parent_path", "../other/index.html", "other/index.html", "/other/index.html"},
                      rename_case{"hidden_dot_file", ".index.html", "site/.index.html", ".index.html"},
                      rename_case{"name_added_since_the_listing", "fresh.html", "site/fresh.html", "fresh.html"}),
    testing::case_name());

// A name in bytes that are not UTF-8 shows with marks; the rename box gives it back by its own
// bytes: unchanged means nothing is sent, an edited extension keeps the rest, a mark typed anew
// is refused plainly. Download and Delete use the bytes too.
TEST_F(ftp_client_window, a_name_in_other_bytes_keeps_them_through_rename_download_and_delete) {
    const std::string latin1 = "caf\xE9.html";
    const std::string shown = "caf\xEF\xBF\xBD.html";
    root.write(latin1, "caf\xE9 page");
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);

    choose_row(*window, "lvftp", shown);
    prompts.answer_input(shown);
    run_menu(*window, "mnurename");
    EXPECT_EQ(prompts.asked().back().detail, shown) << "the box starts with the name as shown";
    EXPECT_EQ(commands_named(*server, "RNFR"), 0) << "an unchanged name is no rename";

    choose_row(*window, "lvftp", shown);
    prompts.answer_input(std::string("ca\xEF\xBF\xBD" "f.html")).answer_message(message_answer::ok);
    run_menu(*window, "mnurename");
    EXPECT_EQ(prompts.asked().back().text, "The name holds characters this window cannot show; it is left as it is");
    EXPECT_EQ(commands_named(*server, "RNFR"), 0);

    choose_row(*window, "lvftp", shown);
    prompts.answer_input(shown.substr(0, shown.size() - 1));
    run_menu(*window, "mnurename");
    EXPECT_EQ(read_file_bytes(root.file("caf\xE9.htm")), "caf\xE9 page");
    EXPECT_FALSE(fs::exists(root.file(latin1)));

    choose_row(*window, "lvftp", shown.substr(0, shown.size() - 1));
    child<QToolButton>(*window, "cmddownload").click();
    EXPECT_EQ(read_file_bytes(local.file("caf\xE9.htm")), "caf\xE9 page");

    choose_row(*window, "lvftp", shown.substr(0, shown.size() - 1));
    prompts.answer_message(message_answer::yes);
    run_menu(*window, "mnudelete");
    EXPECT_FALSE(fs::exists(root.file("caf\xE9.htm")));
    EXPECT_TRUE(fs::exists(root.file("x.txt")));
    EXPECT_EQ(prompts.unanswered(), 0u);
}

// A Windows server's listing: a name that starts with a blank is its own file, deleted and
// downloaded as itself, the other left as it is.
TEST_F(ftp_client_window, a_dos_listing_keeps_a_names_leading_blank) {
    root.write("index.html", "the live page");
    root.write(" index.html", "a stray copy");
    ftp_server_options options;
    options.dos_listing = true;
    options.mlsd = ftp_server_options::machine_listing::not_offered;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    EXPECT_EQ(rows_of(*window, "lvftp"), (std::vector<std::string>{" index.html", "a b", "index.html", "x.txt"}));

    choose_row(*window, "lvftp", " index.html");
    child<QToolButton>(*window, "cmddownload").click();
    EXPECT_EQ(read_file_bytes(local.file(" index.html")), "a stray copy");
    EXPECT_FALSE(fs::exists(local.file("index.html")));

    choose_row(*window, "lvftp", " index.html");
    prompts.answer_message(message_answer::yes);
    run_menu(*window, "mnudelete");
    EXPECT_FALSE(fs::exists(root.file(" index.html")));
    EXPECT_EQ(read_file_bytes(root.file("index.html")), "the live page");
}

// Two rows that read as one name (here a broken server lists index.html twice) are shown greyed,
// and no transfer, rename or delete can reach them.
TEST_F(ftp_client_window, two_rows_reading_as_one_name_are_greyed_and_offered_for_nothing) {
    root.write("index.html", "the live page");
    ftp_server_options options;
    options.listed = {"index.html"};
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    auto& remote = child<QTreeWidget>(*window, "lvftp");
    const QList<QTreeWidgetItem*> twins = remote.findItems(QStringLiteral("index.html"), Qt::MatchExactly);
    ASSERT_EQ(twins.size(), 2);
    for (QTreeWidgetItem* row : twins) {
        EXPECT_EQ(row->flags(), Qt::NoItemFlags);
        EXPECT_TRUE(row->toolTip(0).contains(QStringLiteral("listed twice"))) << row->toolTip(0).toStdString();
    }
    const QList<QTreeWidgetItem*> other = remote.findItems(QStringLiteral("x.txt"), Qt::MatchExactly);
    ASSERT_EQ(other.size(), 1);
    EXPECT_NE(other.front()->flags(), Qt::NoItemFlags);
}

// A listed local file replaced by a named pipe before its upload: refused at once as no file,
// nothing reaches the server, and the window closes as it should.
TEST_F(ftp_client_window, a_local_name_that_became_a_named_pipe_is_refused_at_once) {
    start();
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("page.html", "the page");
    window->list_local_folder_files();
    choose_row(*window, "lvlocal", "page.html");
    fs::remove(local.file("page.html"));
    ASSERT_EQ(::mkfifo(local.file("page.html").c_str(), 0600), 0);
    prompts.answer_message(message_answer::ok);
    child<QToolButton>(*window, "cmdupload").click();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text,
              "Error while uploading these files: page.html (" + local.file("page.html") + " is not a file)");
    EXPECT_FALSE(fs::exists(root.file("page.html")));
    EXPECT_FALSE(window->transfer_running());
    window->close();
    EXPECT_FALSE(window->isVisible());
}


// The rename box worked from the keyboard, as a user does, over names a box may change on the way
// in: Enter on a name left as it was sends nothing; Backspace after its "l" renames it with every
// other byte as it was.
TEST_F(ftp_client_window, the_rename_box_renames_nothing_left_as_it_was_and_keeps_untouched_bytes) {
    struct listed_name {
        std::string bytes;
        std::string row;  // as the list shows it
    };
    const listed_name names[] = {{"caf\xE9.html", "caf\xEF\xBF\xBD.html"},
                                 {"\xEF\xBB\xBFnews.html", "\xEF\xBF\xBDnews.html"},
                                 {"news\xEF\xBB\xBF.html", "news\xEF\xBB\xBF.html"},
                                 {" index.html ", " index.html "}};
    for (const listed_name& name : names) root.write(name.bytes, "page " + name.bytes);
    start();
    qt_prompts boxes;
    const ftp_window_services by_keyboard{boxes, [] { return dialog_look{}; }, program.path(), testing::ftp_test_limits()};
    auto window = std::make_unique<ftpfrm>(fields, by_keyboard, nullptr);
    ASSERT_TRUE(window->load());
    for (const listed_name& name : names) {
        SCOPED_TRACE(name.row);
        for (const bool edited : {false, true}) {
            choose_row(*window, "lvftp", name.row);
            const int renames_before = commands_named(*server, "RNFR");
            bool acted = false;
            testing::act_in_modal<QInputDialog>([edited](QInputDialog& box) {
                auto* line = box.findChild<QLineEdit*>();
                if (edited) {
                    line->setCursorPosition(static_cast<int>(line->text().lastIndexOf(QStringLiteral("html"))) + 4);
                    QTest::keyClick(line, Qt::Key_Backspace);
                }
                QTest::keyClick(line, Qt::Key_Return);
            }, acted);
            run_menu(*window, "mnurename");
            EXPECT_TRUE(acted);
            if (!edited) EXPECT_EQ(commands_named(*server, "RNFR"), renames_before) << "a name left as it was is no rename";
        }
        std::string renamed = name.bytes;
        renamed.erase(renamed.rfind("html") + 3, 1);
        EXPECT_EQ(read_file_bytes(root.file(renamed)), "page " + name.bytes);
        EXPECT_FALSE(fs::exists(root.file(name.bytes)));
    }
}

struct look_alike_case {
    std::string name;
    bool folding;      // the server's disk takes names differing in case or trailing blanks and dots for one
    bool mdtm_denied;  // "550 Permission denied." to every MDTM
    std::string from;
    std::string typed;
    bool asks;
};

void PrintTo(const look_alike_case& c, std::ostream* out) { *out << c.name; }

class ftp_rename_look_alike : public testing::ftp_windows_fixture, public ::testing::WithParamInterface<look_alike_case> {};

// A rename onto a name the server's disk may take for a listed one asks first (No the default)
// wherever the server gives no file's time to tell them apart; No leaves both files as they were.
// A name that surely differs goes at once.
TEST_P(ftp_rename_look_alike, asks_before_a_rename_onto_what_the_disk_may_take_for_a_listed_name) {
    const look_alike_case& c = GetParam();
    temp_folder root;
    root.write("index.html", "the live page");
    root.write("draft.html", "the new page");
    ftp_server_options options{root.path()};
    options.fold_names = c.folding;
    if (c.mdtm_denied) options.denied = {"MDTM", "SIZE"};
    ftp_test_server server(options);
    fields = {"S", "127.0.0.1", "u", "p", std::to_string(server.port()), "", ""};
    auto window = std::make_unique<ftpfrm>(fields, services, nullptr);
    ASSERT_TRUE(window->load());
    choose_row(*window, "lvftp", c.from);
    prompts.answer_input(c.typed);
    if (c.asks) prompts.answer_message(message_answer::no);
    run_menu(*window, "mnurename");
    ASSERT_EQ(prompts.asked().size(), c.asks ? 2u : 1u) << prompts.asked().back().text;
    EXPECT_EQ(prompts.unanswered(), 0u);
    if (c.asks) {
        EXPECT_EQ(prompts.asked().back().text, c.typed + " exists on the server. Replace it?");
        EXPECT_EQ(prompts.asked().back().buttons, message_buttons::yes_no_default_no);
        EXPECT_EQ(commands_named(server, "RNFR"), 0);
        EXPECT_EQ(read_file_bytes(root.file("index.html")), "the live page");
        EXPECT_EQ(read_file_bytes(root.file("draft.html")), "the new page");
    } else {
        EXPECT_EQ(commands_named(server, "RNFR"), 1);
        EXPECT_EQ(read_file_bytes(root.file("index.html")), "the live page");
    }
}

INSTANTIATE_TEST_SUITE_P(
    names, ftp_rename_look_alike,
    ::testing::Values(look_alike_case{"other_case_on_a_folding_disk_without_times", true, true, "draft.html", "INDEX.HTML", true},
                      look_alike_case{"trailing_blank_on_a_folding_disk_without_times", true, true, "draft.html", "index.html ", true},
                      look_alike_case{"trailing_dot_and_case_on_a_folding_disk_without_times", true, true, "draft.html", "Index.html.", true},
                      look_alike_case{"new_name_on_a_folding_disk_without_times", true, true, "draft.html", "fresh.html", false},
                      look_alike_case{"own_name_in_other_case_on_a_folding_disk_without_times", true, true, "index.html", "Index.html", false},
                      look_alike_case{"other_case_on_a_folding_disk_with_times", true, false, "draft.html", "INDEX.HTML", true},
                      look_alike_case{"other_case_where_times_tell_the_names_apart", false, false, "draft.html", "INDEX.HTML", false}),
    testing::case_name());

struct undeletable_scratch_case {
    std::string name;
    ftp_server_options::machine_listing mlsd;
    bool hide_dot_files;
};

void PrintTo(const undeletable_scratch_case& c, std::ostream* out) { *out << c.name; }

class ftp_undeletable_scratch : public ftp_client_window, public ::testing::WithParamInterface<undeletable_scratch_case> {};

// An account that may not delete, on a server that gives no file's time: a cancelled upload leaves
// its scratch file, and the status names it, whether or not the listing shows names starting
// with a dot. The server's own file stays whole.
TEST_P(ftp_undeletable_scratch, a_cancelled_upload_names_the_scratch_file_it_leaves) {
    const undeletable_scratch_case& c = GetParam();
    root.write("index.html", "the server's copy");
    ftp_server_options options;
    options.throttle = 256 << 10;
    options.perm = "elrafmwMT";
    options.denied = {"MDTM", "SIZE"};
    options.mlsd = c.mlsd;
    options.hide_dot_files = c.hide_dot_files;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("index.html", std::string(3000000, 'n'));
    upload_cancelled_under_way(*window, "index.html");
    const std::vector<std::string> left = scratch_files_in(root.path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left.front().starts_with(".index.html.part-")) << left.front();
    const std::string status = status_of(*window).toStdString();
    EXPECT_TRUE(status.starts_with("Cancelled: index.html on the server is as it was. Left on the server: /" +
                                   left.front() + " (550 "))
        << status;
    EXPECT_EQ(read_file_bytes(root.file("index.html")), "the server's copy");
    EXPECT_TRUE(prompts.asked().empty());
}

INSTANTIATE_TEST_SUITE_P(
    listings, ftp_undeletable_scratch,
    ::testing::Values(undeletable_scratch_case{"machine_listing", ftp_server_options::machine_listing::offered, false},
                      undeletable_scratch_case{"names_listing_hiding_dot_files", ftp_server_options::machine_listing::not_offered, true}),
    testing::case_name());

// A refused deletion of a scratch file a listing shows absent (the server refused the file
// itself) names nothing left: there is nothing.
TEST_F(ftp_client_window, an_upload_refused_outright_names_no_scratch_file) {
    ftp_server_options options;
    options.perm = "elr";
    options.denied = {"MDTM", "SIZE"};
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    local.write("page.html", "the page");
    window->list_local_folder_files();
    select_rows(*window, "lvlocal", {"page.html"});
    prompts.answer_message(message_answer::ok);
    child<QToolButton>(*window, "cmdupload").click();
    ASSERT_EQ(prompts.asked().size(), 1u);
    const std::string said = prompts.asked().back().text;
    EXPECT_TRUE(said.starts_with("Error while uploading these files: page.html (550 ")) << said;
    EXPECT_EQ(said.find("Left on the server"), std::string::npos) << said;
    EXPECT_EQ(scratch_files_in(root.path()), std::vector<std::string>{});
}

// A local folder on a share that stops answering halfway through an upload: Cancel ends the
// upload while the share still holds its read, the server's file stays whole with no scratch
// file beside it, and the window goes on.
TEST_F(ftp_client_window, cancel_ends_an_upload_whose_local_read_never_returns) {
    testing::stalled_share share;
    if (!share.unavailable().empty()) GTEST_SKIP() << share.unavailable();
    root.write("page.bin", "the server's copy");
    ftp_server_options options;
    options.throttle = 256 << 10;
    start(options);
    std::unique_ptr<ftpfrm> window = open_window();
    ASSERT_TRUE(window);
    std::ofstream(share.backing() + "page.bin") << std::string(8 << 20, 'n');
    child<QLineEdit>(*window, "txtFolder").setText(QString::fromStdString(share.path()));
    window->list_local_folder_files();
    select_rows(*window, "lvlocal", {"page.bin"});
    std::chrono::steady_clock::time_point cancelled;
    // A cancel that never ends the upload meets this limit, which lets the share answer so the
    // test ends: only a hang reaches it.
    bool answered_at_the_limit = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        answered_at_the_limit = true;
        share.answer();
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!child<QLabel>(*window, "lblprogress").text().contains(QStringLiteral(" of 8.0 MB"))) return;
        watch.stop();
        share.stall();
        // The transfer goes on from what the system read ahead until it waits on the share.
        QTimer::singleShot(1500, [&] {
            cancelled = std::chrono::steady_clock::now();
            limit.start(testing::hang_limit);
            child<QPushButton>(*window, "cmdcancel").click();
        });
    });
    watch.start(20);
    child<QToolButton>(*window, "cmdupload").click();
    const auto ended = std::chrono::steady_clock::now();
    limit.stop();
    EXPECT_FALSE(answered_at_the_limit) << "the upload ended only once the share answered";
    EXPECT_NE(cancelled, std::chrono::steady_clock::time_point());
    std::printf("[ measured ] Cancel to the upload's end with the share stalled: %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(ended - cancelled).count()));
    EXPECT_FALSE(window->transfer_running());
    EXPECT_EQ(status_of(*window).toStdString(), "Cancelled: page.bin on the server is as it was.");
    EXPECT_EQ(read_file_bytes(root.file("page.bin")), "the server's copy");
    EXPECT_EQ(scratch_files_in(root.path()), std::vector<std::string>{});
    share.answer();
    window->close();
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace dravik
