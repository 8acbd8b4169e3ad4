// A small SQLite database written with the sqlite3 API for the database import's tests: a
// customer table with a null, an empty text, markup characters and UTF-8, a table whose name
// holds a blank, one whose name holds quotes, and the engine's own sequence table.
#pragma once

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>

namespace dravik::testing {

inline void run_sql(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << "\n" << sql;
}

// Writes the database at `path` and answers the path.
inline std::string write_sqlite_database(const std::string& path, const std::string& statements) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    run_sql(db, statements);
    sqlite3_close(db);
    return path;
}

inline constexpr const char* customers_sql =
    "CREATE TABLE Customers (Name TEXT, City TEXT, Notes TEXT, Age INTEGER, Score REAL, Joined DATETIME);"
    "INSERT INTO Customers VALUES ('Ann', 'Oslo', NULL, 34, 2.5, '2024-03-01');"
    "INSERT INTO Customers VALUES ('Bo', '', '<b>&', 41, NULL, '2024-03-01 13:45:10');"
    "INSERT INTO Customers VALUES ('Zo\xC3\xAB', '\xC3\x85re', 'na\xC3\xAFve', NULL, -0.125, NULL);"
    "CREATE TABLE [Order Lines] (Id INTEGER PRIMARY KEY AUTOINCREMENT, [Line No] INTEGER, Qty INTEGER, [Gr\xC3\xB6\xC3\x9F" "e] TEXT);"
    "INSERT INTO [Order Lines] ([Line No], Qty, [Gr\xC3\xB6\xC3\x9F" "e]) VALUES (1, 2, 'L');"
    "CREATE TABLE [Odd \"Name\"] ([it's] INTEGER);";

inline std::string write_customers_database(const std::string& path) { return write_sqlite_database(path, customers_sql); }

}  // namespace dravik::testing
