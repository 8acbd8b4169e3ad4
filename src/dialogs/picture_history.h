// The image dialog's recent images and recent link files, kept in the settings store's section
// "Insert Picture" under a stem and a number ("OldPic1".."OldPic12", "OldLink1".."OldLink12").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravik {

class settings_store;

inline constexpr const char* picture_section = "Insert Picture";
inline constexpr const char* image_history_stem = "OldPic";
inline constexpr const char* link_history_stem = "OldLink";
inline constexpr std::size_t saved_history_length = 12;

// `path` first, then every other entry in its order (compared exactly; empty entries too). No
// limit: the list is cut as it is saved.
std::vector<std::string> add_to_history(const std::vector<std::string>& list, std::string_view path);

// The stored entries from number 1 on, up to and including the first empty one (a missing key
// reads as empty), twelve at most: fewer than twelve stored leave one empty entry at the end.
std::vector<std::string> read_history(const settings_store& settings, std::string_view stem);

// Writes the first twelve entries under numbers 1 to 12; keys past the list keep their values,
// the empty entry before them ending the list at the next read.
void save_history(settings_store& settings, std::string_view stem, const std::vector<std::string>& list);

}  // namespace dravik
