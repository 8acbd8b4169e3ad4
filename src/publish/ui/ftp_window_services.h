// What the FTP windows take from the main window, and the seven fields the server list hands
// to the FTP client window, which keep their values from one showing to the next.
#pragma once

#include <functional>
#include <string>

#include "platform/ftp_session.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"

namespace dravik {

struct ftp_window_services {
    prompts& asker;
    std::function<dialog_look()> look;
    std::string program_folder;  // ends with "/"
    ftp_limits limits;           // the session's waits
};

struct ftp_client_fields {
    std::string SESSION;
    std::string HOSTNAME;
    std::string UserName;
    std::string Password;  // as typed, restored from its stored form
    std::string Port;      // decimal text or ""
    std::string PROXY;
    std::string REMOTEDIRECTORY;
};

}  // namespace dravik
