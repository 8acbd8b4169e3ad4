// The code snippets: one file per snippet in "snippets/" of the program folder, named "hvws_"
// followed by the snippet's name, holding the snippet's text byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

inline constexpr std::string_view snippet_file_prefix = "hvws_";

// The outcome of a change to the snippet folder; `message` says what went wrong.
struct snippet_result {
    bool ok = true;
    std::string message;
};

class snippet_store {
public:
    // `program_folder` ends with "/".
    explicit snippet_store(const std::string& program_folder);

    // The snippet folder, ending with "/".
    const std::string& folder() const { return folder_; }
    // The path of the file of snippet `name`.
    std::string file_of(std::string_view name) const;

    // Creates the folder when it is missing; answers whether it exists afterwards.
    bool ensure_folder() const;
    // The names of the snippets: the files directly in the folder whose names begin with "hvws_"
    // in that letter case, in the order the folder lists them.
    std::vector<std::string> names() const;
    // The whole text of snippet `name` ("" for an empty file); nothing when it cannot be read.
    std::optional<std::string> read(std::string_view name) const;

    // Stores `text` as snippet `name`. The file is written through a temporary file renamed over
    // it, so a failure leaves an older file of that name whole. When `previous_name` is given and
    // differs, that snippet's file is removed, but only once the new one is written.
    snippet_result save(std::string_view name, std::string_view text,
                        std::optional<std::string_view> previous_name = std::nullopt) const;
    // Deletes the file of snippet `name`; answers whether it is gone.
    bool remove(std::string_view name) const;

private:
    std::string folder_;
};

// Why `name` cannot name a snippet ("/", "\" or NUL would let it reach outside the folder or be
// cut short); nothing when it can.
std::optional<std::string> snippet_name_problem(std::string_view name);

}  // namespace dravik
