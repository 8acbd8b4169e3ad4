/*
 * Spoils one data file at a time in a copy of the program folder and requires
 * check_script_member_files to fail with a one-line message that holds the file's path. An
 * unspoiled copy must pass, and a copy without the definition folder must fail with that folder's
 * name.
 */
#include "assist/script_member_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_folder_copy.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

TEST(script_member_files, the_shipped_files_read_and_each_broken_one_is_named) {
    struct broken_case {
        const char* file;
        const char* content;  // nullptr: removed; "/": a folder in its place
    };
    const broken_case cases[] = {
        {"configuration/javascript_autocomplete.xml", nullptr},
        {"configuration/dom_with_more.xml", "<types><type name=\"a\">"},
        {"configuration/javascript_autocomplete.xml", "/"},
        {"configuration/dom_definition/zz_extra.xml", "not xml at all <<<"},
    };
    {
        testing::program_folder_copy shipped;
        const load_report report = check_script_member_files(shipped.folder());
        EXPECT_TRUE(report.ok) << report.message;
    }
    for (const broken_case& c : cases) {
        // A new copy for each case keeps one case's damage out of the next.
        testing::program_folder_copy copy;
        const std::string path = copy.folder() + c.file;
        // The file goes first because a folder cannot be created where a regular file stands.
        // Removing a name that does not exist is no error.
        fs::remove(path);
        if (c.content && std::string(c.content) == "/")
            fs::create_directories(path);
        else if (c.content)
            copy.home.write(c.file, c.content);
        const load_report report = check_script_member_files(copy.folder());
        EXPECT_FALSE(report.ok) << c.file;
        EXPECT_NE(report.message.find(path), std::string::npos) << report.message;
        EXPECT_EQ(report.message.find('\n'), std::string::npos) << "one line for the one broken file";
    }

    testing::program_folder_copy no_definitions;
    fs::remove_all(no_definitions.folder() + "configuration/dom_definition");
    const load_report report = check_script_member_files(no_definitions.folder());
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.message.find("dom_definition"), std::string::npos) << report.message;
}

}  // namespace
}  // namespace dravik
