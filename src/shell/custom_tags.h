// The user's custom tags (configuration/customtags.xml) as the items of the "Custom Tags" menu,
// and the start and end tags that a click on one of them puts around the selection.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/menu_bar_model.h"
#include "shell/menu_html_command.h"

namespace pugi {
class xml_document;
}

namespace dravik {

inline constexpr const char* custom_tags_file_name = "configuration/customtags.xml";

// A custom-tags file that is missing or unreadable, or an entry without a start tag.
class custom_tags_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class custom_tags {
public:
    custom_tags();
    ~custom_tags();
    custom_tags(const custom_tags&) = delete;
    custom_tags& operator=(const custom_tags&) = delete;

    // Item n ("mnu_custom_" n under "8mnucustomtags") shows the start of the n-th entry whose
    // start is not empty. Items are never removed: those beyond the entries are hidden and shown
    // again by a later load that fills them. When the file cannot be used, the menu and the
    // loaded entries stay as they were and custom_tags_error says why.
    void load_custom_tags_menu(const std::string& program_folder, menu_bar_model& SmartMenuXP3);

    // What inserting custom tag n does: "<" start ">" before the selection, "</" end ">" after
    // it (each only when not empty). The start is taken without the blanks around it, the end as
    // the name it holds, whatever "<", "/", ">" and blanks were typed around it: the file keeps the
    // texts as they were typed. Throws custom_tags_error when no entry has that number.
    html_wrap custom_tag_wrap(int n) const;

private:
    // Kept from the last load: the menu and the command read the same entries.
    std::unique_ptr<pugi::xml_document> custom_tags_xml;
};

}  // namespace dravik
