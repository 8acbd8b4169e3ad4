/*
 * Rewrites the pages of a site folder from the templates named in their instance frames. One
 * site_walk serves one walk: folder() recurses and hands each file to page(), which fetches the
 * template through a cache, rebuilds the page and writes it last, after the checks that can refuse
 * it. A refusal ends that page only and becomes a remark in the log, while the stop flag makes
 * folder() answer false, and that unwinds the whole recursion. The log and the watch belong to the
 * caller and must outlive the walk.
 */
#include "templates/site_update.h"

#include <filesystem>
#include <map>

#include "shared/ascii_case.h"
#include "templates/folder_listing.h"
#include "templates/instance_rebuild.h"
#include "templates/page_file_access.h"
#include "templates/template_instances.h"
#include "templates/template_markers.h"

namespace dravik {

namespace {

namespace fs = std::filesystem;

// A non-empty problem means text was left empty, so callers must test problem first.
struct read_template {
    std::string text;
    std::string problem;  // why it serves no page
};

class site_walk {
public:
    site_walk(const fs::path& site, site_update_log& log, const site_update_watch& watch)
        : site_(canonical_or_same(site)), log_(log), watch_(watch) {}

    bool folder(const fs::path& folder) {
        const folder_listing listing = list_folder_by_name(folder);
        if (listing.error) remark(folder.string(), "the folder could not be listed: " + listing.error.message());
        for (const std::string& name : listing.files) {
            // The flag is read between files, so a page already begun is finished and logged
            // before the walk ends.
            if (stopped()) return false;
            page((folder / name).string());
        }
        // A false from a subfolder is passed straight up, so no sibling folder is entered after a
        // stop.
        for (const std::string& name : listing.folders)
            if (!this->folder(folder / name)) return false;
        return true;
    }

private:
    // outside_site compares resolved paths, so the root has to be resolved too: with a root given
    // through a link, targets inside the site would not share its beginning.
    static fs::path canonical_or_same(const fs::path& path) {
        std::error_code error;
        fs::path canonical = fs::canonical(path, error);
        return error ? path : canonical;
    }

    bool stopped() const { return watch_.stop && watch_.stop->load(std::memory_order_relaxed); }

    void add(std::string line) {
        // The watcher is called before the move, which may leave the line empty.
        if (watch_.logged) watch_.logged(line);
        log_.push_back(std::move(line));
    }
    void remark(const std::string& path, const std::string& reason) { add(path + " - not updated: " + reason); }

    // A page reached through a link may lie outside the site: it belongs to someone else.
    bool outside_site(const std::string& path) const {
        std::error_code error;
        if (!fs::is_symlink(path, error)) return false;
        const fs::path target = fs::canonical(path, error);
        // A link whose target cannot be resolved counts as outside, so it is not followed.
        if (error) return true;
        // The comparison goes by path component, not by character: for the site /www/a and the
        // target /www/ab/x.html it stops at "a" against "ab", short of the site's end, so the
        // target is outside.
        const auto [site_end, target_at] = std::mismatch(site_.begin(), site_.end(), target.begin(), target.end());
        return site_end != site_.end();
    }

    const read_template& template_text(const std::string& path) {
        const auto found = templates_.find(path);
        if (found != templates_.end()) return found->second;
        // The entry is made before the read, so a failed template is kept as well and its problem
        // is repeated for later pages without another read. Map references survive later
        // insertions, so the returned one stays valid.
        read_template& kept = templates_[path];
        page_file source = read_template_page(path);
        if (!source.ok) kept.problem = "template " + path + " could not be read: " + source.error;
        else if (const std::string reason = incomplete_template_reason(source.text); !reason.empty())
            kept.problem = "template " + path + " is incomplete: " + reason;
        else kept.text = std::move(source.text);
        return kept;
    }

    void page(const std::string& path) {
        if (outside_site(path)) return remark(path, "it links to a file outside the site folder");
        const page_file page = read_template_page(path);
        if (!page.ok) return remark(path, "it could not be read: " + page.error);
        if (page.text.find(frame_begin) == std::string::npos) return;
        const std::string template_path = get_instance_template_name(page.text);
        if (template_path == template_error) return;
        const read_template& source = template_text(template_path);
        if (!source.problem.empty()) return remark(path, source.problem);
        instance_rebuild rebuilt = update_instance_from_template(source.text, page.text, template_path);
        if (rebuilt.text == template_error) return remark(path, "it could not be rebuilt from template " + template_path);
        // Regions whose text would find no place in the template stop the page before the write,
        // so the file on disk keeps that text.
        if (!rebuilt.dropped_regions.empty()) {
            std::string names;
            for (const std::string& name : rebuilt.dropped_regions)
                names.append(names.empty() ? "\"" : ", \"").append(name).append("\"");
            return remark(path, "template " + template_path + " has no editable region for the text of " + names);
        }
        rebuilt.text.append("\r\n");
        const file_write_result written = write_template_page(path, rebuilt.text, page);
        if (!written.ok) return remark(path, "it could not be written: " + written.error);
        add(path);
    }

    fs::path site_;
    site_update_log& log_;
    const site_update_watch& watch_;
    std::map<std::string, read_template> templates_;
};

// Counts matches that do not overlap. `what` must not be empty, or the search would find the same
// spot forever.
std::size_t count_of(std::string_view text, std::string_view what) {
    std::size_t count = 0;
    for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + what.size())) ++count;
    return count;
}

}  // namespace

// Compares counts only, not names or nesting: two editable begins with one editable end give a
// reason, while an end placed before its begin does not.
std::string incomplete_template_reason(std::string_view text) {
    const std::string lower = to_ascii_lower(text);
    for (const region_kind kind : {region_kind::editable, region_kind::optional, region_kind::repeated}) {
        const std::size_t begins = count_of(lower, region_begin_stem(marker_side::template_side, kind));
        const std::size_t ends = count_of(lower, region_end_stem(marker_side::template_side, kind));
        if (begins != ends)
            return std::to_string(begins) + " region markers \"" +
                   std::string(region_begin_stem(marker_side::template_side, kind)) + "\" meet " + std::to_string(ends) +
                   " end markers";
    }
    if (lower.find("<html") != std::string::npos && lower.find("</html>") == std::string::npos)
        return "it opens <html> and never closes it";
    return {};
}

bool update_site_folder_from_templates(const std::string& folder, site_update_log& log, const site_update_watch& watch) {
    if (folder.empty()) return true;
    return site_walk(fs::path(folder), log, watch).folder(fs::path(folder));
}

void update_site_folder_from_templates(const std::string& folder, site_update_log& log) {
    // Without a stop flag the walk cannot end early, so the dropped result would be true. The
    // empty watch lives until the call returns, as the walk's reference to it needs.
    update_site_folder_from_templates(folder, log, {});
}

}  // namespace dravik
