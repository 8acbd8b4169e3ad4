// Parsed XML data files kept between uses: a file is parsed again only when its modification
// time or size changed, so an edited file takes effect at its next use without each use paying
// for a parse.
#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace dravik {

class xml_file_cache {
public:
    // The parsed file at `path`; null when it is missing, unreadable or not well-formed. The
    // document stays valid until the next call for the same path.
    const pugi::xml_document* load(const std::string& path);

private:
    struct entry {
        std::filesystem::file_time_type modified;
        std::uintmax_t size = 0;
        std::unique_ptr<pugi::xml_document> document;
    };
    std::map<std::string, entry, std::less<>> entries_;
};

}  // namespace dravik
