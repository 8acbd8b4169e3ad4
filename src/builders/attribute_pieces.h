// How the builders' fields become attributes of the start tag they write: one piece per attribute,
// the name, "=", the value in double quotes and one blank, and nothing for a field left empty.
// Every value goes through the attribute escaping, so no typed text can end a value early.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "builders/event_store.h"

namespace dravik {

// The text the Language and Text Direction boxes start with: it writes no attribute.
inline constexpr std::string_view default_choice = " Default";

// The option form writes a blank before each piece as well as after it.
enum class piece_spacing : std::uint8_t { blank_after, blank_around };

// The fields of the "CSS/Accessibility" and "International" pages, as typed; a dialog without
// Access Key and Tab Index leaves them empty.
struct common_attribute_values {
    std::string access_key;
    std::string id;
    std::string class_name;
    std::string tab_index;
    std::string style;
    std::string title;
    std::string language{default_choice};
    std::string direction{default_choice};
};

// `name="value" `; nothing when the value is empty (a value of blanks is not empty).
std::string value_piece(std::string_view name, std::string_view value,
                        piece_spacing spacing = piece_spacing::blank_after);
// `name="true" ` when ticked, else nothing.
std::string flag_piece(std::string_view name, bool ticked, piece_spacing spacing = piece_spacing::blank_after);
// `lang="…" ` unless the text is exactly " Default"; an emptied box writes an empty value.
std::string lang_piece(std::string_view language, piece_spacing spacing = piece_spacing::blank_after);
// Unless the text is exactly " Default": `dir="rtl" ` for exactly "Right to Left", `dir="ltr" ` for
// any other text.
std::string dir_piece(std::string_view direction, piece_spacing spacing = piece_spacing::blank_after);
// One piece per list entry (up to the 14th) whose script is not empty, in list order, whatever
// order the scripts were typed in.
std::string event_pieces(std::span<const event_entry> events, const event_scripts& actions,
                         piece_spacing spacing = piece_spacing::blank_after);
// The common pieces in the order every builder writes them: accesskey, id, class, tabindex,
// style, title, lang, dir.
std::string common_attribute_pieces(const common_attribute_values& values,
                                    piece_spacing spacing = piece_spacing::blank_after);

}  // namespace dravik
