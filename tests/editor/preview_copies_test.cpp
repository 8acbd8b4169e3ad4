// The preview copies live in a folder private to the user and are written there by rename: a
// place another user made or a link put at its name is never used, a link or pipe at a copy's
// name is replaced without being written through or waited on, and a start removes only the
// copies of runs that ended whose unsaved pages were offered, never what else lies there.
#include "editor/preview_copies.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "editor/recovery_copies.h"
#include "editor/recovery_copy_names.h"
#include "shared/file_replace.h"
#include "support/program_runs.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::read_file_bytes;
using testing::temp_folder;

constexpr uid_t other_user = 4242;

mode_t mode_of(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

struct preview_copies_test : ::testing::Test {
    temp_folder runtime, program;
    std::string saved_runtime = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    void SetUp() override { ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1); }
    void TearDown() override { ::setenv("XDG_RUNTIME_DIR", saved_runtime.c_str(), 1); }
    std::string runtime_place() const { return runtime.file("dravik-previews/"); }
    std::string program_place() const { return program.file("previews-" + std::to_string(::geteuid()) + "/"); }
};

struct place_case {
    const char* name;
    // Done to the runtime folder's place before it is asked for; the program folder's is free.
    std::function<void(const std::string& place)> prepare;
    bool runtime_used;
    bool needs_root;
};

const place_case place_cases[] = {
    {"a_new_place_is_made_private", [](const std::string&) {}, true, false},
    {"an_own_place_others_may_enter_is_made_private",
     [](const std::string& place) { fs::create_directory(place), ::chmod(place.c_str(), 0777); }, true, false},
    {"a_link_at_the_place_is_passed_over",
     [](const std::string& place) {
         const fs::path own_folder = fs::path(place).parent_path().parent_path() / "elsewhere";
         fs::create_directories(own_folder);
         fs::create_directory_symlink(own_folder, place.substr(0, place.size() - 1));
     },
     false, false},
    {"a_file_at_the_place_is_passed_over", [](const std::string& place) { std::ofstream(place.substr(0, place.size() - 1)); },
     false, false},
    {"another_users_folder_is_passed_over",
     [](const std::string& place) {
         fs::create_directory(place);
         ::chmod(place.c_str(), 0777);
         ::chown(place.c_str(), other_user, other_user);
     },
     false, true},
};

class private_place : public preview_copies_test, public ::testing::WithParamInterface<place_case> {};

TEST_P(private_place, is_a_folder_of_the_users_nobody_else_may_enter) {
    const place_case& c = GetParam();
    if (c.needs_root && ::geteuid() != 0) GTEST_SKIP() << "only root can give a folder to another user";
    c.prepare(runtime_place());
    std::string error;
    const std::string place = preview_copy_place(program.path(), error);
    EXPECT_EQ(place, c.runtime_used ? runtime_place() : program_place()) << error;
    EXPECT_EQ(mode_of(place.substr(0, place.size() - 1)), 0700u);
    std::string copy;
    const std::string path = get_preview_temp_filename(copy, false, program.path(), error);
    EXPECT_EQ(path.rfind(place, 0), 0u) << path;
}

INSTANTIATE_TEST_SUITE_P(cases, private_place, ::testing::ValuesIn(place_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(preview_copies_test, without_a_private_place_the_reason_is_told) {
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    std::ofstream(program_place().substr(0, program_place().size() - 1)) << "a file";
    std::string error;
    std::string copy;
    EXPECT_EQ(get_preview_temp_filename(copy, false, program.path(), error), "");
    EXPECT_EQ(copy, "");
    EXPECT_NE(error.find(program_place().substr(0, program_place().size() - 1) + " is not a folder of yours"), std::string::npos)
        << error;
}

TEST_F(preview_copies_test, each_document_has_a_name_of_its_own_kept_once_chosen) {
    std::string error, first, second, third;
    const std::string a = get_preview_temp_filename(first, false, program.path(), error);
    const std::string b = get_preview_temp_filename(second, false, program.path(), error);
    const std::string c = get_preview_temp_filename(third, true, program.path(), error);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.ends_with(".html") && b.ends_with(".html")) << a << " " << b;
    EXPECT_TRUE(c.ends_with(".xhtml")) << c;
    EXPECT_EQ(get_preview_temp_filename(first, true, program.path(), error), a);
    for (const std::string& name : {a, b, c}) {
        ASSERT_TRUE(parse_copy_name(fs::path(name)).has_value()) << name;
        EXPECT_EQ(parse_copy_name(fs::path(name))->run, this_run());
    }
}

TEST_F(preview_copies_test, a_copy_is_private_and_replaces_a_link_or_pipe_at_its_name_without_writing_through) {
    std::string error, name;
    const std::string copy = get_preview_temp_filename(name, false, program.path(), error);
    const std::string users_file = program.write("authorized_keys", "ssh-ed25519 AAAA mine");
    const mode_t mask = ::umask(0);
    for (const char* kind : {"link", "dangling link", "pipe", "own copy"}) {
        SCOPED_TRACE(kind);
        fs::remove(copy);
        if (std::string(kind) == "link") fs::create_symlink(users_file, copy);
        if (std::string(kind) == "dangling link") fs::create_symlink(program.file("gone"), copy);
        if (std::string(kind) == "pipe") ASSERT_EQ(::mkfifo(copy.c_str(), 0666), 0);
        if (std::string(kind) == "own copy") ASSERT_TRUE(write_private_scratch_file(copy, "old").ok);
        const file_write_result written = write_private_scratch_file(copy, "<p>page</p>");
        ASSERT_TRUE(written.ok) << written.error;
        EXPECT_EQ(read_file_bytes(copy), "<p>page</p>");
        EXPECT_EQ(mode_of(copy), 0600u);
        EXPECT_EQ(read_file_bytes(users_file), "ssh-ed25519 AAAA mine");
        EXPECT_FALSE(fs::exists(program.file("gone")));
    }
    ::umask(mask);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(runtime_place())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{fs::path(copy).filename().string()}) << "no temporary left behind";
    remove_preview_copy(name);
    EXPECT_EQ(name, "");
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(preview_copies_test, a_place_gone_meanwhile_is_made_again_and_one_opened_to_others_is_refused) {
    std::string error, name;
    const std::string copy = get_preview_temp_filename(name, false, program.path(), error);
    ASSERT_TRUE(ready_preview_copy_folder(copy, error)) << error;
    fs::remove_all(runtime_place());
    EXPECT_TRUE(ready_preview_copy_folder(copy, error)) << error;
    EXPECT_EQ(mode_of(runtime.file("dravik-previews")), 0700u);
    ASSERT_EQ(::chmod(runtime_place().c_str(), 0755), 0);
    EXPECT_FALSE(ready_preview_copy_folder(copy, error));
    EXPECT_EQ(error, runtime.file("dravik-previews") + " may be entered by others");
    EXPECT_EQ(mode_of(runtime.file("dravik-previews")), 0755u) << "only a folder it makes is given its mode";
}

TEST_F(preview_copies_test, closing_removes_only_a_file_of_the_users_at_the_copys_name) {
    std::string error, name;
    const std::string copy = get_preview_temp_filename(name, false, program.path(), error);
    const std::string users_file = program.write("page.html", "mine");
    fs::create_symlink(users_file, copy);
    remove_preview_copy(name);
    EXPECT_EQ(read_file_bytes(users_file), "mine");
    EXPECT_TRUE(fs::is_symlink(copy)) << "a link is no copy of the program's";
}

TEST_F(preview_copies_test, a_start_removes_the_copies_of_ended_runs_whose_pages_were_offered_and_nothing_else) {
    const std::string ended = testing::killed_run();
    // Runs that ended leaving recovery copies no start has offered yet, beside the configuration
    // and in the runtime folder: their previews' copies may hold text typed after those copies.
    const std::string waiting = testing::killed_run();
    const std::string waiting_in_runtime = testing::killed_run();
    const std::vector<std::string> waiting_copies = {recovery_folder() + waiting + "-0.recovery",
                                                     runtime_recovery_folder() + waiting_in_runtime + "-3.recovery"};
    for (const std::string& copy : waiting_copies) {
        fs::create_directories(fs::path(copy).parent_path());
        testing::write_file_bytes(copy, "a copy of an unsaved page");
    }
    const std::string running = testing::run_of(::getppid());
    std::string error;
    ASSERT_EQ(preview_copy_place(program.path(), error), runtime_place());
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    ASSERT_EQ(preview_copy_place(program.path(), error), program_place());
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    const std::string users_file = program.write("keep.html", "the user's");
    struct left {
        std::string name;
        bool removed;
        std::function<void(const std::string& path)> make = [](const std::string& path) { testing::write_file_bytes(path, "copy"); };
    };
    const std::vector<left> files = {
        {ended + "-0.html", true},
        {ended + "-7.xhtml", true},
        {running + "-0.html", false},
        {"notes.html", false},
        {"0.html", false},
        {ended + "-1.html", false, [&](const std::string& path) { fs::create_symlink(users_file, path); }},
        {ended + "-2.html", false, [](const std::string& path) { fs::create_directory(path); }},
        {waiting + "-0.html", false},
        {waiting_in_runtime + "-1.xhtml", false},
    };
    for (const std::string& place : {runtime_place(), program_place()})
        for (const left& file : files) file.make(place + file.name);
    // A folder that is no private place of the user's is never looked into.
    const std::string open_place = program.file("elsewhere/");
    fs::create_directory(open_place);
    testing::write_file_bytes(open_place + ended + "-0.html", "not in a place of the program's");

    remove_leftover_preview_copies(program.path());
    for (const std::string& place : {runtime_place(), program_place()})
        for (const left& file : files) EXPECT_EQ(!fs::exists(fs::symlink_status(place + file.name)), file.removed) << place + file.name;
    EXPECT_EQ(read_file_bytes(users_file), "the user's");
    EXPECT_TRUE(fs::exists(open_place + ended + "-0.html"));

    // Once their pages were offered and answered, their copies go at the next start.
    for (const std::string& copy : waiting_copies) fs::remove(copy);
    remove_leftover_preview_copies(program.path());
    for (const std::string& place : {runtime_place(), program_place()}) {
        EXPECT_FALSE(fs::exists(place + waiting + "-0.html"));
        EXPECT_FALSE(fs::exists(place + waiting_in_runtime + "-1.xhtml"));
    }
}

}  // namespace
}  // namespace dravik
