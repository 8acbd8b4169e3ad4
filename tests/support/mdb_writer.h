// Writes small database files of the .mdb format (4 KB pages) for the tests of the database
// import, from the format notes shipped with mdbtools: the definition page, the catalog table at
// page 2 with a row per table, and for each table a definition page, one data page and its page
// usage maps. Texts are stored as uncompressed UCS-2; long integer, double and date columns are
// fixed; nulls are marked in each row's mask. There are no indexes.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dravik::testing {

struct mdb_column {
    enum class kind { long_integer, real, text, date };
    std::string name;
    kind type = kind::text;
};

// A date is given as days since 30 December 1899, the fraction being the time of day.
using mdb_cell = std::optional<std::variant<long, double, std::string>>;

struct mdb_table {
    std::string name;
    std::vector<mdb_column> columns;
    std::vector<std::vector<mdb_cell>> rows;
    bool system = false;  // flagged as the engine's own in the catalog and its definition
};

// Writes the file; all rows of a table must fit in one page.
void write_mdb_file(const std::string& path, const std::vector<mdb_table>& tables);

}  // namespace dravik::testing
