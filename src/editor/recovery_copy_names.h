// The names of recovery copies and of the notes of where they went: each begins with the run of
// the program that wrote it or took it over (its process number and start time), so two instances
// ended together keep both sets and neither offers or removes what the other still holds.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// A copy beside its page is hidden, and says whose it is to whoever lists the folder.
inline constexpr std::string_view beside_page_prefix = ".dravik-";
inline constexpr std::string_view recovery_extension = ".recovery";

struct copy_name {
    std::string run;  // "<pid>-<start>", "" for a copy of an older version ("000001.recovery")
    long pid = 0;
    unsigned long long start = 0;
    std::size_t number = 0;
};

// "<pid>-<start>" of this run.
std::string this_run();
// "[.dravik-]<pid>-<start>-<number><extension>"; nothing for another name.
std::optional<copy_name> parse_copy_name(const std::filesystem::path& file);
// Whether the run that `name` belongs to is another instance still running.
bool held_by_another_run(const copy_name& name);
bool is_beside_page(const std::filesystem::path& file);

// The files in `folder` named as copies with `extension`, in the order they were written: by
// run, then by number.
std::vector<std::filesystem::path> named_copies(const std::string& folder, std::string_view extension);
// This run's own among them.
std::vector<std::filesystem::path> own_named_copies(const std::string& folder, std::string_view extension);
// This run's next free number in `folder`, after `at_least`.
std::filesystem::path next_own_name(const std::string& folder, bool beside_page, std::string_view extension,
                                    std::size_t at_least = 0);

}  // namespace dravik
