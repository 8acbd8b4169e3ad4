/*
 * Carries a menu click from the bar's item id to its effect. The id gives the item's key,
 * decode_menu_key turns the key into a menu_action without side effects, and perform carries that
 * action out through the services. Numbers and tag names are cut out of the key text, so the
 * spelling of the keys in the menu table and the offsets used here must agree. Decoding errors are
 * thrown as menu_key_error and end in the dispatcher's click handler.
 */
#include "shell/menu_dispatch.h"

#include <array>
#include <utility>

#include "shell/not_available.h"
#include "shell/whole_number.h"

namespace dravik {

namespace {

// Items whose keys, cut at the last "_", name no tag; they insert what their neighbours would.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> tag_item_names{{
    {"mnutags_mnuh1", "h1"},
    {"mnutags_mnuh2", "h2"},
    {"mnutags_mnuh3", "h3"},
    {"mnutags_mnuh4", "h4"},
    {"mnutags_mnuh5", "h5"},
    {"mnutags_mnuh6", "h6"},
    {"mnutags_frames_iframes", "iframe"},
}};

// The live-area item "Custom" carries a header key but sets the custom size like its sisters.
constexpr std::string_view live_area_custom = "8mnulacustom";

bool contains(std::string_view key, std::string_view text) { return key.find(text) != std::string_view::npos; }

// The characters of the key from index `from` on, as a number of the given type.
template <typename Int>
Int number_in(std::string_view key, std::size_t from) {
    // substr throws std::out_of_range for a start past the end, so a key that is too short yields
    // an empty text here instead.
    std::string_view text = from < key.size() ? key.substr(from) : std::string_view();
    std::optional<Int> number = whole_number<Int>(text);
    if (!number) throw menu_key_error("The menu key " + std::string(key) + " holds no usable number.");
    return *number;
}

// Without an underscore rfind gives npos, and npos + 1 wraps to 0, so the whole key comes back.
std::string_view after_last_underscore(std::string_view key) { return key.substr(key.rfind('_') + 1); }

// Builds the wrap from the key's last part: "mnutags_mnuh1" is cut to "mnuh1", which the table
// above replaces by "h1", giving "<h1>" and "</h1>".
menu_action tag_item(std::string_view key, const tag_dictionary& tags) {
    std::string name(after_last_underscore(key));
    for (const auto& [item, tag] : tag_item_names)
        if (key == item) name = tag;
    const int number = tags.findtag(name);
    // The number indexes closing_tags below, so it must lie in 0 to tag_slot_count - 1.
    if (number < 0 || number >= tag_slot_count) throw menu_key_error("The tag " + name + " is not in the dictionary.");
    // An empty dictionary entry marks a tag without a closing text; the entry's own text is not
    // used.
    const bool closes = !tags.closing_tags[static_cast<std::size_t>(number)].empty();
    return html_wrap{"Insert " + name, "<" + name + ">", closes ? "</" + name + ">" : ""};
}

}  // namespace

// The order of the tests decides: the font tests look for their text anywhere in the key and come
// before the plain command, which takes what no other test claims.
menu_action decode_menu_key(menu_bar_id bar, std::string_view key, const tag_dictionary& tags) {
    const menu_command command{std::string(key) + "_click"};
    if (bar == menu_bar_id::smlivearea) {
        // Must precede the test for '8', which would turn this key into a header that does
        // nothing.
        if (key == live_area_custom) return menu_command{"mnulacustom_click"};
        if (key.starts_with('8')) return std::monostate{};
        return command;
    }
    // Position 12 on (counting from 1) follows the eleven characters of "mnufontname" or "mnufontsize".
    if (contains(key, "mnufontname")) return font_list_choice{number_in<std::int16_t>(key, 11)};
    const bool main_bar = bar == menu_bar_id::SmartMenuXP1;
    // "mnufontlist_font" has sixteen characters, so "mnufontlist_font12" gives 12. On the first
    // bar such a key stays a plain command.
    if (!main_bar && contains(key, "mnufontlist")) return font_list_choice{number_in<std::int16_t>(key, 16)};
    if (contains(key, "mnufontsize")) return font_size_choice{number_in<std::int16_t>(key, 11)};
    if (main_bar) return command;
    if (key.starts_with("mnu_custom_"))
        return custom_tag_choice{number_in<std::int32_t>(key, key.rfind('_') + 1)};
    if (!key.starts_with("mnutags")) return command;
    return tag_item(key, tags);
}

// The custom item is let through by name because its key also starts with '8'; an empty key leads
// nowhere.
bool menu_key_leads_to_command(std::string_view key) {
    return key == live_area_custom || (!key.empty() && !key.starts_with('8'));
}

void menu_dispatcher::click(menu_bar_id bar, int id) {
    try {
        const menu_bar_model& clicked = bars_[bar];
        const std::string& key = clicked.key_of_id(id);
        const menu_action action = decode_menu_key(bar, key, services_.tags);
        const auto* command = std::get_if<menu_command>(&action);
        // Only plain commands are looked up here; the font and custom tag choices go straight to
        // perform.
        if (command && !services_.commands.contains(command->name)) {
            tell_not_available(services_.prompts, clicked.at(clicked.position_of(key)).caption);
            return;
        }
        perform(action);
    } catch (...) {
        if (bar == menu_bar_id::SmartMenuXP1)
            services_.prompts.message_box(first_bar_error, message_buttons::ok, message_icon::warning);
        else if (bar == menu_bar_id::smlivearea)
            services_.prompts.message_box(live_area_bar_error, message_buttons::ok, message_icon::warning);
    }
}

// A std::monostate matches no branch, so a header's click ends here without effect.
void menu_dispatcher::perform(const menu_action& action) {
    if (const auto* command = std::get_if<menu_command>(&action)) {
        services_.commands.run(command->name);
    } else if (const auto* font = std::get_if<font_list_choice>(&action)) {
        services_.font_choice.font_list = font->number;
        services_.commands.run("mnufont_click");
    } else if (const auto* size = std::get_if<font_size_choice>(&action)) {
        services_.font_choice.font_size = size->size;
        services_.commands.run("mnufontsize_click");
    } else if (const auto* custom = std::get_if<custom_tag_choice>(&action)) {
        services_.execute_menu_html_command(services_.custom.custom_tag_wrap(custom->number));
    } else if (const auto* wrap = std::get_if<html_wrap>(&action)) {
        services_.execute_menu_html_command(*wrap);
    }
}

}  // namespace dravik
