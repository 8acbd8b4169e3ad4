// The two site lists of the program folder: the older sites.xml beside it, which only offers its
// FTP sites, and configuration/sites.xml, to which the New Site dialog adds a site per OK.
#pragma once

#include <string>
#include <vector>

namespace dravik {

struct ftp_site_list {
    std::vector<std::string> sites;  // the FTPSite text of each Site, "" for one without
    std::string error;               // the message for a list file that is there but unreadable
};

// The FTP sites of the program folder's sites.xml (which ends with "/"); a missing file has none
// and is no error.
ftp_site_list fill_ftp_site_list(const std::string& program_folder);

struct new_site_fields {
    std::string site_name;
    std::string site_folder;
    std::string ftp_site;
    std::string ftp_user;
    std::string ftp_password;
    bool ftp_prompt = false;
};

// Appends a `site` element with the fields to configuration/sites.xml, starting the file with its
// `sites` root when it is missing or empty. A file made here is readable by its owner only: it
// holds the password as typed. A file that does not parse is never saved over. Answers "" when
// saved, else the message to show.
std::string save_new_site(const std::string& program_folder, const new_site_fields& site);

}  // namespace dravik
