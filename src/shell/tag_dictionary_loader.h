// Filling the tag dictionary from the program folder's configuration files: attributes, kinds
// and value lists from configuration/tagattributeslist.txt, explanations from the built-in texts
// and configuration/tagexplanation.txt, and configuration/tattrib.xml held as it is.
// Lines end at CR LF, a lone CR or a lone LF. Bad lines never write outside the tables.
#pragma once

#include <string>
#include <string_view>

#include "shared/tag_dictionary.h"
#include "shell/load_report.h"

namespace dravik {

// Reads the attribute list text into the attribute tables and value lists. Lines that fall
// outside the tables (an attribute before the first "===" section, a 42nd attribute in a section,
// attributes in a 102nd section, a 302nd value list, a value list of a skipped attribute) are
// skipped; everything else is kept.
void read_tag_attributes_list(tag_dictionary& dictionary, std::string_view text);

// The built-in explanations of the common attributes (id, class, style, the mouse and key events
// ...), for every tag from 0 up to the first tag without attributes. False when the walk runs
// off the tables; the explanation file is then not read.
bool explain_builtin_attributes(tag_dictionary& dictionary);

// Reads the explanation text: "tagexpl:name:" markers, "--" comments and "!ATTLIST" blocks.
// Reading ends quietly at the first failure, keeping what was stored before it.
void read_tag_explanations(tag_dictionary& dictionary, std::string_view text);

// The start-up steps over the program folder (a path ending with "/"). A file that is missing,
// cannot be read or (the XML one) is malformed loads nothing, start-up goes on, and the report
// names the file for the user.
load_report load_tag_attributes_list(tag_dictionary& dictionary, const std::string& program_folder);
load_report load_tag_explanations(tag_dictionary& dictionary, const std::string& program_folder);
load_report load_tag_attributes_xml(tag_dictionary& dictionary, const std::string& program_folder);

}  // namespace dravik
