// Help > "Help" and "Visit Nimbrel Software Website", and the purchase and forum pages that only
// their names reach: each handed to the desktop to open.
#pragma once

#include <string>

#include "platform/desktop_open.h"
#include "shell/command_registry.h"

namespace dravik {

// The local help page, below the program folder.
inline constexpr const char* help_page = "helpfile/index.html";
// The maker's purchase and forum pages, below its web site (credit_site_address).
inline constexpr const char* maker_buy_page = "buy/";
inline constexpr const char* maker_forum_page = "forum/";

// Registers "mnuhelp_click", "mnu_help_website_click", "mnu_help_buy_click" and
// "mnu_help_forum_click". A page the desktop cannot open shows nothing.
void register_help_commands(command_registry& commands, const std::string& program_folder, desktop_open open);

}  // namespace dravik
