// The components the component dialog lists: every class key of the register that is marked as
// a control, whose server file exists and whose type library is registered.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/control_registry.h"

namespace dravik {

struct registered_control {
    std::string control_name;  // the class key's default value
    std::string server_file;   // of its "InprocServer32" subkey, else of "InprocServer"
    std::string prog_id;       // of its "ProgID" subkey
    std::string class_id;      // the class key's name, braces and all
    std::string typelib_id;    // of its "TypeLib" subkey
    bool operator==(const registered_control&) const = default;
};

// Whether a server file is there: a regular file at that path, taken as written.
bool server_file_exists(const std::string& path);

// The listed components in the register's order; none when the class root does not open.
std::vector<registered_control> enum_registered_controls(const control_registry& registry,
                                                         const std::function<bool(const std::string&)>& file_exists);

}  // namespace dravik
