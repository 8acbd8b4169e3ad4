// What the snippet editor window does, without the window: the names it lists, the snippet it
// shows, and New, Save and Remove on the snippet folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assist/snippet_store.h"
#include "platform/prompts.h"

namespace dravik {

class snippet_editor_model {
public:
    snippet_editor_model(const snippet_store& store, prompts& ui) : store_(store), ui_(ui) {}

    // Creates the snippet folder when it is missing, lists the snippets and shows the first.
    void load();

    const std::vector<std::string>& names() const { return names_; }
    std::optional<std::size_t> selected() const { return selected_; }
    // The code box's text, with the file's line ends, and the name box's text.
    const std::string& code() const { return code_; }
    const std::string& name() const { return name_; }
    void set_code(std::string code) { code_ = std::move(code); }
    void set_name(std::string name) { name_ = std::move(name); }

    // Shows the snippet at `index` of the list: its text ("" when the file cannot be read) and name.
    void select(std::size_t index);
    // Deselects every name and empties both boxes; the next Save adds a snippet.
    void start_new();
    // Stores the code under the name in the name box; a selected snippet of another name is moved
    // to the new name. Refuses a name that cannot name a snippet; tells every failure. The list is
    // then read again and the saved name selected. Answers whether everything was stored.
    bool save();
    // Deletes the selected snippet unless its name is empty; both boxes keep their text. A file
    // that cannot be deleted stays listed.
    void remove();
    // Answers whether the name box may be left; warns when its name cannot name a snippet.
    bool accept_name();

private:
    void reload_names();

    const snippet_store& store_;
    prompts& ui_;
    std::vector<std::string> names_;
    std::optional<std::size_t> selected_;
    std::string code_;
    std::string name_;
};

// The code box shows line ends as its own line breaks; a snippet is written with CR LF, the line
// end of the documents it is inserted into.
std::string snippet_text_for_box(std::string_view file_text);
std::string snippet_text_for_file(std::string_view box_text);

}  // namespace dravik
