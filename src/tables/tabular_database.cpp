#include "tables/tabular_database.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tables/import_source_file.h"
#include "tables/mdb_database.h"
#include "tables/sqlite_database.h"

namespace dravik {

namespace {

constexpr std::string_view sqlite_signature{"SQLite format 3\0", 16};
constexpr std::string_view jet_signature = "Standard Jet DB";
constexpr std::string_view ace_signature = "Standard ACE DB";

std::uint32_t big_endian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// SQLite takes a file shorter than its first page for an empty database, and one cut short
// inside its pages for a sound one until a read falls off its end: its header tells what it holds.
std::string cut_short(std::string_view header, std::uintmax_t size) {
    if (header.size() < 100) return "The file is cut short inside its header.";
    std::uintmax_t page_size = big_endian(header, 16, 2);
    if (page_size == 1) page_size = 65536;
    std::uintmax_t expected = page_size;
    // The page count in the header is valid while the change counter matches its own copy.
    if (big_endian(header, 24, 4) == big_endian(header, 92, 4))
        expected = std::max<std::uintmax_t>(expected, page_size * big_endian(header, 28, 4));
    if (size >= expected) return {};
    return "The file is cut short: it holds " + std::to_string(size) + " bytes of the " + std::to_string(expected) +
           " its header gives.";
}

opened_database refused(const std::string& path, const std::string& reason) {
    opened_database opened;
    opened.error = not_a_database_message + path + "\n" + reason;
    return opened;
}

}  // namespace

database_answer collected_answer(const std::function<std::string(const database_rows& into)>& run) {
    database_answer answer;
    answer.error = run({[&](const std::vector<std::string>& names) { answer.columns = names; },
                        [&](const std::vector<database_value>& row) { answer.rows.push_back(row); }});
    if (answer.failed()) {
        answer.columns.clear();
        answer.rows.clear();
    }
    return answer;
}

opened_database open_tabular_database(const std::string& path) {
    // Opening a pipe would wait for a writer for good, and a device is no database.
    if (const std::string problem = not_regular_file_problem(path); !problem.empty()) return refused(path, problem);
    std::ifstream file(path, std::ios::binary);
    if (!file) return refused(path, std::strerror(errno));
    std::string head(100, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    file.close();
    if (head.empty()) return refused(path, "The file is empty.");

    if (head.starts_with(sqlite_signature)) {
        std::error_code failed;
        const std::uintmax_t size = std::filesystem::file_size(path, failed);
        if (const std::string shortfall = cut_short(head, failed ? 0 : size); !shortfall.empty()) return refused(path, shortfall);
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
