#include "editor/exit_saving.h"

#include <exception>

namespace dravik {

std::vector<exit_choice> exit_choices(const open_documents& documents) {
    std::vector<exit_choice> choices;
    for (const clscodewindow& record : documents.code_window_col())
        choices.push_back({record.FILENAME, record.modified_without_save});
    return choices;
}

bool save_ticked_documents(open_documents& documents, document_files& files, const std::vector<exit_choice>& choices,
                           prompts& asker) {
    try {
        for (std::size_t i = 0; i < choices.size() && i < documents.code_window_col().size(); ++i) {
            if (!choices[i].ticked) continue;
            documents.ebtab_TabClick(static_cast<int>(i) + 1);
            if (!files.save_document()) return false;
        }
        return true;
    } catch (const std::exception& error) {
        asker.show(std::string("Error while saving !") + error.what(), message_icon::warning);
        return false;
    }
}

}  // namespace dravik
