// What the form and form element wizards need of the editor around them: the shown document, the
// hand-over values, the prompts behind their file dialog, the look, and the two pickers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "shared/ui/customize_form.h"

class QWidget;

namespace dravik {

class open_documents;
class prompts;
struct hand_over_values;

// The image dialog's mode in which it picks the image field's Source.
inline constexpr std::int16_t form_image_picker_mode = 8;

// A picker shown modally over `owner`: the chosen address, or nothing when this pick was cancelled.
using address_picker = std::function<std::optional<std::string>(QWidget* owner)>;

struct form_builder_services {
    open_documents& documents;
    hand_over_values& hand_over;
    prompts& asker;
    dialog_look look;
    std::string program_folder;  // ends with "/": the tree's icons are in its icons/
    address_picker pick_link;    // the link dialog as a picker
    address_picker pick_image;   // the image dialog as the Source field's picker
    std::function<void()> show_editor;  // the code editor shown, after an insertion
};

// The insertion both form wizards end with: `markup` in place of the shown document's selection,
// then the code editor shown; nothing when no document is shown.
void insert_form_markup(const form_builder_services& services, const std::string& markup);

}  // namespace dravik
