/*
 * Reads FTP site names from one XML file and appends new site entries to another, both found from
 * the program folder. The two functions share the file test but not the file or the element names:
 * reading uses "Site" elements in sites.xml, saving writes "site" elements in
 * configuration/sites.xml. Saving loads the existing document, adds an entry and writes the whole
 * document back, so earlier entries are carried along.
 */
#include "templates/site_lists.h"

#include <pugixml.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "shared/paths_and_urls.h"
#include "shared/xml_routines.h"

namespace dravik {

namespace {

enum class file_state { missing, empty, filled, unknown };

file_state state_of(const std::string& path) {
    struct stat info {};
    // Only ENOENT counts as missing. Another failure, such as a folder that may not be searched,
    // is unknown, so the callers go on to load the file and report what that says.
    if (::stat(path.c_str(), &info) != 0) return errno == ENOENT ? file_state::missing : file_state::unknown;
    return S_ISREG(info.st_mode) && info.st_size == 0 ? file_state::empty : file_state::filled;
}

// An empty file only its owner may read and write, for save_xml_file to replace keeping its mode.
bool create_private_file(const std::string& path, std::string& error) {
    // O_EXCL makes this fail if the file has appeared since state_of looked, so a file made by
    // someone else is never taken for the new one.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace

ftp_site_list fill_ftp_site_list(const std::string& program_folder) {
    const std::string path = add_trailing_backslash(program_folder) + "sites.xml";
    ftp_site_list list;
    // No file means no sites yet: the list is empty and its error stays empty, which tells this
    // case from a failed read.
    if (state_of(path) == file_state::missing) return list;
    pugi::xml_document document;
    std::string error;
    if (!load_xml_file(document, path, error) || !document.document_element()) {
        list.error = "The site list " + path + " could not be read: " + (error.empty() ? "it has no root element" : error);
        return list;
    }
    for (pugi::xml_node site : document.document_element().children("Site"))
        list.sites.push_back(get_xml_node_text(site, "FTPSite", ""));
    return list;
}

std::string save_new_site(const std::string& program_folder, const new_site_fields& site) {
    const std::string path = add_trailing_backslash(program_folder) + "configuration/sites.xml";
    const std::string unsaved = "The site could not be saved to " + path + ": ";
    pugi::xml_document document;
    std::string error;
    const file_state before = state_of(path);
    if (before == file_state::missing) {
        // Created before the document is built, so that the file has its private mode before site
        // data is written.
        if (!create_private_file(path, error)) return unsaved + error;
    } else if (before != file_state::empty && !load_xml_file(document, path, error)) {
        // Stopping here keeps a file that cannot be parsed from being replaced by one holding just
        // the new site.
        return unsaved + error;
    }
    pugi::xml_node root = document.document_element();
    // Reached with a missing or empty file, where nothing was loaded. An existing root is used
    // whatever its name.
    if (!root) root = document.append_child("sites");
    pugi::xml_node entry = root.append_child("site");
    entry.append_attribute("site_name").set_value(site.site_name.c_str());
    entry.append_attribute("site_folder").set_value(site.site_folder.c_str());
    entry.append_attribute("ftp_site").set_value(site.ftp_site.c_str());
    entry.append_attribute("ftp_user").set_value(site.ftp_user.c_str());
    entry.append_attribute("ftp_password").set_value(site.ftp_password.c_str());
    entry.append_attribute("ftp_prompt").set_value(site.ftp_prompt ? "1" : "0");
    if (save_xml_file(document, path, error)) return "";
    // Removes the empty file made above, so a failed first save leaves no file behind. One that
    // existed before the call is not deleted.
    if (before == file_state::missing) ::unlink(path.c_str());
    return unsaved + error;
}

}  // namespace dravik
