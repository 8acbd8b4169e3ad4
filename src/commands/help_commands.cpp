#include "commands/help_commands.h"

#include "editor/credit_banner.h"
#include "shared/paths_and_urls.h"

namespace dravik {

void register_help_commands(command_registry& commands, const std::string& program_folder, desktop_open open) {
    const std::string site = credit_site_address;
    const std::pair<const char*, std::string> pages[] = {
        {"mnuhelp_click", add_trailing_backslash(program_folder) + help_page},
        {"mnu_help_website_click", site},
        {"mnu_help_buy_click", site + maker_buy_page},
        {"mnu_help_forum_click", site + maker_forum_page},
    };
    // The page is captured by an initialiser: a structured binding cannot be captured before
    // clang 16, which the fuzz build uses.
    for (const auto& [name, page] : pages) commands.add(name, [open, page = page] { open(page); });
}

}  // namespace dravik
