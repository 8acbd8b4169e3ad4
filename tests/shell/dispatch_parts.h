// What a menu dispatcher works with, built for a test: the four bars, the built-in tags, a
// registry the test fills, the custom tags, the font choice and scripted prompts.
#pragma once

#include <functional>
#include <memory>

#include "platform/scripted_prompts.h"
#include "shell/menu_dispatch.h"

namespace dravik::testing {

struct dispatch_parts {
    menu_bars bars;
    std::unique_ptr<tag_dictionary> tags = make_builtin_tag_dictionary();
    command_registry commands;
    custom_tags custom;
    menu_font_choice font_choice;
    scripted_prompts prompts;

    menu_dispatch_services services(std::function<void(const html_wrap&)> execute_menu_html_command = {}) {
        return {commands, *tags, custom, font_choice, prompts, std::move(execute_menu_html_command)};
    }
};

}  // namespace dravik::testing
