/*
 * Asks before a save only if the place the write would really reach holds something other than a
 * folder, and lets every other case pass without a question.
 */
#include "shared/replace_question.h"

#include <sys/stat.h>

#include "platform/prompts.h"
#include "shared/file_replace.h"

namespace dravik {

bool may_replace_chosen_file(prompts& asker, const std::string& chosen) {
    const write_destination destination = destination_of_write(chosen);
    struct stat info {};
    if (!destination.refusal.empty() || ::stat(destination.path.c_str(), &info) != 0 || S_ISDIR(info.st_mode))
        return true;
    // The note appears only when following the chosen name led elsewhere, so that the user
    // recognises a path they did not type.
    const std::string link_note = destination.path == chosen ? "" : " (" + chosen + " is a link to it)";
    return asker.message_box(destination.path + " already exists" + link_note + ".\nDo you want to replace it?",
                             message_buttons::yes_no_default_no, message_icon::warning) == message_answer::yes;
}

}  // namespace dravik
