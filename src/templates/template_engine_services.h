// The template engine's routines as the template, site and file-list commands reach them.
#pragma once

#include "commands/template_services.h"

namespace dravik {

// Every service filled; the automatic file lists keep their pending list from one use to the next.
template_services template_engine_services();

}  // namespace dravik
