// A database file read as tables: its tables, a table's fields, and the rows a query answers.
// The backend is chosen by the file's first bytes, never by its name.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dravik {

struct database_value {
    enum class kind { null, text, no_text };  // no_text: a value with no text form, such as a blob
    kind what = kind::null;
    std::string text;
    std::size_t bytes = 0;  // the size of a value with no text form
};

struct database_answer {
    std::vector<std::string> columns;
    std::vector<std::vector<database_value>> rows;
    std::string error;  // the engine's message; the columns and rows are then empty
    bool failed() const { return !error.empty(); }
};

// What a statement answers, handed over as it is read: the column names once, then each row.
struct database_rows {
    std::function<void(const std::vector<std::string>& names)> columns;
    std::function<void(const std::vector<database_value>& row)> row;
};

// Collects what `run` hands over into one answer; on an error its columns and rows are left out.
database_answer collected_answer(const std::function<std::string(const database_rows& into)>& run);

class tabular_database {
public:
    virtual ~tabular_database() = default;
    // The user's tables in the file's order; the engine's own tables are left out.
    virtual const std::vector<std::string>& tables() const = 0;
    // The names of a table's fields in field order, or the engine's error.
    virtual database_answer fields(const std::string& table) = 0;
    // Runs one statement as given, handing its answer to `into` as it is read, so that a large
    // table is never held whole; answers the engine's error, "" when the statement ran to its end.
    // Nothing it runs changes the user's file. Once `stop` is set, also before the statement
    // starts, the engine stops it as soon as it can and answers "interrupted".
    virtual std::string run_each(const std::string& sql, const database_rows& into,
                                 const std::atomic<bool>* stop = nullptr) = 0;
    // Stops the statement `run_each` runs on another thread as soon as the engine can; it then
    // answers the engine's "interrupted". Does nothing while no statement runs.
    virtual void interrupt() = 0;
    // The same, the whole answer collected.
    database_answer run(const std::string& sql) {
        return collected_answer([&](const database_rows& into) { return run_each(sql, into); });
    }
};

struct opened_database {
    std::unique_ptr<tabular_database> database;
    std::string error;                  // when set, `database` is empty and this is told
    std::vector<std::string> warnings;  // what was opened in part: tables left out, each by name
};

opened_database open_tabular_database(const std::string& path);

inline constexpr const char* not_a_database_message = "The file could not be opened as a database: ";

}  // namespace dravik
