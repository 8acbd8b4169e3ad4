#include "assist/xml_file_cache.h"

#include <system_error>

#include "shared/xml_routines.h"

namespace dravik {

const pugi::xml_document* xml_file_cache::load(const std::string& path) {
    // The stamp is taken before the file is read: a change made while it is read then shows as a
    // different stamp at the next use and the file is read again.
    std::error_code error;
    const auto modified = std::filesystem::last_write_time(path, error);
    const std::uintmax_t size = error ? 0 : std::filesystem::file_size(path, error);
    if (error) {
        entries_.erase(path);
        return nullptr;
    }
    auto found = entries_.find(path);
    if (found != entries_.end() && found->second.modified == modified && found->second.size == size)
        return found->second.document.get();

    auto document = std::make_unique<pugi::xml_document>();
    std::string reason;
    if (!load_xml_file(*document, path, reason)) {
        entries_.erase(path);
        return nullptr;
    }
    entry& kept = entries_[path];
    kept = entry{modified, size, std::move(document)};
    return kept.document.get();
}

}  // namespace dravik
