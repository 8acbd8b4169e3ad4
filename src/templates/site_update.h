// Rebuilding every page of a site folder that was made from a template, and rewriting it.
#pragma once

#include <string>
#include <vector>

namespace dravik {

// What a walk did: the path of each rewritten page, and of each page it left alone for a reason,
// followed by that reason.
using site_update_log = std::vector<std::string>;

// Walks `folder`: its files by name, then its subfolders by name, each the same way; links to
// folders are not followed. Each file that holds an instance frame is rebuilt from the template
// its frame names, read afresh, and written back with CR LF after it. A page is left unchanged,
// with a remark, when it or its template cannot be read, the rebuild fails or would lose editable
// text, or the write fails; the walk goes on.
void update_site_folder_from_templates(const std::string& folder, site_update_log& log);

}  // namespace dravik
