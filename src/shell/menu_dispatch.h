// Turning a click on a menu item into a command: the item's key names the command (the key
// followed by "_click"), or is decoded first for font lists, font sizes, custom tags and the
// tag items of the Tags menu. Each bar handles errors its own way.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/prompts.h"
#include "shared/tag_dictionary.h"
#include "shell/command_registry.h"
#include "shell/custom_tags.h"
#include "shell/menu_bars.h"
#include "shell/menu_html_command.h"

namespace dravik {

// The font command's choice, written just before the command that reads it runs.
struct menu_font_choice {
    std::int16_t font_list = 0;  // entry 0: the N of "mnufontlist_font" N
    std::int16_t font_size = 0;  // entry 1: the size 1 to 7
};

// What a key asks for.
struct menu_command {
    std::string name;
    bool operator==(const menu_command&) const = default;
};
struct font_list_choice {
    std::int16_t number;
    bool operator==(const font_list_choice&) const = default;
};
struct font_size_choice {
    std::int16_t size;
    bool operator==(const font_size_choice&) const = default;
};
struct custom_tag_choice {
    std::int32_t number;
    bool operator==(const custom_tag_choice&) const = default;
};
// std::monostate: a header of the menu tree, which does nothing.
using menu_action = std::variant<std::monostate, menu_command, font_list_choice, font_size_choice, custom_tag_choice, html_wrap>;

// A key whose number does not convert, or a tag item whose tag the dictionary lacks.
class menu_key_error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

menu_action decode_menu_key(menu_bar_id bar, std::string_view key, const tag_dictionary& tags);

// Whether a click on an item with this key can reach a command (headers, whose keys begin
// with "8", cannot).
bool menu_key_leads_to_command(std::string_view key);

inline constexpr const char* first_bar_error = "Error in sub SmartMenuXP1_Click !";
inline constexpr const char* live_area_bar_error = "Error in sub smlivearea_Click !";

struct menu_dispatch_services {
    command_registry& commands;
    const tag_dictionary& tags;
    const custom_tags& custom;
    menu_font_choice& font_choice;
    dravik::prompts& prompts;
    // Puts the opening and closing texts around the selection of the document being edited.
    std::function<void(const html_wrap&)> execute_menu_html_command;
};

class menu_dispatcher {
public:
    menu_dispatcher(menu_bars& bars, menu_dispatch_services services)
        : bars_(bars), services_(std::move(services)) {}

    // The click handler of a bar, given the id the bar reports. An item whose command nobody
    // registered yet says so with its caption. No error leaves it: the first bar shows
    // first_bar_error, the live-area bar live_area_bar_error, the others say nothing.
    void click(menu_bar_id bar, int id);

private:
    void perform(const menu_action& action);

    menu_bars& bars_;
    menu_dispatch_services services_;
};

}  // namespace dravik
