// A component register held in memory: keys added by their paths, each with a default value or
// none, its subkeys listed in the order they were added.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/control_registry.h"

namespace dravik::testing {

class memory_control_registry : public control_registry {
public:
    // Adds the key and every key above it; `value` is the key's default value (none: missing).
    memory_control_registry& add(const std::string& path, std::optional<std::string> value = std::nullopt) {
        std::string above;
        std::size_t from = 0;
        while (true) {
            const std::size_t cut = path.find('\\', from);
            const std::string key = path.substr(0, cut);
            if (!keys_.contains(key)) {
                keys_[key];
                if (!above.empty()) keys_[above].subkeys.push_back(key.substr(above.size() + 1));
            }
            if (cut == std::string::npos) break;
            above = key;
            from = cut + 1;
        }
        keys_[path].value = std::move(value);
        return *this;
    }

    std::vector<std::string> subkeys(std::string_view key) const override {
        const auto found = keys_.find(std::string(key));
        return found == keys_.end() ? std::vector<std::string>{} : found->second.subkeys;
    }
    std::string default_value(std::string_view key) const override {
        const auto found = keys_.find(std::string(key));
        return found == keys_.end() ? "" : found->second.value.value_or("");
    }
    bool opens(std::string_view key) const override { return keys_.contains(std::string(key)); }

private:
    struct key_entry {
        std::optional<std::string> value;
        std::vector<std::string> subkeys;
    };
    std::map<std::string, key_entry> keys_;
};

}  // namespace dravik::testing
