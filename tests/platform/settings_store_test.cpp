/*
 * Checks that values set in one store can be read back from the file it wrote. One test goes
 * through a named file in a temporary folder; the other uses a store built without a path and
 * searches the raw bytes of its file.
 */
#include "platform/settings_store.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace dravik {
namespace {

TEST(settings_store, keeps_sections_and_keys_across_instances) {
    testing::temp_folder dir;
    const std::string ini = dir.file("dravik.ini");
    {
        // This store goes out of scope before the second opens the file, so the reads below depend
        // on what sync wrote.
        settings_store s(ini);
        s.set("Startup", "Recent Files1", "/home/u/a b.html");
        s.set("Insert Picture", "Recent Files1", "\xC3\xA9.gif");
        s.set("Startup", "Recent Files2", "/home/u/caf\xFF\xE9.html");  // a name that is not UTF-8
        EXPECT_TRUE(s.sync());
    }
    settings_store s(ini);
    EXPECT_EQ(s.get("Startup", "Recent Files1"), "/home/u/a b.html");
    EXPECT_EQ(s.get("Insert Picture", "Recent Files1"), "\xC3\xA9.gif");
    EXPECT_EQ(s.get("Startup", "Recent Files2"), "/home/u/caf\xFF\xE9.html");
    EXPECT_EQ(s.get("Startup", "Fontcount", "none"), "none");
    EXPECT_FALSE(s.contains("Temp", "x"));
    s.remove("Startup", "Recent Files1");
    EXPECT_FALSE(s.contains("Startup", "Recent Files1"));
}

TEST(settings_store, user_store_lives_under_xdg_config_home) {
    settings_store s;
    s.set("Temp", "k", "v");
    ASSERT_TRUE(s.sync());
    // XDG_CONFIG_HOME must be set, because a std::string cannot be built from the null that getenv
    // returns otherwise.
    std::string path = std::string(std::getenv("XDG_CONFIG_HOME")) + "/dravik/dravik.ini";
    EXPECT_NE(testing::read_file_bytes(path).find("k=v"), std::string::npos);
}

}  // namespace
}  // namespace dravik
