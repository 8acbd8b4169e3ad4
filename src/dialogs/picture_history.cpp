/*
 * Moves a list of paths, newest first, between memory and numbered settings keys; add_to_history
 * reorders the list in memory, while read_history and save_history apply the limit of twelve.
 */
#include "dialogs/picture_history.h"

#include "platform/settings_store.h"

namespace dravik {

namespace {

std::string history_key(std::string_view stem, std::size_t number) { return std::string(stem) + std::to_string(number); }

}  // namespace

std::vector<std::string> add_to_history(const std::vector<std::string>& list, std::string_view path) {
    std::vector<std::string> added{std::string(path)};
    // Skipping the equal entry moves a path used again to the front: adding b to a, b, c gives b,
    // a, c.
    for (const std::string& entry : list)
        if (entry != path) added.push_back(entry);
    return added;
}

std::vector<std::string> read_history(const settings_store& settings, std::string_view stem) {
    std::vector<std::string> list;
    for (std::size_t n = 1; n <= saved_history_length; ++n) {
        list.push_back(settings.get(picture_section, history_key(stem, n)));
        // Tested after the push, so the empty entry stays in the list and a later save writes it
        // back as the end mark.
        if (list.back().empty()) break;
    }
    return list;
}

void save_history(settings_store& settings, std::string_view stem, const std::vector<std::string>& list) {
    for (std::size_t i = 0; i < list.size() && i < saved_history_length; ++i)
        settings.set(picture_section, history_key(stem, i + 1), list[i]);
}

}  // namespace dravik
