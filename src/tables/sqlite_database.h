// A SQLite database as tables: a file opened read-only, or a database in memory that another
// backend fills first.
#pragma once

#include <string>
#include <vector>

#include "tables/tabular_database.h"

struct sqlite3;

namespace dravik {

class sqlite_database : public tabular_database {
public:
    // Opens the file read-only; check `error()` before use.
    static std::unique_ptr<sqlite_database> open_file(const std::string& path);
    // An empty writable database in memory, for a backend to fill before `seal()`.
    static std::unique_ptr<sqlite_database> in_memory();
    ~sqlite_database() override;

    const std::string& error() const { return error_; }
    sqlite3* handle() const { return db_; }
    // Reads the table list once the database holds its tables.
    void seal();

    const std::vector<std::string>& tables() const override { return tables_; }
    database_answer fields(const std::string& table) override;
    std::string run_each(const std::string& sql, const database_rows& into, const std::atomic<bool>* stop = nullptr) override;
    void interrupt() override;

private:
    explicit sqlite_database(sqlite3* db) : db_(db) {}
    sqlite3* db_ = nullptr;
    std::string error_;
    std::vector<std::string> tables_;
};

// `name` as an SQL identifier in double quotes, any double quote in it doubled.
std::string quoted_identifier(const std::string& name);

}  // namespace dravik
