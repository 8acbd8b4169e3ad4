// The main window's one file dialog (`editdialog`), shared by the Open and Save commands and the
// file pickers. Its properties keep what the last user left in them until someone sets them again.
#pragma once

#include <string>

#include "platform/prompts.h"

namespace dravik {

class common_file_dialog {
public:
    explicit common_file_dialog(prompts& asker) : prompts_(asker) {}

    // The name the dialog starts with; after a choice, the chosen file's full path.
    std::string file_name;
    // The folder the dialog starts in, "" for the current one.
    std::string folder;
    // Pairs of description and patterns, all joined by "|".
    std::string filter;
    // The pair the dialog starts on, counted from 1; 0 also means the first.
    int filter_index = 0;
    // "" shows the platform's own title.
    std::string title;
    // Whether Open lets several files be chosen (see file_dialog_request::multiple).
    bool multiple = false;

    // Show the dialog for opening or saving a file. True when the user chose one; Cancel answers
    // false and leaves `file_name` as it was.
    bool show_open() { return show(prompts_.open_file(request())); }
    bool show_save() { return show(prompts_.save_file(request())); }

private:
    file_dialog_request request() const {
        file_dialog_request r;
        r.title = title;
        r.filter = filter;
        r.file_name = file_name;
        r.folder = folder;
        r.filter_index = filter_index;
        r.multiple = multiple;
        return r;
    }
    bool show(std::optional<std::string> chosen) {
        if (!chosen) return false;
        file_name = std::move(*chosen);
        return true;
    }

    prompts& prompts_;
};

}  // namespace dravik
