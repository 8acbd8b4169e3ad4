// The members offered after a typed dot: the built-in script objects' tables, the script objects
// of "configuration/javascript_autocomplete.xml", and the document object with the member chains
// reached from it ("configuration/dom_definition/", "configuration/dom_with_more.xml"). Each
// source that recognises the word before the dot replaces what the earlier ones listed.
#pragma once

#include <string>
#include <string_view>

#include "assist/member_list_state.h"
#include "assist/xml_file_cache.h"
#include "shell/script_member_tables.h"

namespace dravik {

// The completion state a document-object list leaves, while a member chain can go on.
inline constexpr int dom_members_mode = 1;
// The completion state a list of a script object from the data file leaves.
inline constexpr int script_object_members_mode = 0;

// Reduces the last link of a member chain to the name the type map knows: the text after the
// last "." with the first "(...)" and then the first "[...]" cut out ("document.forms(0)" gives
// "forms", "x.item(1)y" gives "itemy").
std::string reduce_member_chain_word(std::string_view word);

class script_member_sources {
public:
    // `program_folder` ends with "/"; the data files are read below its "configuration/".
    script_member_sources(const js_member_tables& tables, std::string program_folder);

    // All three sources in their order, for the word before a typed dot.
    void fill_members(std::string_view word, member_list_state& list);

    // Empties the list and the explanation; on one of the twelve built-in names (case and line
    // breaks ignored) lists its methods, then its properties, shows the list and focuses it.
    void autocomplete_javascript_builtin_members(std::string_view word, member_list_state& list) const;
    // On the name of an object of the script data file (case-sensitive, never "Global"): its
    // methods, then its properties; state 0; the list is shown, the focus is not moved.
    void autocomplete_javascript_object_members(std::string_view word, member_list_state& list);
    // On "document": the document object's attributes, then its methods; state 1. While the state
    // is 1, any other word names a member whose type definition is listed the same way.
    void autocomplete_dom_members(std::string_view word, member_list_state& list);

private:
    const js_member_tables& tables_;
    std::string configuration_folder_;
    xml_file_cache files_;
};

}  // namespace dravik
