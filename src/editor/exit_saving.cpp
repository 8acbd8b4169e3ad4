#include "editor/exit_saving.h"

#include <exception>

namespace dravik {

std::vector<exit_choice> exit_choices(open_documents& documents) {
    std::vector<exit_choice> choices;
    const clscodewindow* shown = documents.shown_document();
    for (const clscodewindow& record : documents.code_window_col()) {
        // A new page still as it was made has nothing to save, whatever the editor marked on it.
        const std::string_view text = &record == shown ? documents.text_editor().text() : std::string_view(record.rtfText.text);
        const bool untouched = record.new_doc && record.start_text && text == *record.start_text;
        choices.push_back({record.FILENAME, record.modified_without_save && !untouched});
    }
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
