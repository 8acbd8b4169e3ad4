// What the exit dialog lists and what its OK does: saving the documents the user ticked before
// the program ends.
#pragma once

#include <string>
#include <vector>

#include "editor/document_files.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"

namespace dravik {

// One line of the exit dialog: a document's FILENAME, ticked when it is to be saved.
struct exit_choice {
    std::string filename;
    bool ticked = false;
    bool operator==(const exit_choice&) const = default;
};

// Every open document in tab order, the changed ones ticked (an untouched new page is not).
std::vector<exit_choice> exit_choices(open_documents& documents);

// Shows and saves the ticked documents in turn, line i being the document of tab i + 1. True when
// every one was saved, so the exit may go on. False at the first that was not (its save failed or
// was cancelled), which stays shown and open; an error on the way is shown as "Error while
// saving !" followed by its description.
bool save_ticked_documents(open_documents& documents, document_files& files, const std::vector<exit_choice>& choices,
                           prompts& asker);

}  // namespace dravik
