// Rebuilding every page of a site folder that was made from a template, and rewriting it.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace dravik {

// What a walk did: the path of each rewritten page, and of each page it left alone for a reason,
// followed by that reason.
using site_update_log = std::vector<std::string>;

// How a walk run off the interface thread is followed and stopped.
struct site_update_watch {
    const std::atomic<bool>* stop = nullptr;                // checked before each page
    std::function<void(const std::string& line)> logged;  // each log line as it is added, on the walking thread
};

// Walks `folder`: its files by name, then its subfolders by name, each the same way; links to
// folders are not followed, and a link to a file outside the folder is left alone (and logged).
// Each file that holds an instance frame is rebuilt from the template its frame names. Each
// template is read once, at its first use, and checked complete (its region markers balanced, the
// document closed when it opens one); that copy serves every page of the walk, so a template
// saved meanwhile by another program can neither cut pages short nor mix versions. Pages are
// written atomically, with CR LF after them. A page is left unchanged, with a remark, when it or
// its template cannot be read or is incomplete, the rebuild fails or would lose editable text,
// or the write fails; the walk goes on. False when `watch.stop` ended the walk early.
bool update_site_folder_from_templates(const std::string& folder, site_update_log& log, const site_update_watch& watch);
void update_site_folder_from_templates(const std::string& folder, site_update_log& log);

// Why a template's text is incomplete: "" when its region markers pair up and a document it
// opens with "<html" closes with "</html>".
std::string incomplete_template_reason(std::string_view text);

}  // namespace dravik
