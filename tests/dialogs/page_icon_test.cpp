// The page icon beside the saved page: which one a page shows, and the copy or deletion that OK
// carries out.
#include "dialogs/page_icon.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>

#include "support/child_answer.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using kind = page_icon_change::kind;

// page_icon_path builds its answer from the text of the page's path, while existing_page_icon also
// looks at the disk, so its answer turns from "" into the path once the icon is written.
TEST(page_icon, is_favicon_ico_beside_a_page_that_has_a_path) {
    testing::temp_folder folder;
    const std::string page = folder.write("site/index.html", "<html>");
    EXPECT_EQ(page_icon_path(page), folder.file("site/favicon.ico"));
    EXPECT_EQ(existing_page_icon(page), "") << "none there yet";
    folder.write("site/favicon.ico", "icon");
    EXPECT_EQ(existing_page_icon(page), folder.file("site/favicon.ico"));
    EXPECT_EQ(existing_page_icon(""), "");
    // This value is treated like an empty path: a page that has no path has no icon beside it.
    EXPECT_EQ(existing_page_icon("888NONE888"), "");
}

TEST(page_icon, a_copy_replaces_the_old_icon) {
    testing::temp_folder folder;
    const std::string chosen = folder.write("new.ico", "new icon");
    const std::string target = folder.write("site/favicon.ico", "old icon");
    // An empty answer means success; a failure comes back as the text of a message.
    EXPECT_EQ(apply_page_icon_change({kind::copy, chosen, target}), "");
    EXPECT_EQ(testing::read_file_bytes(target), "new icon");
    // A missing source has to fail before the target is opened for writing, or the old icon would
    // be lost; the next check reads it back.
    EXPECT_NE(apply_page_icon_change({kind::copy, folder.file("missing.ico"), target}), "");
    EXPECT_EQ(testing::read_file_bytes(target), "new icon");
    EXPECT_EQ(apply_page_icon_change({}), "") << "keeping does nothing";
}

// A chosen icon that is no file (a named pipe nobody writes, a device) is refused at once, and the
// old icon stays.
TEST(page_icon, a_copy_of_what_is_no_file_is_refused_without_waiting) {
    testing::temp_folder folder;
    const std::string pipe = folder.file("pipe.ico");
    // Opening a named pipe for reading blocks until somebody opens it for writing, so a plain copy
    // would hang here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string device = folder.file("zero.ico");
    // Reading /dev/zero never reaches an end. The check must follow the link, since the link
    // itself sits in an ordinary folder under an icon's name.
    std::filesystem::create_symlink("/dev/zero", device);
    const std::string target = folder.write("site/favicon.ico", "old icon");
    for (const std::string& source : {pipe, device}) {
        // The call runs through answer_of_child because a wrong copy would never return; a missing
        // answer then fails this test and does not stall the whole run.
        const std::optional<std::string> answer =
            testing::answer_of_child([&] { return apply_page_icon_change({kind::copy, source, target}); });
        ASSERT_TRUE(answer) << source << ": the copy waits on what is no file";
        EXPECT_NE(answer->find("is not a file"), std::string::npos) << *answer;
    }
    EXPECT_EQ(testing::read_file_bytes(target), "old icon");
}

TEST(page_icon, a_deletion_fails_for_a_missing_or_read_only_file) {
    testing::temp_folder folder;
    const std::string icon = folder.write("favicon.ico", "icon");
    // On Linux a deletion needs write permission on the folder, not on the file, so a plain remove
    // would succeed here. The refusal therefore has to come from a look at the file's own
    // permissions.
    std::filesystem::permissions(icon, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                           std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_NE(apply_page_icon_change({kind::remove, "", icon}), "");
    EXPECT_TRUE(std::filesystem::exists(icon));
    // The owner's write bit alone is enough to let the deletion through.
    std::filesystem::permissions(icon, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(apply_page_icon_change({kind::remove, "", icon}), "");
    EXPECT_FALSE(std::filesystem::exists(icon));
    // The file went with the previous call, so the same request now meets a missing file and
    // reports it.
    EXPECT_NE(apply_page_icon_change({kind::remove, "", icon}), "");
    EXPECT_NE(apply_page_icon_change({kind::remove, "", ""}), "");
}

}  // namespace
}  // namespace dravik
