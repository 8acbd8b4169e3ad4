// The desktop's register of installed components (class keys with their subkeys and default
// values), as the component dialog reads it. Key paths are relative to the register's class root,
// their parts joined by a backslash. Linux keeps no such register: its provider answers no keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {

class control_registry {
public:
    virtual ~control_registry() = default;
    // The names of the key's subkeys, in the register's own order; none when the key does not open.
    virtual std::vector<std::string> subkeys(std::string_view key) const = 0;
    // The key's default (unnamed) value as text; "" when the key or the value is missing.
    virtual std::string default_value(std::string_view key) const = 0;
    virtual bool opens(std::string_view key) const = 0;
};

// The register on a desktop that has none.
class no_control_registry : public control_registry {
public:
    std::vector<std::string> subkeys(std::string_view) const override { return {}; }
    std::string default_value(std::string_view) const override { return ""; }
    bool opens(std::string_view) const override { return false; }
};

}  // namespace dravik
