/*
 * Turns a chosen database table or a typed query into a table in the import style.
 * calculate_database_html checks the choices, gets the statement from import_statement and passes
 * it to read_database_table, which writes each record as the database delivers it. Size limits are
 * tested before a record is written, and crossing a step asks the user whether to go on. An answer
 * carries the markup or an error, or neither when the user declined or the reading was stopped.
 */
#include "tables/database_import.h"

#include <algorithm>
#include <new>

#include "tables/sqlite_database.h"
#include "tables/tabular_database.h"

namespace dravik {

// Each field is qualified with its table, and both names are quoted, so spaces or keywords in them
// do no harm. The list must not be empty, or the SELECT names no columns; import_statement checks
// that first.
std::string table_select(const std::string& table, const std::vector<std::string>& output_fields) {
    const std::string quoted_table = quoted_identifier(table);
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < output_fields.size(); ++i) {
        if (i) sql += ", ";
        sql += quoted_table + "." + quoted_identifier(output_fields[i]);
    }
    return sql + " FROM " + quoted_table + ";";
}

// A typed query is passed on unchanged; only the table choice is turned into SQL.
std::string import_statement(const database_import_source& source) {
    if (!source.table_chosen) return source.query;
    if (source.table.empty() || source.output_fields.empty()) return {};
    return table_select(source.table, source.output_fields);
}

std::string binary_cell_text(std::size_t bytes) { return "(binary, " + std::to_string(bytes) + " bytes)"; }

std::string large_query_question(std::size_t cells, std::size_t bytes) {
    return "The query answers more than " + grouped_number(cells) + " cells (" + megabytes_text(bytes) + " so far). Read on?";
}

std::string large_query_bytes_question(std::size_t bytes, std::size_t cells) {
    return "The query's table passes " + megabytes_text(bytes) + " (" + grouped_number(cells) + " cells so far). Read on?";
}

namespace {

// The room a record takes in the table at most: its cells' texts, references counted, and tags.
std::size_t record_room(const std::vector<database_value>& row) {
    // An estimate made before anything is written: a record of two nulls counts as 11 + 2 * (16 +
    // 32) = 107 bytes.
    std::size_t room = 11;
    for (const database_value& value : row)
        room += 16 + (value.what == database_value::kind::text ? cell_text_room(value.text) : 32);
    return room;
}

database_import_answer read_database_table(const std::string& sql, const import_table_style& style,
                                           tabular_database& database, const import_question& ask,
                                           const std::atomic<bool>* stop) {
    // Rows are written as they are read: a table of many rows is never held twice. A query's size
    // is known only as it runs, so the question comes once the table passes a step, and again at
    // each step after it; the ceiling ends the reading whatever was answered.
    import_table_writer table(style);
    std::size_t records = 0;
    std::uintmax_t ask_at_cells = most_import_cells_unasked;
    std::uintmax_t ask_at_bytes = most_source_bytes_unasked;
    bool declined = false;
    std::string refused;
    // The first callback writes the field names as the heading row, the second handles one record
    // at a time. Both share the locals above, which tell afterwards why the run ended.
    const std::string error = database.run_each(
        sql, {[&](const std::vector<std::string>& names) {
                  table.start_row();
                  for (const std::string& name : names) table.first_row_cell(name);
                  table.end_row();
              },
              [&](const std::vector<database_value>& row) {
                  // Drops any record that still arrives after interrupt() was called, so the user
                  // is not asked twice.
                  if (declined || !refused.empty()) return;
                  // Both totals include the record at hand, so a limit is noticed before the table
                  // grows past it.
                  const std::uintmax_t cells = table.cells() + row.size();
                  const std::uintmax_t bytes = table.size() + record_room(row);
                  if (cells > most_import_cells || bytes > most_import_bytes) {
                      refused = too_large_import_message("The query answers more than " + grouped_number(table.cells()) +
                                                         " cells (" + megabytes_text(bytes) + ")");
                      database.interrupt();
                      return;
                  }
                  // One question covers both limits, with cells named first when both are passed.
                  // After a yes each passed step doubles until it reaches the total: with a step
                  // of 100 and 450 cells it goes to 200, 400 and then 800.
                  if (cells > ask_at_cells || bytes > ask_at_bytes) {
                      const std::string question = cells > ask_at_cells ? large_query_question(ask_at_cells, table.size())
                                                                        : large_query_bytes_question(ask_at_bytes, table.cells());
                      // Without an ask function the answer counts as no, so reading ends at the
                      // first step.
                      if (!(ask && ask(question))) {
                          declined = true;
                          database.interrupt();
                          return;
                      }
                      while (cells > ask_at_cells) ask_at_cells *= 2;
                      while (bytes > ask_at_bytes) ask_at_bytes *= 2;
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
    // The order matters: an interrupted statement may also report an error, so a refusal, a
    // declined question and a stop are dealt with before the error text is looked at.
    if (!refused.empty()) return {"", refused, ""};
    if (declined || (stop && *stop)) return {};
    if (!error.empty()) return {"", query_error_message + sql + "\n" + error, ""};
    // The heading row may already be written at this point, so the record count decides, not the
    // table's size.
    if (records == 0) return {"", no_records_message, ""};
    // The count is read before finish() hands the table over.
    const std::size_t replaced = table.replaced_controls();
    return {table.finish(), {}, replaced_controls_notice(replaced)};
}

}  // namespace

database_import_answer calculate_database_html(const database_import_source& source, const import_table_style& style,
                                               tabular_database* database, const import_question& ask,
                                               const std::atomic<bool>* stop) {
    // The checks run from the database to the choice within it, so the user is told of the first
    // thing missing.
    if (!database) return {"", no_database_message};
    if (source.table_chosen) {
        // The name must match a listed table exactly, including case; text that names no table
        // gets the same message as an empty one.
        const std::vector<std::string>& tables = database->tables();
        if (source.table.empty() || std::find(tables.begin(), tables.end(), source.table) == tables.end())
            return {"", choose_table_message};
        if (source.output_fields.empty()) return {"", choose_fields_message};
    } else if (source.query.find_first_not_of(" \t\r\n") == std::string::npos) {
        return {"", type_query_message};
    }
    // Running out of memory while the table grows becomes an ordinary error answer; the partly
    // written table is freed as the exception leaves read_database_table.
    try {
        return read_database_table(import_statement(source), style, *database, ask, stop);
    } catch (const std::bad_alloc&) {
        return {"", not_enough_memory_message, ""};
    }
}

}  // namespace dravik
