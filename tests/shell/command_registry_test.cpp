/*
 * Checks that commands are found by their whole name regardless of letter case, that a name cannot
 * be added twice, and that running an unknown name throws.
 */
#include "shell/command_registry.h"

#include <gtest/gtest.h>

namespace dravik {
namespace {

TEST(command_registry, names_match_without_regard_to_letter_case) {
    command_registry commands;
    int opened = 0;
    commands.add("mnuOpen_Click", [&] { ++opened; });
    commands.run("mnuopen_click");
    commands.run("MNUOPEN_CLICK");
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(commands.contains("mnuopen_Click"));
    EXPECT_FALSE(commands.contains("mnuopen"));
}

TEST(command_registry, a_name_is_registered_once_and_an_unknown_name_is_an_error) {
    command_registry commands;
    commands.add("mnunew_click", [] {});
    EXPECT_THROW(commands.add("MNUNEW_click", [] {}), std::logic_error);
    EXPECT_THROW(commands.run("mnunewx_click"), unknown_command);
    // Lookup reports an unknown name with a null pointer, where run throws instead.
    EXPECT_EQ(commands.find("mnuclose_click"), nullptr);
}

}  // namespace
}  // namespace dravik
