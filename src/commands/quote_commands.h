// The two named commands that put every attribute value of the shown page into one kind of quote;
// no menu offers them.
#pragma once

#include "editor/open_documents.h"
#include "shell/command_registry.h"

namespace dravik {

// One quoting of the shown page as a recordable step: the macro snapshot, the changed span put in,
// the caret at the start with nothing selected, the visible lines coloured, the macro step and one
// undo record (also when nothing changed). Without a shown document it does nothing.
void quote_page_attributes(open_documents& documents, char quote);

// Registers "mnuquote1_click" (double quotes) and "mnuquote2_click" (apostrophes).
void register_quote_commands(command_registry& commands, open_documents& documents);

}  // namespace dravik
