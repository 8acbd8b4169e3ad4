// A main window over the program's data files, with its settings in a temporary folder and
// scripted prompts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/ui/main_window.h"
#include "platform/scripted_prompts.h"
#include "support/temp_folder.h"

namespace dravik::testing {

struct main_window_fixture : ::testing::Test {
    temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    main_window window{std::string(DRAVIK_PROGRAM_DATA) + "/", prompts, settings};
};

}  // namespace dravik::testing
