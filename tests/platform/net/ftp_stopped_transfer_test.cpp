// Operations stopped once their bytes have all moved, while a slow server still owes the final
// answer of the transfer: every command after reads its own answer, so the folder lists as it is
// and a scratch file the server keeps is named.
#include "platform/ftp_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "support/ftp_test_server.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::ftp_server_options;
using testing::ftp_test_server;
using testing::read_file_bytes;
using testing::temp_folder;
using held_answer = ftp_server_options::held_answer;

// What the server holds before each operation, and what the user's folder holds.
const std::string old_photo = "the photo the server has";
const std::string new_photo(2 << 20, 'j');
const std::string about_page = "<p>about</p>";

// One operation of the session that runs a transfer.
struct transfer_operation {
    std::string name;
    // The transfer command whose answer the server holds, and how many of its transfers it
    // answers at once first.
    std::string held;
    int held_after = 0;
    // What the account may do, in the test server's letters.
    std::string perm = "elradfmwMT";
    std::function<bool(ftp_session&, const temp_folder& local)> run;
    // Checks what the stopped operation left, on the server (`root`) and here (`local`).
    std::function<void(const ftp_session&, const temp_folder& root, const temp_folder& local)> left;
};

// The names in the server's folder that start with a dot: scratch files of uploads.
std::vector<std::string> dot_files(const temp_folder& root) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".")) found.push_back(name);
    }
    return found;
}

// A stopped upload leaves the server's file as it was; its scratch file goes, or stays named.
void stopped_upload_left(const ftp_session& session, const temp_folder& root, const std::string& target,
                         const std::string& before) {
    EXPECT_FALSE(session.target_touched());
    EXPECT_EQ(read_file_bytes(root.file(target)), before);
    const std::vector<std::string> left = dot_files(root);
    for (const std::string& scratch : left)
        EXPECT_NE(session.note().find("Left on the server: /" + scratch + " (550 "), std::string::npos) << session.note();
    if (left.empty()) EXPECT_EQ(session.note(), "");
}

const std::vector<transfer_operation>& every_transfer_operation() {
    static const std::vector<transfer_operation> operations = {
        {"upload", "STOR", 0, "elradfmwMT",
         [](ftp_session& session, const temp_folder& local) {
             return session.upload(local.write("photo.jpg", new_photo), "photo.jpg", ftp_transfer::binary);
         },
         [](const ftp_session& session, const temp_folder& root, const temp_folder&) {
             stopped_upload_left(session, root, "photo.jpg", old_photo);
             EXPECT_EQ(dot_files(root), std::vector<std::string>{});
         }},
        {"upload_by_an_account_that_may_not_delete", "STOR", 0, "elrafmwMT",
         [](ftp_session& session, const temp_folder& local) {
             return session.upload(local.write("photo.jpg", new_photo), "photo.jpg", ftp_transfer::binary);
         },
         [](const ftp_session& session, const temp_folder& root, const temp_folder&) {
             stopped_upload_left(session, root, "photo.jpg", old_photo);
             EXPECT_EQ(dot_files(root).size(), 1U);
         }},
        {"text_written", "STOR", 0, "elradfmwMT",
         [](ftp_session& session, const temp_folder&) {
             return session.write("about.html", std::string(1 << 20, 'a'), ftp_transfer::ascii);
         },
         [](const ftp_session& session, const temp_folder& root, const temp_folder&) {
             stopped_upload_left(session, root, "about.html", about_page);
         }},
        // A server that renames nothing: the scratch copy is sent and answered, the direct one held.
        {"upload_straight_onto_its_name", "STOR", 1, "elradmwMT",
         [](ftp_session& session, const temp_folder& local) {
             return session.upload(local.write("photo.jpg", new_photo), "photo.jpg", ftp_transfer::binary);
         },
         [](const ftp_session& session, const temp_folder& root, const temp_folder&) {
             EXPECT_TRUE(session.target_touched());
             EXPECT_EQ(dot_files(root), std::vector<std::string>{});
         }},
        {"download", "RETR", 0, "elradfmwMT",
         [](ftp_session& session, const temp_folder& local) {
             return session.download("photo.jpg", local.file("photo.jpg"), ftp_transfer::binary, false);
         },
         [](const ftp_session&, const temp_folder&, const temp_folder& local) {
             EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.path()), {}), 0);
         }},
        {"text_read", "RETR", 0, "elradfmwMT",
         [](ftp_session& session, const temp_folder&) {
             std::string bytes;
             return session.read("about.html", bytes, ftp_transfer::ascii);
         },
         {}},
        {"folder_listed", "MLSD", 0, "elradfmwMT",
         [](ftp_session& session, const temp_folder&) {
             std::string lines;
             ftp_listing_form form{};
             return session.list("", lines, form);
         },
         {}},
        // A name looked for where the server gives no file's time: its folder's names are listed.
        {"name_looked_for", "MLSD", 0, "elradfmwMT",
         [](ftp_session& session, const temp_folder&) {
             return session.presence("index.htm") != ftp_presence::unknown;
         },
         {}},
    };
    return operations;
}

struct stopped_case {
    std::string name;
    const transfer_operation* stopped;
    held_answer answer;
};

void PrintTo(const stopped_case& c, std::ostream* out) { *out << c.name; }

std::vector<stopped_case> every_stopped_case() {
    const std::pair<const char*, held_answer> answers[] = {
        {"confirmed", held_answer::confirmed}, {"answered_with_an_error", held_answer::error}, {"connection_cut", held_answer::cut}};
    std::vector<stopped_case> cases;
    for (const transfer_operation& op : every_transfer_operation())
        for (const auto& [name, answer] : answers) cases.push_back({op.name + "_" + name, &op, answer});
    return cases;
}

// The names a machine listing holds, after each line's facts.
std::set<std::string> listed_names(const std::string& lines) {
    std::set<std::string> names;
    for (std::size_t at = 0; at < lines.size();) {
        const std::size_t end = std::min(lines.find("\r\n", at), lines.size());
        const std::string line = lines.substr(at, end - at);
        if (const std::size_t blank = line.find("; "); blank != std::string::npos) names.insert(line.substr(blank + 2));
        at = end + 2;
    }
    return names;
}

std::set<std::string> names_in(const temp_folder& root) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) names.insert(entry.path().filename().string());
    return names;
}

class ftp_stopped_transfer : public ::testing::TestWithParam<stopped_case> {};

TEST_P(ftp_stopped_transfer, leaves_every_later_command_its_own_answer) {
    const transfer_operation& op = *GetParam().stopped;
    temp_folder root;
    temp_folder local;
    root.write("index.html", "<p>index</p>");
    root.write("about.html", about_page);
    root.write("photo.jpg", old_photo);
    ftp_server_options options{root.path()};
    options.perm = op.perm;
    options.held = {op.held};
    options.held_as = GetParam().answer;
    options.held_after = op.held_after;
    // Names are looked for in listings: the server gives no file's time.
    options.denied = {"MDTM"};
    ftp_test_server server(options);
    ftp_session session(testing::ftp_test_limits());
    ASSERT_TRUE(session.open({"127.0.0.1", server.port(), "u", "p", ""})) << session.error();

    // The user's Cancel, pressed while the server owes the answer.
    session.watch([&](std::uint64_t, std::uint64_t) { return server.answers_held() == 0; });
    EXPECT_FALSE(op.run(session, local));
    EXPECT_TRUE(session.stopped()) << session.error();
    EXPECT_EQ(server.answers_held(), 1U);
    session.watch({});
    if (op.left) op.left(session, root, local);

    // The folder lists as it is, and a command after reads its own answer.
    std::string lines;
    ftp_listing_form form{};
    ASSERT_TRUE(session.list("", lines, form)) << session.error();
    EXPECT_EQ(listed_names(lines), names_in(root)) << lines;
    EXPECT_TRUE(session.make_folder("after")) << session.error();
    EXPECT_TRUE(std::filesystem::is_directory(root.file("after")));
    EXPECT_EQ(session.presence("after"), ftp_presence::present);
    EXPECT_EQ(session.presence("gone.html"), ftp_presence::absent);
}

INSTANTIATE_TEST_SUITE_P(operations, ftp_stopped_transfer, ::testing::ValuesIn(every_stopped_case()), testing::case_name());

}  // namespace
}  // namespace dravik
