// The pages a preview writes to show: named by their bytes (a folder's name may be in any charset,
// or in none), made where no other user can put a file of theirs in their place, and removed with
// their owner.
#pragma once

#include <string>
#include <string_view>

namespace dravik {

// A new folder in the system's temporary folder that only the user may enter.
class private_page_folder {
public:
    private_page_folder();
    ~private_page_folder();
    private_page_folder(const private_page_folder&) = delete;
    private_page_folder& operator=(const private_page_folder&) = delete;

    // "" when it could not be made; else ending with "/".
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A new file in `folder` (ending with "/"), named `prefix`, six random characters and `suffix`,
// that only the user may read.
class private_page_file {
public:
    private_page_file(const std::string& folder, std::string_view prefix, std::string_view suffix);
    ~private_page_file();
    private_page_file(const private_page_file&) = delete;
    private_page_file& operator=(const private_page_file&) = delete;

    // "" when it could not be made.
    const std::string& path() const { return path_; }
    // Replaces the file's bytes with `text`; false when they could not all be written.
    bool write(std::string_view text);

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace dravik
