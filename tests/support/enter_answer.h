// The answer Enter gives on a message box: its default button, as the real boxes have it (the
// prompts' own test presses Enter on each of them).
#pragma once

#include "platform/prompts.h"
#include "platform/scripted_prompts.h"

namespace dravik::testing {

inline message_answer enter_answer(message_buttons buttons) {
    if (enter_answers_yes(buttons))
        return buttons == message_buttons::ok || buttons == message_buttons::ok_cancel ? message_answer::ok
                                                                                       : message_answer::yes;
    return buttons == message_buttons::yes_no_cancel_default_cancel ? message_answer::cancel : message_answer::no;
}

}  // namespace dravik::testing
