#include "tables/tabular_database.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "tables/mdb_database.h"
#include "tables/sqlite_database.h"

namespace dravik {

namespace {

constexpr std::string_view sqlite_signature{"SQLite format 3\0", 16};
constexpr std::string_view jet_signature = "Standard Jet DB";
constexpr std::string_view ace_signature = "Standard ACE DB";

opened_database refused(const std::string& path, const std::string& reason) {
    opened_database opened;
    opened.error = not_a_database_message + path + "\n" + reason;
    return opened;
}

}  // namespace

opened_database open_tabular_database(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return refused(path, std::strerror(errno));
    std::string head(32, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    file.close();
    if (head.empty()) return refused(path, "The file is empty.");

    if (head.starts_with(sqlite_signature)) {
        std::unique_ptr<sqlite_database> database = sqlite_database::open_file(path);
        if (!database->error().empty()) return refused(path, database->error());
        opened_database opened;
        opened.database = std::move(database);
        return opened;
    }
    const std::string_view format = std::string_view(head).substr(std::min<std::size_t>(4, head.size()));
    if (format.starts_with(jet_signature) || format.starts_with(ace_signature)) {
        opened_database opened = open_mdb_database(path);
        if (!opened.error.empty()) return refused(path, opened.error);
        return opened;
    }
    return refused(path, "It is neither a SQLite nor an .mdb database file.");
}

}  // namespace dravik
