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
    const database_answer answer = database ? database->run(sql) : database_answer{{}, {}, "no database is open"};
    if (answer.failed()) return {std::string(template_error), sql};

    import_table_writer table(style, answer.rows.size() * answer.columns.size() * 24);
    table.start_row();
    for (const std::string& name : answer.columns) table.first_row_cell(name);
    table.end_row();
    for (const auto& row : answer.rows) {
        table.start_row();
        for (const database_value& value : row) {
            if (value.what == database_value::kind::null) table.cell("&nbsp;");
            else if (value.what == database_value::kind::text) table.cell(value.text);
        }
        table.end_row();
    }
    return {table.finish(), {}};
}

}  // namespace dravik
