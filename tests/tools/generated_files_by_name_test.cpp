// Every file the program generates into a folder of the user's replaces its name alone: whatever
// stands at that name (a second hard link of a file kept in a backup, a link out of the folder, a
// link to nothing), nothing outside the folder and no other name of a file is written; a
// read-only file and a named pipe there are refused with a reason, unchanged.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "builders/dropdown_menu_output.h"
#include "builders/line_images.h"
#include "dialogs/page_icon.h"
#include "shared/generated_copy.h"
#include "support/child_answer.h"
#include "support/temp_folder.h"
#include "tools/thumbnail_gallery.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::inode_of;
using testing::read_file_bytes;
using testing::write_file_bytes;

// A writer of generated files: the name it writes in a folder, and the run that writes it there,
// answering what it told ("" when all went well).
struct generated_writer {
    const char* name;
    std::string file;
    std::function<std::string(const testing::temp_folder& sources, const std::string& folder)> write;
};

std::optional<cDIBSection> ten_by_eight_picture(const std::string&, const std::atomic<bool>*) {
    cDIBSection picture;
    if (!picture.Create(10, 8)) return std::nullopt;
    return picture;
}

std::string gallery(const testing::temp_folder& sources, const std::string& folder, bool pages) {
    gallery_settings settings;
    settings.images = {sources.write("pictures/a.jpg", "a picture")};
    settings.thumbnails_folder = settings.page_folder = folder;
    settings.pages = pages;
    // Whatever is in the way, the user agrees to replace it.
    return gallery_run_message(make_gallery(settings, {ten_by_eight_picture, [](const std::string&) { return true; }}));
}

const generated_writer writers[] = {
    {"gallery thumbnail", "thumb_a.jpg",
     [](const auto& sources, const auto& folder) { return gallery(sources, folder, false); }},
    {"gallery page", "thumbnails.html", [](const auto& sources, const auto& folder) { return gallery(sources, folder, true); }},
    {"line image", "dot_#404040.bmp",
     [](const auto&, const auto& folder) { return save_line_images(DRAVIK_PROGRAM_DATA, folder, {}, 0xFFFFFF).error; }},
    {"dotted line's spacer", dotted_line_spacer,
     [](const auto&, const auto& folder) { return save_line_images(DRAVIK_PROGRAM_DATA, folder, {}, 0xFFFFFF).error; }},
    {"list bullet and table style image (copied)", "bullet.gif",
     [](const auto& sources, const auto& folder) {
         return copy_generated_file(sources.write("designer/bullet.gif", "GIF89a bullet"), folder + "/bullet.gif");
     }},
    {"page icon", "favicon.ico",
     [](const auto& sources, const auto& folder) {
         return apply_page_icon_change({page_icon_change::kind::copy, sources.write("icons/site.ico", "icon bytes"),
                                        folder + "/favicon.ico"});
     }},
    {"drop-down menu style sheet", "menu.css",
     [](const auto&, const auto& folder) {
         return write_dropdown_output({folder + "/menu.css", "ul { color: red }\r\n", folder + "/hover.js", "/* hover */"});
     }},
};

// What stands at the writer's name first, in a folder `folder` beside a folder `outside`.
struct standing_case {
    const char* name;
    std::function<void(const std::string& at, const std::string& outside)> arrange;
    bool refused;
    std::function<void(const std::string& at, const std::string& outside, ino_t before)> check;
};

const std::string old_bytes = "the old bytes, kept in the backup";



const standing_case standing[] = {
    {"nothing", [](const auto&, const auto&) {}, false,
     [](const std::string& at, const auto&, ino_t) { EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))); }},
    {"a file with a second hard link in another folder",
     [](const std::string& at, const std::string& outside) {
         write_file_bytes(at, old_bytes);
         ASSERT_EQ(::link(at.c_str(), (outside + "backup").c_str()), 0);
     },
     false,
     [](const std::string& at, const std::string& outside, ino_t before) {
         EXPECT_EQ(read_file_bytes(outside + "backup"), old_bytes) << "the backup's name keeps its bytes";
         EXPECT_NE(inode_of(at), before) << "the name is a new file";
         EXPECT_NE(read_file_bytes(at), old_bytes);
         EXPECT_EQ(fs::hard_link_count(at), 1u);
     }},
    {"a symbolic link out of the folder",
     [](const std::string& at, const std::string& outside) {
         write_file_bytes(outside + "target", old_bytes);
         fs::create_symlink(outside + "target", at);
     },
     false,
     [](const std::string& at, const std::string& outside, ino_t) {
         EXPECT_EQ(read_file_bytes(outside + "target"), old_bytes);
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at)));
     }},
    {"a symbolic link to a file that is gone",
     [](const std::string& at, const std::string& outside) { fs::create_symlink(outside + "gone", at); }, false,
     [](const std::string& at, const std::string& outside, ino_t) {
         EXPECT_FALSE(fs::exists(fs::symlink_status(outside + "gone")));
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at)));
     }},
    {"a read-only file",
     [](const std::string& at, const auto&) {
         write_file_bytes(at, old_bytes);
         fs::permissions(at, fs::perms::owner_read | fs::perms::group_read);
     },
     true, [](const std::string& at, const auto&, ino_t before) {
         EXPECT_EQ(read_file_bytes(at), old_bytes);
         EXPECT_EQ(inode_of(at), before);
     }},
    {"a named pipe", [](const std::string& at, const auto&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, true,
     [](const std::string& at, const auto&, ino_t) { EXPECT_TRUE(fs::is_fifo(fs::symlink_status(at))); }},
};

TEST(generated_files, replace_their_name_alone_whatever_stands_there) {
    for (const generated_writer& writer : writers)
        for (const standing_case& c : standing) {
            SCOPED_TRACE(std::string(writer.name) + ", " + c.name);
            const testing::temp_folder sources;
            const testing::temp_folder place;
            fs::create_directories(place.file("site"));
            fs::create_directories(place.file("outside"));
            const std::string at = place.file("site/") + writer.file;
            c.arrange(at, place.file("outside/"));
            const ino_t before = inode_of(at);
            const std::string told = writer.write(sources, place.file("site"));
            EXPECT_EQ(told.empty(), !c.refused) << told;
            c.check(at, place.file("outside/"), before);
        }
}

// An ordinary user and its group, by number alone: as root the test makes them up for the child
// that writes.
constexpr uid_t ordinary_uid = 42431;
constexpr gid_t ordinary_gid = 42431;

// A file of the user's in a folder the user may not write: no rename can put a generated file
// there, so none is written, and the file keeps its bytes (it was once written where it stood).
TEST(generated_files, in_a_folder_the_user_may_not_write_no_file_is_written_in_place) {
    for (const generated_writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const testing::temp_folder sources;
        const testing::temp_folder place;
        const std::string at = place.write("site/" + std::string(writer.file), old_bytes);
        for (const std::string& reached : {sources.path(), place.path()}) fs::permissions(reached, fs::perms(0755));
        // The writer's own sources are made by the writing user.
        if (::geteuid() == 0)
            for (const std::string& own : {at, sources.path()}) ASSERT_EQ(::chown(own.c_str(), ordinary_uid, ordinary_gid), 0);
        fs::permissions(place.file("site"), fs::perms(0555));
        const std::optional<std::string> told = testing::answer_of_child([&] {
            if (::geteuid() == 0 && (::setgid(ordinary_gid) != 0 || ::setuid(ordinary_uid) != 0))
                return std::string("could not become the ordinary user");
            return writer.write(sources, place.file("site"));
        });
        fs::permissions(place.file("site"), fs::perms(0755));
        ASSERT_TRUE(told) << "the writer answered";
        EXPECT_NE(*told, "");
        EXPECT_EQ(read_file_bytes(at), old_bytes);
    }
}

}  // namespace
}  // namespace dravik
