// Every reading of a whole file a page comes from, against the files no memory can hold or that
// never end: each refuses at once, in words that name what the file is, and holds nothing of it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <string>

#include "editor/document_files.h"
#include "platform/scripted_prompts.h"
#include "shared/page_files.h"
#include "shared/text_files.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct whole_reader {
    const char* name;
    // The refusal's words, "" when the file was read.
    std::function<std::string(const std::string& path)> refusal;
};

const whole_reader readers[] = {
    {"the bytes of a file", [](const std::string& path) { return read_whole_file(path).error; }},
    {"a page in its encoding", [](const std::string& path) { return read_page_file(path).error; }},
    {"a page as a document opens or reloads it", [](const std::string& path) { return read_opened_page(path).error; }},
    {"a text file that tells its failure",
     [](const std::string& path) {
         scripted_prompts ui;
         ui.answer_message(message_answer::ok);
         const bool read = read_text_file_or_report(ui, path).has_value();
         return read ? std::string() : ui.asked().at(0).text;
     }},
};

TEST(whole_file_reads, files_no_memory_holds_or_that_never_end_are_refused_by_every_reader) {
    testing::temp_folder folder;
    // Names a user's pages have: blanks, quotes, an ampersand, non-ASCII.
    const std::string terabyte = folder.write("site \"dir\"/a & é terabyte.html", "<");
    ASSERT_EQ(::truncate(terabyte.c_str(), off_t{1} << 40), 0);
    const std::string pipe = folder.file("site \"dir\"/a pipe 'named'.html");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string sized = "is 1024.0 GB (1,099,511,627,776 bytes), more than there is memory for";
    const struct {
        const char* name;
        std::string path;
        std::string refusal;
    } files[] = {
        {"a sparse terabyte", terabyte, sized},
        {"a named pipe nobody writes", pipe, std::string(not_a_file_description)},
        {"an endless device", "/dev/zero", std::string(not_a_file_description)},
    };
    for (const whole_reader& reader : readers) {
        for (const auto& file : files) {
            SCOPED_TRACE(std::string(reader.name) + ", " + file.name);
            const std::string refusal = reader.refusal(file.path);
            EXPECT_NE(refusal.find(file.refusal), std::string::npos) << refusal;
        }
    }
}

}  // namespace
}  // namespace dravik
