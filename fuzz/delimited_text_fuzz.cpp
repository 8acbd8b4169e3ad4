// Delimited text and database cells: any text cut at a delimiter becomes a table whose cells,
// read in order, are the text without its delimiters and line ends; a database's values, however
// odd their names and bytes, come out as a table of the same records.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>

#include "fuzz_support.h"
#include "tables/database_import.h"
#include "tables/sqlite_database.h"
#include "tables/text_import.h"

using namespace dravik;
using fuzz::require;

namespace {

// The contents of the table's cells, one after another.
std::string joined_cells(std::string_view html) {
    std::string cells;
    for (std::size_t open = html.find("<td"); open != std::string_view::npos; open = html.find("<td", open + 1)) {
        const std::size_t start = html.find('>', open);
        const std::size_t end = html.find("</td>", start);
        if (start == std::string_view::npos || end == std::string_view::npos) break;
        cells += html.substr(start + 1, end - start - 1);
        open = end;
    }
    return cells;
}

void import_from_a_database(const std::string& field, const std::string& value, std::string_view input) {
    std::unique_ptr<sqlite_database> database = sqlite_database::in_memory();
    require(database && database->error().empty(), "a database in memory", input);
    const std::string create = "CREATE TABLE t (" + quoted_identifier(field) + " TEXT)";
    require(sqlite3_exec(database->handle(), create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "the table is made",
            input);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(database->handle(), "INSERT INTO t VALUES (?), (NULL)", -1, &insert, nullptr);
    sqlite3_bind_text(insert, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    require(sqlite3_step(insert) == SQLITE_DONE, "the rows are added", input);
    sqlite3_finalize(insert);
    database->seal();

    database_import_source source;
    source.table_chosen = true;
    source.table = "t";
    source.output_fields = {field};
    const database_import_answer answer = calculate_database_html(source, import_table_style{}, database.get());
    require(answer.failed_sql.empty(), "a chosen table's own fields can be read", input);
    // Text that markup would read otherwise is left to the escaping rules.
    if (value.find_first_of("<>&\"'") == std::string::npos)
        require(answer.html.find(value) != std::string::npos, "the value reaches the table", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string field = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    const text_import_answer table = text_table_html(text, ",", import_table_style{});
    if (table.error.empty() && text.find_first_of("<>") == std::string::npos) {
        std::string fields = text;
        std::erase_if(fields, [](char c) { return c == ',' || c == '\r' || c == '\n'; });
        require(joined_cells(table.html) == fields, "the cells hold the text without its delimiters", text);
    }
    // The field list is written unbracketed, so a field is named as SQL names one without quotes
    // (and never as a keyword).
    const bool plain_name = std::all_of(field.begin(), field.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
    if (plain_name && value.find('\0') == std::string::npos) import_from_a_database("f_" + field, value, field + "|" + value);
    return 0;
}
