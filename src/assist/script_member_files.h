// The start-up check of the data files the members after a typed dot come from: they are read at
// each use, so without this a missing or broken one would only make the lists shorter, unseen.
#pragma once

#include <string>

#include "shell/load_report.h"

namespace dravik {

// Reads "configuration/javascript_autocomplete.xml", "configuration/dom_with_more.xml" and every
// XML file in "configuration/dom_definition/" under `program_folder` (ending with "/"); the report
// names each one that is missing, unreadable or malformed, a line each.
load_report check_script_member_files(const std::string& program_folder);

}  // namespace dravik
