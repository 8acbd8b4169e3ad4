// Inserting a picture chosen in the outside image browser: the browser program answers through
// the settings store, and the image dialog then inserts the chosen file as "Insert Picture".
#pragma once

#include <chrono>
#include <string>

#include "commands/ui/dialog_interface.h"
#include "editor/open_documents.h"
#include "platform/settings_store.h"
#include "shared/hand_over_values.h"
#include "shell/command_registry.h"

namespace dravik {

// The hand-over protocol: the value's section and key, the text set before the browser starts,
// and its answer when its user cancelled; any other answer is the chosen image's path.
inline constexpr const char* image_answer_section = "Temp";
inline constexpr const char* image_answer_key = "SELECTED_IMAGE";
inline constexpr const char* no_image_answer = "###NONE###";
inline constexpr const char* image_cancelled = "###CANCELED###";

struct image_browser_services {
    open_documents& documents;
    hand_over_values& hand_over;
    dialog_interface& dialogs;
    settings_store& settings;
    prompts& asker;
    std::string program;  // the browser program's path
    std::chrono::milliseconds limit = std::chrono::minutes(10);
};

class image_browser_command {
public:
    // Registers "mnu_insert_picture_visual_click".
    image_browser_command(image_browser_services services, command_registry& commands);
    image_browser_command(const image_browser_command&) = delete;
    image_browser_command& operator=(const image_browser_command&) = delete;

    void mnu_insert_picture_visual_click();

private:
    // Starts the browser and waits, the program staying usable, until it answers, fails to
    // start, ends without answering or runs out of time; each failure is told. The answer is
    // left in `picked_image_path`.
    void wait_for_answer();

    image_browser_services services_;
    bool waiting_ = false;
};

}  // namespace dravik
