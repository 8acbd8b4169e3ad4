// A gallery run again over the folders of an earlier one: only files as that run wrote them are
// its own and replaced unasked; a page the user edited or retitled, a retouched thumbnail, the
// user's own file and a link are named in the one question, and No keeps every byte of them. A
// file is replaced by its name alone, so no other name of a file changes; a file changed while
// the run goes on is kept; pictures that share a name are named before anything is written.
#include "tools/thumbnail_gallery.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/occurrences.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::occurrences;
using testing::inode_of;
using testing::read_file_bytes;
using testing::write_file_bytes;

std::optional<cDIBSection> any_file_picture(const std::string& path, const std::atomic<bool>* = nullptr) {
    if (!fs::is_regular_file(path)) return std::nullopt;
    cDIBSection picture;
    if (!picture.Create(10, 8)) return std::nullopt;
    return picture;
}



// Every entry under `folder` with its bytes, a link as its text, and its inode.
std::map<std::string, std::pair<std::string, ino_t>> entries_under(const std::string& folder) {
    std::map<std::string, std::pair<std::string, ino_t>> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string path = entry.path().string();
        if (entry.is_symlink()) found[path] = {"-> " + fs::read_symlink(path).string(), inode_of(path)};
        else if (entry.is_regular_file()) found[path] = {read_file_bytes(path), inode_of(path)};
    }
    return found;
}

// A gallery made once in t/ and w/ from p/a.jpg; the second run adds p/b.jpg, answering No.
struct second_run {
    testing::temp_folder folder;
    gallery_settings settings;
    std::vector<std::string> asked;
    std::function<void()> during;  // done as the run loads its first picture

    second_run() {
        for (const char* name : {"t", "w", "backup", "outside"}) fs::create_directories(folder.file(name));
        settings.images = {folder.write("p/a.jpg", "a")};
        settings.thumbnails_folder = folder.file("t");
        settings.page_folder = folder.file("w");
        const gallery_run_report first = make_gallery(settings, {any_file_picture});
        EXPECT_EQ(gallery_run_message(first), "");
        settings.images.push_back(folder.write("p/b.jpg", "b"));
    }
    std::string page() const { return folder.file("w/thumbnails.html"); }
    std::string thumbnail() const { return folder.file("t/thumb_a.jpg"); }
    gallery_run_report run() {
        bool loaded = false;
        return make_gallery(settings, {[&](const std::string& path, const std::atomic<bool>*) {
                                           if (!std::exchange(loaded, true) && during) during();
                                           return any_file_picture(path);
                                       },
                                       [&](const std::string& question) {
                                           asked.push_back(question);
                                           return false;
                                       }});
    }
};

struct judgement_case {
    const char* name;
    std::function<void(second_run&)> arrange;
    std::vector<std::string> in_the_way;  // under the run's folder; none: not asked, and written
};

std::string edited(std::string page, const std::string& at, const std::string& added) {
    return page.insert(page.find(at) + at.size(), added);
}

const judgement_case judgements[] = {
    {"an untouched generated page and thumbnail", [](second_run&) {}, {}},
    {"a generated page the user wrote into, its generator line kept",
     [](second_run& run) {
         write_file_bytes(run.page(), edited(read_file_bytes(run.page()), "<body>", "<h1>Our trip</h1><p>Three days by the sea.</p>"));
     },
     {"w/thumbnails.html"}},
    {"a generated page only retitled",
     [](second_run& run) { write_file_bytes(run.page(), edited(read_file_bytes(run.page()), "<title>", "Trip")); },
     {"w/thumbnails.html"}},
    {"a retouched thumbnail that keeps its comment",
     [](second_run& run) {
         std::string bytes = read_file_bytes(run.thumbnail());
         bytes[bytes.size() - 8] = static_cast<char>(bytes[bytes.size() - 8] ^ 0x10);
         write_file_bytes(run.thumbnail(), bytes);
     },
     {"t/thumb_a.jpg"}},
    {"a page marked by a run that sealed no digest",
     [](second_run& run) { write_file_bytes(run.page(), "<meta name=\"generator\" content=\"Dravik Webpage thumbnail gallery\"><p>mine"); },
     {"w/thumbnails.html"}},
    {"the user's own page and thumbnail",
     [](second_run& run) {
         write_file_bytes(run.page(), "<p>my own page</p>");
         write_file_bytes(run.thumbnail(), "my own picture");
     },
     {"t/thumb_a.jpg", "w/thumbnails.html"}},
    {"a symbolic link to an untouched generated page elsewhere",
     [](second_run& run) {
         fs::rename(run.page(), run.folder.file("outside/thumbnails.html"));
         fs::create_symlink(run.folder.file("outside/thumbnails.html"), run.page());
     },
     {"w/thumbnails.html"}},
    {"an untouched page and thumbnail with second hard links in a backup",
     [](second_run& run) {
         ASSERT_EQ(::link(run.page().c_str(), run.folder.file("backup/thumbnails.html").c_str()), 0);
         ASSERT_EQ(::link(run.thumbnail().c_str(), run.folder.file("backup/thumb_a.jpg").c_str()), 0);
     },
     {}},
};

TEST(gallery_own_files, only_files_as_a_run_wrote_them_are_replaced_unasked_and_no_other_name_changes) {
    for (const judgement_case& c : judgements) {
        SCOPED_TRACE(c.name);
        second_run run;
        c.arrange(run);
        const auto before = entries_under(run.folder.path());
        const gallery_run_report report = run.run();
        const auto after = entries_under(run.folder.path());
        if (c.in_the_way.empty()) {
            EXPECT_TRUE(run.asked.empty()) << run.asked.front();
            EXPECT_EQ(gallery_run_message(report), "");
            EXPECT_EQ(occurrences(read_file_bytes(run.page()), "<img "), 2u) << "the page shows both pictures";
            EXPECT_TRUE(fs::exists(run.folder.file("t/thumb_b.jpg")));
            // Only the names the run writes changed, each to a new file.
            for (const auto& [path, held] : before) {
                if (path == run.page() || path == run.thumbnail()) EXPECT_NE(after.at(path).second, held.second) << path;
                else EXPECT_EQ(after.at(path), held) << path;
            }
            continue;
        }
        ASSERT_EQ(run.asked.size(), 1u);
        std::string listed = c.in_the_way.size() == 1 ? "This file is in the way, and it is not as the thumbnail maker wrote it:"
                                                      : "These 2 files are in the way, and they are not as the thumbnail maker wrote them:";
        for (const std::string& name : c.in_the_way) listed += "\n" + run.folder.file(name);
        EXPECT_NE(run.asked[0].find(listed), std::string::npos) << run.asked[0];
        EXPECT_EQ(report.refusal, "Nothing is written: the files in the way are kept.");
        EXPECT_EQ(after, before) << "No keeps every byte and every name";
    }
}

// The user saves the page in the editor while the run makes its thumbnails: the run keeps the
// user's page and says so, and writes the rest.
TEST(gallery_own_files, a_page_changed_while_the_run_goes_on_is_kept_and_told) {
    second_run run;
    const std::string saved = "<p>saved in the editor during the run</p>";
    run.during = [&] { write_file_bytes(run.page(), saved); };
    const gallery_run_report report = run.run();
    EXPECT_TRUE(run.asked.empty());
    EXPECT_EQ(read_file_bytes(run.page()), saved);
    ASSERT_EQ(report.left_out.size(), 1u);
    EXPECT_EQ(report.left_out[0], run.page() +
                                      ": the page is not written: another program changed it while the gallery was made, so it "
                                      "is kept");
    EXPECT_TRUE(fs::exists(run.folder.file("t/thumb_b.jpg")));
}

TEST(gallery_own_files, pictures_sharing_a_name_are_named_before_anything_is_written) {
    testing::temp_folder folder;
    fs::create_directories(folder.file("t"));
    gallery_settings settings;
    settings.images = {folder.write("2023/IMG_0001.jpg", "1"), folder.write("2023/IMG_0002.jpg", "2"),
                       folder.write("2024/IMG_0001.jpg", "3"), folder.file("2023/IMG_0001.jpg")};
    settings.thumbnails_folder = settings.page_folder = folder.file("t");
    EXPECT_EQ(pictures_sharing_a_name(gallery_entries(settings)),
              std::vector<std::string>{"IMG_0001.jpg: " + folder.file("2023/IMG_0001.jpg") + ", " +
                                       folder.file("2024/IMG_0001.jpg")});
    for (const bool answer : {false, true}) {
        std::vector<std::string> asked;
        const gallery_run_report report = make_gallery(settings, {any_file_picture, [&](const std::string& question) {
                                                                       asked.push_back(question);
                                                                       return answer;
                                                                   }});
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], "These pictures share a file name, and the gallery links each of them to that name alone, so "
                            "only one of each name can be reached from the gallery:\nIMG_0001.jpg: " +
                                folder.file("2023/IMG_0001.jpg") + ", " + folder.file("2024/IMG_0001.jpg") +
                                "\nMake the gallery all the same?");
        if (!answer) {
            EXPECT_EQ(gallery_run_message(report),
                      "Nothing is written: give the pictures that share a name names of their own first.");
            EXPECT_TRUE(fs::is_empty(folder.file("t")));
        } else {
            EXPECT_EQ(gallery_run_message(report), "");
            EXPECT_TRUE(fs::exists(folder.file("t/thumb_IMG_0001-2.jpg")));
        }
    }
}

}  // namespace
}  // namespace dravik
