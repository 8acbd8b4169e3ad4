/*
 * Turns the register's class keys into a list in one pass. A key must first carry a control mark;
 * then its values are read, and the server file and type library found there decide whether it is
 * kept. The file test is passed in as a function, so the walk itself never touches the disk.
 */
#include "dialogs/registered_controls.h"

#include <filesystem>
#include <system_error>

namespace dravik {

namespace {

constexpr const char* class_root = "CLSID";
constexpr const char* control_category = "Implemented Categories\\{40FC6ED4-2438-11CF-A3DB-080036F12502}";

std::string subkey(std::string_view key, std::string_view name) {
    std::string path(key);
    path += '\\';
    path += name;
    return path;
}

}  // namespace

bool server_file_exists(const std::string& path) {
    std::error_code failed;
    // With the error code passed in, a path that cannot be examined answers false instead of
    // throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, failed);
}

std::vector<registered_control> enum_registered_controls(const control_registry& registry,
                                                         const std::function<bool(const std::string&)>& file_exists) {
    std::vector<registered_control> controls;
    if (!registry.opens(class_root)) return controls;
    for (const std::string& name : registry.subkeys(class_root)) {
        const std::string key = subkey(class_root, name);
        // Either mark is enough: the category key or a plain "Control" subkey.
        if (!registry.opens(subkey(key, control_category)) && !registry.opens(subkey(key, "Control"))) continue;
        registered_control control;
        control.control_name = registry.default_value(key);
        control.server_file = registry.default_value(subkey(key, "InprocServer32"));
        if (control.server_file.empty()) control.server_file = registry.default_value(subkey(key, "InprocServer"));
        control.prog_id = registry.default_value(subkey(key, "ProgID"));
        control.class_id = name;
        control.typelib_id = registry.default_value(subkey(key, "TypeLib"));
        // The empty path is ruled out first, so file_exists is never called with one.
        if (control.server_file.empty() || !file_exists(control.server_file)) continue;
        // The class's own "TypeLib" subkey only names the library; this looks for the library's
        // key under the top-level "TypeLib".
        if (!registry.opens(subkey("TypeLib", control.typelib_id))) continue;
        controls.push_back(std::move(control));
    }
    return controls;
}

}  // namespace dravik
