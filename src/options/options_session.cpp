/*
 * Loads the option files into working copies, writes them back on save, and restores defaults by
 * copying factory files over the current ones. A copy's loaded flag decides whether it may be
 * written, so a file that could not be read is never overwritten from an empty document. Problems
 * are collected in the outcome and do not stop the remaining steps.
 */
#include "options/options_session.h"

#include "shared/file_replace.h"
#include "shared/text_files.h"
#include "shared/xml_routines.h"
#include "shell/custom_tags.h"
#include "shell/menu_shortcuts.h"

namespace dravik {

void working_copy::load(const std::string& path) {
    error.clear();
    loaded = load_xml_file(document, path, error);
}

void working_copy::load_for_page(const std::string& path, prompts& ui) {
    load(path);
    if (loaded) return;
    ui.show("The file " + path + " could not be read (" + error + "). The page lists nothing, and Save leaves the file as it is.");
    // Keeps write_copy from telling the user about the same unread file a second time on save.
    reported = true;
}

options_session::options_session(std::string program_folder) : program_folder_(std::move(program_folder)) {
    // Loaded at once because save writes the preferences whichever pages were shown. The path uses
    // the member, as the parameter has already been moved from.
    TEMP_EDITOR_PREF.load(program_folder_ + preference_file_name);
}

namespace {

void run(const std::function<void()>& reload) {
    // Calling an empty std::function throws, so a reload that was not supplied is skipped.
    if (reload) reload();
}

// Writes the copy over the file; answers whether it did.
bool write_copy(const working_copy& copy, const std::string& path, options_outcome& outcome) {
    if (!copy.loaded) {
        if (!copy.reported)
            outcome.messages.push_back("The file " + path + " was not saved, because it could not be read when the " +
                                       "dialog opened (" + copy.error + "). It was left as it is.");
        // write_failed stays unset here, since no write was tried; it marks only reads and writes
        // that failed during the operation itself.
        return false;
    }
    std::string error;
    if (save_xml_file(copy.document, path, error)) return true;
    outcome.messages.push_back("Could not save the file " + path + ": " + error);
    outcome.write_failed = true;
    return false;
}

void copy_file(const std::string& from, const std::string& to, options_outcome& outcome) {
    const file_read_result read = read_whole_file(from);
    if (!read.ok) {
        outcome.messages.push_back("Could not read the file " + from + ": " + read.error);
        outcome.write_failed = true;
        return;
    }
    // The source is read completely first, so a failed read leaves the target untouched.
    const file_write_result written = write_file_replacing(to, read.bytes);
    if (!written.ok) {
        outcome.messages.push_back("Could not replace the file " + to + ": " + written.error);
        outcome.write_failed = true;
    }
}

}  // namespace

options_outcome options_session::save(const options_reloads& reloads) const {
    options_outcome outcome;
    if (shortcuts_page_shown) write_copy(TEMP_XML_SHORTCUTS, program_folder_ + shortcut_file_name, outcome);
    // The && order matters: a page never shown has no copy to write, and the reload runs only
    // after a successful write.
    if (custom_tags_page_shown && write_copy(TEMP_CUSTOM_TAGS, program_folder_ + custom_tags_file_name, outcome))
        run(reloads.load_custom_tags_menu);
    if (syntax_page_shown && write_copy(TEMP_XML_COLOR, program_folder_ + syntax_style_file_name, outcome))
        run(reloads.load_syntax_coloring);
    write_copy(TEMP_EDITOR_PREF, program_folder_ + preference_file_name, outcome);
    // These two run whatever the writes gave, but after them, so that files saved above are
    // already in place.
    run(reloads.apply_menu_shortcuts);
    run(reloads.load_editor_preferences);
    return outcome;
}

options_outcome restore_default_options(const std::string& program_folder, const options_reloads& reloads) {
    options_outcome outcome;
    // The two copies are independent: if the first fails, the second is still tried and both
    // reloads still run.
    copy_file(program_folder + factory_preference_file_name, program_folder + preference_file_name, outcome);
    copy_file(program_folder + factory_shortcut_file_name, program_folder + shortcut_file_name, outcome);
    run(reloads.apply_menu_shortcuts);
    run(reloads.load_editor_preferences);
    return outcome;
}

}  // namespace dravik
