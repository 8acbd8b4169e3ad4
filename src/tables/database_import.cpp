#include "tables/database_import.h"

#include <algorithm>

#include "tables/sqlite_database.h"
#include "tables/tabular_database.h"

namespace dravik {

std::string table_select(const std::string& table, const std::vector<std::string>& output_fields) {
    const std::string quoted_table = quoted_identifier(table);
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < output_fields.size(); ++i) {
        if (i) sql += ", ";
        sql += quoted_table + "." + quoted_identifier(output_fields[i]);
    }
    return sql + " FROM " + quoted_table + ";";
}

std::string import_statement(const database_import_source& source) {
    if (!source.table_chosen) return source.query;
    if (source.table.empty() || source.output_fields.empty()) return {};
    return table_select(source.table, source.output_fields);
}

std::string binary_cell_text(std::size_t bytes) { return "(binary, " + std::to_string(bytes) + " bytes)"; }

std::string large_query_question(std::size_t cells, std::size_t bytes) {
    return "The query answers more than " + std::to_string(cells / 1000) + ",000 cells (" + megabytes_text(bytes) +
           " so far). Read on?";
}

database_import_answer calculate_database_html(const database_import_source& source, const import_table_style& style,
                                               tabular_database* database, const import_question& ask,
                                               const std::atomic<bool>* stop) {
    if (!database) return {"", no_database_message};
    if (source.table_chosen) {
        const std::vector<std::string>& tables = database->tables();
        if (source.table.empty() || std::find(tables.begin(), tables.end(), source.table) == tables.end())
            return {"", choose_table_message};
        if (source.output_fields.empty()) return {"", choose_fields_message};
    } else if (source.query.find_first_not_of(" \t\r\n") == std::string::npos) {
        return {"", type_query_message};
    }
    const std::string sql = import_statement(source);

    // Rows are written as they are read: a table of many rows is never held twice. A query's size
    // is known only as it runs, so the question comes once the table passes the limit.
    import_table_writer table(style);
    std::size_t records = 0;
    bool asked = false;
    bool declined = false;
    const std::string error = database->run_each(
        sql, {[&](const std::vector<std::string>& names) {
                  table.start_row();
                  for (const std::string& name : names) table.first_row_cell(name);
                  table.end_row();
              },
              [&](const std::vector<database_value>& row) {
                  if (declined) return;
                  if (!asked && table.cells() + row.size() > most_import_cells_unasked) {
                      asked = true;
                      if (!(ask && ask(large_query_question(most_import_cells_unasked, table.size())))) {
                          declined = true;
                          database->interrupt();
                          return;
                      }
                  }
                  ++records;
                  table.start_row();
                  for (const database_value& value : row) {
                      if (value.what == database_value::kind::null) table.blank_cell();
                      else if (value.what == database_value::kind::text) table.cell(value.text);
                      else table.cell(binary_cell_text(value.bytes));
                  }
                  table.end_row();
              }},
        stop);
    if (declined || (stop && *stop)) return {};
    if (!error.empty()) return {"", query_error_message + sql + "\n" + error};
    if (records == 0) return {"", no_records_message};
    return {table.finish(), {}};
}

}  // namespace dravik
