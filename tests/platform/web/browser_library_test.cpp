/*
 * Checks which files load_browser_library_from accepts as the browser library beside a program,
 * and that an accepted one makes working browsers. The refusal tests build a temporary folder with
 * an empty program file and something at the library's name, then expect no make function and a
 * failure text giving the reason. The last test loads the real library from its build folder and
 * drives a browser through loading, writing and scripting a page.
 */
#include "platform/ui/browser_library.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/browser_build/linked_browser_build.h"
#include "platform/ui/web_view.h"
#include "support/event_wait.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

// A program folder of the test's own: a program file and, beside it, what `place` puts at the
// library's name.
struct library_case {
    const char* name;
    std::function<void(const std::string& library)> place;
    // Mode of the program file, against which the library's openness is measured: a library of
    // mode 0664 is refused beside a program of 0755, but passes that check beside one of 0775.
    mode_t program_mode;
    // What the refusal says.
    const char* reason;
};

TEST(browser_library, code_another_user_could_change_or_not_whole_or_of_another_build_is_not_loaded) {
    const std::string elsewhere = fs::path(DRAVIK_BROWSER_FOLDER) / browser_library_file;
    // Makes a placer that writes the bytes and then sets the mode. The explicit chmod matters
    // because the mode of a newly created file depends on the umask. Mode and bytes are captured
    // by value, since the placer runs long after this call has returned.
    const auto file = [](mode_t mode, const std::string& bytes) {
        return [mode, bytes](const std::string& library) {
            testing::write_file_bytes(library, bytes);
            // A failed ASSERT returns from this lambda only, so the case would still go on to the
            // load.
            ASSERT_EQ(::chmod(library.c_str(), mode), 0);
        };
    };
    // Each reason is a part of the expected failure text, so a case passes only when it is refused
    // on its own ground and not by some other check. The case cut short keeps the first 1 << 20
    // bytes, one mebibyte, of the real library.
    const library_case cases[] = {
        {"missing", [](const std::string&) {}, 0755, "No such file or directory"},
        {"a link to the real library", [&](const std::string& library) { fs::create_symlink(elsewhere, library); }, 0755,
         "Too many levels of symbolic links"},
        {"a folder", [](const std::string& library) { fs::create_directory(library); }, 0755, "it is not a regular file"},
        // A pipe would hold the window up for ever if it were read.
        {"a pipe", [](const std::string& library) { ASSERT_EQ(::mkfifo(library.c_str(), 0644), 0); }, 0755,
         "it is not a regular file"},
        {"writable by the group", file(0664, "x"), 0755, "other users may change it"},
        {"writable by anyone", file(0646, "x"), 0755, "other users may change it"},
        // As open as the program itself: the check lets it through, and it is found no library.
        {"as open as the program", file(0664, std::string(4096, 'x')), 0775, "it is not a library"},
        {"another library", [](const std::string& library) { fs::copy_file("/lib/x86_64-linux-gnu/libz.so.1", library); }, 0755,
         "it is of another build than the program"},
        {"cut short", file(0644, testing::read_file_bytes(elsewhere).substr(0, 1 << 20)), 0755, "it is cut short"},
        {"emptied", file(0644, ""), 0755, "it is empty"},
        {"a sparse file of gigabytes",
         [](const std::string& library) {
             testing::write_file_bytes(library, "");
             // Grows the empty file to 2 << 30, that is 2147483648 bytes, without writing them, so
             // the case needs hardly any disk space.
             fs::resize_file(library, std::uintmax_t{2} << 30);
         },
         0755, "it is larger than the program's browser can be"},
    };
    for (const library_case& c : cases) {
        // A new folder for each case, so nothing placed by one case is found by the next.
        testing::temp_folder folder;
        const std::string program = folder.write("dravik", "");
        ASSERT_EQ(::chmod(program.c_str(), c.program_mode), 0);
        const std::string library = folder.file(browser_library_file);
        c.place(library);
        const browser_library loaded = load_browser_library_from(folder.path(), program, linked_browser_build, browser_setup{});
        EXPECT_EQ(loaded.make, nullptr) << c.name;
        // The message must also name the full path of the library, so that a reader knows which
        // file was refused.
        EXPECT_NE(loaded.failure.find(library), std::string::npos) << c.name << ": " << loaded.failure;
        EXPECT_NE(loaded.failure.find(c.reason), std::string::npos) << c.name << ": " << loaded.failure;
    }
}

TEST(browser_library, a_library_of_another_user_is_not_loaded) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    testing::temp_folder folder;
    const std::string program = folder.write("dravik", "");
    const std::string library = folder.file(browser_library_file);
    fs::copy_file(fs::path(DRAVIK_BROWSER_FOLDER) / browser_library_file, library);
    // Only the library changes hands; the program file still belongs to the user running the test,
    // so the two owners differ.
    ASSERT_EQ(::chown(library.c_str(), 65534, 65534), 0);
    const browser_library loaded = load_browser_library_from(folder.path(), program, linked_browser_build, browser_setup{});
    EXPECT_EQ(loaded.make, nullptr);
    EXPECT_NE(loaded.failure.find("it belongs to another user"), std::string::npos) << loaded.failure;
}

TEST(browser_library, a_program_that_recorded_no_build_loads_no_library) {
    testing::temp_folder folder;
    const std::string program = folder.write("dravik", "");
    // A copy of the real library, so that the build argument is what decides the refusal and not
    // the file.
    fs::copy_file(fs::path(DRAVIK_BROWSER_FOLDER) / browser_library_file, folder.file(browser_library_file));
    const browser_library loaded = load_browser_library_from(folder.path(), program, "", browser_setup{});
    EXPECT_EQ(loaded.make, nullptr);
    EXPECT_NE(loaded.failure.find("the program does not know which build of it it was made with"), std::string::npos)
        << loaded.failure;
}

// The library beside the program is loaded from its file, as the program loads it, and its
// browsers show pages and keep to the program's limits.
TEST(browser_library, the_library_beside_the_program_makes_browsers_that_show_pages) {
    const std::string folder = DRAVIK_BROWSER_FOLDER;
    // The library's own path serves as the program path too, so the file is compared with itself.
    // The setup passes the address of the limits this process holds, not a copy.
    const browser_library loaded =
        load_browser_library_from(folder, folder + "/" + browser_library_file, linked_browser_build, browser_setup{&web_view::limits(), nullptr});
    ASSERT_NE(loaded.make, nullptr) << loaded.failure;
    EXPECT_EQ(loaded.failure, "");
    QWidget parent;
    browser_control* browser = loaded.make(&parent);
    ASSERT_NE(browser, nullptr);
    // Being a child of parent, the widget is destroyed by Qt together with it.
    EXPECT_EQ(browser->widget()->parentWidget(), &parent);
    ASSERT_TRUE(browser->load_and_wait("about:blank", testing::hang_limit));
    browser->write_document("<p id=x>\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 &amp; \"quotes\"</p>");
    EXPECT_TRUE(testing::wait_until([&] { return browser->ready(); }));
    // textContent gives the parsed text, so &amp; comes back as a plain &, while the Arabic
    // letters and the quotes must return unchanged.
    EXPECT_EQ(browser->run_script_and_wait("document.getElementById('x').textContent", testing::hang_limit),
              "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 & \"quotes\"");
}

}  // namespace
}  // namespace dravik
