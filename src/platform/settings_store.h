// The per-user settings store: sections and keys under the application name "dravik",
// kept as an INI file in the XDG configuration folder.
#pragma once

#include <memory>
#include <string>

class QSettings;

namespace dravik {

class settings_store {
public:
    settings_store();                                 // the user's store
    explicit settings_store(const std::string& path); // a store in a given INI file (tests)
    ~settings_store();
    settings_store(const settings_store&) = delete;
    settings_store& operator=(const settings_store&) = delete;

    // The stored text, or `fallback` when the key is absent.
    std::string get(const std::string& section, const std::string& key,
                    const std::string& fallback = "") const;
    void set(const std::string& section, const std::string& key, const std::string& value);
    void remove(const std::string& section, const std::string& key);
    bool contains(const std::string& section, const std::string& key) const;
    // Writes pending changes to disk; false when the file could not be written.
    bool sync();

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace dravik
