// Tabular data from a database: a chosen table with its output fields, or a query as typed, made
// into a table in the import dialog's style.
#pragma once

#include <string>
#include <vector>

#include "tables/text_import.h"

namespace dravik {

class tabular_database;

// The database page of the import dialog.
struct database_import_source {
    bool table_chosen = false;               // "Import Table" rather than "Query" (or neither)
    std::string table;                       // the table list's text
    std::vector<std::string> output_fields;  // in output order
    std::string query;
};

struct database_import_answer {
    std::string html;   // the table, "" when `error` is set or the user declined a large one
    std::string error;  // what is told instead of inserting anything
    std::string notice;  // told once the table is in
};

// The statement the source runs: the chosen table's output fields, every name quoted as SQLite
// quotes identifiers, or the query as typed. "" when the choice is incomplete.
std::string import_statement(const database_import_source& source);

// SELECT "T"."f1", "T"."f2" FROM "T";
std::string table_select(const std::string& table, const std::vector<std::string>& output_fields);

// Runs the source's statement and writes the field names as the first row, then a row per record:
// a null as a non-breaking space, a blob as "(binary, N bytes)", every text as text. A missing
// choice, a failing statement (with the engine's reason) and an answer of no records are told.
// Once the table passes most_import_cells_unasked cells or most_source_bytes_unasked bytes, it
// reads on only when `ask` agrees, and asks again each time it has doubled since; it stops, and
// nothing is inserted, before it passes most_import_cells or most_import_bytes. Control characters
// are replaced as in every imported cell, counted in `notice`. `stop` ends the statement
// (answering nothing), also when it is set before the statement starts. Memory that cannot be
// had is told as not_enough_memory_message.
database_import_answer calculate_database_html(const database_import_source& source, const import_table_style& style,
                                               tabular_database* database, const import_question& ask = {},
                                               const std::atomic<bool>* stop = nullptr);

// "The query answers more than 100,000 cells (2.1 MB so far). Read on?"
std::string large_query_question(std::size_t cells, std::size_t bytes);
// "The query's table passes 5.0 MB (1,234 cells so far). Read on?"
std::string large_query_bytes_question(std::size_t bytes, std::size_t cells);

// What a value that has no text form, a blob, shows in its cell.
std::string binary_cell_text(std::size_t bytes);

inline constexpr const char* query_error_message = "Error while opening SQL Query ";
inline constexpr const char* choose_table_message = "Please choose a table.";
inline constexpr const char* choose_fields_message = "Please choose the fields to import.";
inline constexpr const char* type_query_message = "Please type a query.";
inline constexpr const char* no_database_message = "Please choose the database file to import from.";
inline constexpr const char* no_records_message = "There is nothing to import: the query answers no records.";

}  // namespace dravik
