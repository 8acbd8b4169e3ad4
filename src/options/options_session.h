// One opening of the options dialog: the working copies of the configuration files, which pages
// were shown, and what Save and Defaults write. It lives exactly as long as the dialog, so a later
// opening never writes edits that were cancelled.
#pragma once

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace dravik {

inline constexpr const char* preference_file_name = "configuration/pref.xml";
inline constexpr const char* factory_preference_file_name = "configuration/defaults/pref.xml";
inline constexpr const char* syntax_style_file_name = "configuration/html_syntax_coloring.xml";

// A configuration file as the dialog edits it. A copy that did not load is never written back:
// writing it would put an empty document over the file.
struct working_copy {
    pugi::xml_document document;
    bool loaded = false;
    std::string error;  // why it did not load
    bool reported = false;  // the page told the user already, so Save need not tell again

    void load(const std::string& path);
    // Loads a page's copy; one that does not load is reported here, once, and not again by Save.
    void load_for_page(const std::string& path, prompts& ui);
};

// The program's reloads after the files changed; the main window supplies them.
struct options_reloads {
    std::function<void()> load_custom_tags_menu;
    std::function<void()> load_syntax_coloring;
    std::function<void()> apply_menu_shortcuts;
    std::function<void()> load_editor_preferences;
    // The External Preview items read again after the browser list was stored.
    std::function<void()> load_external_browsers;
};

// What Save or Defaults could not do, one message per file; empty when everything was written.
struct options_outcome {
    std::vector<std::string> messages;
    bool write_failed = false;  // a file could not be written, so the user's edits are still needed
};

class options_session {
public:
    // Loads TEMP_EDITOR_PREF from the preference file at once.
    explicit options_session(std::string program_folder);

    const std::string& program_folder() const { return program_folder_; }

    working_copy TEMP_EDITOR_PREF;
    working_copy TEMP_XML_COLOR;
    working_copy TEMP_XML_SHORTCUTS;
    working_copy TEMP_CUSTOM_TAGS;
    bool syntax_page_shown = false;
    bool shortcuts_page_shown = false;
    bool custom_tags_page_shown = false;

    // In order: the shortcut file, the custom-tag file and its menu, the style file and the
    // styles (each only when its page was shown), the preference file; then the shortcuts and
    // the preferences applied. A reload follows only a file that was written.
    options_outcome save(const options_reloads& reloads) const;

private:
    std::string program_folder_;
};

// Copies the factory preference and shortcut files over the working ones, then applies the
// shortcuts and the preferences. The style and custom-tag files are left alone.
options_outcome restore_default_options(const std::string& program_folder, const options_reloads& reloads);

}  // namespace dravik
