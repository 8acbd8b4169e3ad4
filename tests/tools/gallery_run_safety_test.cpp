// The gallery run among the user's own files: nothing of theirs replaced unasked, no write through
// a link out of the folder, free names for same-named pictures, pages that show exactly the
// pictures with a thumbnail, folders that cannot be written told before anything is, sizes out of
// bounds refused by their field, and a cancelled run that leaves the folders as they were.
#include "tools/thumbnail_gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

#include "support/occurrences.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;
using testing::occurrences;
using testing::read_file_bytes;

// Reads any regular file but a ".pic" one as a 10 × 8 picture.
std::optional<cDIBSection> small_picture(const std::string& path, const std::atomic<bool>* = nullptr) {
    // The bytes are not looked at, so the short text that gallery_place::picture writes passes for
    // a picture. A folder fails the first test and a ".pic" file the second, which gives the
    // unreadable case two different ways to fail.
    if (!fs::is_regular_file(path) || path.ends_with(".pic")) return std::nullopt;
    cDIBSection picture;
    if (!picture.Create(10, 8)) return std::nullopt;
    return picture;
}

// A JPEG file begins with these three bytes. The texts the cases put in place begin otherwise, so
// a match shows that a thumbnail was written at that name.
bool is_jpeg(const std::string& path) { return read_file_bytes(path).starts_with("\xFF\xD8\xFF"); }

// Every file under `folder` with its bytes (a link as the text it points to).
std::map<std::string, std::string> contents(const std::string& folder) {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The link test has to come first: is_regular_file follows links, so a link to a file
        // would otherwise be recorded with its target's bytes. Folders are not recorded.
        if (entry.is_symlink()) found[entry.path().string()] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_regular_file()) found[entry.path().string()] = read_file_bytes(entry.path().string());
    }
    return found;
}

// What one case works on: arrange fills it, the run's question callback appends to asked and
// returns answer, and check reads it as const. Both output folders are made in the constructor, so
// the checks can list t/ or test it for emptiness even when the run writes nothing.
struct gallery_place {
    testing::temp_folder folder;
    gallery_settings settings;
    std::vector<std::string> asked;
    bool answer = false;
    std::string skipped;  // why the case could not be arranged here

    gallery_place() {
        settings.thumbnails_folder = folder.file("t");
        settings.page_folder = folder.file("w");
        fs::create_directories(folder.file("t"));
        fs::create_directories(folder.file("w"));
    }
    // Each call adds a list entry, even for a name already used, so calling it twice with one name
    // lists the same path twice.
    std::string picture(const std::string& name) {
        const std::string path = folder.write(name, "picture " + name);
        settings.images.push_back(path);
        return path;
    }
    std::string page() const { return read_file_bytes(folder.file("w/thumbnails.html")); }
};

// At most one half is filled: when problem is set the run is not made, and report keeps its
// default values.
struct outcome {
    std::optional<gallery_problem> problem;
    gallery_run_report report;
};

struct safety_case {
    const char* name;
    std::function<void(gallery_place&)> arrange;
    std::function<void(const gallery_place&, const outcome&)> check;
};

// A check that the run was refused by the check of `field`, before anything was written.
std::function<void(const gallery_place&, const outcome&)> refused_in(gallery_field field) {
    // The field is captured by value because the returned function is called long after refused_in
    // has returned.
    return [field](const gallery_place& place, const outcome& got) {
        // A failed ASSERT returns from this lambda, so the dereference below is not reached
        // without a problem.
        ASSERT_TRUE(got.problem);
        EXPECT_EQ(got.problem->field, field);
        EXPECT_TRUE(fs::is_empty(place.folder.file("t")));
    };
}

TEST(gallery_run_safety, hostile_folders_names_and_sizes) {
    // It lives outside the loop because one case's arrange sets it through a reference, and the
    // folder has to stay locked through the run and the check that follow.
    std::unique_ptr<testing::read_only_folder> locked;
    const safety_case cases[] = {
        {"the user's own files in the way, and no to replacing them",
         [](gallery_place& place) {
             place.picture("p/a.jpg");
             place.picture("p/b.jpg");
             place.folder.write("t/thumb_a.jpg", "my own thumbnail");
             place.folder.write("w/thumbnails.html", "<p>my own page</p>");
         },
         [](const gallery_place& place, const outcome& got) {
             ASSERT_EQ(place.asked.size(), 1u);
             EXPECT_NE(place.asked[0].find(place.folder.file("t/thumb_a.jpg")), std::string::npos) << place.asked[0];
             EXPECT_NE(place.asked[0].find(place.folder.file("w/thumbnails.html")), std::string::npos) << place.asked[0];
             EXPECT_EQ(place.asked[0].find("thumb_b.jpg"), std::string::npos) << "only what is in the way is listed";
             EXPECT_EQ(got.report.refusal, "Nothing is written: the files in the way are kept.");
             EXPECT_EQ(read_file_bytes(place.folder.file("t/thumb_a.jpg")), "my own thumbnail");
             EXPECT_EQ(place.page(), "<p>my own page</p>");
             // Nothing stands at this name, yet it is not written either: one No refuses the whole
             // run, not just the files in the way.
             EXPECT_FALSE(fs::exists(place.folder.file("t/thumb_b.jpg")));
         }},
        {"the user's own files in the way, and yes; a second run replaces its own unasked",
         [](gallery_place& place) {
             place.picture("p/a.jpg");
             place.folder.write("w/thumbnails.html", "<p>my own page</p>");
             place.answer = true;
         },
         [](const gallery_place& place, const outcome& got) {
             EXPECT_EQ(place.asked.size(), 1u);
             EXPECT_EQ(gallery_run_message(got.report), "");
             EXPECT_TRUE(is_jpeg(place.folder.file("t/thumb_a.jpg")));
             EXPECT_NE(place.page().find("thumb_a.jpg"), std::string::npos);
             gallery_settings again = place.settings;
             std::vector<std::string> asked_again;
             // This run keeps its own list of questions and answers No, so a question about the
             // files of the first run would show twice: in asked_again and as a refusal in the
             // message.
             const gallery_run_report second = make_gallery(again, {small_picture, [&](const std::string& question) {
                                                                        asked_again.push_back(question);
                                                                        return false;
                                                                    }});
             EXPECT_TRUE(asked_again.empty());
             EXPECT_EQ(gallery_run_message(second), "");
         }},
        {"a link in the thumbnails folder leading out of it",
         [](gallery_place& place) {
             place.picture("p/a.jpg");
             const std::string outside = place.folder.write("outside/keep.jpg", "not the gallery's");
             // The link's target exists, so a write that followed the link would succeed and
             // change keep.jpg. The check therefore reads the target's bytes and also wants a
             // regular file where the link stood.
             fs::create_symlink(outside, place.folder.file("t/thumb_a.jpg"));
             place.answer = true;
         },
         [](const gallery_place& place, const outcome& got) {
             EXPECT_EQ(place.asked.size(), 1u) << "the link is the user's";
             EXPECT_EQ(gallery_run_message(got.report), "");
             EXPECT_EQ(read_file_bytes(place.folder.file("outside/keep.jpg")), "not the gallery's");
             EXPECT_FALSE(fs::is_symlink(place.folder.file("t/thumb_a.jpg")));
             EXPECT_TRUE(is_jpeg(place.folder.file("t/thumb_a.jpg")));
         }},
        {"pictures of one name from two folders, made all the same once asked",
         [](gallery_place& place) {
             place.picture("p/x.jpg");
             place.picture("q/x.jpg");
             place.picture("p/x.jpg");
             place.answer = true;
         },
         [](const gallery_place& place, const outcome& got) {
             ASSERT_EQ(place.asked.size(), 1u);
             EXPECT_TRUE(place.asked[0].starts_with("These pictures share a file name")) << place.asked[0];
             EXPECT_EQ(gallery_run_message(got.report), "");
             EXPECT_TRUE(is_jpeg(place.folder.file("t/thumb_x.jpg")));
             EXPECT_TRUE(is_jpeg(place.folder.file("t/thumb_x-2.jpg")));
             EXPECT_FALSE(fs::exists(place.folder.file("t/thumb_x-3.jpg"))) << "one picture listed twice keeps one";
             // The list is p/x.jpg, q/x.jpg, p/x.jpg. The two distinct files get thumb_x.jpg and
             // thumb_x-2.jpg, and the third entry shares the first one's thumbnail, so the page
             // shows thumb_x.jpg twice and thumb_x-2.jpg once.
             EXPECT_EQ(occurrences(place.page(), "<img src=\"thumb_x.jpg\">"), 2u);
             EXPECT_EQ(occurrences(place.page(), "<img src=\"thumb_x-2.jpg\">"), 1u);
         }},
        {"pictures that cannot be read",
         [](gallery_place& place) {
             place.picture("p/a.jpg");
             place.picture("p/b.pic");
             // The path is pushed directly, since picture() would try to write a file there. It
             // names the folder that holds the other pictures, so it exists but is not a regular
             // file.
             place.settings.images.push_back(place.folder.file("p/"));
             place.picture("p/c.jpg");
         },
         [](const gallery_place& place, const outcome& got) {
             // Of four entries two can be read. The refused ones are told in list order, b.pic
             // before the folder, and the last picture still gets its thumbnail after both
             // failures.
             ASSERT_EQ(got.report.left_out.size(), 2u);
             EXPECT_EQ(got.report.left_out[0], place.folder.file("p/b.pic") + ": it could not be read as a JPEG, GIF or BMP picture");
             EXPECT_EQ(got.report.left_out[1], place.folder.file("p/") + ": it could not be read as a JPEG, GIF or BMP picture");
             EXPECT_EQ(occurrences(place.page(), "<img "), 2u) << "the page shows exactly the pictures with a thumbnail";
             EXPECT_EQ(place.page().find("b.pic"), std::string::npos);
             const std::string message = gallery_run_message(got.report);
             EXPECT_TRUE(message.starts_with("2 pictures or pages are left out of the gallery:\n")) << message;
         }},
        {"a read-only thumbnails folder",
         [&locked](gallery_place& place) {
             place.picture("p/a.jpg");
             // The lock is taken after the picture is written and covers t/ alone. The page folder
             // stays writable, so the check that no page exists shows that the refusal came before
             // any output.
             locked = std::make_unique<testing::read_only_folder>(place.folder.file("t"));
             if (!locked->holds()) place.skipped = "no read-only folder can be had here (root, without mounting)";
         },
         [](const gallery_place& place, const outcome& got) {
             const std::string refusal = got.report.refusal;
             EXPECT_TRUE(refusal.starts_with("The thumbnails directory " + place.folder.file("t") + " cannot be written: "))
                 << refusal;
             EXPECT_TRUE(refusal.ends_with("\nNothing is written.")) << refusal;
             // "Success" is the system's text for error number 0. Finding it would mean the reason
             // was taken from an errno that no failed call had set.
             EXPECT_EQ(refusal.find("Success"), std::string::npos);
             EXPECT_FALSE(fs::exists(place.folder.file("w/thumbnails.html")));
         }},
        {"custom 0 × 0",
         [](gallery_place& place) {
             place.picture("p/a.jpg");
             place.settings.percent_size = false;
             // Both sizes are wrong, and the check expects the width to be the field that is
             // named.
             place.settings.width = place.settings.height = "0";
         },
         refused_in(gallery_field::width)},
        {"4000 %",
         [](gallery_place& place) {
             place.picture("p/a.jpg");
             place.settings.size = "4000";
         },
         refused_in(gallery_field::size)},
        {"names without an extension",
         [](gallery_place& place) {
             place.picture("p/readme");
             place.settings.file_name = "gallery";
             place.settings.multiple_pages = true;
         },
         [](const gallery_place& place, const outcome& got) {
             EXPECT_EQ(gallery_run_message(got.report), "");
             EXPECT_TRUE(is_jpeg(place.folder.file("t/thumb_readme")));
             EXPECT_NE(read_file_bytes(place.folder.file("w/gallery1")).find("<img src=\"thumb_readme\">"), std::string::npos);
             // With no extension to split off, the page number goes straight after the name:
             // "gallery" gives "gallery1", with no dot left at the end.
             EXPECT_FALSE(fs::exists(place.folder.file("w/gallery1.")));
         }},
    };
    for (const safety_case& c : cases) {
        SCOPED_TRACE(c.name);
        gallery_place place;
        c.arrange(place);
        if (!place.skipped.empty()) {
            std::cout << "[ skipped case ] " << c.name << ": " << place.skipped << "\n";
            // The lock is released here as well, because continue skips the reset at the end of
            // the loop and place, with the folder under the lock, is destroyed when this pass
            // ends.
            locked.reset();
            continue;
        }
        outcome got;
        // Validation comes first and the run follows only if it finds no problem. The size cases
        // end here, so their check finds t/ as arrange left it.
        got.problem = validate_gallery(place.settings);
        if (!got.problem)
            got.report = make_gallery(place.settings, {small_picture, [&](const std::string& question) {
                                                           place.asked.push_back(question);
                                                           return place.answer;
                                                       }});
        c.check(place, got);
        // The check has to see the folder still locked, and place has to outlive the lock, so the
        // release stands between the check and the end of the pass.
        locked.reset();
    }
}

// Stopped halfway, the run takes away every file it made: the folders hold what they held.
TEST(gallery_run_safety, a_stop_at_half_leaves_the_folders_as_they_were) {
    gallery_place place;
    for (int i = 0; i < 10; ++i) place.picture("p/" + std::to_string(i) + ".jpg");
    place.folder.write("t/notes.txt", "the user's notes");
    place.folder.write("w/index.html", "<p>the user's page</p>");
    place.settings.multiple_pages = true;
    place.settings.rows_per_page = "1";
    // Both snapshots are taken after the user's files are written and before the run, so a lost,
    // changed or left-over file makes the maps differ. Neither user file has a name the gallery
    // writes, and the ten picture names differ, so no question is due and that callback is left
    // empty.
    const auto before_thumbnails = contents(place.folder.file("t"));
    const auto before_pages = contents(place.folder.file("w"));
    std::atomic<bool> stop{false};
    const gallery_run_report report = make_gallery(place.settings, {small_picture, {}, [&](int done, int count) {
                                                                        // With ten pictures, 4 * 2 = 8 is below 10 and 5 * 2
                                                                        // = 10 reaches it, so the stop is set once the fifth
                                                                        // is done. That gives the five removed files
                                                                        // expected below.
                                                                        if (done * 2 >= count) stop = true;
                                                                    },
                                                                    &stop});
    EXPECT_TRUE(report.stopped);
    EXPECT_EQ(report.removed, 5u);
    EXPECT_EQ(gallery_run_message(report), "Cancelled: the 5 files this run had made are removed.");
    EXPECT_EQ(contents(place.folder.file("t")), before_thumbnails);
    EXPECT_EQ(contents(place.folder.file("w")), before_pages);
}

}  // namespace
}  // namespace dravik
