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
    // The table, "" for an empty query, or the template routines' failure text when `failed_sql`
    // is set.
    std::string html;
    std::string failed_sql;  // the statement that could not be opened, to be told
};

// "SELECT T.f1, T.f2 FROM [T];": the field list unbracketed, the table bracketed.
std::string table_select(const std::string& table, const std::vector<std::string>& output_fields);

// Runs the chosen table's SELECT or the query (no database answers as a failing statement) and
// writes its field names as the first row, then a row per record: a null as a non-breaking
// space, a value with no text form leaving its cell out, every text unescaped.
database_import_answer calculate_database_html(const database_import_source& source, const import_table_style& style,
                                               tabular_database* database);

inline constexpr const char* query_error_message = "Error while opening SQL Query ";

}  // namespace dravik
