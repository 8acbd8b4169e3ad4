// Which class keys of a component register are listed, over a register held in memory and server
// files in a temporary folder: the control marks, the two server subkeys, the existing file and the
// registered type library, and the register's own order.
#include "dialogs/registered_controls.h"

#include <gtest/gtest.h>

#include "dialogs/memory_control_registry.h"
#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using key_list = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Starts with a backslash so that it can be appended to a class key as it is, like the "\\Control"
// mark.
const std::string category = "\\Implemented Categories\\{40FC6ED4-2438-11CF-A3DB-080036F12502}";

// A class key marked by `mark` (a subkey path, "" for none) with its name, server, ProgID and type
// library; "$/" in a value stands for the test's folder.
key_list control(const std::string& id, const std::string& mark, const std::string& server = "$/clock.so",
                 const std::string& typelib = "{T1}") {
    const std::string key = "CLSID\\" + id;
    // Each entry is a key path and its value. The InprocServer32 value may be empty, which stands
    // for a newer subkey that names no server.
    key_list keys{{key, "Clock " + id},
                  {key + "\\InprocServer32", server},
                  {key + "\\ProgID", "Clock." + id},
                  {key + "\\TypeLib", typelib}};
    // The mark has no value: it counts by being there.
    if (!mark.empty()) keys.push_back({key + mark, std::nullopt});
    return keys;
}

// Joins key lists so that a case can be put together from parts. The order of the parts is the
// order in which the keys enter the register, and register_order_kept depends on it.
key_list operator+(key_list a, const key_list& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The key that the {T1} of control() refers to. A case that leaves it out has a control whose type
// library is not registered.
const key_list type_library{{"TypeLib\\{T1}", std::nullopt}};

// The entry expected for control() with the same id. The values are given by position: name,
// server file, ProgID, class id, type library.
registered_control listed(const std::string& id, const std::string& server = "$/clock.so") {
    return {"Clock " + id, server, "Clock." + id, id, "{T1}"};
}

struct control_case {
    std::string name;
    key_list keys;
    std::vector<registered_control> expected;
};

class control_enumeration : public ::testing::TestWithParam<control_case> {};

// The "$/" is replaced slash and all, so the folder's path has to end with a slash for
// "$/clock.so" to name a file in it. "$/" alone becomes the folder itself; text without this
// start, also an empty one, stays as it is.
std::string in_folder(std::string text, const std::string& folder) {
    if (text.starts_with("$/")) text.replace(0, 2, folder);
    return text;
}

TEST_P(control_enumeration, lists_only_qualifying_controls) {
    testing::temp_folder folder;
    // These two files exist for every case; "$/gone.so" is never written and so stands for a
    // missing server.
    folder.write("clock.so", "x");
    folder.write("old.so", "x");
    testing::memory_control_registry registry;
    // A key without a value is passed on as one, not as a key with an empty value.
    for (const auto& [path, value] : GetParam().keys)
        registry.add(path, value ? std::optional(in_folder(*value, folder.path())) : std::nullopt);
    std::vector<registered_control> expected = GetParam().expected;
    // The folder is known only at run time, so the expected paths are completed in the same way as
    // the stored ones.
    for (registered_control& control : expected) control.server_file = in_folder(control.server_file, folder.path());
    EXPECT_EQ(enum_registered_controls(registry, server_file_exists), expected);
}

// Of {B}, the unmarked {C} and {A}, the last case expects {B} and then {A}: the list follows the
// register and is not sorted by id.
INSTANTIATE_TEST_SUITE_P(
    registers, control_enumeration,
    ::testing::Values(
        control_case{"empty_register", {}, {}},
        control_case{"class_root_without_controls", {{"CLSID", std::nullopt}}, {}},
        control_case{"control_category", control("{A}", category) + type_library, {listed("{A}")}},
        control_case{"control_subkey", control("{A}", "\\Control") + type_library, {listed("{A}")}},
        control_case{"no_control_mark", control("{A}", "") + type_library, {}},
        control_case{"older_server_subkey_when_the_newer_is_empty",
                     control("{A}", "\\Control", "") + key_list{{"CLSID\\{A}\\InprocServer", "$/old.so"}} +
                         type_library,
                     {listed("{A}", "$/old.so")}},
        control_case{"no_server_at_all", control("{A}", "\\Control", ""), {}},
        control_case{"missing_server_file", control("{A}", "\\Control", "$/gone.so") + type_library, {}},
        control_case{"server_is_a_folder", control("{A}", "\\Control", "$/") + type_library, {}},
        control_case{"unregistered_type_library", control("{A}", "\\Control"), {}},
        control_case{"register_order_kept",
                     control("{B}", "\\Control") + control("{C}", "") + control("{A}", category) + type_library,
                     {listed("{B}"), listed("{A}")}}),
    testing::case_name{});

// The file check accepts any path here, so the empty answer comes from the register alone.
TEST(control_register, linux_has_none_so_nothing_is_listed) {
    EXPECT_TRUE(enum_registered_controls(no_control_registry{}, [](const std::string&) { return true; }).empty());
}

}  // namespace
}  // namespace dravik
