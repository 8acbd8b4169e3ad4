#include "templates/site_update.h"

#include <filesystem>

#include "templates/folder_listing.h"
#include "templates/instance_rebuild.h"
#include "templates/page_file_access.h"
#include "templates/template_instances.h"
#include "templates/template_markers.h"

namespace dravik {

namespace {

namespace fs = std::filesystem;

void remark(site_update_log& log, const std::string& path, const std::string& reason) {
    log.push_back(path + " - not updated: " + reason);
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out.append(out.empty() ? "\"" : ", \"").append(name).append("\"");
    return out;
}

void update_page(const std::string& path, site_update_log& log) {
    const page_file page = read_template_page(path);
    if (!page.ok) return remark(log, path, "it could not be read: " + page.error);
    if (page.text.find(frame_begin) == std::string::npos) return;
    const std::string template_path = get_instance_template_name(page.text);
    if (template_path == template_error) return;
    const page_file source = read_template_page(template_path);
    if (!source.ok) return remark(log, path, "template " + template_path + " could not be read: " + source.error);
    instance_rebuild rebuilt = update_instance_from_template(source.text, page.text, template_path);
    if (rebuilt.text == template_error) {
        return remark(log, path, "it could not be rebuilt from template " + template_path);
    }
    if (!rebuilt.dropped_regions.empty()) {
        return remark(log, path, "template " + template_path + " has no editable region for the text of " +
                                     joined(rebuilt.dropped_regions));
    }
    rebuilt.text.append("\r\n");
    const file_write_result written = write_template_page(path, rebuilt.text, page);
    if (!written.ok) return remark(log, path, "it could not be written: " + written.error);
    log.push_back(path);
}

void update_folder(const fs::path& folder, site_update_log& log) {
    const folder_listing listing = list_folder_by_name(folder);
    if (listing.error) remark(log, folder.string(), "the folder could not be listed: " + listing.error.message());
    for (const std::string& name : listing.files) update_page((folder / name).string(), log);
    for (const std::string& name : listing.folders) update_folder(folder / name, log);
}

}  // namespace

void update_site_folder_from_templates(const std::string& folder, site_update_log& log) {
    if (folder.empty()) return;
    update_folder(fs::path(folder), log);
}

}  // namespace dravik
