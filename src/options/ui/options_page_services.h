// What every page of the options dialog is built with.
#pragma once

#include "options/options_session.h"
#include "platform/prompts.h"
#include "shared/ui/customize_form.h"

namespace dravik {

struct options_page_services {
    options_session& session;
    prompts& ui;
    dialog_look look;
};

}  // namespace dravik
