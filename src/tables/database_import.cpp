#include "tables/database_import.h"

#include "tables/tabular_database.h"
#include "templates/template_markers.h"

namespace dravik {

std::string table_select(const std::string& table, const std::vector<std::string>& output_fields) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < output_fields.size(); ++i) {
        if (i) sql += ", ";
        sql += table + "." + output_fields[i];
    }
    return sql + " FROM [" + table + "];";
}

database_import_answer calculate_database_html(const database_import_source& source, const import_table_style& style,
                                               tabular_database* database) {
    const std::string sql = source.table_chosen ? table_select(source.table, source.output_fields) : source.query;
    if (sql.empty()) return {};
    if (!database) return {std::string(template_error), sql};

    // Rows are written as they are read: a table of many rows is never held twice.
    import_table_writer table(style);
    const std::string error = database->run_each(
        sql, {[&](const std::vector<std::string>& names) {
                  table.start_row();
                  for (const std::string& name : names) table.first_row_cell(name);
                  table.end_row();
              },
              [&](const std::vector<database_value>& row) {
                  table.start_row();
                  for (const database_value& value : row) {
                      if (value.what == database_value::kind::null) table.cell("&nbsp;");
                      else if (value.what == database_value::kind::text) table.cell(value.text);
                  }
                  table.end_row();
              }});
    if (!error.empty()) return {std::string(template_error), sql};
    return {table.finish(), {}};
}

}  // namespace dravik
